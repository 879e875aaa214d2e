#pragma once

#include "engine/scene/component.h"

namespace stone {

/// Shows a notice, in every scene, for as long as the player's progress is not being saved.
class SaveWarning : public Component {
public:
    static void Describe(Schema<SaveWarning>& schema);

private:
    void OnCreate() override;
    void OnUpdate() override;

    Ref<Object> m_notice;
};

}  // namespace stone
