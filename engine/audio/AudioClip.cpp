/*
 * Samples are rounded to 16-bit steps once, at construction, and each read turns them back into
 * floats through Sample, while a silent clip keeps only a frame count, so it has a length but
 * reads as 0.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

AudioClip::AudioClip(std::string name, int sampleRate, const std::vector<float>& samples)
    : name(std::move(name)), sampleRate(sampleRate) {
    if (sampleRate <= 0) Log::Error("AudioClip " + this->name + ": sample rate must be positive");
    steps.reserve(samples.size());
    for (const float x : samples) {
        // NaN and infinity become silence; 0.5 becomes step 16384, and 1.0 gives 32768, which the
        // clamp lowers to 32767.
        const long step = std::lround((std::isfinite(x) ? x : 0.0f) * kFullScale);
        steps.push_back(static_cast<std::int16_t>(std::clamp(step, -32768L, 32767L)));
    }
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

std::vector<float> AudioClip::Samples() const {
    std::vector<float> out(steps.size());
    for (std::size_t i = 0; i < steps.size(); ++i) out[i] = Sample(i);
    return out;
}

float AudioClip::SampleAt(double position) const {
    if (steps.empty() || position < 0) return 0;
    const auto i = static_cast<std::size_t>(position);
    if (i >= steps.size()) return 0;
    const float a = Sample(i);
    // Past the last frame Sample gives 0, so the final frame slides towards silence. Position 2.25
    // takes three quarters of frame 2 and one quarter of frame 3.
    const float b = Sample(i + 1);
    return a + (b - a) * static_cast<float>(position - static_cast<double>(i));
}

}  // namespace engine
