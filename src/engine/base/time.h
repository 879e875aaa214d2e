#pragma once

#include <vector>

#include "engine/base/current.h"

namespace stone {

/// Game time, in seconds. Scaled time stands still at time scale 0; real time does not.
class Time : public Current<Time> {
public:
    /// The length of a physics step, in scaled time.
    static constexpr float kStep = 1.0f / 60;

    static float Now() { return static_cast<float>(Get().m_now); }
    static float RealNow() { return static_cast<float>(Get().m_realNow); }
    /// The length of this frame; `kStep` inside a physics step.
    static float Delta() { return Get().m_inStep ? kStep : Get().m_delta; }
    static float RealDelta() { return Get().m_realDelta; }
    static long Frame() { return Get().m_frame; }

    /// The scale that was set, times every `TimeWarp`. A change takes effect with the next frame.
    static float Scale();
    static void SetScale(float scale) { Get().m_scale = scale; }

    /// How far the frame has run past the last physics step, as a fraction of a step.
    static float StepFraction() { return static_cast<float>(Get().m_unstepped / kStep); }

    /// A length near a whole number of steps snaps to it, and a long stall is clamped.
    void BeginFrame(float realSeconds);
    /// A frame that has a real length, but moves neither clock.
    void BeginHeldFrame(float realSeconds);
    /// Enters the next physics step that is due, or leaves the steps and returns false.
    bool NextStep();

private:
    friend class TimeWarp;

    std::vector<float> m_warps;
    double m_now = 0;
    double m_realNow = 0;
    double m_unstepped = 0;
    float m_delta = 0;
    float m_realDelta = 0;
    float m_scale = 1;
    long m_frame = 0;
    bool m_inStep = false;
};

/// Slows game time, or with 0 stops it, for as long as it lives. Pauses, offers and slow motions can then overlap and
/// end in any order.
class TimeWarp {
public:
    explicit TimeWarp(float factor) : m_factor(factor) { Time::Get().m_warps.push_back(factor); }
    TimeWarp(const TimeWarp&) = delete;
    TimeWarp& operator=(const TimeWarp&) = delete;
    ~TimeWarp();

private:
    float m_factor;
};

}  // namespace stone
