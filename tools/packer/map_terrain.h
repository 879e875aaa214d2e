#pragma once

#include "packer/terrain.h"

namespace stone::packer {

/// Adds "terrain", "walls", "ledges" and the hidden passages to the children of a level's scenery.
void AddTerrain(Data& children, const Terrain& terrain, const Data& world);

}  // namespace stone::packer
