#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

namespace engine {
class Scene;
}

namespace app {

// Writes, as the run goes, an input script that plays the run again exactly: "seed N", the
// screen's size, then every touch, pointer and key event the scene's input applied, frame by
// frame, with "frames N" between, and "frames N" and "end" when the run ends. Positions are
// fractions of the screen written with every digit a double needs, so they read back as the
// same numbers. Each frame's lines are flushed at once, so a run cut short leaves a script
// that still plays up to where it stopped. It can also keep the script in memory, for
// watching the innings again.
class InputRecorder {
  public:
    // out (may be null) stays owned by the caller. start: how the run began (its --play),
    // noted in the script for whoever plays it again.
    InputRecorder(std::FILE* out, std::uint32_t seed, const std::string& start, bool keep);

    // Call after each frame's step.
    void AfterFrame(const engine::Scene& scene);
    // Call once when the run ends after its last frame.
    void Finish();

    // The frames stepped so far.
    long frames() const { return frame; }
    // The script kept so far (when asked to keep it), closed so that it ends on the frame
    // just stepped.
    std::string KeptUpToNow() const;

  private:
    void Write(const char* format, ...) __attribute__((format(printf, 2, 3)));
    std::string Closing() const;

    std::FILE* out;
    bool keep;
    std::string kept;
    long frame = 0;      // frames stepped so far
    long writtenTo = 1;  // the frame that the lines written so far bring a replay to
    int width = 0, height = 0;
    bool finished = false;
};

}  // namespace app
