// The wagon wheel's picture: each kind of scoring shot told apart by more than its colour.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Scene.h"
#include "scene/ui/WagonWheel.h"

namespace {

using scene::ui::WagonWheel;
using scene::ui::WheelShot;

bool Near(const engine::Color& a, const engine::Color& b) {
    return std::fabs(a.r - b.r) < 0.02f && std::fabs(a.g - b.g) < 0.02f &&
           std::fabs(a.b - b.b) < 0.02f;
}

struct WheelFixture : ::testing::Test {
    engine::Scene scene;
    WagonWheel* wheel = nullptr;
    void SetUp() override { wheel = &scene.CreateObject("Wheel").AddComponent<WagonWheel>(); }
    engine::Color At(engine::Vec2 p) const {
        return wheel->picture().GetPixel(static_cast<int>(std::lround(p.x)),
                                         static_cast<int>(std::lround(p.y)));
    }
    // How many of the whole pixels on the way from the crease to (x, z) have the colour.
    int CountAlong(double x, double z, const engine::Color& colour, int samples = 40) const {
        int n = 0;
        for (int i = 4; i < samples - 4; ++i) {
            const double t = static_cast<double>(i) / samples;
            n += Near(At(WagonWheel::PixelOf(x * t, z * t)), colour) ? 1 : 0;
        }
        return n;
    }
};

TEST_F(WheelFixture, EachKindHasItsColourLineAndMarker) {
    const auto one = scene::ui::WheelStyleFor(1), four = scene::ui::WheelStyleFor(4),
               six = scene::ui::WheelStyleFor(6);
    // Apart by line and marker as well as colour.
    EXPECT_GT(one.dash, 0);
    EXPECT_EQ(four.dash, 0);
    EXPECT_EQ(six.dash, 0);
    EXPECT_LT(one.thickness, four.thickness);
    EXPECT_LT(four.thickness, six.thickness);
    EXPECT_NE(one.marker, four.marker);
    EXPECT_NE(four.marker, six.marker);
    EXPECT_EQ(scene::ui::WheelStyleFor(2).marker, one.marker);
    EXPECT_EQ(scene::ui::WheelStyleFor(3).marker, one.marker);

    wheel->Draw({{40, -20, 6}, {-30, 10, 4}, {0, -30, 2}, {20, 20, 0}});
    ASSERT_EQ(wheel->shots().size(), 3u);  // the dot ball is not drawn
    // A six's filled square marker, and a solid line all the way.
    EXPECT_TRUE(Near(At(WagonWheel::PixelOf(40, -20)), six.color));
    EXPECT_EQ(CountAlong(40, -20, six.color), 32);
    // A four's ring: coloured on it, not inside it beside the line.
    const engine::Vec2 four_end = WagonWheel::PixelOf(-30, 10);
    for (const float dy : {-4.0f, 4.0f})
        EXPECT_TRUE(Near(At(four_end + engine::Vec2(0, dy)), four.color)) << dy;
    for (const float dy : {-2.0f, 2.0f})
        EXPECT_FALSE(Near(At(four_end + engine::Vec2(0, dy)), four.color)) << dy;
    EXPECT_EQ(CountAlong(-30, 10, four.color), 32);
    // Runs 1 to 3 are dashed: part of the way, not all of it.
    const int dashes = CountAlong(0, -30, one.color);
    EXPECT_GT(dashes, 5);
    EXPECT_LT(dashes, 28);
    // Nothing drawn towards the dot ball.
    EXPECT_EQ(CountAlong(20, 20, one.color) + CountAlong(20, 20, four.color) +
                  CountAlong(20, 20, six.color),
              0);
}

TEST_F(WheelFixture, AShotBeyondThePictureEndsAtItsEdgeInItsDirection) {
    const auto six = scene::ui::WheelStyleFor(6);
    wheel->Draw({{0, -500, 6}});
    const double reach = WagonWheel::kReach - 2;
    EXPECT_TRUE(Near(At(WagonWheel::PixelOf(0, -reach)), six.color));
    EXPECT_TRUE(Near(At(WagonWheel::PixelOf(0, -reach / 2)), six.color));
    // Drawing again forgets the shots drawn before.
    wheel->Draw({});
    EXPECT_TRUE(wheel->shots().empty());
    EXPECT_FALSE(Near(At(WagonWheel::PixelOf(0, -reach / 2)), six.color));
}

}  // namespace
