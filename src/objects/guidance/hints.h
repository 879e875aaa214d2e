#pragma once

#include "engine/scene/component.h"

namespace stone {

class TextRenderer;

/// Shows a hint while the hero is in its area, but not in the level's first `m_time` seconds.
class ObjectHint : public Component {
public:
    static void Describe(Schema<ObjectHint>& schema);

private:
    void OnStart() override;
    void OnTriggerStay(Collider& other) override { Show(other, true); }
    void OnTriggerExit(Collider& other) override { Show(other, false); }

    void Show(const Collider& visitor, bool shown);

    float m_time = 0;
    Ref<Object> m_anim;
    bool m_active = false;
};

/// Opens the tutorial panel when the hero first enters.
class ObjectTutorial : public Component {
private:
    void OnTriggerEnter(Collider& other) override;
};

/// Writes which level this is.
class ObjectLevel : public Component {
public:
    static void Describe(Schema<ObjectLevel>& schema);

private:
    void OnStart() override;

    Ref<TextRenderer> m_text;
};

}  // namespace stone
