/*
 * Writes the mix to disk as 16-bit stereo PCM and reads such files back. Open creates the file and
 * the constructor puts a header for zero frames in it; each Submit then appends one block and
 * rewrites the header in place to cover it. The good flag links these steps: once a write fails it
 * stays false and later blocks are ignored. ReadWav stands apart, walking the chunks of a file
 * held wholly in memory.
 */
#include "engine/audio/WavFileOutput.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/audio/SoftLimit.h"

namespace engine {
namespace {

constexpr int kChannels = 2;
constexpr int kBytesPerSample = 2;
// 12 bytes of RIFF and WAVE, a 24-byte fmt chunk and the 8-byte head of the data chunk.
constexpr long kHeaderBytes = 44;
// The largest data chunk a RIFF size field can describe.
constexpr std::uint64_t kMaxDataBytes = 0xFFFFFFFFull - 36;

// Low byte first, as WAV requires, whatever the byte order of the machine.
void Put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF));
}

std::uint32_t Get32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

std::uint16_t Get16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

}  // namespace

std::unique_ptr<WavFileOutput> WavFileOutput::Open(const std::string& path, std::string& error,
                                                   int sampleRate) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        error = "cannot write the sound to '" + path + "': " + std::strerror(errno);
        return nullptr;
    }
    // The object owns the file from here, so the failed return below also closes it. The
    // constructor has already tried the header, which is what ok reports.
    auto out = std::make_unique<WavFileOutput>(f, sampleRate);
    if (!out->ok()) {
        error = "cannot write the sound to '" + path + "'";
        return nullptr;
    }
    return out;
}

WavFileOutput::WavFileOutput(std::FILE* f, int sampleRate) : file(f), rate(sampleRate) {
    WriteHeader();
}

WavFileOutput::~WavFileOutput() = default;

void WavFileOutput::WriteHeader() {
    const std::uint64_t data =
        std::min<std::uint64_t>(written * kChannels * kBytesPerSample, kMaxDataBytes);
    std::vector<std::uint8_t> h;
    h.reserve(kHeaderBytes);
    for (const char c : std::string_view("RIFF")) h.push_back(static_cast<std::uint8_t>(c));
    // This size leaves out the 8 bytes before its end, hence 44 - 8 = 36 plus the data: 800 frames
    // hold 3200 bytes and give 3236.
    Put32(h, static_cast<std::uint32_t>(36 + data));
    for (const char c : std::string_view("WAVEfmt ")) h.push_back(static_cast<std::uint8_t>(c));
    Put32(h, 16);
    Put16(h, 1);  // PCM
    Put16(h, kChannels);
    Put32(h, static_cast<std::uint32_t>(rate));
    Put32(h, static_cast<std::uint32_t>(rate * kChannels * kBytesPerSample));
    Put16(h, kChannels * kBytesPerSample);
    Put16(h, 8 * kBytesPerSample);
    for (const char c : std::string_view("data")) h.push_back(static_cast<std::uint8_t>(c));
    Put32(h, static_cast<std::uint32_t>(data));
    // The write position is remembered and restored so the next block lands after the sound
    // already there. In a new file it is 0, and the max below moves it past the header.
    const long end = std::ftell(file.get());
    good = good && std::fseek(file.get(), 0, SEEK_SET) == 0 &&
           std::fwrite(h.data(), 1, h.size(), file.get()) == h.size() &&
           std::fseek(file.get(), std::max(end, kHeaderBytes), SEEK_SET) == 0 &&
           std::fflush(file.get()) == 0;
}

void WavFileOutput::Submit(const float* stereo, int frames) {
    if (!good || !stereo || frames <= 0) return;
    // The sizes in the header are 32-bit, so a block that would pass the limit is dropped whole
    // and ok stays true. At 48000 Hz that takes a little over six hours.
    if ((written + static_cast<std::uint64_t>(frames)) * kChannels * kBytesPerSample >
        kMaxDataBytes)
        return;
    bytes.clear();
    for (int i = 0; i < frames * kChannels; ++i) {
        // A full-scale 1.0 is bent to about 0.952 and stored as 31205.
        const float s = std::clamp(SoftLimit(stereo[i]), -1.0f, 1.0f);
        Put16(bytes, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(s * 32767))));
    }
    // Frames are counted only after a complete write, so after a failure the header still
    // describes just the blocks before it.
    good = std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
    if (!good) return;
    written += static_cast<std::uint64_t>(frames);
    WriteHeader();
}

WavData ReadWav(const std::string& path, std::string& error) {
    WavData wav;
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> b((std::istreambuf_iterator<char>(in)),
                                      std::istreambuf_iterator<char>());
    // A file that could not be opened reads as empty and ends here too.
    if (b.size() < kHeaderBytes || std::memcmp(b.data(), "RIFF", 4) != 0 ||
        std::memcmp(b.data() + 8, "WAVE", 4) != 0) {
        error = path + ": not a WAV file";
        return wav;
    }
    size_t at = 12;
    int bits = 0;
    while (at + 8 <= b.size()) {
        const std::uint32_t size = Get32(b.data() + at + 4);
        const std::uint8_t* body = b.data() + at + 8;
        if (std::memcmp(b.data() + at, "fmt ", 4) == 0 && size >= 16 && at + 8 + 16 <= b.size()) {
            wav.channels = Get16(body + 2);
            wav.sampleRate = static_cast<int>(Get32(body + 4));
            bits = Get16(body + 14);
        } else if (std::memcmp(b.data() + at, "data", 4) == 0) {
            // bits is still 0 until a fmt chunk has been read, so a data chunk that comes first is
            // refused as well.
            if (bits != 16 || wav.channels <= 0 || at + 8 + size > b.size()) {
                error = path + ": not 16-bit sound, or cut short";
                return {};
            }
            // The divisor mirrors the scale in Submit, so step 32767 reads back as 1. An odd last
            // byte is left out.
            for (std::uint32_t i = 0; i + 1 < size; i += 2)
                wav.samples.push_back(
                    static_cast<float>(static_cast<std::int16_t>(Get16(body + i))) / 32767.0f);
            return wav;
        }
        // Chunks are padded to an even length: one of 5 bytes takes 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    error = path + ": no sound in the file";
    return {};
}

}  // namespace engine
