#pragma once

namespace stone {

/// Discards standard error while it lives. The sound and display libraries that SDL tries in turn print every dead
/// end there, which would bury the one line in which the game says what came of it.
class QuietStderr {
public:
    QuietStderr();
    ~QuietStderr();
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int m_original;  ///< Negative if there is nothing to put back.
};

}  // namespace stone
