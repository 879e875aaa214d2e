/*
 * Animates health, hearts and target progress in the level display. A pickup or a revival gets a
 * cloned heart and a routine that flies it, acts on arrival and destroys the clone. Bars are
 * redrawn by killing the tween in progress and starting another towards the new value.
 */
#include "level/ui/bars.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/game_asset_manager.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "level/game_controller.h"
#include "level/ui/flight.h"

namespace stone {

void HealthBar::Describe(Schema<HealthBar>& schema) {
    schema.Field("m_avatar", &HealthBar::m_avatar).Required();
    schema.Field("m_fill", &HealthBar::m_fill).Required();
    schema.Field("m_trail", &HealthBar::m_trail).Required();
}

void HealthBar::SetHealth(float fraction) {
    m_fill->fillAmount = fraction;
    // The fill jumps at once, while the trail waits 0.2 s and then takes 0.2 s to follow: a drop
    // from 1 to 0.6 shows a strip of 0.4 meanwhile. A further hit replaces the pending trail.
    tween::Kill(*m_trail);
    tween::Fill(*m_trail, std::clamp(fraction, 0.0f, 1.0f), 0.2f).Delay(0.2f);
}

void PlayerBar::Describe(Schema<PlayerBar>& schema) {
    schema.Extends<HealthBar>();
    schema.Field("m_itemHeart", &PlayerBar::m_itemHeart).Required();
    schema.Field("m_textHeart", &PlayerBar::m_textHeart).Required();
}

void PlayerBar::ShowSkin(int skin) {
    GameAssetManager::api->GetAvatar(skin, &Avatar(), true);
}

void PlayerBar::ShowHearts(int hearts, std::optional<Vec2> itemPos) {
    // Stored before the flight, because the routine reads the member on landing. If pickups for 2
    // and 3 hearts overlap, both landings write 3.
    m_hearts = hearts;
    if (itemPos) {
        Start(ICollectHeart(*itemPos));
    } else {
        m_textHeart->text = std::to_string(hearts);
    }
}

void PlayerBar::BuffHeart(Vec2 target, Vec2 start) {
    Start(IBuffHeart(target, start));
}

Image& PlayerBar::NewHeart(Vec2 position) {
    Image& heart = Clone(m_itemHeart, &Owner(), position);
    heart.Owner().SetLocalScale(0);
    heart.SetActive(true);
    return heart;
}

Routine PlayerBar::ICollectHeart(Vec2 itemPos) {
    const Ref<Image> heart = NewHeart(itemPos);
    co_await FlyToCounter(heart->Owner(), m_textHeart->Owner().Parent()->LocalPosition());
    co_await Dissolve(heart, 0);
    m_textHeart->text = std::to_string(m_hearts);
    Destroy(heart);
}

Routine PlayerBar::IBuffHeart(Vec2 target, Vec2 start) {
    // LocalMove works in the space of the clone's parent, which is this bar's owner, so the target
    // is converted first.
    const Vec2 end = Owner().ToLocal(target);
    const Ref<Image> heart = NewHeart(start);
    heart->SetAlpha(0);
    // Growing is not awaited: it runs beside the fade and lasts just as long.
    tween::Scale(heart, 1, 0.5f);
    co_await tween::Fade(*heart, 1, 0.5f);
    co_await tween::LocalMove(heart, end, 0.8f).Ease(Ease::InCubic);
    Destroy(heart);
    GameController::DoRevival();
}

void ProgressCounter::Describe(Schema<ProgressCounter>& schema) {
    schema.Field("m_text", &ProgressCounter::m_text).Required();
    schema.Field("m_fill", &ProgressCounter::m_fill).Required();
}

void ProgressCounter::Show(int remaining, int total) {
    // With 3 of 5 remaining this gives "2/5" and a fill of 0.4. More remaining than the total
    // counts as none done, and a total of 0 gives an empty bar instead of a division by zero.
    const int done = std::max(0, total - remaining);
    m_text->text = fmt::format("{}/{}", done, total);
    const float fraction = total > 0 ? static_cast<float>(done) / static_cast<float>(total) : 0;
    tween::Kill(*m_fill);
    tween::Fill(*m_fill, std::min(fraction, 1.0f), 0.5f);
}

}  // namespace stone
