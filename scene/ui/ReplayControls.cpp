/*
 * Adds a replay button to the screens UIManager holds and, for a replayed innings, makes the
 * controls invisible without disabling them. AttachReplayControls reads the pause and result
 * screens through UIManager::instance, so they must be built first; a screen still null is
 * skipped, and with no instance the list comes back empty. DressForReplay fades the buttons that
 * exist when it is called, so one added later stays visible.
 */
#include "scene/ui/ReplayControls.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/My_Scripts/UIManager.h"
#include "scene/ui/Controls.h"
#include "scene/ui/WagonWheel.h"
#include "scene/ui/Widgets.h"

namespace scene::ui {
namespace {

const engine::Color kButtonColour{0.12f, 0.45f, 0.85f, 0.95f};

// Recurses through the children, so a button's caption vanishes with its box. Only alpha changes:
// objects stay active and buttons keep their state.
void Fade(engine::GameObject& go) {
    if (auto* image = go.GetComponent<engine::Image>()) image->color.a = 0;
    if (auto* raw = go.GetComponent<engine::RawImage>()) raw->color.a = 0;
    if (auto* text = go.GetComponent<engine::Text>()) text->color.a = 0;
    for (engine::Transform* child : go.transform.Children()) Fade(*child->gameObject);
}

}  // namespace

std::vector<engine::Button*> AttachReplayControls(engine::Scene& scene) {
    std::vector<engine::Button*> controls;
    const game::UIManager* ui = game::UIManager::instance;
    if (!ui) return controls;
    engine::GameObject* screens[] = {ui->pauseScreen, ui->breakupYouWin, ui->breakupYouLose};
    for (engine::GameObject* screen : screens) {
        if (!screen) continue;
        // On the pause screen in its corner; on a result card under the wagon wheel.
        const bool result = screen != ui->pauseScreen;
        // Counted down from the top right of the title strip, since BuildResultScreens stores the
        // strips as the result screens. The button is thus the strip's child and shows only while
        // that strip is active.
        const float underWheel = WagonWheel::kTop + WagonWheel::kSize + WagonWheel::kKeyHeight + 24;
        const Place place =
            result ? Place{{1, 1},
                           {-WagonWheel::kColumnMargin - (WagonWheel::kSize - 260) / 2.0f,
                            -underWheel},
                           {260, 64},
                           {1, 1}}
                   : Place{{0, 0}, {20, 20}, {260, 64}, {0, 0}};
        auto& box = Box(scene, "ReplayLastInnings", screen->transform, place, kButtonColour);
        Label(scene, "Label", box.transform(), {{0.5f, 0.5f}, {0, 0}, {250, 56}}, "WATCH AGAIN",
              28);
        auto& button = box.gameObject().AddComponent<engine::Button>();
        // The handler runs long after this call, so it copies the scene's address; the scene must
        // outlive the button.
        engine::Scene* events = &scene;
        button.onClick = WithClick([events] { events->events.Emit("replay"); });
        controls.push_back(&button);
    }
    return controls;
}

void DressForReplay(engine::Scene& scene) {
    for (const auto& o : scene.Objects())
        if (o->GetComponent<engine::Button>()) Fade(*o);
    auto& tag = scene.CreateObject("ReplayTag");
    tag.AddComponent<engine::Canvas>().sortingOrder = 900;
    auto& label = Label(scene, "ReplayTagText", tag.transform,
                        {{1, 1}, {-24, -24}, {240, 60}, {1, 1}}, "<b>REPLAY</b>", 44, true);
    label.color = {1, 0.25f, 0.2f, 1};
    // At sorting order 900 the tag lies over the buttons, so it must let a replayed press through.
    label.raycastTarget = false;
}

}  // namespace scene::ui
