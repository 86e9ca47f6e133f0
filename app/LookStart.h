#pragma once
#include <string>

namespace app {

struct Options;

// Puts the started scene in the look the command line asks for, as the game's own controls
// would: --team makes that team the player's (the dressing room's team choice, not saved), then
// --theme switches to "street" or "pro" (the theme choice). Without them the game's own start
// stands: the stored team, the pro theme.
void StartLook(const Options& options);

}  // namespace app
