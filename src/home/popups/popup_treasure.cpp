/*
 * Deals one gift per chest into m_gifts on enabling, but settles which chest holds which gift only
 * when a chest is tapped. ItemOnclick takes a gift from that pool, spends a key and lets Grant
 * credit the reward and open the chest. Key changes come back as an event to OnUpdateKey, which
 * chooses between the key row, the offer of more keys and the way out. Disabling the popup clears
 * the keys both in the model and in the stored settings.
 */
#include "home/popups/popup_treasure.h"

#include <algorithm>
#include <array>

#include "core/animation/game_extension.h"
#include "core/game_asset_manager.h"
#include "core/main_controller.h"
#include "core/main_model.h"
#include "core/model/stored.h"
#include "core/remote_config.h"
#include "engine/animation/figure.h"
#include "engine/base/random.h"
#include "engine/base/settings.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "home/popups/unowned.h"
#include "home/widgets/click.h"
#include "services/ads_manager.h"
#include "services/tracking_manager.h"

namespace stone {

namespace {

// Repeated entries weight the draw: 8 of the 12 are 100, so two coin gifts in three are worth 100,
// and one in twelve is worth 500.
constexpr std::array COIN_REWARDS{100, 100, 100, 100, 100, 100, 100, 100, 200, 300, 400, 500};
constexpr std::array HEART_REWARDS{1, 1, 1, 1, 1, 1, 1, 1, 2, 3};
constexpr int kCoinChestsInTen = 8;
constexpr int kOpeningsWithoutBestPrize = 3;
constexpr int kKeysForAVideo = 3;
constexpr float kCheerSeconds = 1.5f;

}  // namespace

void PopupTreasureItem::Init() {
    ShowGift(false);
    Owner().Child<Figure>("cover").Play("idle", kLoop).Mix(0);
}

// The image is returned while the cover is still closed, so the caller fills it before the end of
// the "open" clip reveals it.
Image& PopupTreasureItem::Open(int quantity) {
    Owner().Child<Label>("fx/text").text = quantity > 0 ? "+" + std::to_string(quantity) : "";
    Owner().Child<Figure>("cover").Play("open").OnComplete(this, [this] {
        ShowGift(true);
        SoundManager::PlaySound(GameConstant::AUDIO_SPIN_WIN);
    });
    return Owner().Child<Image>("fx/icon");
}

void PopupTreasureItem::Open(const Sprite* sprite, int quantity) {
    Open(quantity).SetSpriteAtNativeSize(sprite);
}

void PopupTreasureItem::ShowGift(bool shown) const {
    Owner().Child("cover").SetActive(!shown);
    Owner().Child("fx").SetActive(shown);
}

void PopupTreasure::Describe(Schema<PopupTreasure>& schema) {
    schema.Field("m_weaponSpine", &PopupTreasure::m_weaponSpine).Required();
    schema.Field("m_buttonGet", &PopupTreasure::m_buttonGet).Required();
    schema.Field("m_buttonBack", &PopupTreasure::m_buttonBack).Required();
    schema.Field("m_objectItems", &PopupTreasure::m_objectItems).Required();
    schema.Field("m_imageKeys", &PopupTreasure::m_imageKeys).Required();
    schema.Field("m_spriteKeys", &PopupTreasure::m_spriteKeys).Required();
    schema.Field("m_spriteGifts", &PopupTreasure::m_spriteGifts).Required();
    schema.Field("m_effectHitSkin", &PopupTreasure::m_effectHitSkin).Required();
    schema.Handler("ItemOnclick", &PopupTreasure::ItemOnclick);
    schema.Handler("GetKeyOnclick", &PopupTreasure::GetKeyOnclick);
    schema.Handler("BackOnclick", &PopupTreasure::BackOnclick);
}

// OnUpdateKey and Grant index these lists by fixed positions, 0 to 1 and 0 to 2, without checking.
void PopupTreasure::OnAuthor() {
    if (m_spriteKeys.size() != 2) Refuse("m_spriteKeys needs a held key and an empty slot");
    if (m_spriteGifts.size() != 3) Refuse("m_spriteGifts needs a heart, several hearts and coins");
}

void PopupTreasure::OnEnable() {
    m_chestOpened = 0;
    m_weapon = DrawUnowned(MainModel::storeConfig.premium_weapons_id, MainModel::unlockWeapons);
    // The best prize goes in first, and TakeGift relies on finding it at index 0. With 9 chests, 8
    // more gifts follow, each coins with a chance of 8 in 10 and otherwise hearts.
    m_gifts = {Gift::BestPrize};
    while (m_gifts.size() < m_objectItems.size()) {
        m_gifts.push_back(Random::Range(0, 10) < kCoinChestsInTen ? Gift::Coins : Gift::Hearts);
    }

    GameExtension::SetSkin(*m_weaponSpine, GameExtension::GunSkin(m_weapon));
    for (const auto& item : m_objectItems) {
        item->Init();
        item->Owner().Require<Button>().interactable = true;
    }
    m_effectHitSkin->SetActive(false);
    // Hidden before OnUpdateKey runs, since that can show this button but does not hide it.
    m_buttonBack->SetActive(false);
    OnUpdateKey();
    Listen(MainController::updateKeyTreasureEvent, &PopupTreasure::OnUpdateKey);
    TrackingManager::TreasureOpen();
}

void PopupTreasure::OnDisable() {
    Unlisten(MainController::updateKeyTreasureEvent);
    MainModel::keyQuantity = 0;
    stored::Write(GameConstant::PLAYER_PREF_KEY_QUANTITY, 0);
    Settings::Get().Flush();
}

void PopupTreasure::OnUpdateKey() {
    const int keys = MainModel::keyQuantity;
    // There is also a way out when keys are left over after the last chest.
    if (keys <= 0 || m_gifts.empty()) m_buttonBack->SetActive(true);
    m_buttonGet->SetActive(keys <= 0 && !m_gifts.empty());
    m_imageKeys.front()->Owner().Parent()->SetActive(keys > 0);
    // Keys fill the slots from the front: with 2 keys and 3 slots the first two show a held key
    // and the last an empty one. Keys beyond the number of slots are not shown.
    for (int slot = 0; slot < std::ssize(m_imageKeys); ++slot) {
        m_imageKeys[slot]->sprite = m_spriteKeys[slot < keys ? 0 : 1];
    }
}

void PopupTreasure::ItemOnclick(Button& chest) {
    PlayClick();
    if (MainModel::keyQuantity < 1) return;
    chest.interactable = false;
    // Taken before the key is spent, so that OnUpdateKey finds m_gifts empty after the last chest
    // and does not offer more keys for a board with nothing left to open.
    const Gift gift = TakeGift();
    MainController::UpdateKeyTreasure(-1);
    Grant(gift, chest.Owner().Require<PopupTreasureItem>());
    // Raised after TakeGift, which therefore sees the number of chests opened before this one, 0
    // for the first.
    ++m_chestOpened;
}

PopupTreasure::Gift PopupTreasure::TakeGift() {
    // The larger of the two limits holds. If chestHaveBestPrize is 5, the first five openings pass
    // over the best prize and the sixth is the earliest that can give it; if it is 1, the fourth
    // is.
    const bool heldBack = m_chestOpened < kOpeningsWithoutBestPrize || m_chestOpened < RemoteConfig::chestHaveBestPrize;
    const int left = static_cast<int>(m_gifts.size());
    // Starting at 1 leaves out the best prize at index 0. When a single gift is left it must be
    // drawn whatever it is, as the range from 1 to 1 would be empty.
    const auto picked = m_gifts.begin() + Random::Range(heldBack && left > 1 ? 1 : 0, left);
    const Gift gift = *picked;
    m_gifts.erase(picked);
    return gift;
}

// The reward is credited at once, while the chest is still opening, so it does not depend on the
// animation reaching its end.
void PopupTreasure::Grant(Gift gift, PopupTreasureItem& item) {
    switch (gift) {
        case Gift::BestPrize:
            GameAssetManager::api->GetWeapon(m_weapon, &item.Open(0), true);
            MainController::BuyCoinWeapon(0, m_weapon);
            After(kCheerSeconds, [this] {
                m_effectHitSkin->SetActive(true);
                SoundManager::PlaySound(GameConstant::AUDIO_CHEER);
            });
            break;
        case Gift::Hearts: {
            const int hearts = Random::Pick(HEART_REWARDS);
            MainController::UpdateHeart(hearts);
            item.Open(m_spriteGifts[hearts == 1 ? 0 : 1], hearts);
            break;
        }
        case Gift::Coins: {
            const int coins = Random::Pick(COIN_REWARDS);
            MainController::UpdateCoin(coins);
            item.Open(m_spriteGifts[2], coins);
            break;
        }
    }
}

void PopupTreasure::GetKeyOnclick() {
    if (m_gifts.empty()) return;
    PlayClick();
    AdsManager::Instance->ShowVideoReward({this, [this] {
                                               MainController::UpdateKeyTreasure(kKeysForAVideo);
                                               TrackingManager::KeyTreasure();
                                               // The way out was shown when the keys ran out, and
                                               // OnUpdateKey does not take it back. With new keys
                                               // it stays hidden until they are used up or the
                                               // chests are all open.
                                               m_buttonBack->SetActive(false);
                                           }});
}

void PopupTreasure::BackOnclick() {
    PlayClick();
    MainController::ClosePopup(PopupType::Treasure);
}

}  // namespace stone
