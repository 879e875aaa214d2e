#pragma once

#include "engine/scene/component.h"

namespace stone {

/// Keeps a panel that stretches across the screen clear of a notch on the left.
class SafeAreaHelper : public Component {
public:
    void UpdateSafeArea();

private:
    void OnStart() override { UpdateSafeArea(); }
};

}  // namespace stone
