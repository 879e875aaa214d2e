/*
 * Fires a weapon for show: Shoot starts the figure's firing animation and a routine that launches
 * the volleys, and a tween carries each bullet from the muzzle over a fixed distance, where an
 * impact may take its place. Waits, flights and impacts share one clock, chosen by m_realTime. The
 * weapon's record is held by pointer or reference all the while, so it has to outlive the last
 * bullet.
 */
#include "home/store/weapon_showcase.h"

#include "core/config/config_loader.h"
#include "core/game_constant.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/figure.h"
#include "engine/render/particle_system.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "level/hero/player_bullet.h"

namespace stone {

namespace {

constexpr auto kMuzzleBone = "gung";
constexpr int kFiringTrack = 1;
constexpr float kImpactSeconds = 0.4f;

/// The fan runs from its upper edge down.
float AngleOfRay(const WeaponInfo& weapon, int ray) {
    // A single ray flies straight, which also keeps the division below from dividing by zero. With
    // 3 rays over 30 degrees, rays 0, 1 and 2 get 15, 0 and -15.
    if (weapon.rays < 2) return 0;
    return weapon.angle * (0.5f - static_cast<float>(ray) / static_cast<float>(weapon.rays - 1));
}

}  // namespace

void WeaponShowcase::Describe(Schema<WeaponShowcase>& schema) {
    schema.Field("m_spine", &WeaponShowcase::m_spine).Required();
    schema.Field("m_layerEffect", &WeaponShowcase::m_layerEffect).Required();
    schema.Field("m_bulletEffects", &WeaponShowcase::m_bulletEffects);
    schema.Field("m_distance", &WeaponShowcase::m_distance).Positive();
    schema.Field("m_repeats", &WeaponShowcase::m_repeats);
    schema.Field("m_realTime", &WeaponShowcase::m_realTime);
    schema.Field("m_harmless", &WeaponShowcase::m_harmless);
}

void WeaponShowcase::Shoot(int weapon) {
    const WeaponInfo* info = ConfigLoader::instance->weapons->GetWeapon(weapon);
    if (!info) return Stop();
    const TrackEntry firing =
        m_spine->Play(GameConstant::PLAYER_ANIMATION_FIGHT, m_repeats ? kLoop : kOnce, kFiringTrack);
    // Makes one pass of the animation last one shot interval. A clip of 0.8 s at 2.5 shots a
    // second runs at speed 2 and takes 0.4 s, the same as the 1 / 2.5 that ICreateBullet waits.
    firing.Speed(firing.Length() * info->fireSpeed);
    Restart(m_timerShoot, ICreateBullet(info));
}

void WeaponShowcase::OnDisable() {
    if (m_spine) m_spine->Clear(kFiringTrack, 0);
}

Routine WeaponShowcase::ICreateBullet(const WeaponInfo* weaponInfo) {
    Object* look = ConfigLoader::instance->weapons->GetWeaponPrefab(weaponInfo->id);
    if (!look) co_return;
    const float interval = 1 / weaponInfo->fireSpeed;
    do {
        for (int ray = 0; ray < weaponInfo->rays; ++ray) Launch(*weaponInfo, *look, AngleOfRay(*weaponInfo, ray));
        Wait pause = m_realTime ? RealSeconds(interval) : Seconds(interval);
        co_await pause;
    } while (m_repeats);
}

void WeaponShowcase::Launch(const WeaponInfo& weaponInfo, Object& look, float degrees) {
    const Vec2 origin = m_layerEffect->ToLocal(m_spine->FindBone(kMuzzleBone).Position());
    const Vec2 end = origin + Vec2::FromAngle(degrees) * m_distance;
    Object& bullet = Spawn(look, origin, weaponInfo.bulletSize);
    bullet.SetLocalRotation(degrees);
    // The time comes from the weapon's range and speed, but the path from m_distance: a range of 8
    // at speed 16 gives 0.5 s, even if the bullet covers just 4 units.
    tween::LocalMove(bullet, end, weaponInfo.range / weaponInfo.moveSpeed)
        .Linear()
        .RealTime(m_realTime)
        .OnComplete(this, [this, &weaponInfo, &bullet, end] {
            Destroy(bullet);
            // The bullet is removed in either case; a showcase that no longer runs raises no event
            // and shows no impact.
            if (!IsRunning()) return;
            arrivalEvent.Raise();
            ExploEff(weaponInfo, end);
        });
}

void WeaponShowcase::ExploEff(const WeaponInfo& weaponInfo, Vec2 place) {
    const auto effect = std::ranges::find(m_bulletEffects, "effect-bullet-" + std::to_string(weaponInfo.id),
                                          [](const auto& entry) { return entry->Owner().Name(); });
    if (effect == m_bulletEffects.end()) return;
    Object& impact = Spawn((*effect)->Owner(), place, weaponInfo.effectSize);
    impact.Require<PlayerBulletExplosion>().Init(weaponInfo.explodeAoe, weaponInfo.damage, m_harmless);
    tween::Timer(impact, kImpactSeconds).RealTime(m_realTime).OnComplete(&impact, [&impact] { Destroy(impact); });
}

Object& WeaponShowcase::Spawn(Object& source, Vec2 place, float scale) {
    Object& copy = Clone(source, m_layerEffect.Get(), m_layerEffect->ToScene(place));
    copy.SetLocalPosition(place);
    copy.SetLocalScale(scale);
    // Particles and clips have to keep the same clock as the tweens, or they would fall out of
    // step with the flight.
    for (ParticleSystem* particles : copy.GetAllInChildren<ParticleSystem>()) particles->SetRealTime(m_realTime);
    for (ClipPlayer* clips : copy.GetAllInChildren<ClipPlayer>()) clips->realTime = m_realTime;
    return copy;
}

}  // namespace stone
