#pragma once
#include <cstdint>
#include <filesystem>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/Input.h"

namespace app {

// One line of an input script (see the README's "Scripted input").
struct ScriptStep {
    enum class Kind {
        Tap,     // tap NAME [S]: wait (at most S seconds, default 30) for the button, tap it
        Key,     // key NAME: press and release
        Swipe,   // swipe X0 Y0 X1 Y1 S
        Frames,  // wait S / frames N: let frames pass
        Event,   // touch ... / pointer ... / key down|up NAME: one input event, this frame
        Screen,  // screen W H: the screen's size in pixels from now on
        End,     // end: the run ends here
    };
    Kind kind = Kind::Frames;
    int line = 0;
    std::string name;  // Tap: the button's name
    engine::Key key = engine::Key::Escape;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // Swipe; Event: x0, y0 as fractions of the screen
    double seconds = 0;                     // Tap: the longest wait; Swipe: its length
    long frames = 0;                        // Frames
    engine::InputEvent event;               // Event (its position is filled in when played)
    int width = 0, height = 0;              // Screen
};

struct InputScript {
    std::optional<std::uint32_t> seed;  // from a "seed N" line
    std::vector<ScriptStep> steps;
};

// A script read, or the first malformed line's message ("input: line N: ...").
struct InputScriptParse {
    InputScript script;
    std::string error;
};

InputScriptParse ParseInputScript(std::istream& in);
InputScriptParse LoadInputScript(const std::filesystem::path& path);

// The script's word for a key, and back.
std::optional<engine::Key> KeyNamed(const std::string& name);
const char* KeyName(engine::Key key);

}  // namespace app
