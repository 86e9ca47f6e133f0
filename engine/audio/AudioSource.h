#pragma once
#include "engine/core/Component.h"

namespace engine {

class AudioClip;

// Plays sounds on its object: one clip that Play starts and restarts, and any number of
// one-shots that sound to their end alongside it and each other.
class AudioSource : public Component {
  public:
    ~AudioSource() override;

    const AudioClip* clip = nullptr;
    float volume = 1;  // applies to the clip and the one-shots while they play
    bool loop = false;
    // Plays the clip when the scene starts and whenever the object becomes active.
    bool playOnAwake = false;
    // Follows game time (the time scale slows and stops it) instead of real time.
    bool useGameTime = false;

    // Plays the clip from its start, cutting off the clip if it was playing; one-shots go on.
    void Play();
    // Silences the clip and every one-shot at once.
    void Stop();
    // Plays a clip to its end at volume times volumeScale, on top of whatever plays.
    void PlayOneShot(const AudioClip* oneShot, float volumeScale = 1);
    // True while the clip or any one-shot is still sounding.
    bool isPlaying() const;
    // Seconds into the clip.
    float time() const;

    void OnWire() override;
    void OnActivate() override;
    // A source on an inactive object falls silent.
    void OnDeactivate() override { Stop(); }

  private:
    bool CanPlay(const char* what) const;
};

}  // namespace engine
