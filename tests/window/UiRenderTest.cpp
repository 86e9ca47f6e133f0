#include <gtest/gtest.h>

#include "GlFixture.h"
#include "engine/core/Scene.h"
#include "engine/render/AssetStore.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

namespace window_test {
namespace {

using engine::Color;
using engine::Vec2;
using engine::Vec3;

// A canvas designed at 320x180 with one panel in the middle of it.
struct Screen {
    engine::Scene scene{1};
    engine::GameObject* canvas = nullptr;

    explicit Screen(int width = 320, int height = 180) {
        scene.input.SetScreenSize(width, height);
        canvas = &scene.CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>().referenceResolution = {320, 180};
    }
    engine::GameObject& Element(const char* name, Vec2 size, Vec2 at = {0, 0},
                                engine::GameObject* parent = nullptr) {
        auto& go = scene.CreateObject(name, &(parent ? parent : canvas)->transform);
        auto& r = go.AddComponent<engine::UiRect>();
        r.sizeDelta = size;
        r.anchoredPosition = at;
        return go;
    }
    engine::Text& Label(const char* text, Vec2 size = {300, 60}, int fontSize = 40,
                        bool rich = false) {
        auto& t = Element("Label", size).AddComponent<engine::Text>();
        t.text = text;
        t.fontSize = fontSize;
        t.richText = rich;
        return t;
    }
    void Settle() {
        scene.Start();
        scene.Step(1.0f / 60);
    }
};

bool IsWhite(const Vec3& c) {
    return c.r > 0.8f && c.g > 0.8f && c.b > 0.8f;
}
bool IsInk(const Vec3& c) {
    return c.r + c.g + c.b > 0.6f;
}

TEST_F(GlTest, TextIsDrawnInsideItsRectangle) {
    Screen s;
    s.Label("SCORE 120/4");
    s.Settle();
    const Picture p = Draw(s.scene);
    // The label's rectangle is 300x60 in the middle: ink there, none elsewhere.
    const float inside = p.Share(10, 60, 309, 119, IsWhite);
    EXPECT_GT(inside, 0.04f);
    EXPECT_LT(inside, 0.6f);
    EXPECT_EQ(p.Share(0, 0, 319, 55, IsInk), 0.0f);
    EXPECT_EQ(p.Share(0, 125, 319, 179, IsInk), 0.0f);
    if (HasFailure()) p.Save("text");
}

TEST_F(GlTest, RichTextTagsColourAndEmbolden) {
    Screen s;
    auto& label = s.Label("<color=#ff2020>RED</color> <b>BOLD</b>", {300, 60}, 40, true);
    s.Settle();
    const Picture rich = Draw(s.scene);
    EXPECT_GT(rich.Share(10, 60, 309, 119, IsRed), 0.01f);
    // The tags themselves are not shown: the same words without them take the same room.
    label.text = "RED BOLD";
    label.richText = false;
    const Picture plain = Draw(s.scene);
    EXPECT_EQ(plain.Share(10, 60, 309, 119, IsRed), 0.0f);
    // Bold strokes are heavier: more ink for the same word.
    label.text = "BOLD";
    const float regularInk = Draw(s.scene).Share(10, 60, 309, 119, IsInk);
    label.text = "<b>BOLD</b>";
    label.richText = true;
    EXPECT_GT(Draw(s.scene).Share(10, 60, 309, 119, IsInk), 1.15f * regularInk);
    // A size tag makes the text taller.
    label.text = "<size=20>BOLD</size>";
    EXPECT_LT(Draw(s.scene).Share(10, 60, 309, 119, IsInk), 0.6f * regularInk);
}

TEST_F(GlTest, AlignmentPlacesTheLinesInTheRectangle) {
    Screen s;
    auto& label = s.Label("LEFT", {300, 60}, 30);
    label.alignment = engine::TextAnchor::MiddleLeft;
    s.Settle();
    const Picture left = Draw(s.scene);
    EXPECT_GT(left.Share(10, 60, 100, 119, IsWhite), 0.02f);
    EXPECT_EQ(left.Share(200, 60, 309, 119, IsInk), 0.0f);
    label.alignment = engine::TextAnchor::MiddleRight;
    const Picture right = Draw(s.scene);
    EXPECT_EQ(right.Share(10, 60, 100, 119, IsInk), 0.0f);
    EXPECT_GT(right.Share(220, 60, 309, 119, IsWhite), 0.02f);
    if (HasFailure()) right.Save("align-right");
}

TEST_F(GlTest, LongTextWrapsAtTheRectangleWidth) {
    Screen s;
    auto& label = s.Label("ONE TWO THREE FOUR FIVE SIX", {120, 170}, 24);
    s.Settle();
    const Picture p = Draw(s.scene);
    // Nothing spills sideways out of the 120 wide rectangle (x 100 to 220).
    EXPECT_EQ(p.Share(0, 0, 95, 179, IsInk), 0.0f);
    EXPECT_EQ(p.Share(225, 0, 319, 179, IsInk), 0.0f);
    // Several lines: ink near the top and near the bottom of the block.
    EXPECT_GT(p.Share(100, 10, 220, 60, IsInk), 0.02f);
    EXPECT_GT(p.Share(100, 120, 220, 170, IsInk), 0.02f);
    (void)label;
}

TEST_F(GlTest, ImagesAreColouredAndHiddenWithTheirObjects) {
    Screen s;
    auto& panel = s.Element("Panel", {100, 50}, {-80, 0});
    panel.AddComponent<engine::Image>().color = Color{0.1f, 0.8f, 0.2f, 1};
    auto& tex = s.scene.System<engine::AssetStore>().Add<engine::Texture>("flag", 2, 2);
    tex.Fill(Color{0.9f, 0.1f, 0.1f, 1});
    auto& flag = s.Element("Flag", {60, 60}, {80, 0});
    flag.AddComponent<engine::RawImage>().texture = &tex;
    s.Settle();
    const Picture p = Draw(s.scene);
    EXPECT_GT(p.Share(40, 70, 120, 110, IsGreen), 0.95f);
    EXPECT_GT(p.Share(215, 65, 265, 115, IsRed), 0.95f);
    EXPECT_LT(p.Mean(0, 0, 30, 179).g, 0.05f);
    panel.SetActive(false);
    EXPECT_EQ(Draw(s.scene).Share(40, 70, 120, 110, IsGreen), 0.0f);
    // Half-transparent images let what is under them through.
    panel.SetActive(true);
    panel.GetComponent<engine::Image>()->color.a = 0.5f;
    const Vec3 half = Draw(s.scene).Mean(60, 80, 100, 100);
    EXPECT_NEAR(half.g, 0.4f, 0.05f);
}

TEST_F(GlTest, TheCanvasScalesWithTheScreen) {
    Screen s(640, 360);
    auto& box = s.Element("Box", {100, 50});
    box.AddComponent<engine::Image>().color = Color{1, 1, 1, 1};
    s.Settle();
    const Picture p = Draw(s.scene, 640, 360);
    // Designed at 320x180, shown at twice the size: 200x100 pixels in the middle.
    EXPECT_GT(p.Share(225, 135, 415, 225, IsWhite), 0.99f);
    EXPECT_EQ(p.Share(200, 120, 215, 240, IsInk), 0.0f);
    EXPECT_EQ(p.Share(425, 120, 440, 240, IsInk), 0.0f);
}

}  // namespace
}  // namespace window_test
