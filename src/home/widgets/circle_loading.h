#pragma once

#include "engine/scene/component.h"

namespace stone {

/// The busy overlay of `MainController::ActiveLoading`. It gives up by itself, so that it cannot lock the screen.
class CircleLoading : public Component {
public:
    static void Describe(Schema<CircleLoading>& schema);

private:
    void OnCreate() override;
    void OnActiveLoading(bool active);

    Ref<Object> m_fader;
    RoutineHandle m_timeout;
};

}  // namespace stone
