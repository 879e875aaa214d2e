#pragma once

namespace stone {

/// Puts all static state of the core back as it is when the program starts, so that one process can launch the game
/// more than once. Subscriptions and service instances need no reset: they end with their objects.
void ResetCore();

}  // namespace stone
