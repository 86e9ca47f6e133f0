// Touches, whoever makes them, click the interface's buttons at the start of a frame.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiPresses.h"
#include "engine/ui/UiRect.h"

using namespace engine;

namespace {

// A 1280x720 screen with an OK button in the middle and a Cover panel that can be laid over
// it.
struct PressFixture : ::testing::Test {
    Scene scene;
    Button* ok = nullptr;
    GameObject* cover = nullptr;
    int clicks = 0;

    void SetUp() override {
        auto& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        auto& go = scene.CreateObject("OK", &canvas.transform);
        go.AddComponent<UiRect>().sizeDelta = Vec2(200, 80);
        go.AddComponent<Image>();
        ok = &go.AddComponent<Button>();
        ok->onClick = [this] { ++clicks; };
        cover = &scene.CreateObject("Cover", &canvas.transform);
        cover->AddComponent<UiRect>().sizeDelta = Vec2(400, 400);
        cover->AddComponent<Image>();
        cover->SetActive(false);
        scene.Start();
    }
    void Frame() { scene.Step(1.0f / 60); }
    const Vec2 centre{640, 360};
};

TEST_F(PressFixture, ADownAndUpOnTheSameButtonClicksItWhenLifted) {
    scene.input.TouchDown(0, centre);
    Frame();
    EXPECT_EQ(clicks, 0);
    scene.input.TouchMove(0, centre + Vec2(50, 0));
    Frame();
    scene.input.TouchUp(0, centre + Vec2(60, 10));
    Frame();
    EXPECT_EQ(clicks, 1);
    // Both in one frame still make a click: the input's event list keeps them apart.
    scene.input.TouchDown(3, centre);
    scene.input.TouchUp(3, centre);
    Frame();
    EXPECT_EQ(clicks, 2);
}

TEST_F(PressFixture, NoClickOffTheButtonOrForAnotherFingerOrACancel) {
    scene.input.TouchDown(0, centre);
    scene.input.TouchUp(0, Vec2(20, 20));  // lifted off it
    scene.input.TouchDown(1, Vec2(20, 20));
    scene.input.TouchUp(1, centre);  // began off it
    scene.input.TouchDown(2, centre);
    scene.input.TouchCancel(2);
    scene.input.TouchUp(2, centre);
    Frame();
    EXPECT_EQ(clicks, 0);
}

TEST_F(PressFixture, PressPointIsTheCentreOfAButtonThatCanBePressed) {
    const auto at = PressPointOf(scene, "OK");
    ASSERT_TRUE(at.has_value());
    EXPECT_FLOAT_EQ(at->x, 640);
    EXPECT_FLOAT_EQ(at->y, 360);
    EXPECT_FALSE(PressPointOf(scene, "Missing"));
    EXPECT_FALSE(PressPointOf(scene, "Cover"));  // not a button
}

TEST_F(PressFixture, AHiddenDisabledOrCoveredButtonHasNoPressPoint) {
    struct Case {
        const char* what;
        std::function<void()> make, undo;
    };
    const Case cases[] = {
        {"hidden", [&] { ok->gameObject().SetActive(false); },
         [&] { ok->gameObject().SetActive(true); }},
        {"not interactable", [&] { ok->interactable = false; }, [&] { ok->interactable = true; }},
        {"disabled", [&] { ok->enabled = false; }, [&] { ok->enabled = true; }},
        {"covered", [&] { cover->SetActive(true); }, [&] { cover->SetActive(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.make();
        EXPECT_FALSE(PressPointOf(scene, "OK"));
        c.undo();
        EXPECT_TRUE(PressPointOf(scene, "OK"));
    }
}

}  // namespace
