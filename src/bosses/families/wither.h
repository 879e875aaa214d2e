#pragma once

#include <vector>

#include "bosses/families/flying_boss.h"
#include "bosses/object_boss.h"

namespace stone {

struct AudioClip;

/// Flies to and fro over the hero dropping bombs, swoops to either wall, and is stunned. From half health on it first
/// shoots across the arena.
class Wither : public FlyingBoss {
public:
    static void Describe(Schema<Wither>& schema);

    Wither() { m_bulletDamage = 10; }

private:
    void OnStep() override;
    void OnDestroy() override;
    void OnHalt() override;

    Routine StartBoss() override;
    Routine IFlyAttack();
    Routine EndFlyPath();
    Routine IFire();
    Routine IStunPhase2();
    void OnAnimationEvent();

    bool m_isHalfHealth() const {
        return m_healthPhase2 * static_cast<float>(health) >= static_cast<float>(m_currentHp);
    }
    int TowardsArena() const { return m_isOnLeft ? kRight : kLeft; }
    /// The nearest x at which the body is clear of both walls.
    float WithinWalls(float x) const;

    float m_healthPhase2 = 0.5f;
    float m_bulletSpeed = 20;
    int m_amountOfAttack = 2;
    float m_timeFlyBoomBase = 2;        ///< Seconds of following the hero
    float m_distanceFlyOverFollow = 5;  ///< How far past the hero it turns
    Ref<Object> m_bullet;
    std::vector<Ref<Object>> m_bulletFireHeads;
    Ref<Object> m_effectWave;
    Ref<Object> m_effectFireJetPack;
    const AudioClip* m_audioFlyTakeOff = nullptr;
    const AudioClip* m_audioFly = nullptr;

    int m_direction = 0;
    float m_timeFlyBoom = 0;  ///< Seconds of following left
    bool m_isOnLeft = false;
    Ref<Object> m_audioObj;
    Vec2 m_landPosLeft;
    Vec2 m_landPosRight;
};

class ObjectBossWither final : public ObjectBoss<Wither> {};

}  // namespace stone
