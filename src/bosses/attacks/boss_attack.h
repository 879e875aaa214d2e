#pragma once

#include "engine/scene/component.h"

namespace stone {

/// An attack that runs beside a boss's cycle, on the boss's object or below it.
class BossAttack : public Component {
public:
    /// Leaves nothing harmful behind. The boss calls it whenever its cycle is cut short.
    virtual void Halt() = 0;
    /// In place of `Halt` when the boss has died.
    virtual void Freeze() { Halt(); }
};

}  // namespace stone
