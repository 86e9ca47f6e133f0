/*
 * Checks that building a bad ShaderProgram throws a GlFailure that names the program, once for a
 * shader that does not compile and once for a pair that does not link. The fixture supplies the GL
 * context both need.
 */
#include <gtest/gtest.h>

#include "GlFixture.h"
#include "engine/core/Log.h"
#include "engine/render/gl/GlError.h"
#include "engine/render/gl/ShaderProgram.h"
#include "engine/render/gl/Shaders.h"

namespace window_test {
namespace {

// A shader that does not build must say which one and why, not leave a black window.
TEST_F(GlTest, AShaderThatDoesNotCompileNamesItselfInTheError) {
    // Must exist before the program is built, so that it catches the error logged on the way to
    // the throw.
    engine::LogCapture log;
    try {
        // The vertex shader is the engine's own, so the fault lies in the fragment source and the
        // message must say so.
        engine::gl::ShaderProgram broken("scoreboard glow", engine::gl::shaders::kFullScreenVertex,
                                         "#version 300 es\nvoid main() { this is not glsl }\n");
        FAIL() << "a broken shader was accepted";
    } catch (const engine::gl::GlFailure& failure) {
        const std::string message = failure.what();
        EXPECT_NE(message.find("scoreboard glow"), std::string::npos) << message;
        EXPECT_NE(message.find("fragment"), std::string::npos) << message;
        EXPECT_NE(message.find("compile"), std::string::npos) << message;
    }
    EXPECT_TRUE(log.Contains("scoreboard glow", engine::LogLevel::Error));
}

TEST_F(GlTest, AProgramThatDoesNotLinkSaysSo) {
    // The fragment shader reads a varying the vertex shader never writes.
    const char* vs = "#version 300 es\nvoid main() { gl_Position = vec4(0.0); }\n";
    // The input has to be used in the output: one that is declared but unused need not stop the
    // link.
    const char* fs =
        "#version 300 es\nprecision mediump float;\nin vec3 vMissing;\nout vec4 c;\n"
        "void main() { c = vec4(vMissing, 1.0); }\n";
    EXPECT_THROW(
        {
            try {
                engine::gl::ShaderProgram p("half pipe", vs, fs);
            } catch (const engine::gl::GlFailure& f) {
                EXPECT_NE(std::string(f.what()).find("half pipe"), std::string::npos);
                // Passes the failure on after its text is checked; swallowed here, EXPECT_THROW
                // would report that nothing was thrown.
                throw;
            }
        },
        engine::gl::GlFailure);
}

}  // namespace
}  // namespace window_test
