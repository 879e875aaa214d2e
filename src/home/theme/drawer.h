#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace stone {

/// A panel that slides from where it is authored, off screen, to its anchor. Its arrow turns round meanwhile.
class Drawer : public Component {
public:
    static constexpr float kSlideSeconds = 0.5f;

    static void Describe(Schema<Drawer>& schema);

    bool IsShown() const { return m_shown; }
    void Show(bool shown);

private:
    Ref<Object> m_arrow;
    bool m_vertical = false;
    bool m_shown = false;
    Tween m_slide;
};

}  // namespace stone
