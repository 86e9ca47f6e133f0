/*
 * Passes the address to SDL, whose zero status means success, and maps that status to a bool.
 */
#include "engine/platform/sdl/OpenUrl.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine::sdl {

bool OpenURL(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) == 0) return true;
    Log::Error(std::string("Platform: cannot open ") + address + ": " + SDL_GetError());
    return false;
}

}  // namespace engine::sdl
