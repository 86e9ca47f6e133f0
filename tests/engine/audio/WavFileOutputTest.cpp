/*
 * Writes blocks of stereo samples through WavFileOutput and reads the file back with ReadWav,
 * often while the writer is still open. The tests cover the header and size after each block, the
 * soft limiting of loud samples, and the error texts for a path that cannot be created and a file
 * that is not WAV.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/SoftLimit.h"
#include "engine/audio/WavFileOutput.h"

namespace {

namespace fs = std::filesystem;

struct TempFile {
    TempFile() {
        // mkdtemp replaces the X's in place, so the name has to be a writable array.
        char name[] = "/tmp/crease-wav-XXXXXX";
        dir = mkdtemp(name);
    }
    ~TempFile() { fs::remove_all(dir); }
    std::string path() const { return (dir / "mix.wav").string(); }
    fs::path dir;
};

TEST(WavFileOutput, TheFileIsWholeAfterEveryBlockOfFrames) {
    // Declared before the writer, so the writer is destroyed first and the directory is removed
    // after it.
    TempFile f;
    std::string error;
    auto out = engine::WavFileOutput::Open(f.path(), error);
    ASSERT_TRUE(out) << error;
    // A run that stops before any sound still leaves a readable, empty recording.
    engine::WavData empty = engine::ReadWav(f.path(), error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(empty.sampleRate, 48000);
    EXPECT_EQ(empty.channels, 2);
    EXPECT_TRUE(empty.samples.empty());

    const std::vector<float> block = {0.5f, -0.5f, 0.25f, -1.0f, 0.0f, 0.125f};
    out->Submit(block.data(), 3);
    // Read while the file is still open: the header already counts the frames.
    engine::WavData once = engine::ReadWav(f.path(), error);
    ASSERT_EQ(once.samples.size(), 6u);
    out->Submit(block.data(), 3);
    engine::WavData twice = engine::ReadWav(f.path(), error);
    ASSERT_EQ(twice.samples.size(), 12u);
    for (size_t i = 0; i < 6; ++i) {
        // The tolerance is about three 16-bit steps, enough for rounding on top of the limiter.
        EXPECT_NEAR(twice.samples[i], engine::SoftLimit(block[i]), 1e-4f);
        // Equal blocks give equal samples, so nothing carries over from one to the next.
        EXPECT_EQ(twice.samples[i], twice.samples[i + 6]);
    }
    EXPECT_EQ(out->framesWritten(), 6u);
    // A 44-byte header, then 12 samples of two bytes each: 68 bytes.
    EXPECT_EQ(fs::file_size(f.path()), 44u + 12 * 2);
}

TEST(WavFileOutput, PeaksAreBentAsTheDeviceBendsThemNeverWrappedRound) {
    TempFile f;
    std::string error;
    auto out = engine::WavFileOutput::Open(f.path(), error);
    ASSERT_TRUE(out);
    const std::vector<float> loud = {0.8f, -0.8f, 1.0f, -1.0f, 3.0f, -40.0f};
    out->Submit(loud.data(), 3);
    const engine::WavData w = engine::ReadWav(f.path(), error);
    ASSERT_EQ(w.samples.size(), 6u);
    EXPECT_NEAR(w.samples[0], 0.8f, 1e-4f);
    EXPECT_NEAR(w.samples[1], -0.8f, 1e-4f);
    // 0.8 passes unchanged while 1.0 is pulled below 0.97. That leaves room for 3.0 to come out
    // louder still without passing 1, and -40 lands near -1 with its sign kept.
    EXPECT_GT(w.samples[2], 0.9f);
    EXPECT_LT(w.samples[2], 0.97f);
    EXPECT_GT(w.samples[4], w.samples[2]);
    EXPECT_LE(w.samples[4], 1.0f);
    EXPECT_GE(w.samples[5], -1.0f);
    EXPECT_LT(w.samples[5], -0.99f);
}

TEST(WavFileOutput, AFileThatCannotBeMadeSaysWhy) {
    std::string error;
    EXPECT_FALSE(engine::WavFileOutput::Open("/nonexistent-dir/mix.wav", error));
    EXPECT_NE(error.find("/nonexistent-dir/mix.wav"), std::string::npos);
    const TempFile f;
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // it is read.
    std::ofstream(f.path()) << "not a sound";
    engine::ReadWav(f.path(), error);
    EXPECT_NE(error.find("not a WAV"), std::string::npos);
}

}  // namespace
