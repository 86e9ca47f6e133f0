/*
 * Plays sound effects through one audio source. The public methods each name an event and pass its
 * clips to PlayRandom or its single clip to PlayOne; random picks also end in PlayOne, so every
 * sound passes through its null checks.
 */
#include "game/My_Scripts/SFXManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

namespace game {

SFXManager* SFXManager::instance = nullptr;

SFXManager::~SFXManager() {
    if (instance == this) instance = nullptr;
}

void SFXManager::OnRegister() {
    instance = this;
}

void SFXManager::OnWire() {
    // Until this has run the source is null and requests to play are silently ignored.
    thisAudioSource = gameObject().GetComponent<engine::AudioSource>();
}

void SFXManager::PlayRandomBowlingSounds() {
    PlayRandom(bowlingSounds);
}

void SFXManager::PlayBatSwingSound() {
    PlayOne(batSwingSound);
}

void SFXManager::PlayRandomHitSounds() {
    PlayRandom(batHitSounds);
}

void SFXManager::PlayRandomBounceSounds() {
    PlayRandom(bounceSounds);
}

void SFXManager::PlayRandomCatchSounds() {
    PlayRandom(catchSounds);
}

void SFXManager::PlayRandomappaluseSounds() {
    PlayRandom(appaluseSounds);
}

void SFXManager::PlayRandomOhhSounds() {
    PlayRandom(ohhSounds);
}

void SFXManager::PlayConffettiSound() {
    PlayOne(conffettiSound);
}

void SFXManager::ButtonClickSound() {
    PlayOne(buttonSound);
}

void SFXManager::PlayWowSound() {
    PlayOne(wowSound);
}

void SFXManager::PlayRandom(const Clips& clips) {
    // An event with no recordings stays silent, and no index is drawn for an empty list.
    if (clips.empty()) return;
    PlayOne(clips[static_cast<size_t>(random().Range(0, static_cast<int>(clips.size())))]);
}

void SFXManager::PlayOne(const engine::AudioClip* clip) {
    // Covers both a missing source and an unset clip, including an empty slot within a list.
    if (thisAudioSource && clip) thisAudioSource->PlayOneShot(clip);
}

}  // namespace game
