#pragma once
#include "app/Options.h"

namespace app {

// Runs the game in a window with sound: the window's events become the game's input, every
// frame is drawn after the scene's step, and the game pauses while the window is out of focus
// until the player presses something. With screenshots asked for, it instead draws fixed
// 1/60 s frames offscreen, saves each asked-for frame and exits. Returns the exit status
// (1 without a display, or when the GL renderer cannot start).
int RunWindowed(const Options& options);

}  // namespace app
