#pragma once

#include <string>

#include "engine/scene/component.h"

namespace stone {

/// Starts the services that can wait, a while after start-up has handed over.
class Loader : public Component {
private:
    void OnCreate() override;
    void OnSceneChanged(const std::string& scene);
    Routine IStartLateServices();
};

}  // namespace stone
