#pragma once
// Keeps what the mixer sends out, frame by frame, and measures it.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"

namespace engine::test {

class MixCapture : public AudioOutput {
  public:
    int sampleRate() const override { return AudioMixer::kDefaultSampleRate; }
    void Submit(const float* stereo, int frames) override {
        starts.push_back(left.size());
        for (int i = 0; i < frames; ++i) {
            left.push_back(stereo[2 * i]);
            right.push_back(stereo[2 * i + 1]);
        }
    }

    // The left channel of the frames submitted from the scene frame `from` on (negative:
    // counted back from the last), `count` frames of them.
    std::vector<float> Frames(int from, int count = 1) const {
        const int n = static_cast<int>(starts.size());
        if (from < 0) from += n;
        if (from < 0 || from >= n) return {};
        const size_t a = starts[static_cast<size_t>(from)];
        const size_t b =
            from + count >= n ? left.size() : starts[static_cast<size_t>(from + count)];
        return {left.begin() + static_cast<long>(a), left.begin() + static_cast<long>(b)};
    }
    int frames() const { return static_cast<int>(starts.size()); }
    void Clear() {
        left.clear();
        right.clear();
        starts.clear();
    }

    std::vector<float> left, right;
    std::vector<size_t> starts;
};

inline float Peak(const std::vector<float>& s) {
    float p = 0;
    for (const float x : s) p = std::max(p, std::fabs(x));
    return p;
}

// The amplitude of one frequency in the samples (a single-bin Fourier transform).
inline float Amplitude(const std::vector<float>& s, float hz,
                       int rate = AudioMixer::kDefaultSampleRate) {
    double re = 0, im = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double a = 2 * std::numbers::pi * hz * static_cast<double>(i) / rate;
        re += s[i] * std::cos(a);
        im += s[i] * std::sin(a);
    }
    return s.empty() ? 0.0f
                     : static_cast<float>(2 * std::hypot(re, im) / static_cast<double>(s.size()));
}

// A steady sine of the given amplitude, a whole number of cycles long.
inline AudioClip Tone(const char* name, float hz, float seconds, float amplitude = 0.5f) {
    const int rate = AudioMixer::kDefaultSampleRate;
    std::vector<float> s(static_cast<size_t>(seconds * rate));
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = amplitude * static_cast<float>(
                               std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / rate));
    return AudioClip(name, rate, std::move(s));
}

}  // namespace engine::test
