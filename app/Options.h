#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

// One picture of a screenshot run: the frame shown after `at` seconds of 1/60 s frames, or,
// with `when`, `at` seconds after one of the named objects (comma-separated) first shows.
struct Screenshot {
    std::string path;
    double at = -1;
    std::string when;
};

// What the command line asks of one run of the game.
struct Options {
    bool headless = false;
    double seconds = 0;                 // headless: seconds of 1/60 s frames to run
    bool secondsGiven = false;          // --seconds was on the command line
    std::optional<std::uint32_t> seed;  // one seed for the whole game; random when absent
    std::string prefsPath;              // empty: the default store file
    bool harness = false;               // add the test harness bowler to the scene
    // Start an innings at once: "practice", "challenge" (with challengeNumber) or "full";
    // empty: the menus.
    std::string play;
    int challengeNumber = 0;              // 1-based, for "challenge"
    bool autoplay = false;                // the autoplay batter swipes
    bool autoplayPerson = false;          // ... as the scripted person, not by skill
    float skill = 0.8f;                   // the autoplay batter's skill, 0 to 1
    std::string reportPath;               // JSON Lines report; "-" is standard output; empty: none
    bool fullscreen = false;              // windowed: start fullscreen (F11 toggles)
    std::vector<Screenshot> screenshots;  // windowed: save these frames, then exit
    int screenshotWidth = 1280;           // the pictures' size in pixels (--screenshot-size)
    int screenshotHeight = 720;
    std::string frameTimesPath;            // windowed: fixed frames, their timings written here
    std::optional<bool> ambientOcclusion;  // windowed: hold the effect on or off
    // Where the log goes: empty for the log file in the state folder, "-" for stderr.
    std::string logPath;
    // --icon: draw the game's icon, `iconSize` pixels square, to this PNG file and exit.
    std::string iconPath;
    int iconSize = 256;
    // The look to start in, as the theme-choice controls would switch it: "street", "pro",
    // or empty for the game's own start (pro).
    std::string theme;
    // The player's team to start with, by index 0 to 7 (from its code, "IND" to "AUS"), as the
    // dressing room's team choice would make it; below 0, the stored one.
    int team = -1;
    // Windowed: a picture of the eight teams' kits side by side, saved here before the game.
    std::string kitsPicturePath;
    // Scripted input: the script to play (--input) and the recording to write (--record).
    std::string inputPath;
    std::string recordPath;
    // Set by the windowed run: the run keeps its input, so its innings can be watched again.
    bool keepInput = false;
    std::string audioOutPath;  // the sound mix recorded to this WAV; empty: none
    // Set by the windowed run, not the command line: the look is painted and heard.
    bool presentation = false;
    bool showHelp = false;
    bool showVersion = false;
};

// The outcome of reading the command line: options, or a message for a malformed one.
struct ParseResult {
    Options options;
    std::string error;  // empty when the command line was understood
};

ParseResult ParseOptions(int argc, const char* const* argv);
// The one-line usage summary.
std::string UsageLine();
// The full --help text.
std::string HelpText();

}  // namespace app
