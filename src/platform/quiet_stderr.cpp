/*
 * Points the standard error descriptor at /dev/null, then back at a saved duplicate.
 */
#include "platform/quiet_stderr.h"

#include <fcntl.h>
#include <unistd.h>

namespace stone {

// Numbered 3 or higher, clear of the standard streams, and closed on exec.
QuietStderr::QuietStderr() : m_original(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, STDERR_FILENO + 1)) {
    if (m_original < 0) return;
    if (const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC); nowhere >= 0) {
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
}

QuietStderr::~QuietStderr() {
    if (m_original < 0) return;
    dup2(m_original, STDERR_FILENO);
    close(m_original);
}

}  // namespace stone
