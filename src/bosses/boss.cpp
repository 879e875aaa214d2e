/*
 * Carries a boss through its stages with routines: an intro introduces it, `BeginFight` starts the
 * cycle, and a checkpoint reset or a finish has `IWaitFinish` cut that cycle short at a fitting
 * moment. `Halt` is the clean-up that restart, stop and death share. It ends every routine of the
 * boss, so whatever should run next has to be started after it. Damage enters through `Hurt`,
 * which leads to `Dead` once the health is gone.
 */
#include "bosses/boss.h"

#include "bosses/attacks/boss_attack.h"
#include "core/effects/hurt_flash_effect.h"
#include "core/sound_manager.h"
#include "engine/base/time.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "level/game_controller.h"
#include "level/hero/character_controller_2d.h"
#include "level/hero/player.h"

namespace stone {
namespace {

constexpr int kHurtTrack = 1;
constexpr Vec2 kDeathEffectOffset{0, 0.7f};
constexpr float kShoveForce = 3000;
constexpr float kThrowForce = 2000;
constexpr float kRestingGap = 0.1f;
constexpr float kSlideSpeed = 10;
constexpr float kHeroWidth = 0.8f;

}  // namespace

void Boss::Describe(Schema<Boss>& schema) {
    schema.Extends<ObjectBase>();
    schema.Field("bossDamage", &Boss::bossDamage);
    schema.Field("timeStun", &Boss::timeStun);
    schema.Field("timeZoom", &Boss::timeZoom);
    schema.Field("animIdle", &Boss::animIdle);
    schema.Field("animWin", &Boss::animWin);
    schema.Field("avatar", &Boss::avatar).Required();
    schema.Field("effectStun", &Boss::effectStun).Required();
    schema.Field("effectDead", &Boss::effectDead).Required();
    schema.Field("m_collider", &Boss::m_collider).Required();
    schema.Field("m_rigidbody", &Boss::m_rigidbody);
    schema.Field("m_body", &Boss::m_body);
    schema.Field("m_groundLayer", &Boss::m_groundLayer);
    schema.Handler("OnBodyTriggerEnter", &Boss::OnBodyTriggerEnter);
    schema.Handler("OnTrailTriggerEnter", &Boss::OnTrailTriggerEnter);
}

void Boss::OnCreate() {
    ObjectBase::OnCreate();
    // Gives `Flinch` a loop to return to before the first `Rest`.
    m_restLoop = animIdle;
    Listen(GameController::checkPointEvent, &Boss::OnResetSavePoint);
}

void Boss::OnStart() {
    player = Player::Find();
    effectStun->SetActive(false);
    Init();
}

void Boss::BeginIntro(Routine intro) {
    // This intro takes the old one's place, so that one hands over nothing.
    m_intro.Stop();
    if (m_stage != Stage::Asleep) {
        Halt();
        effectStun->SetActive(false);
    }
    m_stage = Stage::Intro;
    m_intro = Start(std::move(intro));
}

void Boss::RepeatIntro(Routine intro) {
    if (!IsEngaged()) return BeginIntro(std::move(intro));
    m_intro.Stop();
    // The stage stays as it is, so `EndIntro` changes nothing and the running cycle is not started
    // twice.
    m_intro = Start(std::move(intro));
}

void Boss::EndIntro() {
    if (m_stage == Stage::Intro) m_stage = Stage::Introduced;
}

Routine Boss::IAppear() {
    GameController::UpdateBossHp(remainHp());
    spine->SetActive(true);
    SetTouchable(true);
    SoundManager::PlaySound("boss_start");
    co_await spine->Play(animWin).OnEvent(this, &Boss::OnAnimStartEvent);
    Rest(animIdle);
}

bool Boss::BeginFight() {
    if (!player || isDead() || m_stage != Stage::Introduced) return false;
    // With the stage moved on, a second call returns false and no second cycle can start.
    m_stage = Stage::Fighting;
    Start(StartBoss());
    return true;
}

void Boss::OnResetSavePoint(std::optional<Vec2> /*position*/) {
    if (!IsEngaged()) return;
    // A stopped boss fights again from here. Restarting the pending halt drops an earlier request,
    // so the latest one decides.
    m_stage = Stage::Fighting;
    Restart(m_pendingHalt, IWaitFinish());
}

void Boss::OnFinish() {
    if (!IsEngaged()) return;
    m_stage = Stage::Stopped;
    Restart(m_pendingHalt, IWaitFinish());
}

Routine Boss::IWaitFinish() {
    // A stop comes from inside the very attack that felled the hero, which must run on to its next wait first.
    if (m_stage == Stage::Stopped) co_await EndOfFrame();
    while (MustLand()) co_await NextFrame();
    // This stops the present routine as well, so nothing below may wait. The new cycle starts
    // afterwards, or it would be stopped too.
    Halt();
    if (m_stage == Stage::Stopped) {
        OnStopped();
    } else {
        effectStun->SetActive(false);
        Rest(animIdle);
        Start(StartBoss());
    }
}

void Boss::OnStopped() {
    effectStun->SetActive(false);
    Rest(animIdle);
}

void Boss::Halt() {
    // Asked before the routines are stopped, since afterwards no intro would be running.
    const bool cutsIntro = m_intro.IsRunning();
    StopAllRoutines();
    tween::Kill(this);
    tween::Kill(Owner());
    for (BossAttack* attack : Owner().GetAllInChildren<BossAttack>(Search::All)) {
        isDead() ? attack->Freeze() : attack->Halt();
    }
    spine->timeScale = 1;
    // `IHurt` may have been stopped halfway, before it could clear its track and its flag.
    spine->Clear(kHurtTrack);
    m_hurting = false;
    OnHalt();
    // Comes last, so that what the mode starts in answer is not stopped by this clean-up.
    if (cutsIntro) OnIntroCut();
}

void Boss::Hurt(int damage, bool isCritical, float knockback) {
    if (isDead()) return;
    ObjectBase::Hurt(DamageTaken(damage), isCritical, knockback);
    // The bar is updated before the death check, so the fatal hit shows on it too.
    GameController::UpdateBossHp(remainHp());
    if (isDead()) return Dead();
    if (auto* flash = spine->Get<HurtFlashEffect>()) flash->Flash();
    OnHit();
}

Routine Boss::IHurt() {
    m_hurting = true;
    co_await spine->Play(m_animHurt, kOnce, kHurtTrack);
    spine->Clear(kHurtTrack);
    m_hurting = false;
}

void Boss::Dead() {
    if (std::exchange(m_killed, true)) return;
    // A direct call may come with health left. It is cleared before `Halt`, which asks `isDead()`
    // whether to freeze the attacks or halt them.
    m_currentHp = 0;
    Halt();
    effectStun->SetActive(false);
    SoundManager::PlaySound("boss_dead");
    SetTouchable(false);
    if (m_body) m_body->SetActive(false);
    OnKilled();
    // Started after `Halt`, which would have ended it.
    Start(IDie());
}

Routine Boss::IDie() {
    if (!m_death.animation.empty()) co_await spine->Play(m_death.animation);
    OnDead();
    Destroy(this);
}

void Boss::InitEffectDead() const {
    // Placed beside the boss in the tree, so the effect outlasts the boss's removal.
    Clone(effectDead, Owner().Parent(), Position() + kDeathEffectOffset);
}

void Boss::SetTouchable(bool touchable) const {
    for (const auto& component : Owner().Components()) {
        auto* collider = dynamic_cast<Collider*>(component.get());
        if (collider && collider->IsTrigger()) collider->SetEnabled(touchable);
    }
}

void Boss::Rest(std::string_view animation) {
    m_restLoop = animation;
    spine->Play(animation, kLoop);
}

void Boss::Flinch() {
    // The loop is looked up when the hit ends, so a `Rest` called meanwhile counts.
    spine->Play("hit").OnComplete(this, [this] { spine->Play(m_restLoop, kLoop); });
}

// Leaves the stun loop playing for the caller to replace. If the routine is cut short its last
// line never runs, which is why restart, stop and death switch the effect off themselves.
Routine Boss::IStunned(float seconds, std::string animation) {
    PlayHere("boss_stunned");
    effectStun->SetActive(true);
    Rest(animation);
    co_await Seconds(seconds);
    effectStun->SetActive(false);
}

void Boss::PlayHere(std::string_view sound, float distance) const {
    SoundManager::PlaySound3D(sound, distance, false, Position());
}

Vec2 Boss::HeroPosition() const {
    return player ? player->Position() : Position();
}

void Boss::Face(int direction) const {
    // Negating keeps the size: a scale of -1.5 becomes 1.5.
    if (direction != Facing()) Owner().SetLocalScaleX(-Owner().LocalScale().x);
}

int Boss::SideOfHero(float margin) const {
    // With a margin of 1 and the hero at 5, a boss at 5.5 still gets 1, and one at 7 gets -1.
    return Position().x > HeroPosition().x + margin ? -1 : 1;
}

void Boss::FaceHero(float margin) const {
    if (player) Face(SideOfHero(margin));
}

bool Boss::IsGrounded(float reach) const {
    const Rect bounds = m_collider->Bounds();
    // The ray starts at the centre, so half the height is added: a collider 2 high with a reach of
    // 0.1 looks 1.1 down. Ground under an edge alone does not count.
    return Physics::Raycast(bounds.Center(), {0, -1}, bounds.Size().y / 2 + reach, m_groundLayer).has_value();
}

std::optional<Vec2> Boss::FindWall(Vec2 from, Vec2 direction) const {
    const auto hit = Physics::Raycast(from, direction, kUnlimited, m_groundLayer);
    return hit ? std::optional(hit->point) : std::nullopt;
}

bool Boss::HurtHero(const Collider& other) const {
    if (!other.HasTag("Player") || !other.Get<Player>()) return false;
    GameController::UpdateHealth(-bossDamage);
    return true;
}

void Boss::OnBodyTriggerEnter(Collider& other) {
    if (!isStop()) HurtHero(other);
}

void Boss::ShoveHero(const Collision& collision) const {
    if (!HurtHero(collision.other)) return;
    // A hero exactly level with the boss is shoved to the right.
    const bool toTheRight = collision.other.Position().x >= Position().x;
    collision.other.Get<Player>()->controller().AddForce({toTheRight ? kShoveForce : -kShoveForce, 0});
}

void Boss::SlideOffHero(const Collision& collision) const {
    if (!collision.other.HasTag("Player") || IsGrounded(kRestingGap)) return;
    const Rect bounds = m_collider->Bounds();
    float away = Position().x < collision.other.Position().x ? -1 : 1;
    const auto wall = FindWall(bounds.Center(), {away, 0});
    // Turns round when the wall leaves no room beyond the hero: for a collider 2 wide, when it is
    // less than 2.8 from the hero.
    if (wall && std::abs(wall->x - collision.other.Position().x) < bounds.Size().x + kHeroWidth) away = -away;
    Owner().Translate({away * kSlideSpeed * Time::Delta(), 0});
}

void Boss::ThrowHero(const Collision& collision) const {
    if (!HurtHero(collision.other)) return;
    // Follows the boss's own up direction, so a tilted boss throws at a slant.
    collision.other.Get<Player>()->controller().AddSpringForce(Owner().Up() * kThrowForce);
}

}  // namespace stone
