#pragma once

#include <optional>

#include "engine/base/time.h"
#include "engine/scene/component.h"

namespace stone {

/// Stops game time and shows a panel while the network is unreachable.
class NetworkCheck : public Component {
public:
    static void Describe(Schema<NetworkCheck>& schema);

    /// A screen calls this once its opening transition has ended.
    void Begin() { m_readyToCheckInternet = true; }
    /// Has begun, and the remote configuration asks for the check.
    bool IsChecking() const;

private:
    void OnUpdate() override;
    void OnDisable() override { m_standstill.reset(); }

    Ref<Object> m_popupNoInternet;
    /// Tells the level at every check whether the network is lost.
    bool m_raisesNoInternet = false;
    bool m_readyToCheckInternet = false;
    std::optional<TimeWarp> m_standstill;
};

}  // namespace stone
