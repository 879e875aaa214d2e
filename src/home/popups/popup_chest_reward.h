#pragma once

#include "engine/scene/component.h"

namespace stone {

class Label;

/// The free chest, which fills again whenever the home screen's countdown runs out.
class PopupChestReward : public Component {
public:
    static void Describe(Schema<PopupChestReward>& schema);

    static bool HasChestReward();

    void ClaimOnclick();
    void ClaimX3Onclick();
    void CloseOnClick();

private:
    void OnEnable() override;
    void Claim(int ratio);

    Ref<Label> m_textCoin;
    Ref<Object> m_buttonWatchAdsX3;
    Ref<Object> m_buttonNothank;
    Ref<Object> m_buttonClose;
    bool m_active = false;  ///< Nothing has been claimed in this showing.
};

}  // namespace stone
