#include "engine/audio/sdl/SdlAudioOutput.h"

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/audio/SoftLimit.h"
#include "engine/core/Log.h"
#include "engine/platform/sdl/SdlSubsystem.h"

namespace engine::sdl {
namespace {
// Enough queued to ride out an uneven frame; more only delays what the player hears.
constexpr float kLeadSeconds = 0.05f;
constexpr float kMaxQueuedSeconds = 0.25f;

// A machine with no sound card and no sound server: asking ALSA anyway only fills the
// terminal with its complaints before it fails.
bool NoSoundAnywhere() {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::exists("/dev/snd", ec) || std::getenv("PULSE_SERVER") || std::getenv("SDL_AUDIODRIVER"))
        return false;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime) return true;
    return !fs::exists(fs::path(runtime) / "pulse" / "native", ec) &&
           !fs::exists(fs::path(runtime) / "pipewire-0", ec);
}

}  // namespace

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::Open() {
    if (NoSoundAnywhere()) {
        Log::Error("Audio: no sound device (no sound card or sound server); the game runs silent");
        return nullptr;
    }
    auto audio = std::make_unique<SdlSubsystem>(SDL_INIT_AUDIO);
    if (!audio->ok()) {
        Log::Error("Audio: no sound system (" + audio->error() + "); the game runs silent");
        return nullptr;
    }
    SDL_AudioSpec want{};
    want.freq = AudioMixer::kDefaultSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 512;
    SDL_AudioSpec have{};
    // The mix is always made at 48 kHz (a recording of it is too); SDL converts for a device
    // that runs at another rate.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device == 0) {
        Log::Error(std::string("Audio: no sound device (") + SDL_GetError() +
                   "); the game runs silent");
        return nullptr;
    }
    auto out = std::make_unique<SdlAudioOutput>(std::move(audio), device, have.freq);
    // A little silence first, so the first frames of sound never run dry.
    const std::vector<float> lead(static_cast<size_t>(kLeadSeconds * have.freq) * 2, 0.0f);
    SDL_QueueAudio(device, lead.data(), static_cast<Uint32>(lead.size() * sizeof(float)));
    SDL_PauseAudioDevice(device, 0);
    Log::Info(std::string("Audio: ") +
              (SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?") + " at " +
              std::to_string(have.freq) + " Hz");
    return out;
}

SdlAudioOutput::SdlAudioOutput(std::unique_ptr<SdlSubsystem> audio, std::uint32_t device, int rate)
    : audio(std::move(audio)), device(device), rate(rate) {}

SdlAudioOutput::~SdlAudioOutput() {
    SDL_CloseAudioDevice(device);
}

float SdlAudioOutput::queuedSeconds() const {
    const Uint32 bytes = SDL_GetQueuedAudioSize(device);
    return static_cast<float>(bytes) / (sizeof(float) * 2.0f * static_cast<float>(rate));
}

void SdlAudioOutput::Submit(const float* stereo, int frames) {
    if (frames <= 0 || !stereo) return;
    if (queuedSeconds() > kMaxQueuedSeconds) SDL_ClearQueuedAudio(device);
    limited.assign(stereo, stereo + static_cast<size_t>(frames) * 2);
    for (float& s : limited) s = SoftLimit(s);
    SDL_QueueAudio(device, limited.data(), static_cast<Uint32>(limited.size() * sizeof(float)));
}

}  // namespace engine::sdl
