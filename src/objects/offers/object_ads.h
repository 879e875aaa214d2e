#pragma once

#include "engine/scene/codec.h"
#include "objects/pickups/framed_pickup.h"

namespace stone {

/// An offer of hearts, level coins or the coin magnet. Its frame is its child "spine".
class ObjectAds : public CountedPickup {
public:
    enum class Type { Heart, Coin, Magnet };

    static void Describe(Schema<ObjectAds>& schema);

private:
    void OnAuthor() override;
    void OnStart() override;
    void Grant() override;

    void ShowCoinEffect();

    Type m_spriteType = Type::Heart;
    Ref<TextRenderer> m_textCointEffect;
};

inline EnumTable<ObjectAds::Type> NamesOf(ObjectAds::Type /*unused*/) {
    using enum ObjectAds::Type;
    return {{"Heart", Heart}, {"Coin", Coin}, {"Magnet", Magnet}};
}

}  // namespace stone
