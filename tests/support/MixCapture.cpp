/*
 * Records the mixer's stereo output as two separate channels and offers simple measurements and a
 * test tone to check it with. Each Submit notes where its samples begin, which lets Frames cut the
 * recording by submission, whatever number of samples each one held.
 */
#include "tests/support/MixCapture.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace engine::test {

void MixCapture::Submit(const float* stereo, int frames) {
    starts.push_back(left.size());
    for (int i = 0; i < frames; ++i) {
        left.push_back(stereo[2 * i]);
        right.push_back(stereo[2 * i + 1]);
    }
}

std::vector<float> MixCapture::Frames(int from, int count) const {
    const int n = static_cast<int>(starts.size());
    // With 5 submissions, -2 becomes 3, the last but one.
    if (from < 0) from += n;
    if (from < 0 || from >= n) return {};
    const size_t a = starts[static_cast<size_t>(from)];
    // A range reaching past the last submission stops at the end of the recording.
    const size_t b = from + count >= n ? left.size() : starts[static_cast<size_t>(from + count)];
    return {left.begin() + static_cast<long>(a), left.begin() + static_cast<long>(b)};
}

void MixCapture::Clear() {
    left.clear();
    right.clear();
    starts.clear();
}

float Peak(const std::vector<float>& s) {
    float p = 0;
    for (const float x : s) p = std::max(p, std::fabs(x));
    return p;
}

// Correlating with both cosine and sine makes the result independent of phase. Over whole cycles a
// sine of amplitude A sums to A * n / 2, hence the factor 2 / n.
float Amplitude(const std::vector<float>& s, float hz, int rate) {
    double re = 0, im = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double a = 2 * std::numbers::pi * hz * static_cast<double>(i) / rate;
        re += s[i] * std::cos(a);
        im += s[i] * std::sin(a);
    }
    return s.empty() ? 0.0f
                     : static_cast<float>(2 * std::hypot(re, im) / static_cast<double>(s.size()));
}

AudioClip Tone(const char* name, float hz, float seconds, float amplitude) {
    const int rate = AudioMixer::kDefaultSampleRate;
    std::vector<float> s(static_cast<size_t>(seconds * rate));
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = amplitude * static_cast<float>(
                               std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / rate));
    return AudioClip(name, rate, std::move(s));
}

}  // namespace engine::test
