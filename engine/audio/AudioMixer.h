#pragma once
#include <vector>

#include "engine/core/Scene.h"

namespace engine {

class AudioClip;
class AudioSource;

// Where mixed sound goes: a sound device, a file, a test. Interleaved stereo floats.
class AudioOutput {
  public:
    virtual ~AudioOutput() = default;
    virtual int sampleRate() const = 0;
    // Takes the next frames of sound; called once per scene frame, on the scene's thread.
    virtual void Submit(const float* stereo, int frames) = 0;
};

// Holds every sound that is playing (its voices) and mixes them.
//
// Sound runs on real time by default: the time scale does not slow it (a pause menu does not
// stop the music); a source may ask for game time instead. At the end of every frame the
// mixer moves every voice on by the frame's time: with an output it mixes those frames and
// submits them (a device queue fed from the scene's thread: no locks needed), headless it only
// keeps time. A device that pulls sound from its own callback sets devicePulls and calls
// MixInto itself; it must then hold its device lock around every call into the mixer and
// every AudioSource call.
class AudioMixer : public SceneSystem {
  public:
    explicit AudioMixer(Scene& scene) : scene(scene) {}

    static constexpr int kDefaultSampleRate = 48000;
    float masterVolume = 1;
    // A device moves the voices on through MixInto; the end of the frame leaves them alone.
    bool devicePulls = false;

    // Starts a voice of the source; an empty clip makes none.
    void Start(const AudioSource& source, const AudioClip& clip, float volumeScale, bool loop,
               bool oneShot);
    // Ends the source's clip voice, and its one-shots too when asked.
    void StopSource(const AudioSource& source, bool oneShotsToo);
    // Any voice of the source still sounding.
    bool IsSounding(const AudioSource& source) const;
    // Seconds into the clip of the source's clip voice, 0 without one.
    float ClipTime(const AudioSource& source) const;
    int voiceCount() const { return static_cast<int>(voices.size()); }

    // Sends the mix to an output (not owned; nullptr for none). The output must outlive the
    // scene or be unset before it goes.
    void SetOutput(AudioOutput* newOutput) { output = newOutput; }
    // Also sends the mix, the same frames the output gets, to a recording (not owned; nullptr
    // for none). It must run at the output's rate; the same lifetime rule holds.
    void SetRecorder(AudioOutput* newRecorder) { recorder = newRecorder; }
    int sampleRate() const {
        return output     ? output->sampleRate()
               : recorder ? recorder->sampleRate()
                          : kDefaultSampleRate;
    }

    // Adds frames of every voice into the interleaved stereo buffer and moves the voices on.
    void MixInto(float* stereo, int frames);

    void EndFrame() override;

  private:
    struct Voice {
        const AudioSource* source;
        const AudioClip* clip;
        double position;  // clip frames
        float volumeScale;
        bool loop;
        bool oneShot;
    };
    // Moves every voice on by frames output frames, mixing into stereo unless it is null.
    void Render(float* stereo, int frames);
    double Step(const Voice& v) const;

    Scene& scene;
    std::vector<Voice> voices;
    AudioOutput* output = nullptr;
    AudioOutput* recorder = nullptr;
    std::vector<float> buffer;
    double owedFrames = 0;
};

}  // namespace engine
