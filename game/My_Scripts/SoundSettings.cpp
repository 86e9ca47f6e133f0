/*
 * Keeps two volumes and a mute flag in step with the preference store, the audio objects and the
 * panel's labels. Wiring reads the stored values, then applies and shows them. Each volume or mute
 * button changes one field and goes through Store, which writes all three keys, applies them and
 * redraws the labels. Volumes are whole percentages here and become fractions of 1 only when
 * handed to the audio side.
 */
#include "game/My_Scripts/SoundSettings.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "game/My_Scripts/BGMManager.h"
#include "game/My_Scripts/SFXManager.h"

namespace game {
namespace {

// A stored volume is one the game could have written, or the default.
int StoredVolume(const PreferenceStore& prefs, const char* key) {
    const int v = prefs.GetInt(key, SoundSettings::kDefaultVolume);
    // A stored 70 passes; 75 fails the step test and 110 the range test, so both read as 80.
    // Starting on a multiple of 10 keeps later steps on multiples of 10.
    return v >= 0 && v <= 100 && v % SoundSettings::kStep == 0 ? v : SoundSettings::kDefaultVolume;
}

int Stepped(int volume, int by) {
    // A step past either end is absorbed: 100 + 10 stays 100 and 0 - 10 stays 0.
    return std::clamp(volume + by, 0, 100);
}

}  // namespace

void SoundSettings::OnWire() {
    musicVolume = StoredVolume(prefs(), "MusicVolume");
    effectsVolume = StoredVolume(prefs(), "EffectsVolume");
    // Only a stored 1 mutes; an absent key or any other number reads as sound on.
    muted = prefs().GetInt("Muted", 0) == 1;
    Apply();
    ShowValues();
}

void SoundSettings::ShowSettingsScreen() {
    ShowValues();
    if (settingsScreen) settingsScreen->SetActive(true);
}

void SoundSettings::HideSettingsScreen() {
    if (settingsScreen) settingsScreen->SetActive(false);
}

void SoundSettings::MusicVolumeUp() {
    musicVolume = Stepped(musicVolume, kStep);
    Store();
}

void SoundSettings::MusicVolumeDown() {
    musicVolume = Stepped(musicVolume, -kStep);
    Store();
}

void SoundSettings::EffectsVolumeUp() {
    effectsVolume = Stepped(effectsVolume, kStep);
    Store();
}

void SoundSettings::EffectsVolumeDown() {
    effectsVolume = Stepped(effectsVolume, -kStep);
    Store();
}

void SoundSettings::ToggleMute() {
    muted = !muted;
    Store();
}

void SoundSettings::Apply() {
    if (BGMManager::instance)
        BGMManager::instance->SetMusicVolume(static_cast<float>(musicVolume) / 100);
    // The effects' source is looked up here: the wiring phases run in any order, and the
    // service may not have fetched it yet.
    if (SFXManager::instance)
        if (auto* source = SFXManager::instance->gameObject().GetComponent<engine::AudioSource>())
            source->volume = static_cast<float>(effectsVolume) / 100;
    // Mute acts on the master volume alone, so both volumes keep their values and come back
    // unchanged on unmuting.
    scene().System<engine::AudioMixer>().masterVolume = muted ? 0.0f : 1.0f;
}

void SoundSettings::Store() {
    prefs().SetInt("MusicVolume", musicVolume);
    prefs().SetInt("EffectsVolume", effectsVolume);
    prefs().SetInt("Muted", muted ? 1 : 0);
    Apply();
    ShowValues();
}

void SoundSettings::ShowValues() {
    if (musicVolumeText) musicVolumeText->text = std::to_string(musicVolume);
    if (effectsVolumeText) effectsVolumeText->text = std::to_string(effectsVolume);
    if (muteText) muteText->text = muted ? "SOUND OFF" : "SOUND ON";
}

}  // namespace game
