/*
 * Turns the real length of a frame into a clamped real delta and a scaled one. The scaled one adds
 * to the unstepped time, which `NextStep` pays out in fixed steps. It must be called until it
 * returns false, or `Delta` would keep giving the step's length.
 */
#include "engine/base/time.h"

#include <algorithm>
#include <cmath>

namespace stone {
namespace {

constexpr float kLongestFrame = 6 * Time::kStep;
constexpr float kSnap = 0.002f;
constexpr double kRounding = 1e-6;

}  // namespace

float Time::Scale() {
    float scale = Get().m_scale;
    for (const float factor : Get().m_warps) scale *= factor;
    return scale;
}

TimeWarp::~TimeWarp() {
    std::vector<float>& warps = Time::Get().m_warps;
    warps.erase(std::ranges::find(warps, m_factor));
}

void Time::BeginFrame(float realSeconds) {
    // At least one step: 0.0175 s is within `kSnap` of 1/60 and becomes 0.01667, while 0.001 s
    // stays as it is.
    const float wholeSteps = std::max(1.0f, std::round(realSeconds / kStep)) * kStep;
    m_realDelta =
        std::clamp(std::abs(realSeconds - wholeSteps) < kSnap ? wholeSteps : realSeconds, 0.0f, kLongestFrame);
    m_delta = m_realDelta * Scale();
    m_realNow += m_realDelta;
    m_now += m_delta;
    m_unstepped += m_delta;
    ++m_frame;
}

void Time::BeginHeldFrame(float realSeconds) {
    m_realDelta = std::clamp(realSeconds, 0.0f, kLongestFrame);
    m_delta = 0;
    ++m_frame;
}

bool Time::NextStep() {
    // The tolerance lets a sum that rounding has left just short of a step count as one; the next
    // line keeps the rest from going below zero.
    m_inStep = m_unstepped >= kStep - kRounding;
    if (m_inStep) m_unstepped = std::max(0.0, m_unstepped - kStep);
    return m_inStep;
}

}  // namespace stone
