#pragma once
#include "engine/core/Component.h"
#include "game/GameNamespace.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

// The background music: the menus' music, and the crowd's murmur in a match. Going from one
// to the other crossfades over about a second, so neither starts or stops with a jolt.
class BGMManager : public Component {
  public:
    ~BGMManager() override;

    // The scene service; set in the registration phase.
    static BGMManager* instance;
    // The crowd's murmur, looping through a match; set in the scene.
    const engine::AudioClip* matchAmbience = nullptr;
    // The menus' music; set in the scene.
    const engine::AudioClip* menuBgm = nullptr;
    // The source on this service's own object that plays the menu music; fetched in the
    // registration phase.
    engine::AudioSource* thisAudio = nullptr;
    // The second source on the object, which plays the ambience while the music fades out;
    // fetched in the registration phase.
    engine::AudioSource* ambienceAudio = nullptr;
    // Seconds a crossfade takes (real time: a paused game still fades).
    float crossfadeSeconds = 1;
    // The player's music volume, 0 to 1; both sources play at their level times this.
    float musicVolume = 1;

    void OnRegister() override;

    // The menus' music, looping: makes menuBgm the clip of thisAudio and starts it only if it
    // is not already playing; fades the ambience out and the music back in.
    void PlayMenuBGM();
    // The crowd's murmur in a match, looping: fades it in and the menu music out.
    void PlayMatchAmbience();
    // Sets the music volume at once, wherever a crossfade stands.
    void SetMusicVolume(float volume);

  private:
    Sequence Crossfade();
    void ApplyLevels();

    // Where each source stands in its fade, 0 to 1, and where it is heading.
    float menuLevel = 0, ambienceLevel = 0;
    float menuTarget = 0, ambienceTarget = 0;
};

}  // namespace game
