#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioMixer.h"

namespace engine::sdl {

class SdlSubsystem;

// The mixer's sound on SDL's audio device, as a queue the scene's thread fills once a frame
// (the mixer's own Submit; no callback thread, so no locks). The queue is kept short so
// sounds start when the game plays them: a long stall drops what piled up.
class SdlAudioOutput : public AudioOutput {
  public:
    // Opens the default device for 48 kHz stereo, or returns nullptr after logging, once, that
    // the game runs silent.
    static std::unique_ptr<SdlAudioOutput> Open();
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    int sampleRate() const override { return rate; }
    void Submit(const float* stereo, int frames) override;
    // Seconds of sound queued and not yet heard.
    float queuedSeconds() const;

    // Made by Open only.
    SdlAudioOutput(std::unique_ptr<SdlSubsystem> audio, std::uint32_t device, int rate);

  private:
    std::unique_ptr<SdlSubsystem> audio;
    std::uint32_t device;
    int rate;
    std::vector<float> limited;
};

}  // namespace engine::sdl
