#pragma once

#include "engine/scene/component.h"

namespace stone {

class Label;

/// Keeps the player's hearts written in a label.
class HeartCounter : public Component {
public:
    static void Describe(Schema<HeartCounter>& schema);

private:
    void OnCreate() override;
    void OnEnable() override { Show(); }
    void Show() const;

    Ref<Label> m_text;
};

}  // namespace stone
