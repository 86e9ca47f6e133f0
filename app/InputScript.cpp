/*
 * Reads the scripted input language into a list of steps. LoadInputScript opens the file and
 * ParseInputScript goes through it line by line: it cuts comments, splits words and lets ParseLine
 * choose by the first word and fill one ScriptStep. The first bad line ends the reading with a
 * message that carries its line number. A seed is stored on the script itself and leaves no step
 * behind.
 */
#include "app/InputScript.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string_view>

namespace app {
namespace {

// The longest wait of a tap, and of anything else, in frames: past this a script is surely
// wrong, and frame counts stay far from overflowing.
constexpr double kLongestSeconds = 1000000;

// The number must fill the whole word: "12x" fails because reading stops at the x, and a value too
// large for T fails with an error code. The target may still have been written in the first case,
// so use it only when this returns true.
template <class T>
bool Exactly(const std::string& text, T& out) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

bool Number(const std::string& text, double& out) {
    // std::from_chars also reads "inf" and "nan" into a double; neither may reach a position or a
    // time.
    return Exactly(text, out) && std::isfinite(out);
}

bool Seconds(const std::string& text, double& out) {
    return Number(text, out) && out >= 0 && out <= kLongestSeconds;
}

// Splits at any whitespace, so tabs, repeated spaces and the carriage return of a Windows line
// ending all disappear.
std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// Reads one line's words into step; empty on success, else what is wrong with it.
std::string ParseLine(const std::vector<std::string>& w, ScriptStep& step, InputScript& script) {
    // Needs at least one word; ParseInputScript skips blank lines before it calls this.
    const std::string& verb = w[0];
    const size_t n = w.size();
    using Kind = ScriptStep::Kind;
    using Type = engine::InputEvent::Type;
    if (verb == "seed") {
        std::uint32_t seed = 0;
        if (n != 2 || !Exactly(w[1], seed))
            return "'seed' wants one whole number from 0 to 4294967295";
        // The optional tells "no seed yet" from "seed 0", so a second seed line is caught even
        // after a zero.
        if (script.seed) return "the seed is given twice";
        script.seed = seed;
        step.kind = Kind::Frames;  // nothing to play
        step.frames = 0;
        return "";
    }
    if (verb == "tap") {
        if (n != 2 && n != 3) return "'tap' wants the name of a control (and at most seconds)";
        step.kind = Kind::Tap;
        step.name = w[1];
        // Stands when no third word is given: "tap X" waits up to 30 seconds, "tap X 5" up to 5.
        step.seconds = 30;
        if (n == 3 && !Seconds(w[2], step.seconds))
            return "'tap " + w[1] + "' wants its longest wait in seconds, not '" + w[2] + "'";
        return "";
    }
    if (verb == "key") {
        // Two words are a full key press, so "key down" looks for a key called "down" and fails as
        // unknown.
        if (n == 2) {
            const auto key = KeyNamed(w[1]);
            if (!key) return "unknown key '" + w[1] + "' (Escape, P, R or F11)";
            step.kind = Kind::Key;
            step.key = *key;
            return "";
        }
        if (n == 3 && (w[1] == "down" || w[1] == "up")) {
            const auto key = KeyNamed(w[2]);
            if (!key) return "unknown key '" + w[2] + "' (Escape, P, R or F11)";
            step.kind = Kind::Event;
            step.event.type = w[1] == "down" ? Type::KeyDown : Type::KeyUp;
            step.event.key = *key;
            return "";
        }
        return "'key' wants a key name, or down or up and a key name";
    }
    if (verb == "swipe") {
        // Positions need only be finite: a swipe may start or end outside 0 to 1, beyond the
        // screen's edge.
        if (n != 6 || !Number(w[1], step.x0) || !Number(w[2], step.y0) || !Number(w[3], step.x1) ||
            !Number(w[4], step.y1) || !Seconds(w[5], step.seconds))
            return "'swipe' wants X0 Y0 X1 Y1 (fractions of the screen) and seconds";
        step.kind = Kind::Swipe;
        return "";
    }
    if (verb == "wait") {
        double s = 0;
        if (n != 2 || !Seconds(w[1], s)) return "'wait' wants a number of seconds, 0 or more";
        step.kind = Kind::Frames;
        // Rounds to the nearest frame at 60 a second: 0.5 s is 30 frames, 0.01 s is 1, and 0.005 s
        // is 0 and leaves no step. The limit in Seconds keeps the result at 60,000,000 or below.
        step.frames = std::lround(s * 60.0);
        return "";
    }
    if (verb == "frames") {
        long frames = 0;
        if (n != 2 || !Exactly(w[1], frames) || frames < 0 ||
            frames > static_cast<long>(kLongestSeconds * 60))
            return "'frames' wants a whole number of frames, 0 or more";
        step.kind = Kind::Frames;
        step.frames = frames;
        return "";
    }
    if (verb == "touch") {
        // Handled before the other touches because it has no position, only a finger.
        if (n >= 2 && w[1] == "cancel") {
            if (n != 3 || !Exactly(w[2], step.event.id)) return "'touch cancel' wants a finger";
            step.kind = Kind::Event;
            step.event.type = Type::TouchCancel;
            return "";
        }
        if (n < 4 || n > 5 || (w[1] != "down" && w[1] != "move" && w[1] != "up"))
            return "'touch' wants down, move or up, X Y (fractions of the screen) and a finger";
        if (!Number(w[2], step.x0) || !Number(w[3], step.y0))
            return "'touch " + w[1] + "' wants X Y as numbers";
        // The finger may be left out; the event then keeps the id it was created with.
        if (n == 5 && !Exactly(w[4], step.event.id)) return "a finger is a whole number";
        step.kind = Kind::Event;
        step.event.type = w[1] == "down"   ? Type::TouchDown
                          : w[1] == "move" ? Type::TouchMove
                                           : Type::TouchUp;
        return "";
    }
    if (verb == "pointer") {
        if (n < 4 || n > 5 || (w[1] != "down" && w[1] != "move" && w[1] != "up"))
            return "'pointer' wants down, move or up, X Y (fractions of the screen) and a button";
        if (!Number(w[2], step.x0) || !Number(w[3], step.y0))
            return "'pointer " + w[1] + "' wants X Y as numbers";
        if (n == 5 && !Exactly(w[4], step.event.id)) return "a button is a whole number";
        step.kind = Kind::Event;
        // A move is Type::Pointer here, the same pairing InputRecorder uses when it writes
        // "pointer move".
        step.event.type = w[1] == "down" ? Type::Down : w[1] == "move" ? Type::Pointer : Type::Up;
        return "";
    }
    if (verb == "screen") {
        if (n != 3 || !Exactly(w[1], step.width) || !Exactly(w[2], step.height) || step.width < 1 ||
            step.height < 1 || step.width > 16384 || step.height > 16384)
            return "'screen' wants a width and a height in pixels";
        step.kind = Kind::Screen;
        return "";
    }
    if (verb == "end") {
        if (n != 1) return "'end' takes nothing after it";
        // Only adds a step: the lines after "end" are still parsed, and a mistake in them still
        // fails the script.
        step.kind = Kind::End;
        return "";
    }
    return "unknown action '" + verb + "'";
}

}  // namespace

// Matches case exactly, so "escape" or "p" finds nothing. A key added here also needs its word in
// KeyName, or a recording could not name it.
std::optional<engine::Key> KeyNamed(const std::string& name) {
    if (name == "Escape") return engine::Key::Escape;
    if (name == "P") return engine::Key::P;
    if (name == "R") return engine::Key::R;
    if (name == "F11") return engine::Key::F11;
    return std::nullopt;
}

const char* KeyName(engine::Key key) {
    switch (key) {
        case engine::Key::Escape:
            return "Escape";
        case engine::Key::P:
            return "P";
        case engine::Key::R:
            return "R";
        case engine::Key::F11:
            return "F11";
    }
    return "Escape";
}

InputScriptParse ParseInputScript(std::istream& in) {
    InputScriptParse result;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        // Cuts at the first # wherever it stands, even inside a word.
        if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        const std::vector<std::string> words = Words(line);
        if (words.empty()) continue;
        ScriptStep step;
        // Blank and comment lines are counted too, so the number in a message is the one an editor
        // shows.
        step.line = number;
        const std::string problem = ParseLine(words, step, result.script);
        if (!problem.empty()) {
            result.error = "input: line " + std::to_string(number) + ": " + problem;
            // Steps from the earlier lines are still in the result, so the caller has to look at
            // error before using the script.
            return result;
        }
        // Drops steps with nothing to play: a seed line, "frames 0" and a wait that rounds to no
        // frames.
        if (step.kind == ScriptStep::Kind::Frames && step.frames == 0) continue;
        result.script.steps.push_back(step);
    }
    return result;
}

InputScriptParse LoadInputScript(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) {
        InputScriptParse result;
        result.error = "input: cannot read '" + path.string() + "'";
        return result;
    }
    return ParseInputScript(in);
}

}  // namespace app
