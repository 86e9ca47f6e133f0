#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace engine {

// A recorded or synthesized sound: mono samples from -1 to 1 at a sample rate.
class AudioClip {
  public:
    AudioClip() = default;
    AudioClip(std::string name, int sampleRate, std::vector<float> samples);
    // A clip of silence that lasts seconds without holding samples (placeholder sounds, and
    // long music in scenes that never hear it).
    static AudioClip Silent(std::string name, float seconds, int sampleRate = 44100);

    std::string name;
    int sampleRate = 44100;
    std::vector<float> samples;

    // Sample frames in the clip (one sample per frame: the clip is mono).
    std::size_t frames() const { return samples.empty() ? silentFrames : samples.size(); }
    // Seconds.
    float length() const;
    // The sound at a fractional frame position, interpolated; 0 outside the clip or when silent.
    float SampleAt(double position) const;

  private:
    std::size_t silentFrames = 0;
};

}  // namespace engine
