#pragma once

#include <cstdint>
#include <string>

#include "engine/engine.h"

namespace stone {

/// The engine with the game's components and fresh static state. The machine's side is made before it and outlives it.
class Game {
public:
    Game(std::string assetFolder, std::uint64_t seed);
    /// Tells the game that the application quits, while its scene is still whole.
    ~Game();

    /// Opens the start-up scene; throws an `AssetError` when the packed assets are missing or damaged.
    void Launch();
    void Frame(float realSeconds, bool draw = true) { m_engine.Frame(realSeconds, draw); }

private:
    Engine m_engine;
};

/// Where the packed assets lie beside the running program, in a build folder or installed.
std::string DefaultAssetFolder();

}  // namespace stone
