/*
 * Shows or hides the loading cover on activeLoadingEvent, and hides it unasked after 5 seconds.
 */
#include "home/widgets/circle_loading.h"

#include "core/main_controller.h"
#include "engine/scene/schema.h"

namespace stone {

namespace {

constexpr float kTimeoutSeconds = 5;

}  // namespace

void CircleLoading::Describe(Schema<CircleLoading>& schema) {
    schema.Field("m_fader", &CircleLoading::m_fader).Required();
}

void CircleLoading::OnCreate() {
    Listen(MainController::activeLoadingEvent, &CircleLoading::OnActiveLoading);
}

void CircleLoading::OnActiveLoading(bool active) {
    // An older timeout would otherwise hide a cover shown since: shown at 0 s and again at 4 s, it
    // stays until 9 s, not 5 s.
    m_timeout.Stop();
    m_fader->SetActive(active);
    if (active) m_timeout = After(kTimeoutSeconds, [this] { m_fader->SetActive(false); });
}

}  // namespace stone
