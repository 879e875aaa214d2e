#pragma once

#include <vector>

#include "engine/scene/codec.h"
#include "objects/pickups/framed_pickup.h"

namespace stone {

struct Sprite;
class SpriteRenderer;
class TextRenderer;

/// An offer of hearts, level coins or the coin magnet. Its frame is its child "spine".
class ObjectAds : public FramedPickup {
public:
    enum class Type { Heart, Coin, Magnet };

    static void Describe(Schema<ObjectAds>& schema);

private:
    void OnAuthor() override;
    void OnStart() override;
    void Grant() override;

    void UpdateSprite();
    void UpdateText();
    void ShowCoinEffect();

    Type m_spriteType = Type::Heart;
    int m_quantity = 1;
    Ref<SpriteRenderer> m_sprite;
    Ref<TextRenderer> m_text;
    std::vector<const Sprite*> m_sprites;  ///< By type
    Ref<TextRenderer> m_textCointEffect;
};

inline EnumTable<ObjectAds::Type> NamesOf(ObjectAds::Type /*unused*/) {
    using enum ObjectAds::Type;
    return {{"Heart", Heart}, {"Coin", Coin}, {"Magnet", Magnet}};
}

}  // namespace stone
