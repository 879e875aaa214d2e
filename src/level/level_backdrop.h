#pragma once

#include "engine/scene/component.h"

namespace stone {

/// On the root of a level: hands the sky, parallax layers and weather of its world to the level camera.
class LevelBackdrop : public Component {
public:
    static void Describe(Schema<LevelBackdrop>& schema);

private:
    void OnCreate() override;

    Ref<Object> m_backdrop;
};

}  // namespace stone
