#pragma once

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

    static float Scale() { return Get().m_scale; }
    /// Takes effect with the next frame.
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
    double m_now = 0;
    double m_realNow = 0;
    double m_unstepped = 0;
    float m_delta = 0;
    float m_realDelta = 0;
    float m_scale = 1;
    long m_frame = 0;
    bool m_inStep = false;
};

}  // namespace stone
