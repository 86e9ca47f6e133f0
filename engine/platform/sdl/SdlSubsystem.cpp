#include "engine/platform/sdl/SdlSubsystem.h"

#include <SDL.h>

namespace engine::sdl {

SdlSubsystem::SdlSubsystem(std::uint32_t flags) : flags(flags) {
    initialised = SDL_InitSubSystem(flags) == 0;
    if (!initialised) why = SDL_GetError();
}

SdlSubsystem::~SdlSubsystem() {
    if (initialised) SDL_QuitSubSystem(flags);
    // The last subsystem out also releases what SDL keeps for itself.
    if (SDL_WasInit(0) == 0) SDL_Quit();
}

}  // namespace engine::sdl
