#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "enemies/object_base.h"
#include "engine/animation/figure.h"

namespace stone {

class Player;
class RigidBody;
struct Sprite;

/// What every boss has, whichever mode it fights in: one attack cycle at a time, the damage rule, and one death.
///
/// A boss is built in three layers. A family (`JumpingBoss`) derives from this class and supplies the fight; a mode
/// (`ObjectBoss` or `ObjectBossChallenge`) is laid over the family and supplies the wake-up and the reward; and the
/// class that templates name holds what little differs between the twins:
///
///     class ObjectBoss1 final : public ObjectBoss<JumpingBoss> {};
///
/// Figures face right, and a boss turns by mirroring its whole object.
class Boss : public ObjectBase {
public:
    static void Describe(Schema<Boss>& schema);

    void Hurt(int damage, bool isCritical, float knockback) override;
    /// Takes effect once, however often it is called.
    void Dead() final;

    bool isStop() const { return isDead() || m_stage == Stage::Stopped; }
    int getDamage() const { return bossDamage; }

    /// Costs the hero `bossDamage` if the collider is the hero's, which the result tells.
    bool HurtHero(const Collider& other) const;
    /// `HurtHero`, unless the boss is stopped.
    virtual void OnBodyTriggerEnter(Collider& other);

    int bossDamage = 50;
    float timeStun = 5;
    float timeZoom = 1;  ///< Seconds of each pause in the intro
    std::string animIdle = "idle";
    std::string animWin = "attack_4";  ///< The intro
    const Sprite* avatar = nullptr;
    Ref<Object> effectStun;
    Ref<Object> effectDead;
    Ref<Player> player;

protected:
    enum class Stage { Asleep, Intro, Introduced, Fighting, Stopped };

    struct DeathStyle {
        std::string_view animation = "dead";  ///< With none, the boss vanishes at once.
        bool effectAtOnce = false;            ///< In the campaign too; there it otherwise follows the animation.
        bool showsCoins = false;              ///< In a challenge too
    };

    void OnCreate() override;
    void OnStart() override;

    // What a family supplies

    virtual void Init() {}
    virtual void OnAnimStartEvent(const TrackEntry& /*entry*/, const std::string& /*name*/) {}
    /// The whole attack cycle, as one endless routine that awaits its steps.
    virtual Routine StartBoss() = 0;
    /// Clears away what a cycle that was cut short has left: at a stop, a restart and the death. The routines and
    /// tweens of the boss have ended by then, and its `BossAttack`s are halted.
    virtual void OnHalt() {}
    /// What a stopped boss goes on showing: by default it stands idle, and its stun effect goes.
    virtual void OnStopped();
    /// While this holds, a stop or a restart waits.
    virtual bool MustLand() const { return false; }
    /// A hit has left the boss alive.
    virtual void OnHit() {}
    /// Plays `m_animHurt` over whatever the boss is doing, so that no hit can stall the cycle.
    Routine IHurt() override;

    // What a mode supplies

    virtual int DamageTaken(int damage) const { return damage; }
    virtual void OnKilled() = 0;
    /// The death has been shown, and the boss is about to be removed.
    virtual void OnDead() {}
    /// A stop, a restart or the death has cut the intro short, which has to hand over as its end would have.
    virtual void OnIntroCut() {}

    // The course of the fight

    Stage stage() const { return m_stage; }
    /// Ends whatever the boss is doing, and runs the mode's intro in its place.
    void BeginIntro(Routine intro);
    /// Runs the intro once more over a fight that has begun, which goes on; otherwise as `BeginIntro`.
    void RepeatIntro(Routine intro);
    /// Shows the figure and plays its entrance.
    Routine IAppear();
    /// A fight that went on under the intro stays as it is.
    void EndIntro();
    /// Starts the cycle of a boss that has been introduced and has none running; the result tells whether it did.
    bool BeginFight();
    void OnResetSavePoint(std::optional<Vec2> position);
    void OnFinish();
    void InitEffectDead() const;
    /// Switches the triggers of the boss's own object. A solid collider stays, to carry the body.
    void SetTouchable(bool touchable) const;

    // Moves that the families share

    /// Loops an animation, which `Flinch` returns to.
    void Rest(std::string_view animation);
    /// Plays "hit" in place of the resting loop.
    void Flinch();
    Routine IStunned(float seconds, std::string animation = "stun");
    void PlayHere(std::string_view sound, float distance = 10) const;

    /// The boss's own position while there is no hero.
    Vec2 HeroPosition() const;
    /// 1 for right, -1 for left.
    int Facing() const { return Owner().LocalScale().x < 0 ? -1 : 1; }
    void Face(int direction) const;
    /// Left only when the hero is more than `margin` to the left.
    int SideOfHero(float margin) const;
    void FaceHero(float margin) const;

    /// Whether there is ground within `reach` under the collider.
    bool IsGrounded(float reach) const;
    /// Where a ray without a limit meets the arena.
    std::optional<Vec2> FindWall(Vec2 from, Vec2 direction) const;

    // The two ways in which a solid body hurts a hero that bumps into it
    void ShoveHero(const Collision& collision) const;
    void ThrowHero(const Collision& collision) const;
    /// For `OnCollisionStay`: a solid body that has come down on the hero would otherwise rest on its head.
    void SlideOffHero(const Collision& collision) const;

    Ref<Collider> m_collider;
    Ref<RigidBody> m_rigidbody;
    Ref<Object> m_body;  ///< Holds hit boxes, and is hidden at death.
    LayerMask m_groundLayer;
    std::string m_animHurt = "hit_mix";
    DeathStyle m_death;

private:
    void OnTrailTriggerEnter(Collider& other) { HurtHero(other); }

    bool IsEngaged() const { return !isDead() && (m_stage == Stage::Fighting || m_stage == Stage::Stopped); }
    void Halt();
    Routine IWaitFinish();
    Routine IDie();

    Stage m_stage = Stage::Asleep;
    RoutineHandle m_intro;
    bool m_killed = false;
    std::string m_restLoop;
    RoutineHandle m_pendingHalt;
};

}  // namespace stone
