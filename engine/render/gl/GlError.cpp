/*
 * Turns pending GL errors into a logged GlFailure. CheckGl takes the first error, drains the
 * others so they do not surface in a later check, and hands the named message to Fail.
 */
#include "engine/render/gl/GlError.h"

#include <GLES3/gl3.h>

#include <cstdio>

#include "engine/core/Log.h"

namespace engine::gl {

std::string GlErrorName(unsigned code) {
    switch (code) {
        case GL_INVALID_ENUM:
            return "GL_INVALID_ENUM";
        case GL_INVALID_VALUE:
            return "GL_INVALID_VALUE";
        case GL_INVALID_OPERATION:
            return "GL_INVALID_OPERATION";
        case GL_INVALID_FRAMEBUFFER_OPERATION:
            return "GL_INVALID_FRAMEBUFFER_OPERATION";
        case GL_OUT_OF_MEMORY:
            return "GL_OUT_OF_MEMORY";
        default: {
            // An unlisted code is shown as its number, such as "0x0507"; the buffer has room for
            // all eight digits of a 32-bit code.
            char hex[16];
            std::snprintf(hex, sizeof hex, "0x%04X", code);
            return hex;
        }
    }
}

void ClearGlErrors() {
    // GL keeps one flag per kind of error; a bounded loop guards against a lost context that
    // reports forever.
    for (int i = 0; i < 16 && glGetError() != GL_NO_ERROR; ++i) {
    }
}

void Fail(const std::string& message) {
    Log::Error(message);
    throw GlFailure(message);
}

// An error left by earlier calls is blamed on this step too, unless ClearGlErrors ran before it.
void CheckGl(std::string_view what) {
    const GLenum code = glGetError();
    if (code == GL_NO_ERROR) return;
    ClearGlErrors();
    Fail("Render: " + std::string(what) + " failed: " + GlErrorName(code));
}

}  // namespace engine::gl
