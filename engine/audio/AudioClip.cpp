/*
 * Builds mono clips and reads them at fractional positions; a silent clip carries only a frame
 * count, so it has a length while its reads give 0.
 */
#include "engine/audio/AudioClip.h"

#include <cmath>

#include "engine/core/Log.h"

namespace engine {

AudioClip::AudioClip(std::string name, int sampleRate, std::vector<float> samples)
    : name(std::move(name)), sampleRate(sampleRate), samples(std::move(samples)) {
    // The parameter has already been moved from, so the message reads the member.
    if (sampleRate <= 0) Log::Error("AudioClip " + this->name + ": sample rate must be positive");
}

AudioClip AudioClip::Silent(std::string name, float seconds, int sampleRate) {
    AudioClip clip(std::move(name), sampleRate, {});
    if (seconds > 0 && sampleRate > 0)
        clip.silentFrames = static_cast<std::size_t>(std::llround(seconds * sampleRate));
    return clip;
}

float AudioClip::length() const {
    return sampleRate > 0 ? static_cast<float>(static_cast<double>(frames()) / sampleRate) : 0;
}

float AudioClip::SampleAt(double position) const {
    if (samples.empty() || position < 0) return 0;
    const auto i = static_cast<std::size_t>(position);
    if (i >= samples.size()) return 0;
    const float a = samples[i];
    // Past the last sample the neighbour counts as 0: with samples {0.5, 1}, position 1.25 gives 1
    // + (0 - 1) * 0.25 = 0.75.
    const float b = i + 1 < samples.size() ? samples[i + 1] : 0.0f;
    return a + (b - a) * static_cast<float>(position - static_cast<double>(i));
}

}  // namespace engine
