#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/base/current.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture_residence.h"

namespace stone {

class Camera;
class CameraRig;
class Component;
class Object;
class Registry;
class Renderer;
struct TypeInfo;

/// Turns the scene into a frame: finds the renderers that the camera sees, sorts them and hands their triangles to the
/// display.
class Stage : public Current<Stage> {
public:
    void Draw();

    /// The last frame drawn.
    const DrawFrame& Frame() const { return m_list.Frame(); }
    int DrawCalls() const { return static_cast<int>(Frame().batches.size()); }

    TextureResidence& Textures() { return m_textures; }
    /// For decoration, which must not draw from the game's random source.
    std::uint64_t NextSeed() { return ++m_seeds * 0x2545f4914f6cdd1d; }

private:
    friend class Camera;
    friend class CameraRig;

    struct Entry {
        int order;
        int sequence;  ///< In the tree
        Renderer* renderer;
    };

    void Collect(const Object& object);
    Renderer* AsRenderer(Component& component);

    // Those that run, in the order in which they were enabled.
    std::vector<Camera*> m_cameras;
    std::vector<CameraRig*> m_rigs;

    DrawList m_list;
    TextureResidence m_textures;
    std::vector<Entry> m_seen;
    CoverOrder m_covers;                                     ///< Of the seen renderers, numbered in drawing order
    std::unordered_map<const TypeInfo*, bool> m_isRenderer;  ///< Several times faster than a `dynamic_cast` each.
    std::uint64_t m_seeds = 0;
};

void RegisterRenderComponents(Registry& registry);

}  // namespace stone
