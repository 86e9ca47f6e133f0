/*
 * Freezes the scene and shows a full-screen note when the window is left, then undoes both at the
 * next press, with the paused flag and the saved time scale carrying the state from one call to
 * the other.
 */
#include "app/FocusPause.h"

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

namespace app {

FocusPause::FocusPause(engine::Scene& scene) : scene(scene) {
    note = &scene.CreateObject("FocusPauseNote");
    auto& canvas = note->AddComponent<engine::Canvas>();
    // Above every screen of the game.
    canvas.sortingOrder = 1000;
    // The shade and the label hang below the note, so switching the note switches both.
    auto& shade = scene.CreateObject("Shade", &note->transform);
    auto& shadeRect = shade.AddComponent<engine::UiRect>();
    shadeRect.anchorMin = {0, 0};
    shadeRect.anchorMax = {1, 1};
    shadeRect.sizeDelta = {0, 0};
    shade.AddComponent<engine::Image>().color = {0, 0, 0, 0.55f};
    auto& label = scene.CreateObject("Label", &shade.transform);
    auto& labelRect = label.AddComponent<engine::UiRect>();
    labelRect.sizeDelta = {900, 120};
    auto& text = label.AddComponent<engine::Text>();
    text.text = "<b>Paused</b>\n<size=28>Click or press a key to play on</size>";
    text.richText = true;
    text.fontSize = 56;
    note->SetActive(false);
}

void FocusPause::WindowLeft() {
    // A second call while paused must stop here: it would save the 0 set below and leave the game
    // frozen after the press.
    if (isPaused) return;
    isPaused = true;
    savedTimeScale = scene.time.timeScale;
    scene.time.timeScale = 0;
    note->SetActive(true);
}

bool FocusPause::PlayerActed() {
    if (!isPaused) return false;
    isPaused = false;
    scene.time.timeScale = savedTimeScale;
    note->SetActive(false);
    return true;
}

}  // namespace app
