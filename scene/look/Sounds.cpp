/*
 * Builds the game's sound clips from noise bursts, decaying rings, saw waves and filters, and
 * hands them to the scene's components. Each maker function mixes layers into a sample buffer, and
 * kSounds ties a maker to a name and a length. AddSoundJobs turns each table row into a job that
 * fills one slot of MadeSounds; once those jobs have run, PrepareSounds moves the clips into the
 * AssetStore and returns a GameSounds of pointers to them. AssignSounds then fills the empty
 * fields of BGMManager and SFXManager components. The stored MadeSounds and GameSounds keep the
 * work from being repeated for a scene.
 */
#include "scene/look/Sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <numbers>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/AssetStore.h"
#include "game/My_Scripts/BGMManager.h"
#include "game/My_Scripts/SFXManager.h"
#include "scene/look/LookAssets.h"
#include "scene/look/Parallel.h"
#include "scene/look/Synth.h"

namespace scene::look {
namespace {

using namespace synth;
constexpr float kTau = 2 * std::numbers::pi_v<float>;

// --- Hits and knocks ---

// Willow on leather: a sharp crack over the ringing modes of the blade.
Samples BatHit(int v) {
    const float len = 0.35f;
    Samples s = Silence(len);
    const Samples crack = Burst(0.06f, 100 + v, Biquad::HighPass(1400), 0.0004f, 0.022f);
    AddInto(s, crack, 0, 1.0f);
    // Each take is tuned 9% higher than the one before: take 2 has a shift of 1.18, so its 880 Hz
    // mode rings at about 1038 Hz. All modes move together, which keeps the blade's character
    // while the pitch changes.
    const float shift = 1 + 0.09f * v;
    // The blade's ringing modes (Hz, seconds to die away, level).
    const float modes[][3] = {{880, 0.11f, 0.4f},
                              {1550, 0.09f, 0.45f},
                              {2700, 0.05f, 0.3f},
                              {4100, 0.03f, 0.18f},
                              {220, 0.05f, 0.12f}};
    for (const auto& m : modes) {
        Samples ring = Ring(m[0] * shift, m[1], len, 0.3f * v);
        // The short attack avoids a click at the first sample. A ten-second decay hardly matters
        // in a 0.35 s clip, so the fall comes from the mode's own time in the table.
        AttackDecay(ring, 0.0008f, 10);
        AddInto(s, ring, 0, m[2]);
    }
    // Runs after every layer is in, since their sum has no fixed peak. The mixing levels above
    // thus set the balance between layers, and 0.9 sets the level of the whole hit.
    Normalize(s, 0.9f);
    return s;
}

// The ball on the hard pitch: a dull thud with a little grit.
Samples Bounce(int v) {
    const float len = 0.25f;
    Samples s = Silence(len);
    const Samples body = Burst(len, 200 + v, Biquad::LowPass(650), 0.001f, 0.05f);
    AddInto(s, body, 0, 1.2f);
    AddInto(s, Ring(150 + 45 * v, 0.07f, len), 0, 0.8f);
    AddInto(s, Ring(430 + 60 * v, 0.03f, len), 0, 0.25f);
    const Samples grit = Burst(0.03f, 210 + v, Biquad::HighPass(2500), 0.0005f, 0.012f);
    AddInto(s, grit, 0, 0.3f);
    Normalize(s, 0.7f);
    return s;
}

// Leather into cupped hands or gloves: a short slap and a soft thump.
Samples Catch(int v) {
    const float len = 0.2f;
    Samples s = Silence(len);
    const Samples slap =
        Burst(0.08f, 300 + v, Biquad::BandPass(1100 + 350 * v, 0.9f), 0.0005f, 0.06f);
    AddInto(s, slap, 0, 1.6f);
    AddInto(s, Ring(105 + 20 * v, 0.04f, len), 0, 0.2f);
    Normalize(s, 0.8f);
    return s;
}

// The release: the front foot lands, the arm whirls over.
Samples Bowling(int v) {
    const float len = 0.6f;
    Samples s = Silence(len);
    const Samples thump = Burst(0.15f, 400 + v, Biquad::LowPass(300), 0.002f, 0.09f);
    AddInto(s, thump, 0, 1.2f);
    AddInto(s, Ring(80 + 15 * v, 0.1f, 0.2f), 0, 0.5f);
    // The noise's centre follows half a sine over its 0.4 s: take 0 climbs from 450 Hz to 1950 Hz
    // at 0.2 s and falls back, while take 2 peaks at 2550 Hz.
    Samples whoosh = SweptNoise(0.4f, 1.4f, 410 + v, [v](float t) {
        const float x = t / 0.4f;
        return 450 + (1500 + 300 * v) * std::sin(std::numbers::pi_v<float> * x);
    });
    EnvelopeAcross(whoosh,
                   [](float x) { return std::pow(std::sin(std::numbers::pi_v<float> * x), 2.0f); });
    // Starts 0.08 s after the foot lands and ends at 0.48 s, inside the 0.6 s clip.
    AddInto(s, whoosh, SamplesFor(0.08f), 2.2f);
    Normalize(s, 0.6f);
    return s;
}

// The bat cutting the air.
Samples Swing() {
    const float len = 0.4f;
    // The factor 1.3 makes the sweep finish early: it peaks at 1800 Hz after about 0.15 s, is back
    // at 300 Hz by about 0.31 s, and the min holds it there instead of letting the sine go
    // negative.
    Samples s = SweptNoise(len, 1.6f, 500, [len](float t) {
        const float x = t / len;
        return 300 + 1500 * std::sin(std::numbers::pi_v<float> * std::min(1.0f, x * 1.3f));
    });
    // Raising x to 0.8 moves the loudest point ahead of the middle, to about 0.17 s, close to the
    // top of the sweep. The cube narrows the swell, so the start and end are nearly silent.
    EnvelopeAcross(s, [](float x) {
        return std::pow(std::sin(std::numbers::pi_v<float> * std::pow(x, 0.8f)), 3.0f);
    });
    Normalize(s, 0.55f);
    return s;
}

// A popper, then paper crackling down.
Samples Confetti() {
    const float len = 1.4f;
    Samples s = Silence(len);
    const Samples pop = Burst(0.05f, 600, Biquad::HighPass(700), 0.0003f, 0.02f);
    AddInto(s, pop, 0, 1.0f);
    AddInto(s, Ring(320, 0.03f, 0.05f), 0, 0.5f);
    NoiseSource r(601);
    for (int i = 0; i < 140; ++i) {
        // The power crowds the crackles towards the start: a draw of 0.5 gives about 0.46 s, not
        // the 0.66 s an even spread would. The latest possible time is 1.26 s, which keeps the
        // factor 1.3 - t in the gain above zero.
        const float t = 0.06f + 1.2f * std::pow(r.Uniform(), 1.6f);
        // Its own statement: its cutoff and the gain below both draw from r, and a call's
        // arguments have no fixed order.
        const Samples click =
            Burst(0.004f, 610 + i, Biquad::HighPass(3500 + 3000 * r.Uniform()), 0.0002f, 0.002f);
        AddInto(s, click, SamplesFor(t), 0.5f * (1.3f - t) * (0.4f + r.Uniform()));
    }
    Normalize(s, 0.6f);
    return s;
}

// Two short high rings give the click its pitch, and 3 ms of high-passed noise gives it a hard
// edge at the start.
Samples ButtonClick() {
    const float len = 0.08f;
    Samples s = Silence(len);
    AddInto(s, Ring(1900, 0.02f, len), 0, 0.6f);
    AddInto(s, Ring(3200, 0.012f, len), 0, 0.3f);
    const Samples tick = FilteredNoise(0.003f, 700, {Biquad::HighPass(3000)});
    AddInto(s, tick, 0, 0.4f);
    Normalize(s, 0.5f);
    return s;
}

// --- The crowd ---

float RootMeanSquare(const Samples& s) {
    // Summed in double, because a float total over tens of thousands of samples would lose the
    // small squares. An empty buffer gives 0 rather than a division by zero.
    double sum = 0;
    for (const float x : s) sum += static_cast<double>(x) * x;
    return s.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / static_cast<double>(s.size())));
}

// Many voices on one vowel: each a buzzing pitch shaped by two formants, the pitch following
// pitch(t) (a factor) and the vowel moving from one pair of formants to another.
struct Vowel {
    float f1, f2;
};
// Adds the voices straight into one buffer without scaling by their number, so callers normalize
// the result. pitch is called with the time since the voice's own start, which can be slightly
// negative from rounding, while blend gets the time since the clip's start and is clamped to [0,
// 1] here.
template <class Pitch, class Blend>
Samples Voices(float len, int voices, Vowel from, Vowel to, Pitch pitch, Blend blend,
               std::uint32_t seed) {
    Samples s = Silence(len);
    NoiseSource r(seed);
    for (int v = 0; v < voices; ++v) {
        // About six voices in ten are low, at 95 to 155 Hz, and the rest sit at 180 to 260 Hz.
        // Every draw from r is its own statement, so the order is fixed and a seed gives the same
        // crowd each time; adding or moving a draw changes all the voices after it.
        const bool low = r.Uniform() < 0.6f;
        const float f0 = low ? 95 + 60 * r.Uniform() : 180 + 80 * r.Uniform();
        const float start = 0.12f * r.Uniform();
        const float gain = 0.5f + 0.5f * r.Uniform();
        const float vibrato = 4 + 2 * r.Uniform();
        Biquad b1 = Biquad::BandPass(from.f1, 3), b2 = Biquad::BandPass(from.f2, 5);
        Biquad b3 = Biquad::BandPass(2600, 6);
        // A random starting phase keeps the voices from buzzing in step, which would sound like
        // one loud voice.
        SawWave buzzing(r.Uniform());
        for (size_t i = static_cast<size_t>(SamplesFor(start)); i < s.size(); ++i) {
            const float t = static_cast<float>(i) / kRate;
            // The filters follow the moving vowel once every 128 samples, as working out new
            // coefficients for each sample would cost far more. The third band, at 2600 Hz, stays
            // put.
            if (i % 128 == 0) {
                const float k = std::clamp(blend(t), 0.0f, 1.0f);
                b1.Retune(Biquad::BandPass(from.f1 + (to.f1 - from.f1) * k, 3));
                b2.Retune(Biquad::BandPass(from.f2 + (to.f2 - from.f2) * k, 5));
            }
            const float f = f0 * pitch(t - start) * (1 + 0.01f * std::sin(kTau * vibrato * t));
            const float buzz = buzzing.Next(f / kRate);
            s[i] += (b1.Process(buzz) + 0.6f * b2.Process(buzz) + 0.15f * b3.Process(buzz)) * gain;
        }
    }
    return s;
}

// The crowd breathing under its voices: noise around the vowel up to `top` Hz, at the same
// level against the voices whichever cry it is.
void AddBreath(Samples& voices, float len, std::uint32_t seed, float centre, float top) {
    const Samples breath =
        FilteredNoise(len, seed, {Biquad::BandPass(centre, 0.7f), Biquad::LowPass(top)});
    // The gain follows the voices' own level, measured before the noise goes in: voices at 0.05
    // get breath at 0.12, and voices twice as loud get 0.24. Silent voices get none.
    AddInto(voices, breath, 0, 0.12f * RootMeanSquare(voices) / 0.05f);
}

// The crowd's groan: "ohh", sinking.
Samples CrowdOhh(int v) {
    const float len = 2.2f;
    Samples s = Voices(
        len, 36, Vowel{480, 820}, Vowel{430, 760},
        [v](float t) {
            // Take 0 sinks from 1.12 to 0.82 times each voice's pitch over 1.6 s and then holds;
            // each later take lies 0.05 higher throughout.
            return (1.12f + 0.05f * v) - 0.3f * std::min(1.0f, std::max(0.0f, t) / 1.6f);
        },
        [](float t) { return t / 2; }, 800 + v);
    AddBreath(s, len, 810 + v, 700, 1800);
    // Rise, hold and fall add up to 2.13 s, just short of the 2.2 s clip, so the groan has died
    // away before the end and the cut makes no click.
    RiseHoldFall(s, 0.18f, 0.55f, 1.4f);
    Normalize(s, 0.7f);
    return s;
}

// "Woah!": a rising, opening cry.
Samples CrowdWow() {
    const float len = 1.7f;
    Samples s = Voices(
        len, 36, Vowel{330, 740}, Vowel{760, 1180},
        [](float t) { return 0.88f + 0.4f * std::min(1.0f, std::max(0.0f, t) / 0.6f); },
        [](float t) { return t / 0.45f; }, 900);
    AddBreath(s, len, 901, 900, 2000);
    RiseHoldFall(s, 0.12f, 0.6f, 0.95f);
    Normalize(s, 0.7f);
    return s;
}

// Thousands of hands: claps (short bursts of band-passed noise) thick at first and thinning,
// over a cheering bed.
Samples Applause(int v) {
    const float len = 4.0f;
    Samples s = Silence(len);
    std::vector<Samples> claps;
    for (int k = 0; k < 12; ++k) {
        // Twelve claps are made once and reused at random times and levels, which is much cheaper
        // than synthesizing each of the many claps. Their centres run from 700 to 2680 Hz, so that
        // the hands differ.
        claps.push_back(Burst(0.02f, 1000 + 13 * v + k, Biquad::BandPass(700 + 180.0f * k, 1.2f),
                              0.0003f, 0.012f + 0.001f * k));
    }
    NoiseSource r(1100 + v);
    const float rate = 420 + 80 * v;  // claps a second at the height
    for (float t = 0; t < len;) {
        // Density climbs to 1 in the first quarter second, holds until 1.8 s, then falls to 0 at
        // 3.9 s.
        const float density = t < 0.25f  ? t / 0.25f
                              : t < 1.8f ? 1.0f
                                         : std::max(0.0f, 1 - (t - 1.8f) / 2.1f);
        // The floor of 0.02 keeps the step finite where density is 0, at the very start and after
        // 3.9 s. Without it the division would have a zero divisor and the loop would jump past
        // the end on its first pass.
        t += (0.2f + r.Uniform()) / (rate * std::max(0.02f, density));
        if (t >= len || density <= 0) continue;
        // The remainder keeps the index in range even if the draw is exactly 1, which would
        // otherwise give 12.
        const size_t which = static_cast<size_t>(r.Uniform() * claps.size()) % claps.size();
        AddInto(s, claps[which], SamplesFor(t),
                (0.3f + 0.7f * r.Uniform()) * (0.4f + 0.6f * density));
    }
    // Holds the buffer to 4 s even if a clap placed near the end has lengthened it.
    s.resize(static_cast<size_t>(SamplesFor(len)));
    Samples bed = FilteredNoise(len, 1200 + v, {Biquad::LowPass(1800), Biquad::HighPass(200)});
    RiseHoldFall(bed, 0.3f, 1.6f, 2.0f);
    AddInto(s, bed, 0, 0.25f);
    Normalize(s, 0.7f);
    return s;
}

// The ground murmuring between balls, as a seamless loop: a broad bed of far-off voices, and
// nearer knots of talk that come and go at the pace of speech, all swelling and settling
// together a few times over the loop.
Samples MatchAmbience() {
    const float len = 6.0f;
    // One second more than the loop is made, so that FoldToLoop has material beyond the end to
    // join to the beginning. The talk layers below need the same extra length.
    Samples s = FilteredNoise(len + 1, 1300, {Biquad::LowPass(900), Biquad::HighPass(120)});
    NoiseSource r(1310);
    for (int k = 0; k < 6; ++k) {
        // Each knot of talkers sits around its own vowel and talks at its own syllable rate.
        const float centre = 350 + 110.0f * static_cast<float>(k) + 60 * r.Uniform();
        const float syllables = 3 + 2.5f * r.Uniform();
        const float phase = kTau * r.Uniform();
        const float swellPhase = kTau * r.Uniform();
        Samples talk = FilteredNoise(len + 1, 1320 + static_cast<std::uint32_t>(k),
                                     {Biquad::BandPass(centre, 1.5f), Biquad::LowPass(1600)});
        Envelope(talk, [=](float t) {
            const float speech = 0.5f + 0.5f * std::sin(kTau * syllables * t + phase);
            const float presence = 0.5f + 0.5f * std::sin(kTau * t / len * 2 + swellPhase);
            // Squaring sharpens the syllables: at half height speech counts for only 0.25, leaving
            // clearer gaps between them. presence makes two whole cycles in the loop, so it has
            // the same value at 0 s and at 6 s.
            return speech * speech * presence;
        });
        AddInto(s, talk, 0, 1.6f);
    }
    Envelope(s, [len](float t) {
        // The swells make two and three whole cycles in 6 s, so the level is 0.65 at both ends and
        // passes smoothly over the join. A number of cycles that isn't whole would make the level
        // jump there.
        return 0.65f + 0.35f * std::sin(kTau * t / len * 2) * std::sin(kTau * t / len * 3 + 1);
    });
    FoldToLoop(s, SamplesFor(len));
    Normalize(s, 0.3f);
    return s;
}

// --- Music ---

float Midi(int note) {
    // Equal temperament, with note 69 at 440 Hz and twelve notes to a doubling: 81 gives 880 Hz
    // and 60 about 261.6 Hz.
    return 440.0f * std::pow(2.0f, static_cast<float>(note - 69) / 12);
}

// Four bars at 112 beats a minute over I-vi-IV-V in C, with pads, bass, a plucked arpeggio
// and a light beat; it loops without a seam.
Samples MenuMusic() {
    const float beat = 60.0f / 112.0f;
    const int bars = 4;
    const float len = beat * 4 * bars;
    // The two extra seconds catch what rings on past the last bar, which FoldToLoop needs for the
    // join.
    Samples s = Silence(len + 2);
    // Note numbers, one row to a bar. The root must come first in a row, because the bass line is
    // built on it.
    const int chords[bars][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};
    for (int bar = 0; bar < bars; ++bar) {
        // Worked out from the start of the piece each time, not by adding rounded bar lengths, so
        // rounding can't build up into drift.
        const int at = SamplesFor(bar * 4 * beat);
        for (const int note : chords[bar]) {
            for (const float detune : {-0.004f, 0.005f}) {
                // Two saws slightly below and above the note beat against each other and thicken
                // the pad.
                Samples pad = Saw(Midi(note), 4 * beat + 0.4f, detune);
                Biquad::LowPass(1300, 0.8f).Run(pad);
                // The three times add up to the pad's full length, 4 beats plus 0.4 s (about 2.54
                // s), so each chord fades out under the next one's rise.
                RiseHoldFall(pad, 0.25f, 4 * beat - 0.35f, 0.5f);
                AddInto(s, pad, at, 0.05f);
            }
        }
        // Bass on the eighths: root, root, fifth, octave...
        const int root = chords[bar][0] - 24;
        const int line[8] = {0, 0, 7, 12, 0, 0, 7, 10};
        for (int e = 0; e < 8; ++e) {
            Samples bass = Saw(Midi(root + line[e]), beat * 0.5f);
            Biquad::LowPass(420, 1.2f).Run(bass);
            AttackDecay(bass, 0.004f, beat * 0.45f);
            AddInto(s, bass, at + SamplesFor(e * beat / 2), 0.22f);
        }
        // The arpeggio on the sixteenths, two octaves up.
        for (int k = 0; k < 16; ++k) {
            // The three chord notes cycle against accents on every fourth step, so the accent
            // keeps moving to another note. In the first bar k = 0, 1, 2 give 72, 76, 79, and k =
            // 5 gives 91, as the sixth step lifts the chord's top note a further octave.
            const int note = chords[bar][k % 3] + 12 + (k % 6 == 5 ? 12 : 0);
            Samples pluck =
                Pluck(Midi(note), beat, 0.5f, static_cast<std::uint32_t>(1400 + bar * 16 + k));
            AddInto(s, pluck, at + SamplesFor(k * beat / 4), (k % 4 == 0 ? 0.16f : 0.1f));
        }
    }
    const int beats = 4 * bars;
    for (int b = 0; b < beats; ++b) {
        const int at = SamplesFor(b * beat);
        if (b % 2 == 0) {
            Samples kick = Silence(0.3f);
            float phase = 0;
            for (size_t i = 0; i < kick.size(); ++i) {
                const float t = static_cast<float>(i) / kRate;
                // Phase is counted in cycles and summed from the falling frequency, 135 Hz at
                // first and about 49 Hz after 0.1 s. Multiplying the current frequency by t
                // instead would bend the pitch wrongly while it changes.
                phase += (45 + 90 * std::exp(-t * 30)) / kRate;
                kick[i] = std::sin(kTau * phase) * std::exp(-t * 12);
            }
            AddInto(s, kick, at, 0.45f);
        } else {
            const Samples snare =
                Burst(0.2f, 1500 + b, Biquad::BandPass(1800, 0.8f), 0.001f, 0.12f);
            AddInto(s, snare, at, 0.35f);
            AddInto(s, Ring(190, 0.08f, 0.12f), at, 0.15f);
        }
        for (const float half : {0.0f, 0.5f}) {
            // Both half-beats of each beat get their own seed, so no two hats in the loop share
            // the same noise.
            const Samples hat = Burst(0.05f, 1600 + b * 2 + static_cast<int>(half * 2),
                                      Biquad::HighPass(7000), 0.0005f, 0.03f);
            AddInto(s, hat, at + SamplesFor(half * beat), 0.08f);
        }
    }
    FoldToLoop(s, SamplesFor(len));
    Normalize(s, 0.7f);
    return s;
}

// One row of the sound table. make is a plain function pointer, so the lambdas in the table can't
// capture and each writes out its take number.
struct SoundDef {
    const char* name;
    // Must match the length its maker uses: Make cuts or pads the result to this, and the silent
    // clip has nothing else to go by.
    float seconds;
    Samples (*make)();
};

// Rows may be reordered freely, since PrepareSounds looks up their positions by name. A new row is
// synthesized by the jobs but reaches the game only once PrepareSounds also puts it in a
// GameSounds field.
const SoundDef kSounds[] = {
    {"BatHit_01", 0.35f, [] { return BatHit(0); }},
    {"BatHit_02", 0.35f, [] { return BatHit(1); }},
    {"BatHit_03", 0.35f, [] { return BatHit(2); }},
    {"BallBounce_01", 0.25f, [] { return Bounce(0); }},
    {"BallBounce_02", 0.25f, [] { return Bounce(1); }},
    {"BallBounce_03", 0.25f, [] { return Bounce(2); }},
    {"BallCatch_01", 0.2f, [] { return Catch(0); }},
    {"BallCatch_02", 0.2f, [] { return Catch(1); }},
    {"BallCatch_03", 0.2f, [] { return Catch(2); }},
    {"Bowling_01", 0.6f, [] { return Bowling(0); }},
    {"Bowling_02", 0.6f, [] { return Bowling(1); }},
    {"Bowling_03", 0.6f, [] { return Bowling(2); }},
    {"CrowdOhh_01", 2.2f, [] { return CrowdOhh(0); }},
    {"CrowdOhh_02", 2.2f, [] { return CrowdOhh(1); }},
    {"CrowdOhh_03", 2.2f, [] { return CrowdOhh(2); }},
    {"Applause_01", 4.0f, [] { return Applause(0); }},
    {"Applause_02", 4.0f, [] { return Applause(1); }},
    {"Applause_03", 4.0f, [] { return Applause(2); }},
    {"BatSwing", 0.4f, Swing},
    {"CrowdWow", 1.7f, CrowdWow},
    {"ButtonClick", 0.08f, ButtonClick},
    {"Confetti", 1.4f, Confetti},
    {"MenuMusic", 4 * 4 * 60.0f / 112.0f, MenuMusic},
    {"MatchAmbience", 6.0f, MatchAmbience},
};

// Returns a pointer into kSounds itself, so subtracting kSounds from it gives the row's index. An
// unknown name gives null.
const SoundDef* Find(std::string_view name) {
    for (const SoundDef& d : kSounds)
        if (name == d.name) return &d;
    return nullptr;
}

// The silent form skips the costly synthesis but keeps name, length and rate, so whatever depends
// on a clip's duration behaves the same.
engine::AudioClip Make(const SoundDef& d, bool synthesize) {
    if (!synthesize) return engine::AudioClip::Silent(d.name, d.seconds, kRate);
    Samples s = d.make();
    // Every clip is exactly as long as its silent stand-in.
    s.resize(static_cast<size_t>(SamplesFor(d.seconds)), 0.0f);
    return engine::AudioClip(d.name, kRate, s);
}

}  // namespace

std::vector<std::string> SoundNames() {
    std::vector<std::string> names;
    for (const SoundDef& d : kSounds) names.emplace_back(d.name);
    return names;
}

engine::AudioClip SynthesizeSound(std::string_view name) {
    const SoundDef* d = Find(name);
    return d ? Make(*d, true) : engine::AudioClip(std::string(name), kRate, {});
}

namespace {

// The clips in the table's order, made by the start-up's jobs.
struct MadeSounds {
    std::string name = "MadeSounds";
    std::vector<engine::AudioClip> clips;
};

}  // namespace

void AddSoundJobs(engine::Scene& scene, bool synthesize, std::vector<std::function<void()>>& jobs) {
    auto& store = scene.System<engine::AssetStore>();
    // The entry is added before its jobs run, so finding it means the jobs have been handed out,
    // not that the clips are ready. Callers must finish the jobs before PrepareSounds reads them.
    if (store.Find<MadeSounds>("MadeSounds")) return;
    MadeSounds& made = store.Add<MadeSounds>();
    // Sized before any job exists: each job writes its own slot, so they need no lock, but the
    // vector must not change size while jobs are waiting or running.
    made.clips.resize(std::size(kSounds));
    for (size_t i = 0; i < made.clips.size(); ++i)
        jobs.emplace_back([&made, i, synthesize] { made.clips[i] = Make(kSounds[i], synthesize); });
}

const GameSounds& PrepareSounds(engine::Scene& scene) {
    auto& store = scene.System<engine::AssetStore>();
    if (const GameSounds* made = store.Find<GameSounds>("GameSounds")) return *made;
    // PrepareLook may itself add and run the sound jobs. AddSoundJobs then adds nothing and RunAll
    // returns at once on the empty list, so the sounds aren't made twice.
    if (!store.Find<MadeSounds>("MadeSounds")) {
        const LookOptions& options = PrepareLook(scene).options;
        std::vector<std::function<void()>> jobs;
        AddSoundJobs(scene, options.presentation || options.sounds, jobs);
        RunAll(jobs);
    }
    std::vector<engine::AudioClip>& made = store.Find<MadeSounds>("MadeSounds")->clips;
    GameSounds& g = store.Add<GameSounds>();
    // Moves the clip out of MadeSounds into the store, so each name may be taken just once. The
    // name must be in the table, because the index comes from Find's result unchecked. The
    // pointers kept in g rely on the store not moving its entries as it grows.
    auto clip = [&](const char* name) -> const engine::AudioClip* {
        const auto i = static_cast<size_t>(Find(name) - kSounds);
        return &store.Add<engine::AudioClip>(std::move(made[i]));
    };
    g.batHits = {clip("BatHit_01"), clip("BatHit_02"), clip("BatHit_03")};
    g.bounces = {clip("BallBounce_01"), clip("BallBounce_02"), clip("BallBounce_03")};
    g.catches = {clip("BallCatch_01"), clip("BallCatch_02"), clip("BallCatch_03")};
    g.bowling = {clip("Bowling_01"), clip("Bowling_02"), clip("Bowling_03")};
    g.groans = {clip("CrowdOhh_01"), clip("CrowdOhh_02"), clip("CrowdOhh_03")};
    g.applause = {clip("Applause_01"), clip("Applause_02"), clip("Applause_03")};
    g.batSwing = clip("BatSwing");
    g.wow = clip("CrowdWow");
    g.buttonClick = clip("ButtonClick");
    g.confetti = clip("Confetti");
    g.menuMusic = clip("MenuMusic");
    g.matchAmbience = clip("MatchAmbience");
    return g;
}

void AssignSounds(engine::Scene& scene, const GameSounds& g) {
    // One object may carry both components, so having a BGMManager doesn't end the pass for it.
    // Fields already set are left alone, which also makes a second call harmless to them.
    for (const auto& o : scene.Objects()) {
        if (auto* bgm = o->GetComponent<game::BGMManager>()) {
            if (!bgm->menuBgm) bgm->menuBgm = g.menuMusic;
            if (!bgm->matchAmbience) bgm->matchAmbience = g.matchAmbience;
        }
        auto* sfx = o->GetComponent<game::SFXManager>();
        if (!sfx) continue;
        // Copies the list of pointers, not the clips, which stay in the store. An array with even
        // one clip of its own is kept whole, not topped up.
        auto fill = [](game::SFXManager::Clips& clips, const auto& from) {
            if (clips.empty()) clips = from;
        };
        fill(sfx->batHitSounds, g.batHits);
        fill(sfx->catchSounds, g.catches);
        fill(sfx->bounceSounds, g.bounces);
        fill(sfx->bowlingSounds, g.bowling);
        fill(sfx->ohhSounds, g.groans);
        fill(sfx->appaluseSounds, g.applause);
        if (!sfx->batSwingSound) sfx->batSwingSound = g.batSwing;
        if (!sfx->wowSound) sfx->wowSound = g.wow;
        if (!sfx->buttonSound) sfx->buttonSound = g.buttonClick;
        if (!sfx->conffettiSound) sfx->conffettiSound = g.confetti;
    }
}

bool WriteWav(const engine::AudioClip& clip, const std::string& path) {
    std::ofstream out(path, std::ios::binary);
    // WAV numbers are little-endian, so they are written byte by byte, lowest first, whatever the
    // machine's own order.
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    auto u16 = [&](std::uint16_t v) {
        out.put(static_cast<char>(v & 0xFF));
        out.put(static_cast<char>(v >> 8));
    };
    const auto frames = static_cast<std::uint32_t>(clip.frames());
    const auto rate = static_cast<std::uint32_t>(clip.sampleRate);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 36 bytes of remaining header plus two per
    // sample, so 100 frames give 236 in a 244-byte file.
    u32(36 + frames * 2);
    out.write("WAVEfmt ", 8);
    u32(16);
    // The format fields in order: PCM, one channel, sample rate, bytes a second, bytes a frame,
    // bits a sample. The rate is doubled because a mono 16-bit frame takes two bytes.
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(frames * 2);
    for (std::uint32_t i = 0; i < frames; ++i) {
        // The clip's own 16-bit steps, as they are.
        const float x = clip.Sample(i);
        // Rounding recovers the whole step that a plain cast could miss by one. Going through the
        // signed type keeps negative values in two's complement, so -1 is written as FF FF.
        u16(static_cast<std::uint16_t>(
            static_cast<std::int16_t>(std::lround(x * engine::AudioClip::kFullScale))));
    }
    // If the file didn't open, the writes above did nothing and the stream's failed state gives
    // false here.
    return static_cast<bool>(out);
}

}  // namespace scene::look
