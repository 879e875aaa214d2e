#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace stone {

class CoinCounter;
class Image;
class Label;
class ParticleSystem;
class RectTransform;

/// Shows rewards arriving on the home screen: coins and hearts that fly to their counters, and a firework. A reward has
/// been saved before it flies, so a counter always shows the saved total less what is still in the air.
class RewardEffects : public Component {
public:
    static void Describe(Schema<RewardEffects>& schema);

    void PlayFirework() const;
    /// Scatters a level's coins over the screen, and then flies them in.
    void RainCoins(int levelCoins);

private:
    /// Coins that are shared out among the pieces that fly.
    struct Payout {
        int coins = 0;
        int pieces = 0;
        int launched = 0;
    };

    void OnCreate() override;
    void OnBonusCoinEff();
    /// A copy of the notice's icon, about to fade in.
    Image& NewPiece(const Object& notice, float scale) const;

    Routine IBonusCoin(int coins);
    Routine IBonusHeart(int hearts);
    Routine IBonusSkin(int skin);
    Routine IRainCoins(int levelCoins);
    Routine IFlyCoin(Ref<Image> coin, std::shared_ptr<const Payout> payout, bool fadeIn);
    Routine IFlyHeart(Ref<Image> heart, int stillToCome);

    Ref<CoinCounter> m_textCoin;
    Ref<Label> m_textHeart;
    Ref<Object> m_bonusCoin;
    Ref<Object> m_bonusHeart;
    Ref<Object> m_bonusSkin;
    Ref<ParticleSystem> m_effectWin;
    Ref<Object> m_layerEffect;
    Ref<RectTransform> m_coinCompleteHolder;
    Ref<Object> m_coinCompleteFinishPos;

    // The rewards under way that keep each notice up.
    int m_coinNotices = 0;
    int m_heartNotices = 0;
};

}  // namespace stone
