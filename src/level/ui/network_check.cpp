#include "level/ui/network_check.h"

#include "core/main_model.h"
#include "core/remote_config.h"
#include "engine/base/application.h"
#include "engine/base/time.h"
#include "engine/scene/schema.h"

namespace stone {

void NetworkCheck::Describe(Schema<NetworkCheck>& schema) {
    schema.Field("m_popupNoInternet", &NetworkCheck::m_popupNoInternet).Required();
}

bool NetworkCheck::IsChecking() const {
    return m_readyToCheckInternet && RemoteConfig::showNoInternet;
}

void NetworkCheck::OnUpdate() {
    const bool offline = IsChecking() && !Application::Get().reachable;
    m_popupNoInternet->SetActive(offline);
    if (!offline) {
        ReleaseTime();
    } else if (Time::Scale() != 0) {
        m_stoppedScale = Time::Scale();
        Time::SetScale(0);
    }
}

void NetworkCheck::ReleaseTime() {
    // Whoever has paused the game meanwhile will start time again.
    if (m_stoppedScale && !MainModel::paused) Time::SetScale(*m_stoppedScale);
    m_stoppedScale.reset();
}

}  // namespace stone
