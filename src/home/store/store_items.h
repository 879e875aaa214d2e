#pragma once

#include "core/config/store_config.h"
#include "engine/scene/component.h"

namespace stone {

class Image;
class Label;

/// A cell of a store tab's grid.
class StoreItem : public Component {
public:
    static void Describe(Schema<StoreItem>& schema);

    /// The id of its skin or weapon.
    int Skin() const { return m_skin; }
    void Focus(bool isFocus);
    void Unlock() { ShowState(/*locked=*/false, /*bright=*/true); }

protected:
    Object& Avatar() const;
    void ShowSkin(int skin, bool selected);
    void ShowWeapon(int weapon, bool selected);
    void ShowState(bool locked, bool bright);

private:
    Ref<Image> m_avatar;
    Ref<Object> m_check;
    Ref<Object> m_lock;
    int m_skin = -1;
};

class StorePremiumSkinItem final : public StoreItem {
public:
    void Init(const PremiumSkinConfig& record, bool active, bool selected);

    PremiumSkinConfig config;
};

class StoreCoinSkinItem final : public StoreItem {
public:
    void Init(const CoinSkinConfig& record, bool selected, bool unlock);

    CoinSkinConfig config;
};

class StoreRescueSkinItem final : public StoreItem {
public:
    static void Describe(Schema<StoreRescueSkinItem>& schema);

    void Init(const RescueSkinConfig& record, bool selected, bool unlock, bool levelUnlock);

    RescueSkinConfig config;

private:
    void OnBuilt() override;

    Ref<Label> m_textUnlock;
    /// Where the avatar stands while the level that it waits for is written under its face, and its scale there.
    Vec2 m_labelledAt;
    float m_labelledScale = 1;
    /// Its place and scale as authored, which hold once the level is reached.
    Vec2 m_plainAt;
    Vec2 m_plainScale;
};

class StoreCoinWeaponItem final : public StoreItem {
public:
    void Init(const CoinWeaponConfig& record, bool selected, bool unlock);

    CoinWeaponConfig config;
};

}  // namespace stone
