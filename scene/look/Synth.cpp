/*
 * Builds sounds as buffers of mono samples: a generator fills a buffer with noise, a sine, a
 * sawtooth or a plucked string, filters and envelopes then reshape it in place, and mixing joins
 * buffers into one. Lengths go through SamplesFor, so buffers made for the same duration line up.
 * Noise depends only on its seed, so a repeated call gives the same samples. Oscillators and
 * filters carry state between samples and must see them in order. Normalize after AddInto or
 * FoldToLoop, since both can raise the peak.
 */
#include "scene/look/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace scene::look::synth {
namespace {
constexpr float kTau = 2 * std::numbers::pi_v<float>;

// The rate k for which exp(-k t) falls to 1/1000 (60 dB down) after decay seconds.
float FallRate(float decay) {
    // ln(1000) is about 6.91, so a decay of 0.5 s gives k near 13.8. The floor keeps a zero decay
    // from dividing by zero.
    return std::log(1000.0f) / std::max(1e-4f, decay);
}
}  // namespace

// Rounds to the nearest sample, 0.01 s giving 480, and never returns less than one, so buffers
// sized by it are not empty.
int SamplesFor(float seconds) {
    return std::max(1, static_cast<int>(std::lround(seconds * kRate)));
}

Samples Silence(float seconds) {
    return Samples(static_cast<size_t>(SamplesFor(seconds)), 0.0f);
}

float NoiseSource::Next() {
    return Uniform() * 2 - 1;
}

float NoiseSource::Uniform() {
    // Xorshift would stay at zero forever once there, which is why the constructor replaces a zero
    // seed.
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    // A float holds 24 bits exactly, so the largest result stays just below 1 instead of rounding
    // up to it.
    return static_cast<float>(state & 0xFFFFFF) / static_cast<float>(0x1000000);
}

float SawWave::Next(float cycles) {
    phase += cycles;
    phase -= std::floor(phase);
    return 2 * phase - 1;
}

namespace {
struct Prewarped {
    float cosw, alpha;
};
Prewarped Prewarp(float hz, float q) {
    // The upper clamp is 21600 Hz, below half the sample rate, which keeps sin(w) and so alpha
    // positive; q must be above zero.
    const float w = kTau * std::clamp(hz, 10.0f, kRate * 0.45f) / kRate;
    return {std::cos(w), std::sin(w) / (2 * q)};
}
}  // namespace

Biquad Biquad::Normalized(float b0, float b1, float b2, float cosw, float alpha) {
    Biquad f;
    const float a0 = 1 + alpha;
    f.b0 = b0 / a0;
    f.b1 = b1 / a0;
    f.b2 = b2 / a0;
    f.a1 = -2 * cosw / a0;
    f.a2 = (1 - alpha) / a0;
    return f;
}

Biquad Biquad::LowPass(float hz, float q) {
    const auto [c, a] = Prewarp(hz, q);
    return Normalized((1 - c) / 2, 1 - c, (1 - c) / 2, c, a);
}

Biquad Biquad::HighPass(float hz, float q) {
    const auto [c, a] = Prewarp(hz, q);
    return Normalized((1 + c) / 2, -(1 + c), (1 + c) / 2, c, a);
}

Biquad Biquad::BandPass(float hz, float q) {
    const auto [c, a] = Prewarp(hz, q);
    return Normalized(a, 0, -a, c, a);
}

float Biquad::Process(float x) {
    const float y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    // The older value moves first; the other order would lose it.
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
}

void Biquad::Retune(const Biquad& o) {
    b0 = o.b0;
    b1 = o.b1;
    b2 = o.b2;
    a1 = o.a1;
    a2 = o.a2;
}

void Biquad::Run(Samples& s) {
    for (float& x : s) x = Process(x);
}

Samples Noise(float seconds, std::uint32_t seed) {
    NoiseSource n(seed);
    Samples s = Silence(seconds);
    for (float& x : s) x = n.Next();
    return s;
}

Samples FilteredNoise(float seconds, std::uint32_t seed, std::initializer_list<Biquad> filters) {
    Samples s = Noise(seconds, seed);
    // Each filter is copied because the list's elements are const and running one changes its
    // state.
    for (Biquad f : filters) f.Run(s);
    return s;
}

Samples Burst(float seconds, std::uint32_t seed, Biquad filter, float attack, float decay) {
    Samples s = FilteredNoise(seconds, seed, {filter});
    AttackDecay(s, attack, decay);
    return s;
}

Samples Ring(float hz, float decay, float seconds, float phase) {
    Samples s = Silence(seconds);
    const float k = FallRate(decay);
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        s[i] = std::sin(kTau * hz * t + phase) * std::exp(-k * t);
    }
    return s;
}

Samples Pluck(float hz, float seconds, float decay, std::uint32_t seed) {
    NoiseSource n(seed);
    // The line's length sets the pitch: 440 Hz gives 109 samples after truncation. Two samples is
    // the shortest line.
    const auto period = static_cast<size_t>(std::max(2.0f, kRate / std::max(20.0f, hz)));
    std::vector<float> line(period);
    for (float& x : line) x = n.Next();
    Samples s = Silence(seconds);
    // Each trip round the string loses this much, so it fades by 60 dB over decay seconds.
    const float loss =
        std::pow(0.001f, 1.0f / std::max(1.0f, decay * kRate / static_cast<float>(period)));
    size_t at = 0;
    float previous = 0;
    for (float& x : s) {
        const float current = line[at];
        x = current;
        // Averaging neighbours dulls high partials faster than low ones. The average needs the
        // neighbour's value from before its overwrite, hence previous.
        line[at] = 0.5f * (current + previous) * loss;
        previous = current;
        at = (at + 1) % period;
    }
    return s;
}

Samples Saw(float hz, float seconds, float detune) {
    Samples s = Silence(seconds);
    const float step = hz * (1 + detune) / kRate;
    // Tying the start to detune sets layered saws apart in phase; the first step wraps any value.
    SawWave wave(detune * 7.0f);
    for (float& x : s) x = wave.Next(step);
    return s;
}

void AttackDecay(Samples& s, float attack, float decay) {
    const float k = FallRate(decay);
    // With a zero attack the first branch is never taken, so nothing divides by zero.
    Envelope(s, [&](float t) { return t < attack ? t / attack : std::exp(-k * (t - attack)); });
}

void RiseHoldFall(Samples& s, float rise, float hold, float fall) {
    Envelope(s, [&](float t) {
        if (t < rise) return t / rise;
        if (t < rise + hold) return 1.0f;
        if (t < rise + hold + fall) return 1 - (t - rise - hold) / fall;
        return 0.0f;
    });
}

void AddInto(Samples& dst, const Samples& src, int offset, float gain) {
    // A negative offset drops the whole source, not just the part before the start.
    if (offset < 0) return;
    const size_t end = static_cast<size_t>(offset) + src.size();
    if (dst.size() < end) dst.resize(end, 0.0f);
    for (size_t i = 0; i < src.size(); ++i) dst[static_cast<size_t>(offset) + i] += src[i] * gain;
}

void Normalize(Samples& s, float peak) {
    float m = 0;
    for (const float x : s) m = std::max(m, std::fabs(x));
    // An empty or silent buffer has no peak to scale by and stays as it is.
    if (m <= 0) return;
    for (float& x : s) x *= peak / m;
}

void FoldToLoop(Samples& s, int length) {
    const auto n = static_cast<size_t>(std::max(1, length));
    // With a length of 100, sample 230 lands on 30. A shorter buffer is padded with silence by the
    // resize.
    for (size_t i = n; i < s.size(); ++i) s[i % n] += s[i];
    s.resize(n, 0.0f);
}

}  // namespace scene::look::synth
