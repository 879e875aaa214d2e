#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace stone {

class Button;
class Figure;
class Image;
struct Sprite;

/// One chest of the treasure: the figure "cover", and behind it the gift "fx" with its "icon" and "text".
class PopupTreasureItem : public Component {
public:
    /// Closes it again.
    void Init();
    /// Gives the gift's image, for the caller to fill. A quantity of 0 is not written.
    Image& Open(int quantity);
    void Open(const Sprite* sprite, int quantity);

private:
    void ShowGift(bool shown) const;
};

/// A board of chests, each opened by a treasure key; one of them holds a weapon. Unused keys go when it closes.
class PopupTreasure : public Component {
public:
    static void Describe(Schema<PopupTreasure>& schema);

    void ItemOnclick(Button& chest);
    void GetKeyOnclick();
    void BackOnclick();

private:
    enum class Gift { BestPrize, Hearts, Coins };

    void OnAuthor() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdateKey();
    Gift TakeGift();
    void Grant(Gift gift, PopupTreasureItem& item);

    Ref<Figure> m_weaponSpine;
    Ref<Object> m_buttonGet;
    Ref<Object> m_buttonBack;
    std::vector<Ref<PopupTreasureItem>> m_objectItems;
    std::vector<Ref<Image>> m_imageKeys;
    std::vector<const Sprite*> m_spriteKeys;   ///< Held, empty
    std::vector<const Sprite*> m_spriteGifts;  ///< A heart, hearts, coins
    Ref<Object> m_effectHitSkin;

    int m_weapon = 0;
    std::vector<Gift> m_gifts;  ///< Still in closed chests. The best prize is the first for as long as it is there.
    int m_chestOpened = 0;
};

}  // namespace stone
