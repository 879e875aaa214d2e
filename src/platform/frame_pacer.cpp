#include "platform/frame_pacer.h"

#include <thread>
#include <utility>

#include "engine/base/application.h"

namespace stone {
namespace {

/// With vertical sync the display sets the pace. The pacer then stays a little ahead of it, as a limit for drivers
/// that ignore the request.
constexpr double kSyncHeadroom = 1.02;

}  // namespace

float FramePacer::Wait() {
    const Application& application = Application::Get();
    const bool displayPaces = application.verticalSync || application.targetFrameRate <= 0;
    const double rate = displayPaces ? application.refreshRate * kSyncHeadroom : application.targetFrameRate;
    const auto period = std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>(1 / rate));

    // Counting from the last due time keeps oversleeping from adding up; a late frame is not made up for.
    m_due = std::max(m_due + period, Steady::now());
    std::this_thread::sleep_until(m_due);
    const Steady::time_point now = Steady::now();
    return std::chrono::duration<float>(now - std::exchange(m_last, now)).count();
}

}  // namespace stone
