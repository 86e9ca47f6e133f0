#pragma once
#include <chrono>
#include <string>
#include <vector>

namespace app {

// Times the frames of a windowed run for the benchmark: each frame's length from the end of
// the one before, the time from the process's start to the first frame shown, and the peak
// memory, written to a file when the run ends.
class FrameClock {
  public:
    FrameClock();
    // Marks the end of a frame (after it was shown).
    void FrameShown();
    // Writes "first_frame_ms", "peak_rss_mb" and one "frame_ms" line per frame; false (with an
    // error logged) when the file cannot be written.
    bool Write(const std::string& path) const;

    // Milliseconds since the process started, from the kernel's record of the start.
    static double MillisecondsSinceProcessStart();
    // The most memory the process has held at once, in megabytes (VmHWM).
    static double PeakResidentMegabytes();

  private:
    std::chrono::steady_clock::time_point last;
    double firstFrameMs = -1;
    std::vector<double> frameMs;
};

}  // namespace app
