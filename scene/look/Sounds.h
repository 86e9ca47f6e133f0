#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AudioClip;
class Scene;
}  // namespace engine

namespace scene::look {

// Every sound the game plays, made in code: the sound effects' arrays (the game picks one at
// random each time, so each has three or more), the single effects, the menu music loop and the
// match ambience.
struct GameSounds {
    std::string name = "GameSounds";
    std::vector<const engine::AudioClip*> batHits;
    std::vector<const engine::AudioClip*> bounces;
    std::vector<const engine::AudioClip*> catches;
    std::vector<const engine::AudioClip*> bowling;
    std::vector<const engine::AudioClip*> groans;
    std::vector<const engine::AudioClip*> applause;
    const engine::AudioClip* batSwing = nullptr;
    const engine::AudioClip* wow = nullptr;
    const engine::AudioClip* buttonClick = nullptr;
    const engine::AudioClip* confetti = nullptr;
    const engine::AudioClip* menuMusic = nullptr;
    const engine::AudioClip* matchAmbience = nullptr;
};

// Adds the jobs that make the game's sounds (synthesized, or silences of the same lengths) to
// a list the start-up runs on every core; PrepareLook adds them to its paintings, so the two
// share the cores. Nothing is added when they are made already.
void AddSoundJobs(engine::Scene& scene, bool synthesize, std::vector<std::function<void()>>& jobs);
// Makes the game's sounds once per scene, unless the look's start-up made them already:
// synthesized for a presented or recorded scene (PrepareLook's options), silences of the same
// lengths otherwise.
const GameSounds& PrepareSounds(engine::Scene& scene);
// Hands the sounds to the scene's sound-effect and music services, filling only the arrays and
// clips the scene left empty. (Buttons click through the action they are bound with.)
void AssignSounds(engine::Scene& scene, const GameSounds& sounds);

// The names of every sound, and one sound synthesized by name (an unknown name gives an empty
// clip). For tests and for listening.
std::vector<std::string> SoundNames();
engine::AudioClip SynthesizeSound(std::string_view name);
// Writes a clip as a 16-bit mono WAV file; false when the file cannot be written.
bool WriteWav(const engine::AudioClip& clip, const std::string& path);

}  // namespace scene::look
