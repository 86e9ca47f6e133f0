#pragma once
#include <string>

namespace app {

struct Options;

// Starts what --play asks for once the stadium scene has started, as the game's own controls
// would after the menus: "practice" sets up a chase from the first ball against the full-match
// target and starts the match; "challenge" accepts challenge challengeNumber (1-based) as the
// challenge card's accept control does; "full" starts a full match. An empty request leaves the
// game at its menus. Returns an error message (nothing started) for a challenge number outside
// the list, else "".
std::string StartPlay(const Options& options);

}  // namespace app
