#pragma once
#include "app/Options.h"

namespace app {

// Runs the game without window, sound or GPU: builds the stadium, runs both start-up phases and
// then 60 x seconds frames of 1/60 s as fast as the CPU allows. Returns the exit status.
int RunHeadless(const Options& options);

}  // namespace app
