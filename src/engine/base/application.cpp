/*
 * Turns reports of the background state into one log line and one signal per change.
 */
#include "engine/base/application.h"

#include <utility>

#include "engine/base/log.h"

namespace stone {

void Application::SetInBackground(bool inBackground) {
    // Stored before the event goes out, so handlers that ask `IsInBackground` read the new state.
    if (std::exchange(m_inBackground, inBackground) == inBackground) return;
    log::Info("{}", inBackground ? "Out of sight: the game is held" : "In sight again: the game goes on");
    pauseEvent.Raise(inBackground);
}

}  // namespace stone
