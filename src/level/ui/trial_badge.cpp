/*
 * Pops the badge in and out by scale and writes the remaining time on it. Show and Hide each end
 * the other's tween first, so the latest call wins.
 */
#include "level/ui/trial_badge.h"

#include <fmt/format.h>

#include "core/game_asset_manager.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace stone {
namespace {

constexpr float kScaleSeconds = 0.2f;
constexpr float kPopSeconds = 0.5f;

}  // namespace

void TrialBadge::Describe(Schema<TrialBadge>& schema) {
    schema.Field("m_picture", &TrialBadge::m_picture).Required();
    schema.Field("m_textTime", &TrialBadge::m_textTime).Required();
}

void TrialBadge::Show(int weapon) {
    Owner().SetLocalScale(0);
    SetActive(true);
    // A Hide that is still shrinking would deactivate the badge when it completes.
    tween::Kill(Owner());
    tween::Scale(this, 1, kScaleSeconds).Ease(Ease::OutBack);
    GameAssetManager::api->GetWeapon(weapon, m_picture, true);
}

void TrialBadge::Hide() {
    if (!Owner().IsActiveSelf()) return;
    tween::Kill(Owner());
    tween::Scale(this, 0, kScaleSeconds).Ease(Ease::InBack).OnComplete(this, [this] { SetActive(false); });
}

void TrialBadge::ShowTime(int seconds, Color color) {
    // 95 seconds give "01:35". Two digits are the least, so 6000 seconds give "100:00".
    m_textTime->text = fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
    m_textTime->color = color;
}

void TrialBadge::TryWeaponTextTimeEffect() {
    Label& echo = Clone(m_textTime, &Owner());
    echo.Owner().SetName("echo");
    tween::Scale(echo, 3, kPopSeconds);
    tween::Fade(echo, 0, kPopSeconds);
    // Goes at the moment both tweens end; the original label stays readable throughout.
    Destroy(echo, kPopSeconds);
}

}  // namespace stone
