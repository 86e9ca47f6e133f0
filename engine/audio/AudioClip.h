#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// A recorded or synthesized sound: mono samples from -1 to 1 at a sample rate, kept as 16-bit
// steps (half the memory of floats, and as fine as the 16-bit output the mix goes to).
class AudioClip {
  public:
    // Full scale: a sample of -1 is kept as minus this step, so halves and quarters stay exact;
    // the steps stop one short of +1.
    static constexpr float kFullScale = 32768.0f;

    AudioClip() = default;
    // Samples beyond -1 to 1 are clipped to it.
    AudioClip(std::string name, int sampleRate, const std::vector<float>& samples);
    // A clip of silence that lasts seconds without holding samples (placeholder sounds, and
    // long music in scenes that never hear it).
    static AudioClip Silent(std::string name, float seconds, int sampleRate = 44100);

    std::string name;
    int sampleRate = 44100;

    // Whether the clip holds samples (a silent one does not).
    bool HasSamples() const { return !steps.empty(); }
    // Sample frames in the clip (one sample per frame: the clip is mono).
    std::size_t frames() const { return steps.empty() ? silentFrames : steps.size(); }
    // Seconds.
    float length() const;
    // The sample at a frame, from -1 to 1; 0 outside the clip or when silent.
    float Sample(std::size_t frame) const {
        return frame < steps.size() ? static_cast<float>(steps[frame]) / kFullScale : 0.0f;
    }
    // Every sample, as a copy to study.
    std::vector<float> Samples() const;
    // The sound at a fractional frame position, interpolated; 0 outside the clip or when silent.
    float SampleAt(double position) const;

  private:
    std::vector<std::int16_t> steps;
    std::size_t silentFrames = 0;
};

}  // namespace engine
