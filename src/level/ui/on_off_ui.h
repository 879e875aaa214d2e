#pragma once

#include "engine/scene/component.h"

namespace stone {

class CanvasGroup;

/// F2 hides the interface and shows it again, for screenshots. The choice is stored.
class OnOffUI : public Component {
public:
    static void Describe(Schema<OnOffUI>& schema);

private:
    void OnStart() override;
    void OnUpdate() override;

    Ref<CanvasGroup> m_canvasGroup;
};

}  // namespace stone
