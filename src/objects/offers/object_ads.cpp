/*
 * Shows and grants an offer whose type selects the picture, the amount displayed and the reward.
 * Authoring fixes the picture, the start fills in the frame and the amount and launches the
 * inherited update routine, and Grant pays out.
 */
#include "objects/offers/object_ads.h"

#include "engine/animation/figure.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "engine/scene/schema.h"
#include "level/floating_text.h"
#include "level/game_controller.h"

namespace stone {
namespace {

constexpr float kTextRise = 1.5f;

}  // namespace

void ObjectAds::Describe(Schema<ObjectAds>& schema) {
    schema.Extends<CountedPickup>();
    schema.Field("m_spriteType", &ObjectAds::m_spriteType);
    schema.Field("m_textCointEffect", &ObjectAds::m_textCointEffect).Required();
}

void ObjectAds::OnAuthor() {
    // The enum value serves as the picture's index, so Heart, Coin and Magnet must stay in the
    // pictures' order: 0, 1, 2.
    ShowPicture(static_cast<std::size_t>(m_spriteType));
}

void ObjectAds::OnStart() {
    if (const Object* frame = Owner().Find("spine")) m_background = frame->Get<Figure>();
    // Only the displayed number is multiplied by COIN_RATIO; Grant passes the plain quantity to
    // UpdateCoin.
    ShowAmount(m_spriteType == Type::Coin ? m_quantity * GameConstant::COIN_RATIO : m_quantity);
    Start(IUpdateForm());
}

void ObjectAds::Grant() {
    switch (m_spriteType) {
        case Type::Heart: return GameController::UpdateHeart(m_quantity, Position());
        case Type::Magnet: return GameController::ActiveMagnet();
        case Type::Coin: GameController::UpdateCoin(m_quantity); return ShowCoinEffect();
    }
}

void ObjectAds::ShowCoinEffect() {
    TextRenderer& text = *m_textCointEffect;
    text.text = "+" + std::to_string(m_quantity * GameConstant::COIN_RATIO);
    text.SetActive(true);
    // Moved to the pickup's parent so that the text no longer hangs on the pickup. The rotation is
    // reset afterwards, as it is relative to the new parent.
    text.Owner().SetParent(Owner().Parent());
    text.Owner().SetLocalRotation(0);
    FloatUpTo(text, Position().y + kTextRise);
}

}  // namespace stone
