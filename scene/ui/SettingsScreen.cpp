/*
 * Builds the sound settings panel on a canvas of its own and connects its buttons to a
 * SoundSettings component. The local helpers Control and VolumeRow create the widgets and return
 * the texts that SoundSettings is given to write to. BuildSettingsScreen has to run after the
 * level-select and pause screens are built, because each gets its opening button only if it is
 * found at that moment.
 */
#include "scene/ui/SettingsScreen.h"

#include <functional>
#include <string>

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/My_Scripts/SoundSettings.h"
#include "scene/ui/Controls.h"
#include "scene/ui/Widgets.h"

namespace scene::ui {
namespace {

constexpr engine::Color kPanelColour{0.05f, 0.08f, 0.2f, 1};
constexpr engine::Color kButtonColour{0.15f, 0.35f, 0.75f, 1};

// A button named for the operation it calls, with its caption on it; returns the caption.
engine::Text& Control(engine::Scene& scene, engine::Transform& parent, const std::string& name,
                      const Place& place, const std::string& caption,
                      std::function<void()> operation) {
    auto& box = Box(scene, name, parent, place, kButtonColour);
    box.gameObject().AddComponent<engine::Button>().onClick = WithClick(std::move(operation));
    auto& text = Label(scene, "Caption", box.transform(), {{0.5f, 0.5f}, {0, 0}, place.size},
                       caption, 30, true);
    // The caption is as large as the button and lies over it, so it must not catch the press
    // itself.
    text.raycastTarget = false;
    return text;
}

// One volume: its name, a down button, the value and an up button.
engine::Text& VolumeRow(engine::Scene& scene, engine::Transform& panel, float y, const char* title,
                        const std::string& down, const std::string& up, std::function<void()> lower,
                        std::function<void()> raise) {
    // The row fits the panel's 360 units either side of centre: the title spans -330 to -70, the
    // down button -20 to 60, the value 70 to 190 and the up button 200 to 280.
    Label(scene, std::string(title) + "Title", panel, {{0.5f, 0.5f}, {-200, y}, {260, 64}}, title,
          34);
    Control(scene, panel, down, {{0.5f, 0.5f}, {20, y}, {80, 64}}, "<b>-</b>", std::move(lower));
    // Left blank here; the caller passes this text to SoundSettings, which owns the number shown.
    auto& value = Label(scene, std::string(title) + "Value", panel,
                        {{0.5f, 0.5f}, {130, y}, {120, 64}}, "", 34);
    Control(scene, panel, up, {{0.5f, 0.5f}, {240, y}, {80, 64}}, "<b>+</b>", std::move(raise));
    return value;
}

}  // namespace

void BuildSettingsScreen(engine::Scene& scene) {
    auto& settings = scene.CreateObject("SoundSettings").AddComponent<game::SoundSettings>();
    auto& canvasObject = scene.CreateObject("SettingsCanvas");
    // Higher than a canvas left at a lower order, yet under the replay tag, which DressForReplay
    // puts at 900.
    canvasObject.AddComponent<engine::Canvas>().sortingOrder = 50;
    // Half-transparent black over 1280 by 720, so the screen behind shows through dimmed.
    auto& screen = Box(scene, "settingsScreen", canvasObject.transform,
                       {{0.5f, 0.5f}, {0, 0}, {1280, 720}}, {0, 0, 0, 0.5f});
    auto& panel = Box(scene, "SettingsPanel", screen.transform(),
                      {{0.5f, 0.5f}, {0, 0}, {720, 480}}, kPanelColour);
    auto& p = panel.transform();
    Label(scene, "Title", p, {{0.5f, 1}, {0, -50}, {600, 70}}, "<b>SETTINGS</b>", 52, true);
    // Each handler copies this pointer, so the component must outlive the buttons. It sits on its
    // own object, outside the screen, and so stays active while the screen is hidden.
    auto* s = &settings;
    settings.musicVolumeText = &VolumeRow(
        scene, p, 80, "MUSIC", "MusicVolumeDown", "MusicVolumeUp", [s] { s->MusicVolumeDown(); },
        [s] { s->MusicVolumeUp(); });
    settings.effectsVolumeText = &VolumeRow(
        scene, p, -10, "EFFECTS", "EffectsVolumeDown", "EffectsVolumeUp",
        [s] { s->EffectsVolumeDown(); }, [s] { s->EffectsVolumeUp(); });
    // Here the button's own caption is the text handed over, so SoundSettings can change the
    // wording on the button; "SOUND ON" is just what it starts with.
    settings.muteText = &Control(scene, p, "ToggleMute", {{0.5f, 0.5f}, {0, -100}, {360, 64}},
                                 "SOUND ON", [s] { s->ToggleMute(); });
    Control(scene, p, "HideSettingsScreen", {{0.5f, 0}, {0, 50}, {280, 64}}, "BACK",
            [s] { s->HideSettingsScreen(); });
    settings.settingsScreen = &screen.gameObject();
    // Hidden after SoundSettings has the pointer, which ShowSettingsScreen needs to bring the
    // screen back.
    settings.settingsScreen->SetActive(false);

    // The panel opens from the level-select screen and from the pause screen.
    if (engine::GameObject* levels = scene.FindIncludingInactive("levelSelectScreen"))
        Control(scene, levels->transform, "ShowSettingsScreen",
                {{0, 0}, {24, 24}, {260, 64}, {0, 0}}, "SETTINGS",
                [s] { s->ShowSettingsScreen(); });
    // On the pause screen it takes the corner opposite "Watch again", clear of the card.
    if (engine::GameObject* pause = scene.FindIncludingInactive("pauseScreen"))
        Control(scene, pause->transform, "ShowSettingsScreen",
                {{1, 0}, {-20, 20}, {260, 64}, {1, 0}}, "SETTINGS",
                [s] { s->ShowSettingsScreen(); });
}

}  // namespace scene::ui
