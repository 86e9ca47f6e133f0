/*
 * Turns the command line into an Options value or one error message, and holds the usage and help
 * texts. ParseOptions takes the words from left to right, with small lambdas that fetch a value,
 * set a switch or report a failure. Each value is checked where it is read, and the first failure
 * ends the parse. Rules that span several options, such as a picture needing its time, are checked
 * partly on the way and partly after the last word.
 */
#include "app/Options.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace app {
namespace {

constexpr double kMostSeconds = 1'000'000;

// A number that is the whole of the text, with nothing before or after it.
template <class T>
bool ParseExactly(std::string_view text, T& out) {
    // "--seed=" gives an empty value, which is not a number.
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // Both tests are needed: the error code catches text that is no number or does not fit T, and
    // the pointer catches a rest such as the "x" in "5x".
    return ec == std::errc() && ptr == end;
}

// "nan" has to be stopped here, because it would pass the callers' range checks: nan < 0 and nan >
// 1 are both false.
bool ParseDouble(std::string_view text, double& out) {
    return ParseExactly(text, out) && std::isfinite(out);
}

// "practice", "full" or "challenge:N" with N a whole number from 1.
bool ParsePlay(std::string_view text, Options& o) {
    // The options are written only once the text has proved valid, so a refused value leaves play
    // and challengeNumber as they were.
    if (text == "practice" || text == "full") {
        o.play = std::string(text);
        return true;
    }
    constexpr std::string_view kChallenge = "challenge:";
    if (!text.starts_with(kChallenge)) return false;
    // "challenge:3" leaves "3", which gives play "challenge" and number 3; "challenge:" leaves
    // nothing and is refused. Whether the list has that many challenges is not checked here.
    const std::string_view number = text.substr(kChallenge.size());
    int n = 0;
    if (!ParseExactly(number, n) || n < 1) return false;
    o.play = "challenge";
    o.challengeNumber = n;
    return true;
}

}  // namespace

// Ends without a line break, as HelpText goes on from it with its own. A new option needs its
// place here, in HelpText and in ParseOptions.
std::string UsageLine() {
    return "usage: crease [--headless] [--seconds S] [--seed N] [--prefs PATH] [--harness] "
           "[--play practice|challenge:N|full] [--autoplay [person]] [--skill K] [--report FILE|-] "
           "[--fullscreen] [--screenshot FILE.png [--when NAME] --at T]... [--screenshot-size WxH] "
           "[--frame-times FILE] "
           "[--ao on|off] [--log FILE|-] [--icon FILE.png [--size N]] "
           "[--theme street|pro] [--team CODE] [--kits-picture FILE.png] "
           "[--input FILE] [--record FILE] [--audio-out FILE.wav] [--help] [--version]";
}

// The defaults and limits named here are plain text, so a change to a value in the code has to be
// repeated by hand.
std::string HelpText() {
    return UsageLine() +
           "\n\n"
           "Crease, a cricket batting game.\n\n"
           "  --headless      run without a window, sound or GPU, in frames of 1/60 s\n"
           "  --seconds S     run S seconds of frames, then exit (headless: default 0;\n"
           "                  a window stays until it is closed)\n"
           "  --seed N        seed the game's random numbers with N (0 to 4294967295)\n"
           "  --prefs PATH    keep saved progress in PATH instead of\n"
           "                  $XDG_DATA_HOME/crease/progress.db\n"
           "  --harness       add the test harness bowler, which throws a ball on every click\n"
           "  --play WHAT     start an innings at once instead of at the menus: practice,\n"
           "                  challenge:N (the N-th challenge of the list, from 1) or full\n"
           "  --autoplay      let the computer bat too, through the same swipes a player makes\n"
           "  --autoplay person  bat as a person trying the game: always the delivery's side,\n"
           "                  swiping as the ball pitches\n"
           "  --skill K       the autoplay batter's skill, from 0 to 1 (default 0.8)\n"
           "  --report FILE   write the innings as JSON Lines to FILE ('-' for standard output)\n"
           "  --fullscreen    start the window fullscreen (F11 switches)\n"
           "  --screenshot FILE.png --at T\n"
           "                  draw fixed 1/60 s frames offscreen and save the frame shown after\n"
           "                  T seconds to FILE.png; repeat the pair for more pictures; then exit\n"
           "  --when NAME     with a --screenshot: count its T from the first frame in which an\n"
           "                  object of that name shows, not faded out (names apart by commas)\n"
           "  --screenshot-size WxH\n"
           "                  the pictures' size in pixels (default 1280x720; 160 to 4096 each)\n"
           "  --frame-times FILE\n"
           "                  windowed: play fixed 1/60 s frames as fast as they draw and write\n"
           "                  each frame's time, the time to the first frame and the peak memory\n"
           "  --ao on|off     hold the ambient-occlusion pass on or off whatever the game decides\n"
           "  --log FILE      write the log to FILE instead of $XDG_STATE_HOME/crease/crease.log\n"
           "                  ('-' for standard error, which otherwise shows only warnings\n"
           "                  and errors)\n"
           "  --icon FILE.png draw the game's icon to FILE.png and exit\n"
           "  --size N        the icon's width and height in pixels (16 to 1024, default 256)\n"
           "  --theme street|pro\n"
           "                  start in the street look (everyday clothes, a street around the\n"
           "                  ground) or the pro look (stadium, team kits), as the theme choice\n"
           "                  would\n"
           "  --team CODE     bat for that team: IND, PAK, BAN, SL, ENG, NZ, SA or AUS (not "
           "saved)\n"
           "  --kits-picture FILE.png\n"
           "                  draw the eight teams' kits side by side into FILE.png and exit\n"
           "  --input FILE    play the player's taps, keys and swipes from a script FILE\n"
           "                  (its language is in the README)\n"
           "  --record FILE   write the run's touches and keys as a script that --input\n"
           "                  plays again exactly\n"
           "  --audio-out FILE.wav\n"
           "                  record the game's sound mix as a 16-bit 48 kHz stereo WAV file\n"
           "  --help          print this help and exit\n"
           "  --version       print the version and exit\n";
}

// Starts at 1 because argv[0] is the program's name. When an option is given twice the later value
// generally replaces the earlier one, except that each --screenshot adds a picture. After a
// failure the options read so far are still in the result, so the caller must look at error first.
ParseResult ParseOptions(int argc, const char* const* argv) {
    ParseResult result;
    Options& o = result.options;
    // The size has a default, so its value alone cannot show whether --size was given.
    bool iconSizeGiven = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        std::string_view inlineValue;
        bool hasInline = false;
        if (arg.starts_with("--")) {
            // Splits at the first equals sign only, so a value may contain more of them:
            // "--prefs=a=b" gives the option "--prefs" and the value "a=b".
            if (auto eq = arg.find('='); eq != std::string_view::npos) {
                inlineValue = arg.substr(eq + 1);
                arg = arg.substr(0, eq);
                hasInline = true;
            }
        }
        // Fetches the option's value, from "--opt=value" or the next word.
        auto value = [&](std::string_view& out) {
            // An inline value counts as given even when it is empty, as in "--prefs=", which is
            // why options that need a path or a name also test v.empty().
            if (hasInline) {
                out = inlineValue;
                return true;
            }
            if (i + 1 >= argc) return false;
            // Moves the outer loop on as well, so the value is not read again as an option. The
            // word is taken as it stands, so "-" or "-5" reaches the option's own checks.
            out = argv[++i];
            return true;
        };
        // Stores the message and returns a copy of the whole result, so that a caller can report
        // and leave in one statement.
        auto fail = [&](std::string message) {
            result.error = std::move(message);
            return result;
        };
        // Fails for a switch written with a value, such as "--headless=1", and leaves the target
        // alone.
        auto flag = [&](bool& target) {
            if (hasInline) return false;
            target = true;
            return true;
        };

        std::string_view v;
        if (arg == "--headless") {
            if (!flag(o.headless)) return fail("crease: option '--headless' takes no value");
        } else if (arg == "--harness") {
            if (!flag(o.harness)) return fail("crease: option '--harness' takes no value");
        } else if (arg == "--help" || arg == "-h") {
            // Does not end the parse: the words after it are still checked, so a later mistake
            // gives an error along with the flag.
            o.showHelp = true;
        } else if (arg == "--version") {
            o.showVersion = true;
        } else if (arg == "--seconds") {
            if (!value(v)) return fail("crease: option '--seconds' needs a number of seconds");
            if (!ParseDouble(v, o.seconds) || o.seconds < 0)
                return fail("crease: '--seconds' wants a number of seconds, 0 or more, not '" +
                            std::string(v) + "'");
            // A longer run would be cut to two hours of frames anyway, and a far larger number
            // of frames would not even fit a counter.
            if (o.seconds > kMostSeconds)
                return fail("crease: '--seconds' wants at most 1000000 seconds, not '" +
                            std::string(v) + "'");
            // Tells "--seconds 0" from no --seconds at all, which the number alone may not show.
            o.secondsGiven = true;
        } else if (arg == "--seed") {
            std::uint32_t seed = 0;
            if (!value(v)) return fail("crease: option '--seed' needs a number");
            // Reading into 32 unsigned bits sets the range by itself: "-1" and "4294967296" both
            // fail.
            if (!ParseExactly(v, seed))
                return fail("crease: '--seed' wants a whole number from 0 to 4294967295, not '" +
                            std::string(v) + "'");
            o.seed = seed;
        } else if (arg == "--prefs") {
            if (!value(v) || v.empty()) return fail("crease: option '--prefs' needs a file path");
            o.prefsPath = std::string(v);
        } else if (arg == "--play") {
            if (!value(v) || v.empty())
                return fail(
                    "crease: option '--play' needs what to play: practice, challenge:N or full");
            if (!ParsePlay(v, o))
                return fail(
                    "crease: '--play' wants practice, challenge:N (N from 1) or full, not '" +
                    std::string(v) + "'");
        } else if (arg == "--autoplay") {
            // "--autoplay person": the scripted person of a first try, instead of a skill.
            const bool person = hasInline
                                    ? inlineValue == "person"
                                    : i + 1 < argc && std::string_view(argv[i + 1]) == "person";
            // The next word is only looked at, and is consumed only when it is exactly "person".
            // In "--autoplay --skill 1" the word "--skill" is therefore left for the next round.
            if (person) {
                if (!hasInline) ++i;
                // Sets both, so code that asks only whether the computer bats still sees it.
                o.autoplay = o.autoplayPerson = true;
            } else if (!flag(o.autoplay)) {
                // Reached only with an inline value other than "person", such as
                // "--autoplay=fast".
                return fail("crease: option '--autoplay' takes no value but 'person'");
            }
        } else if (arg == "--skill") {
            double skill = 0;
            if (!value(v)) return fail("crease: option '--skill' needs a number from 0 to 1");
            // The range is checked on the double, before the value is narrowed to float.
            if (!ParseDouble(v, skill) || skill < 0 || skill > 1)
                return fail("crease: '--skill' wants a number from 0 to 1, not '" + std::string(v) +
                            "'");
            o.skill = static_cast<float>(skill);
        } else if (arg == "--report") {
            if (!value(v) || v.empty())
                return fail("crease: option '--report' needs a file, or '-' for standard output");
            o.reportPath = std::string(v);
        } else if (arg == "--fullscreen") {
            if (!flag(o.fullscreen)) return fail("crease: option '--fullscreen' takes no value");
        } else if (arg == "--screenshot") {
            if (!value(v) || v.empty())
                return fail("crease: option '--screenshot' needs a picture file (.png)");
            // A time below 0 marks a picture still waiting for its --at. Two --screenshot options
            // in a row fail here, with the first picture's path in the message.
            if (!o.screenshots.empty() && o.screenshots.back().at < 0)
                return fail("crease: '--screenshot " + o.screenshots.back().path +
                            "' needs '--at T' before the next picture");
            // Starts at -1 and not 0, because 0 seconds is a time that may be asked for.
            o.screenshots.push_back({std::string(v), -1, ""});
        } else if (arg == "--at") {
            // Refused when there is no picture yet or when the latest one already has its time, so
            // each picture gets exactly one.
            if (o.screenshots.empty() || o.screenshots.back().at >= 0)
                return fail("crease: '--at' follows a '--screenshot FILE.png'");
            double at = 0;
            if (!value(v)) return fail("crease: option '--at' needs a number of seconds");
            if (!ParseDouble(v, at) || at < 0)
                return fail("crease: '--at' wants a number of seconds, 0 or more, not '" +
                            std::string(v) + "'");
            o.screenshots.back().at = at;
        } else if (arg == "--when") {
            // Needs only a picture to belong to, so it may stand before or after that picture's
            // --at. Given twice, the later name replaces the first.
            if (o.screenshots.empty())
                return fail("crease: '--when' follows a '--screenshot FILE.png'");
            if (!value(v) || v.empty())
                return fail("crease: option '--when' needs the name of an object");
            o.screenshots.back().when = std::string(v);
        } else if (arg == "--screenshot-size") {
            // The window's shape the pictures are laid out for: 4:3, 21:9, a tall phone.
            int w = 0, h = 0;
            // A missing value becomes empty text, which has no "x", so a single message covers
            // every way to get the size wrong.
            const std::string_view text = value(v) ? v : std::string_view();
            const auto x = text.find('x');
            // "960x720" splits into 960 and 720. "960x" leaves an empty height and "960x720x2" a
            // height of "720x2", and ParseExactly refuses both. The order matters: the search
            // result must be tested before it is used to cut the text.
            if (x == std::string_view::npos || !ParseExactly(text.substr(0, x), w) ||
                !ParseExactly(text.substr(x + 1), h) || w < 160 || h < 160 || w > 4096 || h > 4096)
                return fail(
                    "crease: '--screenshot-size' wants WIDTHxHEIGHT in pixels, each 160 "
                    "to 4096, such as 960x720");
            // Stored only when both numbers have passed, so width and height change together.
            o.screenshotWidth = w;
            o.screenshotHeight = h;
        } else if (arg == "--frame-times") {
            if (!value(v) || v.empty()) return fail("crease: option '--frame-times' needs a file");
            o.frameTimesPath = std::string(v);
        } else if (arg == "--ao") {
            if (!value(v) || (v != "on" && v != "off"))
                return fail("crease: '--ao' wants 'on' or 'off'");
            o.ambientOcclusion = v == "on";
        } else if (arg == "--log") {
            if (!value(v) || v.empty())
                return fail("crease: option '--log' needs a file, or '-' for standard error");
            o.logPath = std::string(v);
        } else if (arg == "--icon") {
            if (!value(v) || v.empty())
                return fail("crease: option '--icon' needs a picture file (.png)");
            o.iconPath = std::string(v);
        } else if (arg == "--size") {
            if (!value(v)) return fail("crease: option '--size' needs a number of pixels");
            // Read straight into the option, which is fine because a value out of range ends the
            // parse with an error.
            if (!ParseExactly(v, o.iconSize) || o.iconSize < 16 || o.iconSize > 1024)
                return fail(
                    "crease: '--size' wants a whole number of pixels from 16 to 1024, "
                    "not '" +
                    std::string(v) + "'");
            iconSizeGiven = true;
        } else if (arg == "--theme") {
            if (!value(v) || (v != "street" && v != "pro"))
                return fail("crease: '--theme' wants 'street' or 'pro'");
            o.theme = std::string(v);
        } else if (arg == "--team") {
            // A code's position is the team number that StartLook hands to the dressing room: IND
            // is 0 and AUS is 7. Reordering the list would make the same code pick another team.
            constexpr std::string_view kTeams[] = {"IND", "PAK", "BAN", "SL",
                                                   "ENG", "NZ",  "SA",  "AUS"};
            // Cleared first, so that an unknown code after a valid --team is still noticed; a
            // missing value leaves -1 too and gets the same message.
            o.team = -1;
            if (value(v))
                for (int t = 0; t < 8; ++t)
                    if (v == kTeams[t]) o.team = t;
            if (o.team < 0)
                return fail("crease: '--team' wants IND, PAK, BAN, SL, ENG, NZ, SA or AUS");
        } else if (arg == "--kits-picture") {
            if (!value(v) || v.empty())
                return fail("crease: option '--kits-picture' needs a picture file (.png)");
            o.kitsPicturePath = std::string(v);
        } else if (arg == "--input" || arg == "--record") {
            // A script to play or a recording to write: the same option shape.
            std::string& path = arg == "--input" ? o.inputPath : o.recordPath;
            if (!value(v) || v.empty())
                return fail("crease: option '" + std::string(arg) + "' needs a file");
            path = std::string(v);
        } else if (arg == "--audio-out") {
            if (!value(v) || v.empty()) return fail("crease: option '--audio-out' needs a file");
            o.audioOutPath = std::string(v);
        } else {
            // Shows the word as typed, with any "=value" that was cut from arg. The index has not
            // moved, since no value was fetched.
            return fail("crease: unknown option '" + std::string(argv[i]) + "'");
        }
    }
    // Checked after the loop so that --size may come before or after --icon.
    if (iconSizeGiven && o.iconPath.empty()) {
        result.error = "crease: '--size' goes with '--icon FILE.png'";
        return result;
    }
    // Looking at the last picture is enough: each earlier one was checked when the next
    // --screenshot arrived.
    if (!o.screenshots.empty() && o.screenshots.back().at < 0)
        result.error = "crease: '--screenshot " + o.screenshots.back().path + "' needs '--at T'";
    return result;
}

}  // namespace app
