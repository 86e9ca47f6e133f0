/*
 * Checks how a screen size, a canvas scale and a tree of UI rectangles turn into edges, by
 * comparing computed rectangles with worked numbers. The fixture makes a bare canvas object; a
 * test adds the Canvas component if it wants one, sizes the screen, then hangs elements below it.
 * An element's edges come from its parent's rectangle, its anchors, pivot, offset and size, in
 * canvas units, and the scale factor turns them into pixels. The screen has to be sized before
 * edges are read, because the expected numbers depend on it.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"

using namespace engine;

namespace {

void ExpectRect(const Rect& r, Vec2 min, Vec2 max) {
    EXPECT_NEAR(r.min.x, min.x, 1e-3f);
    EXPECT_NEAR(r.min.y, min.y, 1e-3f);
    EXPECT_NEAR(r.max.x, max.x, 1e-3f);
    EXPECT_NEAR(r.max.y, max.y, 1e-3f);
}

struct CanvasFixture : ::testing::Test {
    Scene scene;
    GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
    void SetUp() override { canvasObject = &scene.CreateObject("Canvas"); }
    // The step of zero seconds runs the scene with the new size while no game time passes.
    void Screen(int w, int h) {
        scene.input.SetScreenSize(w, h);
        scene.Step(0);
    }
    UiRect& Element(const char* name, Transform* parent = nullptr) {
        auto& go = scene.CreateObject(name, parent ? parent : &canvasObject->transform);
        return go.AddComponent<UiRect>();
    }
};

TEST_F(CanvasFixture, ScaleFactorFollowsTheScreenAgainstTheReferenceResolution) {
    canvas = &canvasObject->AddComponent<Canvas>();
    struct Case {
        int w, h;
        float match;
        float scale;
    };
    // The scale is 1 at 1280x720. Match 0 follows the width ratio and 1 the height ratio; between
    // them the blend is geometric, so 2560x720, with ratios 2 and 1, gives the square root of 2 at
    // 0.5 and not the average 1.5.
    const Case cases[] = {
        {1280, 720, 0.5f, 1}, {1920, 1080, 0.5f, 1.5f}, {640, 360, 0, 0.5f},
        {2560, 720, 0, 2},    {2560, 720, 1, 1},        {2560, 720, 0.5f, 1.41421f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " match " << c.match);
        Screen(c.w, c.h);
        canvas->matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f);
    }
}

TEST_F(CanvasFixture, ElementsAreLaidOutFromAnchorsPivotAndSize) {
    canvasObject->AddComponent<Canvas>();
    Screen(1920, 1080);  // 1.5 pixels per unit
    struct Case {
        const char* name;
        Vec2 anchorMin, anchorMax, pivot, position, size;
        Vec2 min, max;  // in canvas units
    };
    // Size is added to the span between the anchors. For the stretched bar that span is 1280, so
    // -40 leaves a width of 1240 centred on x 640, which runs from 20 to 1260.
    const Case cases[] = {
        {"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {200, 100}, {540, 310}, {740, 410}},
        {"top-right corner",
         {1, 1},
         {1, 1},
         {1, 1},
         {-10, -10},
         {100, 50},
         {1170, 660},
         {1270, 710}},
        {"stretched bar", {0, 0}, {1, 0}, {.5f, 0}, {0, 20}, {-40, 60}, {20, 20}, {1260, 80}},
        {"full screen", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}, {0, 0}, {1280, 720}},
        {"slid off left",
         {.5f, .5f},
         {.5f, .5f},
         {.5f, .5f},
         {-1280, 0},
         {200, 100},
         {-740, 310},
         {-540, 410}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UiRect& e = Element(c.name);
        e.anchorMin = c.anchorMin;
        e.anchorMax = c.anchorMax;
        e.pivot = c.pivot;
        e.anchoredPosition = c.position;
        e.sizeDelta = c.size;
        ExpectRect(e.rect(), c.min, c.max);
        ExpectRect(e.ScreenRect(), c.min * 1.5f, c.max * 1.5f);
    }
}

TEST_F(CanvasFixture, ChildrenFollowTheirParentsRectangleAndScale) {
    canvasObject->AddComponent<Canvas>();
    Screen(1280, 720);
    UiRect& panel = Element("Panel");
    panel.sizeDelta = Vec2(400, 200);
    panel.anchoredPosition = Vec2(100, 0);  // spans (540, 260)..(940, 460)
    UiRect& button = Element("Button", &panel.transform());
    button.anchorMin = button.anchorMax = Vec2(0, 0);
    button.pivot = Vec2(0, 0);
    button.anchoredPosition = Vec2(10, 10);
    button.sizeDelta = Vec2(50, 20);
    // The zero anchors pin the button to the panel's lower left corner: (540, 260) plus (10, 10).
    ExpectRect(button.rect(), {550, 270}, {600, 290});

    // A pop-in scale grows the panel about its pivot, and its children with it.
    panel.transform().SetLocalScale(Vec3(0.5f, 0.5f, 1));
    // The pivot stays at (740, 360) while the half extents shrink to 100 by 50. The button's
    // offset and size halve too, so its left edge is 640 + 5.
    ExpectRect(panel.rect(), {640, 310}, {840, 410});
    ExpectRect(button.rect(), {645, 315}, {670, 325});
}

TEST_F(CanvasFixture, WithoutACanvasTheScreenIsTheParentAtOnePixelPerUnit) {
    Screen(800, 600);
    auto& go = scene.CreateObject("Loose");
    UiRect& e = go.AddComponent<UiRect>();
    e.sizeDelta = Vec2(100, 100);
    // Anchors and pivot are left at their defaults, which centre the element: (400, 300) plus or
    // minus 50.
    ExpectRect(e.ScreenRect(), {350, 250}, {450, 350});
    EXPECT_EQ(e.canvas(), nullptr);
}

}  // namespace
