#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace stone {

class Figure;
class PlayerBulletExplosion;
struct WeaponInfo;

/// Lets a figure of the interface fire a weapon's real bullets. They leave from the figure's muzzle bone, so that every
/// gun's length is allowed for.
class WeaponShowcase : public Component {
public:
    static void Describe(Schema<WeaponShowcase>& schema);

    /// In place of what it was firing. An unknown weapon fires nothing.
    void Shoot(int weapon);
    /// Bullets that are under way fly on.
    void Stop() { m_timerShoot.Stop(); }

    /// Raised for each bullet, before its impact appears.
    Event<> arrivalEvent;

private:
    void OnDisable() override;
    Routine ICreateBullet(const WeaponInfo* weaponInfo);
    void Launch(const WeaponInfo& weaponInfo, Object& look, float degrees);
    void ExploEff(const WeaponInfo& weaponInfo, Vec2 place);
    Object& Spawn(Object& source, Vec2 place, float scale);

    Ref<Figure> m_spine;
    /// Holds bullets and impacts. Its scale turns their level units into canvas units.
    Ref<Object> m_layerEffect;
    /// Templates named "effect-bullet-" and the weapon's id. A weapon without one has no impact.
    std::vector<Ref<PlayerBulletExplosion>> m_bulletEffects;
    float m_distance = 4;  ///< Level units
    bool m_repeats = true;
    bool m_realTime = false;
    /// Its impacts hurt nothing, as they must where it fires over a level.
    bool m_harmless = false;
    RoutineHandle m_timerShoot;
};

}  // namespace stone
