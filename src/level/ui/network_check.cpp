/*
 * Compares reachability with the check's two conditions at every update, and sets the panel, the
 * level's notice and the time stop from the result.
 */
#include "level/ui/network_check.h"

#include "core/remote_config.h"
#include "engine/base/application.h"
#include "engine/scene/schema.h"
#include "level/game_controller.h"

namespace stone {

void NetworkCheck::Describe(Schema<NetworkCheck>& schema) {
    schema.Field("m_popupNoInternet", &NetworkCheck::m_popupNoInternet).Required();
    schema.Field("m_raisesNoInternet", &NetworkCheck::m_raisesNoInternet);
}

bool NetworkCheck::IsChecking() const {
    return m_readyToCheckInternet && RemoteConfig::showNoInternet;
}

void NetworkCheck::OnUpdate() {
    const bool offline = IsChecking() && !Application::Get().reachable;
    m_popupNoInternet->SetActive(offline);
    if (m_raisesNoInternet && IsChecking()) GameController::ShowNoInternet(offline);
    if (offline) {
        // Runs at every offline update: emplace ends the old TimeWarp before making the new one,
        // so at most one is held.
        m_standstill.emplace(0);
    } else {
        m_standstill.reset();
    }
}

}  // namespace stone
