#pragma once

#include "bosses/attacks/boss_attack.h"

namespace stone {

struct AudioClip;

/// Two rows of eruptions that run outward from a landing: a pair every 0.2 s, each harmful for its first 0.1 s.
///
/// The pieces are the children of the two anchors. With `m_trailSfx` they are clones of it instead, a unit apart along
/// each anchor's negative x axis.
class GroundWaves : public BossAttack {
public:
    static void Describe(Schema<GroundWaves>& schema);

    /// For a cycle to await: ends a second after the last pair.
    Routine IShowTrail();
    /// The same, beside the cycle.
    void ShowTrail() { Start(IShowTrail()); }
    void Halt() override;

private:
    void OnAuthor() override;

    Object& Erupt(Object& anchor, int index);
    Object& CreateTrail(Object& anchor, int index);
    Routine IHideTrail();
    void HideTrail();

    Ref<Object> m_trailLeft;
    Ref<Object> m_trailRight;
    Ref<Object> m_trailSfx;
    const AudioClip* m_audioExplode = nullptr;
    float m_hearingDistance = 5;  ///< Of each piece's sound; with 0 it is heard everywhere.
    int m_amountOfWave = 5;
    RoutineHandle m_hiding;
};

}  // namespace stone
