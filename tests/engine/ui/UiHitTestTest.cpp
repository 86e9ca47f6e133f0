/*
 * Builds a small menu on a 1280 by 720 screen and asks UiHitTest which button a point reaches.
 * Points are given as offsets from the screen centre. The answer depends on draw order, on which
 * objects are active and on which images catch presses, so the tests change one of these and ask
 * again. What a press then does is checked by calling Click() on the button found.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiHitTest.h"
#include "engine/ui/UiRect.h"

using namespace engine;

namespace {

// A 1280x720 menu: a Play button with a label, and a Back button over part of it.
struct MenuFixture : ::testing::Test {
    Scene scene;
    GameObject* canvas = nullptr;
    Button* play = nullptr;
    Button* back = nullptr;
    int presses = 0;

    void SetUp() override {
        canvas = &scene.CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        play = &MakeButton("Play", Vec2(0, 0), Vec2(300, 100));
        auto& label = scene.CreateObject("Label", &play->transform());
        label.AddComponent<UiRect>().sizeDelta = Vec2(280, 80);
        label.AddComponent<Text>().text = "PLAY";
        // Play spans x from -150 to 150 and Back from 0 to 200. They overlap from 0 to 150, and
        // the tests use -100 for Play alone and 100 for both.
        back = &MakeButton("Back", Vec2(100, 0), Vec2(200, 100));  // covers Play's right part
    }
    // Without a parent the button goes on whatever canvas points at, which a test may change
    // first.
    Button& MakeButton(const char* name, Vec2 at, Vec2 size, Transform* parent = nullptr) {
        auto& go = scene.CreateObject(name, parent ? parent : &canvas->transform);
        auto& rect = go.AddComponent<UiRect>();
        rect.anchoredPosition = at;
        rect.sizeDelta = size;
        go.AddComponent<Image>();
        auto& b = go.AddComponent<Button>();
        // The buttons share one counter, so it tells that a button fired but not which one.
        b.onClick = [this] { ++presses; };
        return b;
    }
    Vec2 Centre(Vec2 offset) const { return Vec2(640, 360) + offset; }
};

TEST_F(MenuFixture, PicksTheTopMostButtonUnderThePoint) {
    EXPECT_EQ(UiHitTest(scene, Centre({-100, 0})), play);
    EXPECT_EQ(UiHitTest(scene, Centre({100, 0})), back);  // drawn later, so on top
    EXPECT_EQ(UiHitTest(scene, Centre({0, 200})), nullptr);
}

TEST_F(MenuFixture, PressOnALabelGoesToItsButton) {
    // The label reaches from -140 to 140, so -130 is on it and well clear of Back. It has no
    // Button itself, so the search has to go up to its parent.
    EXPECT_EQ(UiHitTest(scene, Centre({-130, 0})), play);  // over the label
}

TEST_F(MenuFixture, InactiveAndDisabledButtonsAreSkipped) {
    back->gameObject().SetActive(false);
    EXPECT_EQ(UiHitTest(scene, Centre({100, 0})), play);
    back->gameObject().SetActive(true);
    back->enabled = false;
    // Switching off the Button alone would leave its image catching the press, so the image has to
    // let go too.
    back->gameObject().GetComponent<Image>()->raycastTarget = false;
    EXPECT_EQ(UiHitTest(scene, Centre({100, 0})), play);
    canvas->SetActive(false);
    EXPECT_EQ(UiHitTest(scene, Centre({-100, 0})), nullptr);
}

TEST_F(MenuFixture, OverlayImageSwallowsPressesUnlessItLetsThemThrough) {
    auto& overlay = scene.CreateObject("interactiveClickPanel", &canvas->transform);
    auto& rect = overlay.AddComponent<UiRect>();
    // Opposite corner anchors with no extra size stretch the panel over the whole canvas.
    rect.anchorMin = Vec2(0, 0);
    rect.anchorMax = Vec2(1, 1);
    rect.sizeDelta = Vec2(0, 0);
    auto& image = overlay.AddComponent<Image>();
    // No button is found on the panel or above it, so the press ends there instead of reaching
    // Play below.
    EXPECT_EQ(UiHitTest(scene, Centre({-100, 0})), nullptr);
    image.raycastTarget = false;
    EXPECT_EQ(UiHitTest(scene, Centre({-100, 0})), play);
}

TEST_F(MenuFixture, HigherSortingOrderCanvasIsOnTop) {
    auto& popupCanvas = scene.CreateObject("Popup");
    Canvas& popup = popupCanvas.AddComponent<Canvas>();
    // Makes MakeButton put the next button on the popup, where it lies over Play's left part.
    canvas = &popupCanvas;
    Button& ok = MakeButton("OK", Vec2(-100, 0), Vec2(100, 100));
    // Created later but sorted below until its order is raised.
    popup.sortingOrder = -1;
    EXPECT_EQ(UiHitTest(scene, Centre({-100, 0})), play);
    popup.sortingOrder = 1;
    EXPECT_EQ(UiHitTest(scene, Centre({-100, 0})), &ok);
}

TEST_F(MenuFixture, NonInteractableButtonTakesThePressAndIgnoresIt) {
    back->interactable = false;
    Button* hit = UiHitTest(scene, Centre({100, 0}));
    // Play also lies under this point, but the press must not fall through to it; the refusal
    // happens in Click().
    ASSERT_EQ(hit, back);
    hit->Click();
    EXPECT_EQ(presses, 0);
    UiHitTest(scene, Centre({-100, 0}))->Click();
    EXPECT_EQ(presses, 1);
}

TEST_F(MenuFixture, DrawOrderPutsParentsBeforeChildrenAndSkipsInactiveTrees) {
    play->gameObject().SetActive(false);
    std::vector<std::string> names;
    for (GameObject* go : UiDrawOrder(scene)) names.push_back(go->name);
    // Label is missing although its own active flag was never touched, because its parent Play is
    // inactive.
    EXPECT_EQ(names, (std::vector<std::string>{"Canvas", "Back"}));
}

}  // namespace
