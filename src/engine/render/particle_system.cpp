/*
 * Emits, moves and draws particles. Begin only resets the clock and marks what is due;
 * OnLateUpdate then runs Simulate, which ages and moves the particles, drops the dead and lets
 * RunEmitter add new ones through Emit and NewParticle. Positions are kept in the object's
 * coordinates or, with m_sceneSpace, in the scene's; Space and Unit hide that difference from the
 * rest. Simulate also records m_reach, from which Bounds works.
 */
#include "engine/render/particle_system.h"

#include <array>

#include "engine/base/time.h"
#include "engine/render/draw_list.h"
#include "engine/render/stage.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"

namespace stone {
namespace {

constexpr float kPrewarmStep = 0.1f;
constexpr float kSwayRate = 2;  ///< Radians a second
// Sides of one unit, so that the scale in Draw is the particle's size; the corners go round as
// kQuadIndices expects.
constexpr std::array<Vertex, 4> kSquare{{{{-0.5f, -0.5f}, {}, kWhite},
                                         {{0.5f, -0.5f}, {}, kWhite},
                                         {{0.5f, 0.5f}, {}, kWhite},
                                         {{-0.5f, 0.5f}, {}, kWhite}}};

}  // namespace

template <class T>
struct Codec<Ramp<T>> {
    static void Read(Ramp<T>& ramp, const Data& data, Object* scope) {
        // The data holds the list of keys itself, with no field name around it.
        ramp.keys = ReadAs<std::vector<T>>(data, scope);
    }
};

EnumTable<ParticleSystem::Shape> NamesOf(ParticleSystem::Shape) {
    using enum ParticleSystem::Shape;
    return {{"point", Point}, {"circle", Circle}, {"ring", Ring}, {"box", Box}};
}

EnumTable<ParticleSystem::ColorMode> NamesOf(ParticleSystem::ColorMode) {
    using enum ParticleSystem::ColorMode;
    return {{"between", Between}, {"over-time", OverTime}, {"pick", Pick}};
}

void ParticleSystem::Describe(Schema<ParticleSystem>& schema) {
    using Self = ParticleSystem;
    schema.Extends<Renderer>();
    schema.Field("sprite", &Self::m_sprites);
    schema.Field("additive", &Self::m_additive);

    schema.Field("duration", &Self::m_duration).Positive();
    schema.Field("delay", &Self::m_delay);
    schema.Field("burst", &Self::m_burst);
    schema.Field("rate", &Self::rate);
    schema.Field("limit", &Self::m_limit).Positive();
    schema.Field("loop", &Self::m_loop);
    schema.Field("prewarm", &Self::m_prewarm);
    schema.Field("autoPlay", &Self::m_autoPlay);
    schema.Field("realTime", &Self::m_realTime);
    schema.Field("simulationSpeed", &Self::simulationSpeed);
    schema.Field("sceneSpace", &Self::m_sceneSpace);
    schema.Field("destroyWhenDone", &Self::m_destroyWhenDone);

    schema.Field("shape", &Self::m_shape);
    schema.Field("radius", &Self::radius);
    schema.Field("box", &Self::m_box);
    schema.Field("direction", &Self::m_direction);
    schema.Field("spread", &Self::m_spread);
    schema.Field("radial", &Self::m_radial);

    schema.Field("lifetime", &Self::m_lifetime);
    schema.Field("speed", &Self::m_speed);
    schema.Field("size", &Self::m_size);
    schema.Field("rotation", &Self::m_rotation);
    schema.Field("spin", &Self::m_spin);
    schema.Field("startColor", &Self::m_startColor);
    schema.Field("colorMode", &Self::m_colorMode);

    schema.Field("gravity", &Self::m_gravity);
    schema.Field("drag", &Self::m_drag);
    schema.Field("sway", &Self::m_sway);
    schema.Field("flutter", &Self::m_flutter);
    schema.Field("align", &Self::m_align);
    schema.Field("sizeOverLife", &Self::m_sizeOverLife);
    schema.Field("alphaOverLife", &Self::m_alphaOverLife);
    schema.Field("colorOverLife", &Self::m_colorOverLife);
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : Owner().GetAllInChildren<ParticleSystem>()) {
        // A system that is still emitting runs on rather than starting over. Begin keeps particles
        // left from an earlier run.
        if (!system->m_emitting) system->Begin();
    }
}

void ParticleSystem::Stop() {
    // Particles already in the air live out their time.
    for (ParticleSystem* system : Owner().GetAllInChildren<ParticleSystem>()) system->m_emitting = false;
}

void ParticleSystem::Clear() {
    for (ParticleSystem* system : Owner().GetAllInChildren<ParticleSystem>()) system->m_particles.clear();
}

void ParticleSystem::Emit(int count) {
    // Those beyond the limit are dropped, not emitted later: RunEmitter has already taken them off
    // m_owed.
    for (; count > 0 && ParticleCount() < m_limit; --count) m_particles.push_back(NewParticle());
}

void ParticleSystem::SetStartColors(Gradient colors, ColorMode mode) {
    // Affects only particles still to come, since each keeps the colour it was born with.
    m_startColor.keys = std::move(colors);
    m_colorMode = mode;
}

void ParticleSystem::OnEnable() {
    m_random = RandomStream(Stage::Get().NextSeed());
    if (m_autoPlay) Begin();
}

void ParticleSystem::OnDisable() {
    m_particles.clear();
    m_emitting = false;
    // Otherwise a system enabled again without autoplay could count as done before its next Play.
    m_played = false;
}

void ParticleSystem::Begin() {
    // The delay is a negative time that runs up to 0.
    m_time = -m_delay;
    m_owed = 0;
    m_burstDue = m_emitting = m_played = true;
    m_prewarmDue = m_prewarm;
}

void ParticleSystem::OnLateUpdate() {
    if (std::exchange(m_prewarmDue, false)) {
        // Runs through the longest lifetime at once: 2 seconds take 20 steps. A delay uses up part
        // of these steps, and simulationSpeed does not alter them.
        for (int steps = static_cast<int>(m_lifetime.y / kPrewarmStep); steps > 0; --steps) Simulate(kPrewarmStep);
    }
    if (IsAlive()) {
        Simulate((m_realTime ? Time::RealDelta() : Time::Delta()) * simulationSpeed);
    } else if (m_destroyWhenDone && m_played &&
               std::ranges::none_of(Owner().GetAllInChildren<ParticleSystem>(), &ParticleSystem::IsAlive)) {
        Destroy(this);
    }
}

void ParticleSystem::Simulate(float seconds) {
    // Gravity pulls down the screen, however the object is turned.
    const Vec2 down = Space().Inverse().Direction({0, -1}).Normalized();
    const float unit = Unit();
    const Vec2 pull = down * (m_gravity * unit * seconds);
    // Exponential decay makes drag independent of the frame rate: at a drag of 2, one step of 0.1
    // seconds keeps 0.82 of the velocity, and so do two of 0.05, at 0.905 each.
    const float kept = std::exp(-m_drag * seconds);
    for (Particle& particle : m_particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * kept + pull;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
        // Sway moves the position and leaves the velocity alone, so neither drag nor alignment
        // feels it. It is a peak speed: at 2 radians a second, a sway of 1 swings half a unit each
        // way.
        if (m_sway != 0)
            particle.position.x += std::cos(particle.phase + particle.age * kSwayRate) * m_sway * unit * seconds;
    }
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    // Comes after the movement, so new particles are first drawn where they were born.
    if (m_emitting) RunEmitter(seconds);

    m_reach = m_particles.empty() ? Rect{} : Rect{m_particles[0].position, m_particles[0].position};
    for (const Particle& particle : m_particles) m_reach = m_reach.Including(particle.position);
}

void ParticleSystem::RunEmitter(float seconds) {
    // Time before 0 is delay and must not count towards the rate: a step from -0.05 to 0.05 emits
    // for 0.05 seconds.
    const float before = std::max(m_time, 0.0f);
    m_time += seconds;
    if (m_time < 0) return;
    if (std::exchange(m_burstDue, false)) Emit(m_burst);

    // Fractions carry over: a rate of 25 at steps of 0.1 seconds owes 2.5, emits 2, then owes 3
    // and emits 3. Without a loop, time past the duration does not count.
    m_owed += rate * ((m_loop ? m_time : std::min(m_time, m_duration)) - before);
    const int due = static_cast<int>(m_owed);
    m_owed -= static_cast<float>(due);
    Emit(due);

    if (!m_loop) {
        // Without a rate, a system that does not loop ends right after its burst.
        m_emitting = m_time < m_duration && rate > 0;
    } else if (m_time >= m_duration) {
        // Keeps the time past the end, which the rate has already been paid for; the next step
        // counts on from there. The new burst waits for that step too.
        m_time = std::fmod(m_time, m_duration);
        m_burstDue = true;
    }
}

ParticleSystem::Particle ParticleSystem::NewParticle() {
    // The list must not be empty; both uses below check that first.
    const auto pick = [this](const auto& list) { return list[m_random.Range(0, static_cast<int>(list.size()))]; };
    const Vec2 heading = Vec2::FromAngle(m_direction + Roll({-m_spread / 2, m_spread / 2}));
    // Radial particles start on the side they fly to, so they move straight away from the centre.
    // Otherwise place and heading are independent.
    const Vec2 outwards = m_radial ? heading : Vec2::FromAngle(Roll({0, 360}));
    Vec2 position;
    switch (m_shape) {
        case Shape::Point: break;
        // The root spreads particles evenly over the area: a roll of 0.5 gives 0.71 of the radius,
        // within which half the disc lies. Without it they would crowd the centre.
        case Shape::Circle: position = outwards * (radius * std::sqrt(Roll({0, 1}))); break;
        case Shape::Ring: position = outwards * radius; break;
        case Shape::Box:
            position.x = Roll({-0.5f, 0.5f}) * m_box.x;
            position.y = Roll({-0.5f, 0.5f}) * m_box.y;
            break;
    }

    Color startColor = m_startColor.At(m_colorMode == ColorMode::OverTime ? m_time / m_duration : Roll({0, 1}), kWhite);
    if (m_colorMode == ColorMode::Pick && !m_startColor.keys.empty()) startColor = pick(m_startColor.keys);

    // In scene space the object's placement is applied once, at birth, so particles do not follow
    // the object afterwards. Otherwise Draw applies it every time.
    const Affine toSpace = m_sceneSpace ? Owner().Placement() : Affine{};
    return {.position = toSpace.Point(position),
            .velocity = toSpace.Direction(heading * Roll(m_speed)),
            .age = 0,
            .lifetime = Roll(m_lifetime),
            .size = Roll(m_size) * Unit(),
            .rotation = Roll(m_rotation),
            .spin = Roll(m_spin),
            .phase = Roll({0, 2 * kPi}),
            .color = startColor,
            .sprite = m_sprites.empty() ? nullptr : pick(m_sprites)};
}

void ParticleSystem::Draw(DrawList& list) {
    const Affine space = Space();
    for (const Particle& particle : m_particles) {
        // A particle with no lifetime can still be drawn once, before the next Simulate removes
        // it; it counts as at its end.
        const float life = particle.lifetime > 0 ? particle.age / particle.lifetime : 1;
        Paint paint{.color = color * particle.color * m_colorOverLife.At(life, kWhite), .additive = m_additive};
        paint.color.a *= m_alphaOverLife.At(life, 1);

        float size = particle.size * m_sizeOverLife.At(life, 1);
        // The size is that of the longer side: a sprite of 64 by 32 at size 0.5 is drawn 0.5 by
        // 0.25.
        if (particle.sprite) size /= std::max(particle.sprite->Size().x, particle.sprite->Size().y);
        // Squeezing the height by a cosine looks like tumbling, m_flutter times a second; below 0
        // the picture is upside down.
        const float turnedOver = m_flutter == 0 ? 1 : std::cos(particle.phase + particle.age * m_flutter * 2 * kPi);
        const float degrees = particle.rotation + (m_align ? particle.velocity.Angle() : 0);
        const Affine placement = space * Affine::From(particle.position, degrees, {size, size * turnedOver});
        if (particle.sprite) {
            list.Draw(*particle.sprite, placement, paint);
        } else {
            list.DrawMesh(nullptr, kSquare, kQuadIndices, placement, paint);
        }
    }
}

Rect ParticleSystem::Bounds() const {
    const float growth = m_sizeOverLife.keys.empty() ? 1 : std::ranges::max(m_sizeOverLife.keys);
    // The reach covers only centres, so half of this, 1.5 times the largest size, is added on each
    // side. A square turned by 45 degrees needs 0.71.
    const float margin = 3 * std::max(m_size.x, m_size.y) * growth * Unit();
    return Space().Bounds(Rect::Around(m_reach.Center(), m_reach.Size() + Vec2{margin, margin}));
}

Affine ParticleSystem::Space() const {
    return m_sceneSpace ? Affine{} : Owner().Placement();
}

float ParticleSystem::Unit() const {
    // Scene space has no object scale, so lengths take it from here: scales of 2 and 3 give 2.45,
    // the root of the area's growth. The absolute value allows for mirrored objects.
    return m_sceneSpace ? std::sqrt(std::abs(Owner().Placement().Determinant())) : 1;
}

}  // namespace stone
