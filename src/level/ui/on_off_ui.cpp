/*
 * Keeps the visibility in the canvas group's alpha, which OnStart reads from the store and
 * OnUpdate flips and writes back.
 */
#include "level/ui/on_off_ui.h"

#include "core/model/stored.h"
#include "engine/base/settings.h"
#include "engine/input/input.h"
#include "engine/scene/schema.h"
#include "engine/ui/canvas_group.h"

namespace stone {
namespace {

constexpr auto kShownKey = "key_ui_show";

}  // namespace

void OnOffUI::Describe(Schema<OnOffUI>& schema) {
    schema.Field("m_canvasGroup", &OnOffUI::m_canvasGroup).Required();
}

void OnOffUI::OnStart() {
    // Shown when nothing has been stored yet.
    m_canvasGroup->alpha = stored::Read(kShownKey, true) ? 1 : 0;
}

void OnOffUI::OnUpdate() {
    if (!Input::WentDown(Key::F2)) return;
    // Only an alpha of exactly 0 counts as hidden; at any other value the key hides the interface.
    const bool shown = m_canvasGroup->alpha == 0;
    m_canvasGroup->alpha = shown ? 1 : 0;
    stored::Write(kShownKey, shown);
    Settings::Get().Flush();
}

}  // namespace stone
