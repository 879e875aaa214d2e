/*
 * Walks the active objects for enabled renderers in view, sorts them and lets each draw into one
 * list, whose frame then goes to the display. The list must begin before the walk, because culling
 * reads the view from it. Covers are added after the sort, because they are numbered by drawing
 * order.
 */
#include "engine/render/stage.h"

#include <algorithm>

#include "engine/base/application.h"
#include "engine/render/camera.h"
#include "engine/render/camera_rig.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "engine/render/tile_map.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"

namespace stone {

void Stage::Draw() {
    const Camera* camera = Camera::Main();
    const float screenHeight = Application::Get().screenSize.y;
    m_seen.clear();
    if (camera) {
        m_list.Begin(camera->View(), screenHeight, camera->background);
        for (const Object* root : World::Get().Roots()) Collect(*root);
    } else {
        // Without a camera nothing is collected, but an empty black frame is still made.
        m_list.Begin({{-1, -1}, {1, 1}}, screenHeight, kBlack);
    }

    // The sort is not stable, so the sequence number is what keeps equal orders in tree order.
    std::ranges::sort(m_seen, {}, [](const Entry& entry) { return std::pair(entry.order, entry.sequence); });
    // What a renderer covers is left out of those drawn before it.
    m_covers.Clear();
    for (std::size_t i = 0; i < m_seen.size(); ++i)
        m_covers.Add(static_cast<int>(i), m_seen[i].renderer->Cover(m_list.View()));
    // All covers must be in before the first draw, since each renderer asks for those that come
    // after it.
    for (std::size_t i = 0; i < m_seen.size(); ++i) {
        m_list.CoverLater(m_covers.After(static_cast<int>(i)));
        m_seen[i].renderer->Draw(m_list);
    }
    m_list.CoverLater({});
    m_list.Finish();

    // Without a display the frame is still complete, so `Frame` and `DrawCalls` keep working.
    if (!Display::Exists()) return;
    m_textures.Prepare(Frame());
    Display::Get().Show(Frame());
}

void Stage::Collect(const Object& object) {
    if (!object.IsActive()) return;
    bool descend = true;
    for (const auto& component : object.Components()) {
        Renderer* renderer = AsRenderer(*component);
        if (!renderer) continue;
        // Comes before the enabled and bounds checks, so a disabled or unseen renderer that draws
        // its descendants still keeps them out of this walk.
        descend = descend && !renderer->DrawsDescendants();
        if (renderer->IsEnabled() && renderer->Bounds().Overlaps(m_list.View())) {
            m_seen.push_back({renderer->order, static_cast<int>(m_seen.size()), renderer});
        }
    }
    for (int i = 0; descend && i < object.ChildCount(); ++i) Collect(object.ChildAt(i));
}

// The first component of each type pays for the `dynamic_cast`; later ones reuse the answer, which
// is the same for the whole type.
Renderer* Stage::AsRenderer(Component& component) {
    const auto [entry, isNew] = m_isRenderer.try_emplace(&component.Type());
    if (isNew) entry->second = dynamic_cast<Renderer*>(&component) != nullptr;
    return entry->second ? static_cast<Renderer*>(&component) : nullptr;
}

void RegisterRenderComponents(Registry& registry) {
    registry.Add<Camera, CameraRig, LineRenderer, ParticleSystem, SpriteRenderer, TileMap, TextRenderer>();
}

}  // namespace stone
