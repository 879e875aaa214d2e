/*
 * Runs two flyers that leave their paths in different ways. The first has no hit points: a bullet
 * kills its path tween and hands it to physics, and the next ground contact starts the landing
 * routine that bursts and destroys it. The second is a full monster that trades its path for a
 * homing routine when it sees the hero, or at a checkpoint in challenge mode. Nothing resumes the
 * killed path tween, so it stays where the homing ends.
 */
#include "enemies/flyers/object_monster_fly.h"

#include "core/game_constant.h"
#include "core/main_model.h"
#include "core/sound_manager.h"
#include "engine/animation/figure.h"
#include "engine/base/time.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/shapes.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "level/game_controller.h"
#include "level/hero/player.h"

namespace stone {
namespace {

constexpr Vec2 kKnockOutForce{1000, 1500};
constexpr float kKnockedOutGravity = 5;
constexpr float kKnockedOutMass = 2;

}  // namespace

void ObjectMonsterFly1::Describe(Schema<ObjectMonsterFly1>& schema) {
    schema.Field("m_path", &ObjectMonsterFly1::m_path);
    schema.Field("m_moveTime", &ObjectMonsterFly1::m_moveTime).Positive();
    schema.Field("m_healthReduce", &ObjectMonsterFly1::m_healthReduce);
    schema.Field("m_body", &ObjectMonsterFly1::m_body).Required();
    schema.Field("m_spine", &ObjectMonsterFly1::m_spine).Required();
    schema.Field("m_effectDead", &ObjectMonsterFly1::m_effectDead);
    schema.Field("m_rigidbody", &ObjectMonsterFly1::m_rigidbody).Required();
    schema.Field("m_effectBlood", &ObjectMonsterFly1::m_effectBlood);
}

void ObjectMonsterFly1::OnUpdate() {
    // A spawner may be waiting for one that has missed the ground.
    if (IsBelowLevel(Position())) Destroy(this);
}

void ObjectMonsterFly1::OnTriggerEnter(Collider& other) {
    if (m_dead) {
        // `ILand` switches the simulation off first, so a second ground contact does not start it
        // twice.
        if (other.HasTag(GameConstant::TAG_GROUND) && m_rigidbody->IsSimulated()) Start(ILand());
    } else if (IsHero(other)) {
        HurtHero(m_healthReduce);
    } else if (IsHeroBullet(other)) {
        SoundManager::PlaySound3D("weapon_impact_success", 5, false, Position());
        Destroy(ShowEffect(m_effectBlood, *this, Position()), 1);
        // It is thrown away from the bullet: at x = 3, hit by one at x = 4, it goes left.
        KnockOut(Position().x < other.Position().x ? -1 : 1);
    }
}

void ObjectMonsterFly1::KnockOut(int direction) {
    PlayDeathCry(Position());
    m_dead = true;
    // A path tween left alive would go on moving the object against the physics that takes over
    // here.
    tween::Kill(Owner());
    m_body->SetActive(false);
    m_rigidbody->SetBodyType(BodyType::Dynamic);
    m_rigidbody->SetGravityScale(kKnockedOutGravity);
    m_rigidbody->SetMass(kKnockedOutMass);
    m_rigidbody->AddForce(kKnockOutForce * Vec2{direction, 1});
}

Routine ObjectMonsterFly1::ILand() {
    m_rigidbody->SetSimulated(false);
    co_await m_spine->Play("dead");
    PlayBurstSound(Position());
    ShowEffect(m_effectDead, *this, m_body->Position());
    Destroy(this);
}

void ObjectMonsterFly2::Describe(Schema<ObjectMonsterFly2>& schema) {
    schema.Extends<PathMonster>();
    schema.Field("m_colliderRange", &ObjectMonsterFly2::m_colliderRange).Required();
    schema.Field("m_range", &ObjectMonsterFly2::m_range).Positive();
    schema.Field("m_isFollowPlayer", &ObjectMonsterFly2::m_isFollowPlayer);
    schema.Field("m_speedFollowPlayer", &ObjectMonsterFly2::m_speedFollowPlayer);
    schema.Handler("OnVisionTriggerEnter", &ObjectMonsterFly2::OnVisionTriggerEnter);
}

void ObjectMonsterFly2::AdjustRange() {
    m_colliderRange->SetRadius(m_range);
}

void ObjectMonsterFly2::OnStart() {
    // One that grows in beside the hero is after it before it starts.
    if (!isDead() && !m_homing.IsRunning()) StartPath();
    if (MainModel::modePlaying == ModeType::Challenge)
        Listen(GameController::checkPointEvent, &ObjectMonsterFly2::OnResetSavePoint);
}

void ObjectMonsterFly2::DOSlowSpeed() {
    // Homing obeys this pace too. One without a path keeps a pace of 1, so a hit does not halt its
    // chase.
    if (!m_path.empty()) SetPathPace(0);
}

void ObjectMonsterFly2::OnVisionTriggerEnter(Collider& other) {
    // `Notices` has found the `Player` component, so the dereference holds. The flag flips at
    // first sight, so later entries do not restart the homing.
    if (Notices(other) && !std::exchange(m_follow, true)) Follow(*other.Get<Player>());
}

void ObjectMonsterFly2::OnResetSavePoint() {
    // This ignores `m_follow`, so a checkpoint sends it after a hero it has not seen.
    if (Player* player = Player::Find(); player && !isDead()) Follow(*player);
}

void ObjectMonsterFly2::Follow(Player& player) {
    if (!m_isFollowPlayer || !Owner().IsActive()) return;
    m_moveTweener.Kill();
    Restart(m_homing, IHome(player));
}

Routine ObjectMonsterFly2::IHome(Ref<Player> player) {
    while (player && !player->isDead()) {
        const Vec2 target = player->Position() + kHeroChest;
        Turn(target.x < Position().x ? -1 : 1);
        if (!IsHalted()) Owner().SetPosition(MoveTowards(Position(), target, m_speedFollowPlayer * Time::Delta()));
        co_await NextFrame();
    }
}

}  // namespace stone
