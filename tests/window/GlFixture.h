#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/sdl/Window.h"
#include "engine/render/gl/GlRenderer.h"

namespace engine {
class Scene;
}

namespace window_test {

// Pixels of a drawn image, top row first, as a reader of the picture sees them.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;

    engine::Vec3 At(int x, int y) const;  // 0..1 colour at a pixel (x right, y down)
    // Mean colour over a box of pixels (x right, y down, corners included).
    engine::Vec3 Mean(int x0, int y0, int x1, int y1) const;
    // Fraction of the box's pixels for which the test holds.
    template <class Pred>
    float Share(int x0, int y0, int x1, int y1, Pred pred) const {
        int hits = 0, all = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x, ++all)
                if (pred(At(x, y))) ++hits;
        return all ? static_cast<float>(hits) / static_cast<float>(all) : 0.0f;
    }
    // Sum of absolute channel differences over the whole picture, in 0..255 units.
    double DifferenceFrom(const Picture& other) const;
    // Saves it for a person to look at when a test fails.
    void Save(const std::string& name) const;
};

bool IsRed(const engine::Vec3& c);
bool IsGreen(const engine::Vec3& c);

// One hidden window and GL context for the whole test program (making a context is slow),
// a renderer and an offscreen image to draw into.
class GlTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;

    // Steps nothing: draws the scene as it stands into a width x height picture.
    Picture Draw(const engine::Scene& scene, int width = 320, int height = 180);

    static engine::gl::GlRenderer& renderer();
    static const engine::sdl::Window& window();
};

}  // namespace window_test
