/*
 * Ties the hero's body to the level: health, checkpoint, door and goal events come in, and
 * animation, sound and effects go out. Sequences that take time are routines. Death plays out and
 * then asks for a level restart; the checkpoint handlers put the hero back in place, and physics
 * returns before the game is told to resume. The controller's finished walk and a rescue both end
 * in the same winning routine.
 */
#include "level/hero/player.h"

#include "core/animation/game_extension.h"
#include "core/main_controller.h"
#include "core/main_model.h"
#include "core/sound_manager.h"
#include "engine/base/time.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "level/game_controller.h"
#include "level/hero/character_controller_2d.h"
#include "level/hero/player_bullet.h"

namespace stone {
namespace {

constexpr float kBlinkTime = 0.1f;
constexpr float kDeathTime = 1.5f;
constexpr float kRevivalTime = 1;
constexpr float kOpenDoorTime = 1.6f;
constexpr Vec2 kRevivalLift{0, 1};
constexpr Vec2 kDustOffset{0, -0.15f};

}  // namespace

void PlayerChild::Describe(Schema<PlayerChild>& schema) {
    schema.Field("player", &PlayerChild::player).Required();
}

void Player::Describe(Schema<Player>& schema) {
    schema.Extends<AnimationHandler>();
    schema.Field("m_controller", &Player::m_controller).Required();
    schema.Field("m_animator", &Player::m_animator).Required();
    schema.Field("m_magnet", &Player::m_magnet).Required();
    schema.Field("m_effectBuffHp", &Player::m_effectBuffHp).Required();
    schema.Field("m_effectBoostDamage", &Player::m_effectBoostDamage).Required();
    schema.Field("m_effectBoostHealth", &Player::m_effectBoostHealth).Required();
    schema.Field("m_effectShieldChallenge", &Player::m_effectShieldChallenge).Required();
    schema.Field("m_effectBoostDamageChallenge", &Player::m_effectBoostDamageChallenge).Required();
    schema.Field("m_effectBoostHealChallenge", &Player::m_effectBoostHealChallenge).Required();
    schema.Field("m_effectBoostHealOnKillChallenge", &Player::m_effectBoostHealOnKillChallenge).Required();
    schema.Field("m_aimAnim", &Player::m_aimAnim).Required();
    schema.Field("m_effectJum", &Player::m_effectJum).Required();
    schema.Field("m_effectRevival", &Player::m_effectRevival).Required();
    schema.Field("m_bulletSample", &Player::m_bulletSample).Required();
    schema.Field("m_bulletEffects", &Player::m_bulletEffects).Required();
}

// Gives null before a hero has been created and while its object is inactive, so callers have to
// check.
Player* Player::Find() {
    return s_newest && s_newest->Owner().IsActive() ? s_newest.Get() : nullptr;
}

void Player::OnCreate() {
    s_newest = this;
    // Remembered so that ResetState can bring the hero back after something else has become its
    // parent.
    parent = Owner().Parent();
    m_baseScaleX = m_spine->scaleX;
    CreateWeapon();
    CreateBoosts();

    Listen(GameController::updateHealthEvent, &Player::OnUpdateHealth);
    Listen(GameController::beginCheckPointEvent, &Player::OnBeginCheckPoint);
    Listen(GameController::checkPointEvent, &Player::OnCheckPoint);
    Listen(GameController::openDoorEvent, [this] { Start(IOpenDoor()); });
    Listen(GameController::rescueEvent, &Player::OnRescue);
    Listen(GameController::activeMagnetEvent, [this] { SetMagnet(true); });

    Listen(MainController::changeSkinEvent, [this](int /*old*/, int skin) { Dress(skin, MainModel::currentWeapon()); });
    Listen(MainController::changeWeaponEvent, [this] { Dress(MainModel::currentSkin(), MainModel::currentWeapon()); });
    Listen(ChallengeController::changeWeaponChallengeEvent,
           [this] { Dress(MainModel::currentSkin(), MainModel::currentWeaponChallenge()); });

    Listen(m_controller->jumpEvent, [this] {
        SoundManager::PlaySound("player_jump");
        RaiseDust();
    });
    Listen(m_controller->groundEvent, &Player::RaiseDust);
    Listen(m_controller->faceChangeEvent, [this](EDirection face) { UpdateFace(static_cast<int>(face)); });
    Listen(m_controller->finishEvent, [this] { Start(IWin()); });
}

void Player::OnStart() {
    SetMagnet(false);
    Dress(MainModel::currentSkin(), WeaponId());
}

bool Player::isDead() const {
    return MainModel::health <= 0;
}

// A hit stamps m_startImmortal in OnUpdateHealth. With m_immortalTime at 2, a hit at time 10
// protects until just before 12.
bool Player::immortal() const {
    return Time::Now() - m_startImmortal < m_immortalTime;
}

CharacterController2D& Player::controller() const {
    return *m_controller;
}

Collider& Player::GetCollider() const {
    return m_controller->GetColidder();
}

void Player::ResetState() {
    // The parent goes first, since the scale and rotation set next are relative to it.
    if (Owner().Parent() != parent) Owner().SetParent(parent);
    Owner().SetLocalScale(1);
    Owner().SetLocalRotation(0);
    m_controller->UnlockMove();
    m_controller->UnLockJump();
    m_controller->ResetState();
}

void Player::LockMove() {
    m_controller->LockMove();
}

void Player::UpdateFace(int faceDirection) {
    // Starts from the stored scale, so repeated calls do not add up. The number acts as the sign,
    // and zero would flatten the figure; FakeMove raises no face change for it.
    m_spine->scaleX = m_baseScaleX * static_cast<float>(faceDirection);
}

// The finish run needs this: a tween moves the hero while no direction is set, so SPEED_X would
// not show a run.
void Player::PlayRunAnim() {
    m_spine->Play(GameConstant::PLAYER_ANIMATION_MOVE);
}

// Skin and gun are mixed in one call, so a change of one has to pass the other along.
void Player::Dress(int skin, int weapon) {
    GameExtension::SetMixSkin(*m_spine, std::to_string(skin), GameExtension::GunSkin(weapon));
}

void Player::RaiseDust() {
    Clone(m_effectJum, parent, Position() + kDustOffset);
}

void Player::SetMagnet(bool on) {
    m_magnet->SetActive(on);
    m_animator->SetBool(StateParam::IS_MAGNET, on);
}

void Player::PlayHere(std::string_view sound, float distance) const {
    SoundManager::PlaySound3D(sound, distance, false, Position());
}

void Player::OnUpdateHealth(float /*remain*/, bool isPlus) {
    if (isDead()) {
        // Health may be reported again during the death. The handle keeps a second IDead from
        // starting until IResume clears it.
        if (!m_playerDead) m_playerDead = Start(IDead());
    } else if (isPlus) {
        // Showing it anew plays it anew.
        m_effectBuffHp->SetActive(false);
        m_effectBuffHp->SetActive(true);
    } else {
        PlayHere("player_being_hit", 5);
        m_startImmortal = Time::Now();
        m_animator->SetTrigger(StateParam::HIT);
        Start(IBlink());
    }
}

Routine Player::IBlink() {
    // Runs in whole blinks of 0.2 seconds: with m_immortalTime at 0.5 the rounds start at 0.5, 0.3
    // and 0.1, so the flicker lasts 0.6 and ends visible.
    for (float left = m_immortalTime; left > 0; left -= 2 * kBlinkTime) {
        m_spine->SetAlpha(0);
        co_await Seconds(kBlinkTime);
        m_spine->SetAlpha(1);
        co_await Seconds(kBlinkTime);
    }
}

Routine Player::IDead() {
    PlayHere("ball-dead", 5);
    m_animator->SetBool(StateParam::IS_DEAD, true);
    m_aimAnim->SetActive(false);
    SetMagnet(false);
    co_await Seconds(kDeathTime);
    // Physics stays on until here, so a hero that dies in the air goes on falling while the death
    // plays.
    m_controller->ActivePhysic(false);
    GameController::RestartLevel();
}

// Leaves the hero invisible at its new place; IResume shows it again.
void Player::OnBeginCheckPoint(Vec2 point) {
    m_spine->SetAlpha(0);
    Owner().SetPosition(point + kRevivalLift);
}

void Player::OnCheckPoint(std::optional<Vec2> point) {
    m_animator->SetBool(StateParam::IS_DEAD, false);
    Owner().SetRotation(0);
    // Without a point the hero revives where it is. The effect is cloned after the move so that it
    // appears at the new place.
    if (point) Owner().SetPosition(*point + kRevivalLift);
    Clone(m_effectRevival, Owner().Parent(), Position());
    Start(IResume());
}

Routine Player::IResume() {
    m_playerDead.reset();
    co_await NextFrame();
    m_spine->SetAlpha(1);
    co_await Seconds(kRevivalTime);
    // Until now the hero has been visible for a second but not simulated. Physics has to be back
    // before the player resumes.
    m_controller->ActivePhysic(true);
    ChallengeController::ActiveImmortal();
    GameController::ResumePlayer();
}

Routine Player::IOpenDoor() {
    // m_lock and the input lock cover the same 1.6 seconds and are released together.
    m_lock = true;
    StopFire();
    m_animator->SetTrigger(StateParam::OPEN_DOOR);
    m_controller->LockInput();
    PlayHere("door_unlock");
    co_await Seconds(kOpenDoorTime);
    m_lock = false;
    m_controller->UnLockInput();
}

void Player::OnRescue() {
    m_animator->SetBool(StateParam::IS_FINISH, true);
    Start(IWin());
}

Routine Player::IWin() {
    m_animator->SetBool(StateParam::IS_MAGNET, false);
    PlayHere("ball-complete");
    // Waiting for the animation holds CompleteLevel back until the win has been played.
    co_await m_spine->Play(GameConstant::PLAYER_ANIMATION_WIN_2_INGAME);
    GameController::CompleteLevel();
}

}  // namespace stone
