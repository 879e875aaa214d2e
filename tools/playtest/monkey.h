#pragma once

namespace stone::playtest {

class Session;

/// How far the player has come whose save the monkey starts from.
enum class Progress { New, MidCampaign, Rich };

/// Plays at random for that many game seconds: keys, taps, video outcomes, network drops, leaps of the calendar and
/// restarts. Throws a `Failure` at a logged error, a negative balance, or two minutes in which nothing changes.
void RunMonkey(Session& session, double seconds, Progress progress);

}  // namespace stone::playtest
