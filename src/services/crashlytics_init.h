#pragma once

#include "engine/scene/component.h"

namespace stone {

/// Runs the analytics service's dependency check when start-up asks for it.
class CrashlyticsInit : public Component {
public:
    /// Analytics, remote configuration and push messaging can be used. Never raised when the check fails.
    static inline Event<> firebaseInitializedEvent;

private:
    void OnCreate() override;
    void InitializeCrashlytic();
};

}  // namespace stone
