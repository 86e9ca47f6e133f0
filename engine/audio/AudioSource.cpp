/*
 * Turns play and stop calls into voices of the scene's AudioMixer and keeps no playing state of
 * its own: isPlaying and time ask the mixer. Stopping and asking also work when the scene has no
 * mixer.
 */
#include "engine/audio/AudioSource.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

AudioSource::~AudioSource() {
    // Voices point at this source, and Render would read its volume through a dangling pointer if
    // one stayed behind.
    if (auto* mixer = scene().FindSystem<AudioMixer>()) mixer->StopSource(*this, true);
}

bool AudioSource::CanPlay(const char* what) const {
    if (isActiveAndEnabled()) return true;
    Log::Error("AudioSource on " + gameObject().name + ": cannot " + what +
               " while inactive or disabled");
    return false;
}

void AudioSource::Play() {
    if (!CanPlay("play")) return;
    AudioMixer& mixer = scene().System<AudioMixer>();
    // Comes before the clip check, so Play without a clip still ends the old clip voice.
    mixer.StopSource(*this, false);
    if (clip) mixer.Start(*this, *clip, 1, loop, false);
}

void AudioSource::Stop() {
    if (auto* mixer = scene().FindSystem<AudioMixer>()) mixer->StopSource(*this, true);
}

void AudioSource::PlayOneShot(const AudioClip* oneShot, float volumeScale) {
    if (!oneShot) {
        Log::Error("AudioSource on " + gameObject().name + ": PlayOneShot without a clip");
        return;
    }
    if (!CanPlay("play a one-shot")) return;
    scene().System<AudioMixer>().Start(*this, *oneShot, volumeScale, false, true);
}

bool AudioSource::isPlaying() const {
    const auto* mixer = scene().FindSystem<AudioMixer>();
    return mixer && mixer->IsSounding(*this);
}

float AudioSource::time() const {
    const auto* mixer = scene().FindSystem<AudioMixer>();
    return mixer ? mixer->ClipTime(*this) : 0;
}

void AudioSource::OnWire() {
    // Checked here so that an inactive source starts up quietly instead of logging CanPlay's
    // error.
    if (playOnAwake && isActiveAndEnabled()) Play();
}

void AudioSource::OnActivate() {
    if (playOnAwake && enabled) Play();
}

}  // namespace engine
