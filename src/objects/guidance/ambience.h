#pragma once

#include <vector>

#include "engine/scene/codec.h"

namespace stone {

/// Fills a stretch of a level with particle effects when the level is built; it does nothing during play.
class ObjectWeather : public Component {
public:
    enum class TypeWeather { Snow, LavaAsh, Lava };

    static void Describe(Schema<ObjectWeather>& schema);

    /// Keeps `m_quantity` effects of the wanted kind.
    void UpdateWeather();
    /// Sizes the effects, and sets them side by side around their parent's origin.
    void UpdateEffectsRadius();

private:
    void OnAuthor() override { UpdateWeather(); }

    const Ref<Object>& Wanted() const;
    void TrimTo(std::size_t count);

    TypeWeather m_typeWeather = TypeWeather::Snow;
    TypeWeather m_prevTypeWeather = TypeWeather::Snow;
    int m_quantity = 1;
    int m_radius = 8;
    Ref<Object> m_effectSnow;
    Ref<Object> m_effectLava;
    Ref<Object> m_effectLavaAsh;
    Ref<Object> m_effectContent;
    std::vector<Ref<Object>> m_effects;
};

inline EnumTable<ObjectWeather::TypeWeather> NamesOf(ObjectWeather::TypeWeather /*unused*/) {
    using enum ObjectWeather::TypeWeather;
    return {{"Snow", Snow}, {"LavaAsh", LavaAsh}, {"Lava", Lava}};
}

/// Marks wooden scenery.
class ObjectWood : public Component {};

}  // namespace stone
