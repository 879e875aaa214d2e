#pragma once

#include <string_view>
#include <vector>

#include "engine/base/random.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace stone {

/// Values spread evenly from 0 to 1, and blended in between. Authored as a list, or as one value.
template <class T>
struct Ramp {
    T At(float t, const T& fallback) const {
        if (keys.size() < 2) return keys.empty() ? fallback : keys.front();
        const float place = Clamp01(t) * static_cast<float>(keys.size() - 1);
        const std::size_t key = std::min(static_cast<std::size_t>(place), keys.size() - 2);
        return Lerp(keys[key], keys[key + 1], place - static_cast<float>(key));
    }

    std::vector<T> keys;
};

/// Authored as a list of colours.
using Gradient = std::vector<Color>;

/// Emits, moves and draws small sprites; see docs/formats/particles.md. Lengths are the object's units (canvas units
/// under a canvas), and a `Vec2` marked "range" is the least and the most of a random draw.
class ParticleSystem : public Renderer {
public:
    enum class Shape { Point, Circle, Ring, Box };
    enum class ColorMode {
        Between,   ///< A random blend of the start colours
        OverTime,  ///< The start colours as a gradient over `duration`
        Pick,      ///< One of the start colours
    };

    static void Describe(Schema<ParticleSystem>& schema);

    // These three also reach the systems on descendants.
    /// Starts emitting from the beginning, unless it is emitting already.
    void Play();
    /// Stops emitting; the living particles live on.
    void Stop();
    void Clear();

    void Emit(int count);
    bool IsEmitting() const { return m_emitting; }
    bool IsAlive() const { return m_emitting || !m_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(m_particles.size()); }
    void SetRealTime(bool realTime) { m_realTime = realTime; }

    // For the particles still to come. A system emits nothing before the late hooks of the frame that enabled it.
    void SetStartColor(Color only) { SetStartColors({only}, ColorMode::Between); }
    void SetStartColorBetween(Color one, Color other) { SetStartColors({one, other}, ColorMode::Between); }
    void SetStartGradient(Gradient gradient) { SetStartColors(std::move(gradient), ColorMode::OverTime); }
    const Gradient& StartColors() const { return m_startColor.keys; }

    void Draw(DrawList& list) override;
    Rect Bounds() const override;

    float simulationSpeed = 1;
    float radius = 0.5f;  ///< Of the circle and the ring
    float rate = 0;       ///< Particles a second

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age;
        float lifetime;
        float size;
        float rotation;
        float spin;
        float phase;  ///< Of its sway and flutter, in radians
        Color color;
        const Sprite* sprite;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    void SetStartColors(Gradient colors, ColorMode mode);
    void Begin();
    void Simulate(float seconds);
    void RunEmitter(float seconds);
    Particle NewParticle();
    float Roll(Vec2 range) { return m_random.Range(range.x, range.y); }
    /// From the coordinates that particles are kept in to the scene's.
    Affine Space() const;
    /// The length of one of the object's units in those coordinates.
    float Unit() const;

    std::vector<const Sprite*> m_sprites;
    bool m_additive = false;

    float m_duration = 1;
    float m_delay = 0;
    int m_burst = 0;
    int m_limit = 500;
    bool m_loop = false;
    bool m_prewarm = false;
    bool m_autoPlay = true;
    bool m_realTime = false;
    bool m_sceneSpace = false;
    bool m_destroyWhenDone = false;

    Shape m_shape = Shape::Point;
    Vec2 m_box{1, 1};
    float m_direction = 90;
    float m_spread = 360;
    bool m_radial = false;

    Vec2 m_lifetime{1, 1};    ///< range
    Vec2 m_speed;             ///< range
    Vec2 m_size{0.3f, 0.3f};  ///< range
    Vec2 m_rotation;          ///< range
    Vec2 m_spin;              ///< range
    Ramp<Color> m_startColor;
    ColorMode m_colorMode = ColorMode::Between;

    float m_gravity = 0;
    float m_drag = 0;
    float m_sway = 0;
    float m_flutter = 0;
    bool m_align = false;
    Ramp<float> m_sizeOverLife;
    Ramp<float> m_alphaOverLife;
    Ramp<Color> m_colorOverLife;

    std::vector<Particle> m_particles;
    Rect m_reach;  ///< Around their positions
    RandomStream m_random{0};
    float m_time = 0;  ///< Into the current lap; negative during the delay
    float m_owed = 0;  ///< The fraction of a particle that the rate has not yet emitted
    bool m_burstDue = false;
    bool m_prewarmDue = false;
    bool m_emitting = false;
    bool m_played = false;
};

std::vector<std::pair<std::string_view, ParticleSystem::Shape>> NamesOf(ParticleSystem::Shape);
std::vector<std::pair<std::string_view, ParticleSystem::ColorMode>> NamesOf(ParticleSystem::ColorMode);

}  // namespace stone
