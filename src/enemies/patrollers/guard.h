#pragma once

#include "enemies/patrollers/patroller.h"
#include "engine/animation/track_entry.h"

namespace stone {

class BoxCollider;

/// A patroller that runs at a hero in its vision box, and stands to attack one in its attack box.
class Guard : public Patroller {
public:
    enum class State { Idle, Run, Attack, Hit };

    static void Describe(Schema<Guard>& schema);

    /// Back to its patrol, or to standing.
    void Idle();
    void Move(int direction);

    // Both boxes begin at the rear of the body and reach forward.
    void UpdateFollow() const { LayOut(*m_boxFollow, m_rangeFollow); }
    void UpdateAttack() const { LayOut(*m_boxAttack, m_rangeAttack); }

protected:
    static constexpr int kAttackTrack = 1;

    void OnStart() override;
    void OnUpdate() override;
    void Disarm() override;

    virtual std::string_view ChaseAnimation() const = 0;
    void Turn(int direction);
    /// Stands, and plays the attack over the standing pose.
    TrackEntry BeginAttack(std::string_view animation);
    /// The start of both kinds' deaths.
    void Fall();
    /// Lies for the length of the animation, fades for `fadeTime`, and is gone.
    Routine IDead(std::string_view animation, float fadeTime);

    State m_state = State::Idle;

private:
    void OnAuthor() override;
    void OnStep() override { m_recovering = false; }
    void LayOut(BoxCollider& box, float range) const;

    int m_direction = 1;  ///< Where it last saw the hero. The patrol may have turned it since.
    /// After a hit, its vision box gets a physics step before the patrol may turn its back on the hero.
    bool m_recovering = false;
    float m_rangeFollow = 5;
    float m_rangeAttack = 2;
    Ref<BoxCollider> m_boxFollow;
    Ref<BoxCollider> m_boxAttack;
};

}  // namespace stone
