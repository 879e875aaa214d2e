#pragma once

#include "engine/scene/component.h"

namespace stone {

class Button;
class Image;
class Label;

/// The special offer, drawn anew at each showing: a skin and some coins for a video each, and hearts for coins.
class PopupShopSpecial : public Component {
public:
    static void Describe(Schema<PopupShopSpecial>& schema);

    void Item1Onclick();
    void Item2Onclick();
    void Item3Onclick();
    void BackOnclick();

private:
    static int GetRandomSkin();
    static int GetRandomCoin();
    static int GetRandomPriceHeart();

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdateCoin();

    Ref<Label> m_textTotalCoin;
    Ref<Image> m_iconItem1;
    Ref<Label> m_textItem2;
    Ref<Label> m_priceItem3;
    Ref<Button> m_buttonItem1;
    Ref<Button> m_buttonItem2;
    Ref<Button> m_buttonItem3;

    int m_skin = 0;
    int m_coin = 0;
    int m_heartPrice = 0;
};

}  // namespace stone
