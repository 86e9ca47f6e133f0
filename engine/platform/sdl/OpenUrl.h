#pragma once
#include <string>

namespace engine::sdl {

// Opens a web address in the desktop's browser; false (with SDL's reason logged) on failure.
bool OpenURL(const std::string& address);

}  // namespace engine::sdl
