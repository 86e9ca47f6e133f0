#pragma once
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine::gl {

// A GL failure the renderer cannot draw past: a shader that does not compile or link, a buffer
// or framebuffer that cannot be made. The message names the failing piece and the GL error, so
// the player gets a clear line instead of a black window.
class GlFailure : public std::runtime_error {
  public:
    explicit GlFailure(const std::string& message) : std::runtime_error(message) {}
};

// The name of a GL error code ("GL_OUT_OF_MEMORY", ...).
std::string GlErrorName(unsigned code);

// Throws GlFailure naming what was being done when GL reports an error; clears the error flags.
void CheckGl(std::string_view what);

// Logs the message as an error and throws it as GlFailure.
[[noreturn]] void Fail(const std::string& message);

// Clears any error GL has pending, so the next check reports only what follows.
void ClearGlErrors();

}  // namespace engine::gl
