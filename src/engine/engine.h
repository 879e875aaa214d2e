#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace stone {

class Registry;

/// Owns the engine's systems and runs them frame by frame. The machine's side (`Application`, `Settings`, `Clock`, and
/// a display and a sound device where there are any) is made before it and outlives it.
class Engine {
public:
    /// The asset library starts empty.
    Engine(std::string assetFolder, std::uint64_t seed);
    ~Engine();

    /// Advances everything by that much real time. Scripted play leaves out the drawing, which changes nothing else.
    void Frame(float realSeconds, bool draw = true);

private:
    struct Systems;

    std::unique_ptr<Systems> m_systems;
};

void RegisterEngineComponents(Registry& registry);

}  // namespace stone
