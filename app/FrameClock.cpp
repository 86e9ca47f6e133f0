/*
 * Collects frame lengths on a steady clock and writes them out with the start-up time and the peak
 * memory read from /proc. Each shown frame moves the shared time point forward, so one call after
 * every frame gives intervals without gaps. The first call has no earlier frame and measures from
 * the start of the process instead.
 */
#include "app/FrameClock.h"

#include <time.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "engine/core/Log.h"

namespace app {

FrameClock::FrameClock() : last(std::chrono::steady_clock::now()) {}

void FrameClock::FrameShown() {
    const auto now = std::chrono::steady_clock::now();
    if (firstFrameMs < 0)
        firstFrameMs = MillisecondsSinceProcessStart();
    else
        frameMs.push_back(std::chrono::duration<double, std::milli>(now - last).count());
    last = now;
}

bool FrameClock::Write(const std::string& path) const {
    std::ofstream out(path);
    out << "first_frame_ms " << firstFrameMs << "\n";
    out << "peak_rss_mb " << PeakResidentMegabytes() << "\n";
    for (const double ms : frameMs) out << "frame_ms " << ms << "\n";
    if (!out) {
        engine::Log::Error("crease: cannot write the frame times to " + path);
        return false;
    }
    return true;
}

double FrameClock::MillisecondsSinceProcessStart() {
    // Field 22 of /proc/self/stat is the start in clock ticks after boot; the boot-time clock
    // gives now on the same scale.
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The name in parentheses may itself hold spaces or a ')', so counting fields starts after the
    // last one.
    const auto close = text.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    // After the name come the state (field 3) and then fields 4 to 22.
    for (int i = 3; i <= 22 && fields >> field; ++i) {
    }
    if (field.empty() || field.find_first_not_of("0123456789") != std::string::npos) return -1;
    const double ticks = std::stod(field);
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double nowMs = static_cast<double>(now.tv_sec) * 1000.0 + now.tv_nsec / 1e6;
    // With 100 ticks a second, a start at tick 250 is 2500 ms after boot; at 4000 ms now the
    // result is 1500.
    return nowMs - ticks * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double FrameClock::PeakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // The kernel gives this in kB: 204800 yields 200, as stod skips the leading blanks and
        // stops before the unit.
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    }
    return -1;
}

}  // namespace app
