/*
 * Hurts the hero at each contact with a liquid, and fits a pool's collider and its two sprites to
 * one size. The layout is done once, when the pool is authored; after that only the surface sprite
 * changes, picked by the clock.
 */
#include "objects/traps/liquids.h"

#include "engine/base/time.h"
#include "engine/physics/shapes.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"
#include "objects/traps/trap.h"

namespace stone {
namespace {

constexpr float kSurfaceHeight = 1;
constexpr float kHarmlessDepth = 0.45f;  // The hero must be seen to be in it.

}  // namespace

void Liquid::Describe(Schema<Liquid>& schema) {
    schema.Field("m_damage", &Liquid::m_damage).Positive();
}

void Liquid::OnTriggerStay(Collider& other) {
    HurtOnTouch(other, m_damage);
}

void Pool::Describe(Schema<Pool>& schema) {
    schema.Field("m_size", &Pool::m_size);
    schema.Field("m_collider", &Pool::m_collider).Required();
    schema.Field("m_surface", &Pool::m_surface).Required();
    schema.Field("m_depths", &Pool::m_depths).Required();
    schema.Field("m_waves", &Pool::m_waves).Required();
    schema.Field("m_wavePeriod", &Pool::m_wavePeriod).Positive();
}

void Pool::OnAuthor() {
    // The depths fill what the surface leaves, so a shallower pool would give them a negative
    // height.
    if (m_size.y < kSurfaceHeight) Refuse("a pool is at least 1 deep");
    // The bottom stays at the pool's bottom while the top sinks by 0.45: a pool 2 deep gets a
    // height of 1.55 and an offset of -1.225, and so spans -0.45 to -2.
    m_collider->SetSize({m_size.x, m_size.y - kHarmlessDepth});
    m_collider->SetOffset({0, -(m_size.y + kHarmlessDepth) / 2});
    m_surface->SetSize({m_size.x, kSurfaceHeight});
    m_depths->SetSize({m_size.x, m_size.y - kSurfaceHeight});
    m_depths->Owner().SetLocalPosition({0, -kSurfaceHeight});
}

void Pool::OnUpdate() {
    // With 4 waves and a period of 1, a time of 2.6 gives 10, which wraps to wave 2.
    const auto frame = static_cast<std::size_t>(Time::Now() / m_wavePeriod * static_cast<float>(m_waves.size()));
    m_surface->sprite = m_waves[frame % m_waves.size()];
}

}  // namespace stone
