#pragma once
#include "engine/core/Component.h"
#include "game/GameNamespace.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

// The player's sound settings: the music and effects volumes, 0 to 100 in steps of 10, and a
// mute over everything. Each change is stored at once ("MusicVolume", "EffectsVolume",
// "Muted") and read back in the wiring phase, so it holds from one launch to the next.
class SoundSettings : public Component {
  public:
    static constexpr int kDefaultVolume = 80;
    static constexpr int kStep = 10;

    // The settings panel, and its labels that show the values; set in the scene.
    GameObject* settingsScreen = nullptr;
    engine::Text* musicVolumeText = nullptr;
    engine::Text* effectsVolumeText = nullptr;
    engine::Text* muteText = nullptr;

    int musicVolume = kDefaultVolume;
    int effectsVolume = kDefaultVolume;
    bool muted = false;

    void OnWire() override;

    void ShowSettingsScreen();
    void HideSettingsScreen();
    void MusicVolumeUp();
    void MusicVolumeDown();
    void EffectsVolumeUp();
    void EffectsVolumeDown();
    void ToggleMute();

    // Hands the settings to the music, the effects and the mix.
    void Apply();

  private:
    void Store();
    void ShowValues();
};

}  // namespace game
