#pragma once
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace scene::look::synth {

// Building blocks for sounds made in code: mono float samples at kRate.
inline constexpr int kRate = 48000;
using Samples = std::vector<float>;

// Seconds to whole samples.
int SamplesFor(float seconds);
// Silence of a length: the buffer a sound is written or mixed into.
Samples Silence(float seconds);

// Seeded white noise in [-1, 1].
class NoiseSource {
  public:
    explicit NoiseSource(std::uint32_t seed) : state(seed ? seed : 1) {}
    float Next();
    // A float in [0, 1).
    float Uniform();

  private:
    std::uint32_t state;
};

// A sawtooth in [-1, 1) from a phase in cycles that each sample moves on and wraps.
class SawWave {
  public:
    explicit SawWave(float start) : phase(start) {}
    // The next sample, the phase having moved on by `cycles`.
    float Next(float cycles);

  private:
    float phase;
};

// A second-order filter (RBJ cookbook) run over samples in place.
class Biquad {
  public:
    static Biquad LowPass(float hz, float q = 0.707f);
    static Biquad HighPass(float hz, float q = 0.707f);
    static Biquad BandPass(float hz, float q);
    float Process(float x);
    void Run(Samples& s);
    // Takes another filter's response and keeps this one's state, for sweeping a filter
    // without clicks.
    void Retune(const Biquad& other);

  private:
    // The cookbook's shapes differ only in their numerator: this scales an unscaled numerator
    // and the shared denominator (from the prewarped cos(w) and alpha) by its leading term.
    static Biquad Normalized(float b0, float b1, float b2, float cosw, float alpha);

    float b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

// A burst of white noise.
Samples Noise(float seconds, std::uint32_t seed);
// White noise run through each filter in turn, each starting at rest.
Samples FilteredNoise(float seconds, std::uint32_t seed, std::initializer_list<Biquad> filters);
// Filtered noise under AttackDecay: the knocks, claps and ticks most sounds are made of.
Samples Burst(float seconds, std::uint32_t seed, Biquad filter, float attack, float decay);
// An exponentially decaying sine, reaching 1/1000 of its level after decay seconds.
Samples Ring(float hz, float decay, float seconds, float phase = 0);
// Multiplies each sample by gain(t), t in seconds from the start.
template <class Gain>
void Envelope(Samples& s, Gain gain) {
    for (std::size_t i = 0; i < s.size(); ++i) s[i] *= gain(static_cast<float>(i) / kRate);
}
// Multiplies each sample by gain(x), x its place in the clip from 0 at the start towards 1.
template <class Gain>
void EnvelopeAcross(Samples& s, Gain gain) {
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] *= gain(static_cast<float>(i) / static_cast<float>(s.size()));
}
// Multiplies by an envelope: a linear rise over attack, then an exponential fall to 1/1000
// over decay.
void AttackDecay(Samples& s, float attack, float decay);
// Multiplies by a rise, a hold at 1 and a fall (all linear), in seconds.
void RiseHoldFall(Samples& s, float rise, float hold, float fall);
// Band-passed noise whose centre follows hz(t) (t in seconds), retuned every 64 samples.
template <class Curve>
Samples SweptNoise(float seconds, float q, std::uint32_t seed, Curve hz) {
    Samples s = Noise(seconds, seed);
    Biquad f = Biquad::BandPass(hz(0.0f), q);
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (i % 64 == 0) f.Retune(Biquad::BandPass(hz(static_cast<float>(i) / kRate), q));
        s[i] = f.Process(s[i]);
    }
    return s;
}
// A plucked string (Karplus-Strong) of a pitch, ringing for about decay seconds.
Samples Pluck(float hz, float seconds, float decay, std::uint32_t seed);
// A sawtooth of a pitch.
Samples Saw(float hz, float seconds, float detune = 0);

// Adds src into dst from a sample offset, times gain; dst grows to fit.
void AddInto(Samples& dst, const Samples& src, int offset, float gain);
// Scales to a peak of `peak`.
void Normalize(Samples& s, float peak);
// Adds what runs past `length` back onto the start, so a loop plays its tails seamlessly.
void FoldToLoop(Samples& s, int length);

}  // namespace scene::look::synth
