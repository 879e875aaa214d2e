/*
 * Turns the destruction of an object into an effect in the level. The base class decides in
 * OnDestroy whether the object died in play, and only then calls OnDeath of the derived class. One
 * derived class makes its items at that moment; the other has prepared hidden copies at its start
 * and now hands them to a coroutine that outlives the object.
 */
#include "enemies/death_extensions.h"

#include "challenge/challenge_controller.h"
#include "core/coroutine_helper.h"
#include "enemies/object_base.h"
#include "engine/base/application.h"
#include "engine/base/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "level/game_controller.h"
#include "objects/pickups/object_coin.h"

namespace stone {
namespace {

/// A copy that has no use for a message goes without it.
template <class Argument>
void Tell(Object& copy, std::string_view handler, const Argument& argument) {
    if (copy.Answers(handler)) copy.Send(handler, argument);
}

}  // namespace

void DeathExtension::OnCreate() {
    Listen(GameController::quitEvent, [this] { m_stop = true; });
    Listen(Application::Get().quitEvent, [this] { m_stop = true; });
}

void DeathExtension::OnDestroy() {
    // Closing the level destroys objects too, which is why the quit events set m_stop beforehand.
    // An object without a parent is also passed over; items are cloned under that parent.
    if (!m_stop && !World::Get().IsClosing() && Owner().Parent()) OnDeath();
}

void ItemExtension::Describe(Schema<ItemExtension>& schema) {
    schema.Field("m_active", &ItemExtension::m_active);
    schema.Field("m_value", &ItemExtension::m_value);
    schema.Field("m_force", &ItemExtension::m_force);
    schema.Field("m_item", &ItemExtension::m_item).Required();
}

void ItemExtension::OnDeath() {
    for (int i = 0; m_active && i < m_value; ++i) {
        const Vec2 drawn = Random::InUnitCircle();
        // The absolute value folds the draw into the upper half: (0.3, -0.4) becomes (0.3, 0.4).
        // Its direction is (0.6, 0.8), so a force of 1000 pushes with (600, 800).
        const Vec2 offset{drawn.x, std::abs(drawn.y)};
        Object& item = Clone(m_item, Owner().Parent(), Position() + offset);
        if (auto* coin = item.GetInChildren<ObjectCoin>()) coin->EnemyCoinDrop();
        if (auto* body = item.Get<RigidBody>()) body->AddForce(offset.Normalized() * static_cast<float>(m_force));
    }
}

void MonsterRebornExtension::Describe(Schema<MonsterRebornExtension>& schema) {
    schema.Field("m_quantity", &MonsterRebornExtension::m_quantity);
    schema.Field("m_scale", &MonsterRebornExtension::m_scale).Positive();
    schema.Field("m_powerRatio", &MonsterRebornExtension::m_powerRatio).Positive();
    schema.Field("m_rebornAnimation", &MonsterRebornExtension::m_rebornAnimation);
}

void MonsterRebornExtension::OnStart() {
    const Vec2 scale = Owner().LocalScale() * m_scale;
    for (int i = 0; i < m_quantity; ++i) {
        MonsterRebornExtension& extension = Clone(*this, Owner().Parent());
        // The clone carries this component as well. With a quantity of 0 it makes no copies of its
        // own when it starts, and its death finds an empty list and releases nothing.
        extension.m_quantity = 0;
        Object& copy = *m_monsters.emplace_back(extension.Owner());
        if (auto* monster = copy.Get<ObjectBase>()) monster->SetEnabled(true);
        Tell(copy, "InitScale", scale);
        Tell(copy, "InitPower", m_powerRatio);
        copy.SetLocalScale(scale);
        // Hidden last, after the copy has been given its scale and power; IRelease shows it again.
        copy.SetActive(false);
    }
    if (!m_monsters.empty()) ChallengeController::AddMonsterToWave(Owner(), {m_monsters.begin(), m_monsters.end()});
}

void MonsterRebornExtension::OnDeath() {
    if (m_monsters.empty()) return;
    const auto* monster = Get<ObjectBase>();
    const Vec2 spineScale = (monster ? monster->baseSpineScale() : std::nullopt).value_or(Vec2{1, 1});
    // This object is going away, so the routine runs elsewhere, is static and takes its arguments
    // by value.
    CoroutineHelper::NewCoroutine(IRelease(m_monsters, Position(), spineScale, m_rebornAnimation));
}

Routine MonsterRebornExtension::IRelease(std::vector<Ref<Object>> copies, Vec2 position, Vec2 spineScale,
                                         std::string animation) {
    for (int i = 0; i < std::ssize(copies); ++i) {
        Object* copy = copies[i];
        // The routine spreads over several frames, and a copy may be destroyed before its turn.
        if (!copy) continue;
        // Copies alternate sides and move outwards: 0, -0.5, 1, -1.5 for the first four.
        copy->SetPosition(position + Vec2{i * (i % 2 == 0 ? 0.5 : -0.5), 0});
        copy->SetActive(true);
        // Turns a draw of 0 into -1 and of 1 into 1, so the copy heads left or right at random.
        Tell(*copy, "InitDirection", Random::Range(0, 2) * 2 - 1);
        Tell(*copy, "InitSpineScale", spineScale);
        if (!animation.empty()) Tell(*copy, "InitAnimation", animation);
        co_await NextFrame();
    }
}

}  // namespace stone
