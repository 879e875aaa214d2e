#pragma once

#include "enemies/walkers/walker.h"

namespace stone {

/// The plain walker: it paces, and takes no notice of the hero.
class ObjectMonsterGround : public Walker {
private:
    void OnStep() override;
};

}  // namespace stone
