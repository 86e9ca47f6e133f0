#pragma once
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"

namespace engine {

// Records the mix as a 16-bit stereo WAV file. The header is brought up to date after every
// block of frames, so the file is whole whenever the run stops, however it stops.
class WavFileOutput : public AudioOutput {
  public:
    // Creates the file, or returns nullptr with error set.
    static std::unique_ptr<WavFileOutput> Open(const std::string& path, std::string& error,
                                               int sampleRate = AudioMixer::kDefaultSampleRate);
    ~WavFileOutput() override;
    WavFileOutput(const WavFileOutput&) = delete;
    WavFileOutput& operator=(const WavFileOutput&) = delete;

    int sampleRate() const override { return rate; }
    void Submit(const float* stereo, int frames) override;
    // Sample frames written so far.
    std::uint64_t framesWritten() const { return written; }
    // False once a write has failed (the disk filled); the file stops growing then.
    bool ok() const { return good; }

    WavFileOutput(std::FILE* file, int sampleRate);

  private:
    struct Closer {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    void WriteHeader();

    std::unique_ptr<std::FILE, Closer> file;
    int rate;
    std::uint64_t written = 0;
    bool good = true;
    std::vector<std::uint8_t> bytes;
};

// A WAV file's 16-bit sound as floats from -1 to 1, interleaved by channel, for tests and
// tools; empty with error set when the file is not such a WAV.
struct WavData {
    int sampleRate = 0;
    int channels = 0;
    std::vector<float> samples;
};
WavData ReadWav(const std::string& path, std::string& error);

}  // namespace engine
