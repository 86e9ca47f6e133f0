/*
 * Keeps a list of playing voices and moves each through its clip at a step that converts the
 * clip's rate to the output's. EndFrame turns the frame's real time into whole output frames and
 * hands them to Render, which mixes into a zeroed buffer or, with nothing listening, only advances
 * positions. Voices point at their source and clip without owning them, so both must outlive the
 * voice.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace engine {

void AudioMixer::Start(const AudioSource& source, const AudioClip& clip, float volumeScale,
                       bool loop, bool oneShot) {
    // Render wraps loops with fmod by the frame count and ClipTime divides by the rate, so neither
    // may be zero in a voice.
    if (clip.frames() == 0 || clip.sampleRate <= 0) return;
    voices.push_back(Voice{&source, &clip, 0.0, volumeScale, loop, oneShot});
}

void AudioMixer::StopSource(const AudioSource& source, bool oneShotsToo) {
    std::erase_if(
        voices, [&](const Voice& v) { return v.source == &source && (oneShotsToo || !v.oneShot); });
}

bool AudioMixer::IsSounding(const AudioSource& source) const {
    return std::any_of(voices.begin(), voices.end(),
                       [&](const Voice& v) { return v.source == &source; });
}

float AudioMixer::ClipTime(const AudioSource& source) const {
    for (const Voice& v : voices)
        if (v.source == &source && !v.oneShot)
            return static_cast<float>(v.position / v.clip->sampleRate);
    return 0;
}

double AudioMixer::Step(const Voice& v) const {
    // Clip frames per output frame: a 44100 Hz clip in a 48000 Hz mix moves on 0.91875 each time.
    const double rate = static_cast<double>(v.clip->sampleRate) / sampleRate();
    return v.source->useGameTime ? rate * scene.time.timeScale : rate;
}

void AudioMixer::Render(float* stereo, int frames) {
    if (frames <= 0) return;
    for (Voice& v : voices) {
        const double step = Step(v);
        const double end = static_cast<double>(v.clip->frames());
        if (stereo) {
            const float gain = masterVolume * v.source->volume * v.volumeScale;
            double pos = v.position;
            for (int i = 0; i < frames; ++i) {
                if (pos >= end) {
                    if (!v.loop) break;
                    // The overshoot is kept, so a 100-frame loop that reaches 100.5 resumes at 0.5
                    // and stays in time.
                    pos = std::fmod(pos, end);
                }
                const float s = v.clip->SampleAt(pos) * gain;
                stereo[2 * i] += s;
                stereo[2 * i + 1] += s;
                pos += step;
            }
            v.position = pos;
        } else {
            v.position += step * frames;
        }
        if (v.loop && v.position >= end) v.position = std::fmod(v.position, end);
    }
    std::erase_if(voices, [](const Voice& v) {
        return !v.loop && v.position >= static_cast<double>(v.clip->frames());
    });
}

void AudioMixer::MixInto(float* stereo, int frames) {
    Render(stereo, frames);
}

void AudioMixer::EndFrame() {
    if (devicePulls) return;
    owedFrames += static_cast<double>(scene.time.unscaledDeltaTime) * sampleRate();
    // At 144 scene frames a second, 333.33 output frames are due: 333 are mixed and the fraction
    // is carried, so sound does not fall behind the clock.
    const int frames = static_cast<int>(owedFrames);
    owedFrames -= frames;
    if (!output && !recorder) {
        Render(nullptr, frames);
        return;
    }
    // Render adds to what the buffer holds, so the last frame's sound has to be cleared first.
    buffer.assign(static_cast<size_t>(frames) * 2, 0.0f);
    Render(buffer.data(), frames);
    if (output) output->Submit(buffer.data(), frames);
    if (recorder) recorder->Submit(buffer.data(), frames);
}

}  // namespace engine
