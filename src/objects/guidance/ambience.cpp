/*
 * Brings a row of cloned effects into line with the chosen kind, quantity and radius.
 * UpdateWeather removes the surplus clones, or all of them when the kind has changed, makes the
 * missing ones and then calls UpdateEffectsRadius to place and size them. The previous kind is
 * recorded only after the comparison, ready for the next run.
 */
#include "objects/guidance/ambience.h"

#include <algorithm>

#include "engine/render/particle_system.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"

namespace stone {
namespace {

constexpr int kLeastRadius = 8;
constexpr float kSpacing = 1.5f;  // In radii: the circles overlap, so that no gaps show between them.

}  // namespace

void ObjectWeather::Describe(Schema<ObjectWeather>& schema) {
    schema.Field("m_typeWeather", &ObjectWeather::m_typeWeather);
    schema.Field("m_prevTypeWeather", &ObjectWeather::m_prevTypeWeather);
    schema.Field("m_quantity", &ObjectWeather::m_quantity);
    schema.Field("m_radius", &ObjectWeather::m_radius);
    schema.Field("m_effectSnow", &ObjectWeather::m_effectSnow).Required();
    schema.Field("m_effectLava", &ObjectWeather::m_effectLava).Required();
    schema.Field("m_effectLavaAsh", &ObjectWeather::m_effectLavaAsh).Required();
    schema.Field("m_effectContent", &ObjectWeather::m_effectContent).Required();
    schema.Field("m_effects", &ObjectWeather::m_effects);
}

void ObjectWeather::UpdateWeather() {
    // Clamped before the cast, since -1 as a size_t would be an enormous count for the loop below.
    m_quantity = std::max(m_quantity, 0);
    const auto count = static_cast<std::size_t>(m_quantity);
    // With three snow effects and a quantity of 2, one is removed; if the kind is now Lava, all
    // three go and two lava clones are made.
    TrimTo(m_typeWeather == m_prevTypeWeather ? count : 0);
    while (m_effects.size() < count) m_effects.emplace_back(Clone(Wanted(), m_effectContent.Get()));
    m_prevTypeWeather = m_typeWeather;
    UpdateEffectsRadius();
}

void ObjectWeather::UpdateEffectsRadius() {
    m_radius = std::max(m_radius, kLeastRadius);
    const auto radius = static_cast<float>(m_radius);
    // Centres the row on the origin: three effects of radius 8 start at place -1 and land at x =
    // -12, 0 and 12, two at -6 and 6.
    float place = (1 - static_cast<float>(m_effects.size())) / 2;
    for (const Ref<Object>& effect : m_effects) {
        effect->SetLocalPosition({place++ * kSpacing * radius, 0});
        for (auto* system : effect->GetAllInChildren<ParticleSystem>(Search::All)) system->radius = radius;
    }
}

const Ref<Object>& ObjectWeather::Wanted() const {
    if (m_typeWeather == TypeWeather::Snow) return m_effectSnow;
    return m_typeWeather == TypeWeather::Lava ? m_effectLava : m_effectLavaAsh;
}

void ObjectWeather::TrimTo(std::size_t count) {
    // The object is destroyed before its entry is popped, as the entry is what refers to it.
    for (; m_effects.size() > count; m_effects.pop_back()) DestroyNow(m_effects.back());
}

}  // namespace stone
