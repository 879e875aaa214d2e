#pragma once

#include "engine/ui/control.h"

namespace stone {

/// Tells of the fingers on it. It is entered by the first finger that lands on it or slides onto it, and exited when
/// the last one lifts or slides off, so a thumb can roll from one pad button to the next. Handlers take nothing.
class PointerArea : public Control {
public:
    static void Describe(Schema<PointerArea>& schema);

    std::vector<Binding> onEnter;
    std::vector<Binding> onExit;
    std::vector<Binding> onClick;

private:
    void OnEnter() override;
    void OnExit() override;
    void OnClick() override { CallAll(onClick); }

    Ref<Object> m_whenTouched;
};

}  // namespace stone
