#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "game/GameNamespace.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

// Plays the game's short sound effects as one-shots on one audio source, so an effect never
// cuts off another. Most events hold several recordings and pick one at random each time, so
// repeated events do not sound identical. It decides nothing about when to play.
class SFXManager : public Component {
  public:
    using Clips = std::vector<const engine::AudioClip*>;

    ~SFXManager() override;

    // The scene service; set in the registration phase.
    static SFXManager* instance;
    // Recordings per event; set by the scene.
    Clips batHitSounds;
    Clips catchSounds;
    Clips bounceSounds;
    Clips bowlingSounds;
    Clips ohhSounds;
    Clips appaluseSounds;
    const engine::AudioClip* batSwingSound = nullptr;
    const engine::AudioClip* wowSound = nullptr;
    const engine::AudioClip* buttonSound = nullptr;
    const engine::AudioClip* conffettiSound = nullptr;
    // The source on this service's own object; fetched in the wiring phase.
    engine::AudioSource* thisAudioSource = nullptr;

    void OnRegister() override;
    void OnWire() override;

    // Ball release.
    void PlayRandomBowlingSounds();
    // Bat swing.
    void PlayBatSwingSound();
    // Bat hitting the ball.
    void PlayRandomHitSounds();
    // Ball bouncing on the pitch.
    void PlayRandomBounceSounds();
    // Ball reaching a fielder's or the keeper's hands.
    void PlayRandomCatchSounds();
    // Crowd applause.
    void PlayRandomappaluseSounds();
    // Crowd groan.
    void PlayRandomOhhSounds();
    // Confetti burst.
    void PlayConffettiSound();
    // Menu button click.
    void ButtonClickSound();
    // Crowd exclamation.
    void PlayWowSound();

  private:
    void PlayRandom(const Clips& clips);
    void PlayOne(const engine::AudioClip* clip);
};

}  // namespace game
