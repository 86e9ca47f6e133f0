#pragma once
// Keeps what the mixer sends out, frame by frame, and measures it.
#include <cstddef>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"

namespace engine::test {

class MixCapture : public AudioOutput {
  public:
    int sampleRate() const override { return AudioMixer::kDefaultSampleRate; }
    void Submit(const float* stereo, int frames) override;

    // The left channel of the frames submitted from the scene frame `from` on (negative:
    // counted back from the last), `count` frames of them.
    std::vector<float> Frames(int from, int count = 1) const;
    int frames() const { return static_cast<int>(starts.size()); }
    void Clear();

    std::vector<float> left, right;
    std::vector<size_t> starts;
};

float Peak(const std::vector<float>& s);

// The amplitude of one frequency in the samples (a single-bin Fourier transform).
float Amplitude(const std::vector<float>& s, float hz, int rate = AudioMixer::kDefaultSampleRate);

// A steady sine of the given amplitude, a whole number of cycles long.
AudioClip Tone(const char* name, float hz, float seconds, float amplitude = 0.5f);

}  // namespace engine::test
