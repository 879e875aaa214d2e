/*
 * Opens three sorts of chest, each handing Open the routine that brings out its contents.
 * ObjectChest holds coins, a weapon or a skin, and the last two wait in the open chest until the
 * hero touches them. The other two burst as they open, one for coins and one for monsters.
 */
#include "objects/containers/chests.h"

#include "core/animation/game_extension.h"
#include "core/game_constant.h"
#include "core/main_controller.h"
#include "core/sound_manager.h"
#include "engine/animation/figure.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "services/tracking_manager.h"

namespace stone {
namespace {

constexpr float kPrizeGrowTime = 0.25f;
constexpr float kEmptyTime = 0.5f;

}  // namespace

void ObjectChest::Describe(Schema<ObjectChest>& schema) {
    schema.Extends<CoinContainer>();
    schema.Field("m_typeChest", &ObjectChest::m_typeChest);
    schema.Field("m_skin", &ObjectChest::m_skin);
    schema.Field("m_objectSkin", &ObjectChest::m_objectSkin);
}

void ObjectChest::OnAuthor() {
    if (m_typeChest == TypeChest::Coin) return CoinContainer::OnAuthor();
    // The prize is shown by name later, so a figure without that skin is refused here. For a hero
    // skin the name is just the number: 4 gives "4".
    if (!m_objectSkin || !m_objectSkin->HasSkin(PrizeSkin())) Refuse("m_objectSkin cannot show '" + PrizeSkin() + "'");
}

void ObjectChest::Dead() {
    Open([this] {
        Start(m_typeChest == TypeChest::Coin ? ICoins(GameConstant::AUDIO_COLLECT_CHEST_COIN, false) : IDelaySkins());
    });
}

std::string ObjectChest::PrizeSkin() const {
    return m_typeChest == TypeChest::Weapon ? GameExtension::GunSkin(m_skin) : std::to_string(m_skin);
}

Routine ObjectChest::IDelaySkins() {
    Object& prize = m_objectSkin->Owner();
    // Read before the scale is set to 0, since it is the size that the prize grows back to.
    const Vec2 scale = prize.LocalScale();
    prize.SetLocalScale(0);
    prize.SetActive(true);
    // The figure is active but has no size during this frame, so its earlier look is not seen
    // before the skin is set.
    co_await NextFrame();
    GameExtension::SetSkin(*m_objectSkin, PrizeSkin());
    tween::Scale(prize, scale, kPrizeGrowTime);
}

void ObjectChest::OnTriggerStay(Collider& other) {
    // Checked for as long as the contact lasts, because the hero may already be standing here when
    // the chest opens, and an enter event would have passed by then.
    if (!m_opened || m_typeChest == TypeChest::Coin || !other.HasTag(GameConstant::TAG_PLAYER)) return;
    if (m_typeChest == TypeChest::Weapon) {
        SoundManager::PlaySound(GameConstant::AUDIO_COLLECT_ITEM);
        // A price of 0 makes the prize free while it still goes through the usual purchase.
        MainController::BuyCoinWeapon(0, m_skin);
        MainController::SelectWeapon(m_skin, true);
        TrackingManager::UnlockWeaponChest(m_skin);
    } else {
        MainController::BuyCoinSkin(0, m_skin);
        MainController::SelectSkin(m_skin);
    }
    Destroy(this);
}

void ObjectChestCoin::OnAuthor() {
    CoinContainer::OnAuthor();
    if (!m_effectExplo) Refuse("a chest that bursts needs m_effectExplo");
}

void ObjectChestCoin::Dead() {
    ObjectBase::Dead();
    Open([this] { Start(ICoins(GameConstant::AUDIO_COLLECT_CHEST_COIN, true)); });
    Burst();
}

void ObjectChestMonsters::Describe(Schema<ObjectChestMonsters>& schema) {
    schema.Extends<Container>();
    schema.Field("m_monsters", &ObjectChestMonsters::m_monsters).Required();
    schema.Field("m_quantity", &ObjectChestMonsters::m_quantity);
}

void ObjectChestMonsters::OnAuthor() {
    if (!m_effectExplo) Refuse("a chest that bursts needs m_effectExplo");
}

void ObjectChestMonsters::Dead() {
    ObjectBase::Dead();
    Open([this] { Start(IMonsters()); });
    Burst();
}

Routine ObjectChestMonsters::IMonsters() {
    for (int frame = 0; frame < 3; ++frame) co_await NextFrame();
    // Each pick is separate, so the same monster can come more than once, and a quantity of 0
    // brings none. The clones go under the chest's parent, not the chest, and so outlast it.
    for (int i = 0; i < m_quantity; ++i) Clone(Random::Pick(m_monsters), Owner().Parent(), Position());
    Burst();
    // Leaves the empty chest in view for half a second after the second burst.
    co_await Seconds(kEmptyTime);
    Destroy(this);
}

}  // namespace stone
