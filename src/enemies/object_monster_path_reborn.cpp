/*
 * Runs a slime that leaves its path to chase the hero, walks back when the hero is out of range,
 * and splits into smaller copies when it dies. During a chase the path tween is paused and the
 * rigid body carries the slime; afterwards a second tween brings it back, and the path goes on
 * when that completes. At death the slime is disarmed, then cloned, then paid out. Each copy
 * therefore starts from a dead, disarmed state, which `BecomeCopy` and `IReborn` undo step by
 * step.
 */
#include "enemies/object_monster_path_reborn.h"

#include "core/effects/particle_color_effect.h"
#include "engine/animation/figure.h"
#include "engine/base/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/shapes.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"

namespace stone {
namespace {

constexpr float kScatter = 2;
constexpr float kRebornDelay = 0.5f;

}  // namespace

void SlimeRebornData::Describe(Schema<SlimeRebornData>& schema) {
    schema.Field("slimePowerRatio", &SlimeRebornData::slimePowerRatio).Positive();
    schema.Field("followPlayer", &SlimeRebornData::followPlayer);
    schema.Field("rangeFollow", &SlimeRebornData::rangeFollow).Positive();
    schema.Field("speed", &SlimeRebornData::speed).Positive();
    schema.Field("speedFollow", &SlimeRebornData::speedFollow);
    schema.Field("pathCount", &SlimeRebornData::pathCount);
}

void SlimeSkinData::Describe(Schema<SlimeSkinData>& schema) {
    schema.Field("skin", &SlimeSkinData::skin).Required();
    schema.Field("mix", &SlimeSkinData::mix);
}

void ObjectMonsterPathReborn::Describe(Schema<ObjectMonsterPathReborn>& schema) {
    using Slime = ObjectMonsterPathReborn;
    schema.Extends<PathMonster>();
    schema.Field("m_speedFollowPlayer", &Slime::m_speedFollowPlayer);
    schema.Field("m_rangeFollow", &Slime::m_rangeFollow).Positive();
    schema.Field("m_isFollowPlayer", &Slime::m_isFollowPlayer);
    schema.Field("m_slimeRebornCount", &Slime::m_slimeRebornCount);
    schema.Field("m_slimeData", &Slime::m_slimeData);
    schema.Field("m_skinData", &Slime::m_skinData).Required();
    schema.Field("m_skinId", &Slime::m_skinId);
    schema.Field("m_rigidbody", &Slime::m_rigidbody).Required();
    schema.Field("m_colFollow", &Slime::m_colFollow).Required();
    schema.Handler("OnVisionTriggerEnter", &Slime::OnVisionTriggerEnter);
    schema.Handler("OnVisionTriggerExit", &Slime::OnVisionTriggerExit);
}

void ObjectMonsterPathReborn::AdjustRange() {
    m_colFollow->SetRadius(m_rangeFollow);
}

void ObjectMonsterPathReborn::OnStart() {
    if (isDead()) return;
    SetSkin(m_skinId);
    StartPath();
    // One that grows in beside the hero is after it before it starts.
    if (m_player) m_moveTweener.Pause();
}

void ObjectMonsterPathReborn::SetSkin(int skinId) {
    const int count = static_cast<int>(m_skinData.size());
    // An id below 1 asks for a random skin, and one too high gets the last: 9 with 4 skins gives
    // index 3.
    m_skinId = skinId < 1 ? Random::Range(0, count) : std::min(skinId, count - 1);
    spine->SetSkin(m_skinData[m_skinId].skin);
    if (m_effectDead) m_effectDead->Require<ParticleColorEffect>().ChangeParticleColor(m_skinData[m_skinId].mix);
}

void ObjectMonsterPathReborn::OnUpdate() {
    if (isDead() || m_isReborn || IsHalted()) return;
    // Called even in a chase, because it also stores x; otherwise the first facing after the chase
    // would compare with an old position.
    const int motion = DirectionOfMotion();
    const int direction = m_player ? DirectionTo(m_player->Position()) : motion;
    Turn(direction);
    // Only a chase drives its body. Otherwise physics has its way: a hit lets it slide on, and a blast pushes it.
    if (m_player) m_rigidbody->SetVelocityX(static_cast<float>(direction) * m_speedFollowPlayer / 2);
}

void ObjectMonsterPathReborn::DOSlowSpeed() {
    // With an empty path the pace stays 1, so `OnUpdate` goes on driving the chase through a hit.
    if (!m_path.empty()) SetPathPace(0);
}

void ObjectMonsterPathReborn::OnVisionTriggerEnter(Collider& other) {
    if (m_player || !m_isFollowPlayer || !Notices(other)) return;
    m_player = other.Owner();
    m_moveTweener.Pause();
    m_moveBackTweener.Kill();
    m_lastPathPos = Position();
}

void ObjectMonsterPathReborn::OnVisionTriggerExit(Collider& other) {
    if (!m_player || !Notices(other)) return;
    m_player = nullptr;
    const Vec2 way = m_lastPathPos - Position();
    // The time is the squared distance over `m_moveTime`: at 4, a way of 2 takes 1 s and one of 4
    // takes 4 s.
    m_moveBackTweener = tween::Move(this, m_lastPathPos, Dot(way, way) / m_moveTime).Linear().OnComplete(this, [this] {
        m_moveTweener.Play();
    });
}

void ObjectMonsterPathReborn::Dead() {
    // `Monster::Dead` is passed over, since the split has to fit between its steps.
    ObjectBase::Dead();
    PlayDeathCry(Position());
    m_rigidbody->SetSimulated(false);
    Disarm();
    // The copies are cloned while it still has its purse.
    Split();
    PayCoins();
    Burst();
    Vanish();
}

void ObjectMonsterPathReborn::Split() {
    for (int i = 0; i < m_slimeRebornCount; ++i) {
        Clone(*this, Owner().Parent(), Position() + Vec2{Random::Range(-kScatter, kScatter), 0}).BecomeCopy(*this);
    }
}

void ObjectMonsterPathReborn::BecomeCopy(const ObjectMonsterPathReborn& parent) {
    const SlimeRebornData& data = m_slimeData;
    const float ratio = data.slimePowerRatio;
    // `Face` builds on the base scale, so a turn would otherwise bring back the full size.
    m_baseScale = parent.m_baseScale * ratio;
    Owner().SetLocalScale(m_baseScale);
    // At a ratio of 0.5, 100 becomes 50. The floor of 1 keeps a weak copy from starting dead.
    m_currentHp = health = std::max(1, static_cast<int>(static_cast<float>(health) * ratio));
    m_healthReduce = static_cast<int>(static_cast<float>(m_healthReduce) * ratio);
    m_isFollowPlayer = data.followPlayer;
    m_rangeFollow = data.rangeFollow / ratio;
    m_moveTime = data.speed;
    m_speedFollowPlayer = data.speedFollow;
    // Copies do not split again, so the splitting ends after one generation.
    m_slimeRebornCount = 0;
    m_path.clear();
    // Points alternate around the start, at offsets 0, -0.5, 0.5, -1.5 and 1 for a count of 5.
    for (int i = 0; i < data.pathCount; ++i) m_path.push_back(Position() + Vec2{i % 2 == 0 ? i * 0.25 : i * -0.5, 0});
    AdjustRange();
    if (healthProgress) healthProgress->Owner().Parent()->SetActive(false);
    Start(IReborn(kRebornDelay));
}

Routine ObjectMonsterPathReborn::IReborn(float delay) {
    m_isReborn = true;
    m_body->SetActive(true);
    spine->SetActive(false);
    co_await Seconds(delay);
    m_rigidbody->SetSimulated(true);
    m_isReborn = false;
    spine->SetActive(true);
    spine->Play("appear").Mix(0);
    spine->Queue("idle", kLoop);
    // A hit while it appears must not leave it appearing for ever.
    m_lastAnim = "idle";
    // `Hurt` notes the current animation while this is empty; a handle here keeps it from noting
    // "appear".
    m_hurtTimer = RoutineHandle{};
}

}  // namespace stone
