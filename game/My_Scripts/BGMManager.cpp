/*
 * Crossfades two audio sources by moving a level for each towards a target; the volume set on a
 * source is its level times musicVolume. The two Play methods set clip, levels and targets, then
 * restart the one sequence that does the stepping. Levels persist between calls, so a switch
 * halfway through a fade turns back from where it stands.
 */
#include "game/My_Scripts/BGMManager.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

BGMManager* BGMManager::instance = nullptr;

BGMManager::~BGMManager() {
    // A newer manager may have taken instance already, so only the current holder clears it.
    if (instance == this) instance = nullptr;
}

void BGMManager::OnRegister() {
    instance = this;
    for (const auto& c : gameObject().Components()) {
        auto* source = dynamic_cast<engine::AudioSource*>(c.get());
        if (!source) continue;
        // Component order decides the roles: the first source found plays the music, the second
        // the ambience, and a further one is ignored.
        if (!thisAudio)
            thisAudio = source;
        else if (!ambienceAudio && source != thisAudio)
            ambienceAudio = source;
    }
}

void BGMManager::PlayMenuBGM() {
    if (!thisAudio) return;
    thisAudio->clip = menuBgm;
    if (!thisAudio->isPlaying()) {
        // Nothing to fade from: the music starts at full level.
        const bool ambienceHeard = ambienceAudio && ambienceAudio->isPlaying();
        menuLevel = ambienceHeard ? 0.0f : 1.0f;
        ApplyLevels();
        thisAudio->Play();
    }
    menuTarget = 1;
    ambienceTarget = 0;
    // Two fades at once would both step the shared levels and double the speed.
    StopSequence("Crossfade");
    StartSequence("Crossfade", Crossfade());
}

void BGMManager::PlayMatchAmbience() {
    if (!ambienceAudio || !matchAmbience) return;
    if (ambienceAudio->clip != matchAmbience || !ambienceAudio->isPlaying()) {
        ambienceAudio->clip = matchAmbience;
        ambienceLevel = thisAudio && thisAudio->isPlaying() ? 0.0f : 1.0f;
        ApplyLevels();
        ambienceAudio->Play();
    }
    ambienceTarget = 1;
    menuTarget = 0;
    StopSequence("Crossfade");
    StartSequence("Crossfade", Crossfade());
}

void BGMManager::SetMusicVolume(float volume) {
    musicVolume = std::clamp(volume, 0.0f, 1.0f);
    ApplyLevels();
}

void BGMManager::ApplyLevels() {
    if (thisAudio) thisAudio->volume = menuLevel * musicVolume;
    if (ambienceAudio) ambienceAudio->volume = ambienceLevel * musicVolume;
}

Sequence BGMManager::Crossfade() {
    // Stops exactly on the target, which the loop's float comparison needs in order to end.
    auto approach = [](float& level, float target, float step) {
        level = level < target ? std::min(target, level + step) : std::max(target, level - step);
    };
    while (menuLevel != menuTarget || ambienceLevel != ambienceTarget) {
        co_await NextFrame();
        // With crossfadeSeconds 2 and a frame of 0.5 s the step is 0.25, so 0 to 1 takes four
        // frames; a duration of 0 or less finishes in one.
        const float step = crossfadeSeconds > 0 ? time().unscaledDeltaTime / crossfadeSeconds : 1;
        approach(menuLevel, menuTarget, step);
        approach(ambienceLevel, ambienceTarget, step);
        ApplyLevels();
    }
    // A source faded right out stops, so it is not mixed for nothing; the menu music starts
    // again from its beginning when the menus come back.
    if (menuLevel == 0 && thisAudio) thisAudio->Stop();
    if (ambienceLevel == 0 && ambienceAudio) ambienceAudio->Stop();
}

}  // namespace game
