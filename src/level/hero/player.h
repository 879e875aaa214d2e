#pragma once

#include <optional>
#include <string>
#include <vector>

#include "challenge/challenge_controller.h"
#include "core/animation/animation_handler.h"
#include "engine/animation/figure.h"

namespace stone {

class CharacterController2D;
class ObjectBase;
class PlayerBullet;
class PlayerBulletExplosion;
struct WeaponInfo;

/// The hero: its figure and its reactions. Its body moves it; its gun is in player_weapon.cpp, and what boosts it in
/// player_boosts.cpp.
class Player : public AnimationHandler {
public:
    static void Describe(Schema<Player>& schema);

    /// The hero of the open level, or null. Cheap enough for every frame.
    static Player* Find();

    bool isDead() const;
    /// Was hit a moment ago.
    bool immortal() const;
    /// 1 when it faces right, else -1.
    int direction() const { return m_spine->scaleX < 0 ? -1 : 1; }
    CharacterController2D& controller() const;
    Collider& GetCollider() const;
    /// Where a pet hovers, from the hero.
    Vec2 bonusPetDistance() const { return {-2 * direction(), 2}; }
    /// What the aim marker is on, or null.
    const ObjectBase* aimTarget() const { return m_aimTargetObject; }
    Vec2 gunRootPos() const { return m_rootAimBone.Position(); }

    /// For what has carried the hero: gives it back its own parent, its upright shape and its controls.
    void ResetState();
    void LockMove();
    void UpdateFace(int faceDirection);
    void PlayRunAnim();
    /// Null for no target.
    void UpdateTarget(ObjectBase* target);

    Ref<Object> parent;  ///< The one that it had at creation

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override { Aim(); }

    void Dress(int skin, int weapon);
    void RaiseDust();
    void SetMagnet(bool on);
    void PlayHere(std::string_view sound, float distance = 10) const;

    void OnUpdateHealth(float remain, bool isPlus);
    Routine IBlink();
    Routine IDead();
    void OnBeginCheckPoint(Vec2 point);
    void OnCheckPoint(std::optional<Vec2> point);
    Routine IResume();
    Routine IOpenDoor();
    void OnRescue();
    Routine IWin();

    // The gun
    void CreateWeapon();
    static int WeaponId();
    static const WeaponInfo* Weapon();
    Vec2 AimPoint() const;
    void Aim();
    void OnFire(bool active);
    void StopFire();
    void OnAnimationStart(const TrackEntry& entry);
    void OnAnimationEvent(const TrackEntry& entry, const std::string& name);
    Routine IEndFire(float delay);
    void FireVolley(const WeaponInfo& weapon);

    // Boosts
    void CreateBoosts();
    Routine IBoostItems();
    Routine IShowBoost(Ref<Object> effect, std::string_view sound, float seconds);
    void OnDetailGacha(const BoosterDraw& detail);
    Routine IShowBoosters();
    void OnBoostHealOnKill();

    static inline Ref<Player> s_newest;

    Ref<CharacterController2D> m_controller;
    Ref<Animator> m_animator;
    Ref<Object> m_magnet;
    Ref<Object> m_effectBuffHp;
    Ref<Object> m_effectBoostDamage;
    Ref<Object> m_effectBoostHealth;
    Ref<Object> m_effectShieldChallenge;
    Ref<Object> m_effectBoostDamageChallenge;
    Ref<Object> m_effectBoostHealChallenge;
    Ref<Object> m_effectBoostHealOnKillChallenge;
    Ref<Figure> m_aimAnim;

    // Templates
    Ref<Object> m_effectJum;
    Ref<Object> m_effectRevival;
    Ref<PlayerBullet> m_bulletSample;
    std::vector<Ref<PlayerBulletExplosion>> m_bulletEffects;

    float m_immortalTime = 0.5f;
    float m_startImmortal = -kUnlimited;
    float m_baseScaleX = 1;
    bool m_lock = false;  ///< It is opening a door, and cannot fire.
    bool m_boostDamage = false;
    bool m_boostHealth = false;
    std::optional<RoutineHandle> m_playerDead;  ///< Set from its death to its revival.
    Ref<Object> m_layerEffect;                  ///< Holds the bullets and the aim marker.

    Ref<ObjectBase> m_aimTargetObject;
    Bone m_aimBone;
    Bone m_rootAimBone;
    bool m_activeFight = false;  ///< Fire is held.
    RoutineHandle m_fireTimer;
};

/// Leads from a collider of the hero to the hero.
class PlayerChild : public Component {
public:
    static void Describe(Schema<PlayerChild>& schema);

    Ref<Player> player;
};

}  // namespace stone
