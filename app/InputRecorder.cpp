/*
 * Turns the input a scene applied in each frame into script lines that ParseInputScript can read
 * back. The constructor writes the seed and the comments, AfterFrame adds lines for frames with
 * events or a new screen size, and Finish closes the script. Quiet frames write nothing; the gap
 * between frame and writtenTo later becomes one "frames N" line. Write sends the same text to the
 * file and to the kept copy, so the two match.
 */
#include "app/InputRecorder.h"

#include <cstdarg>

#include "app/InputScript.h"
#include "engine/core/Scene.h"

namespace app {

InputRecorder::InputRecorder(std::FILE* out, std::uint32_t seed, const std::string& start,
                             bool keep)
    : out(out), keep(keep) {
    Write("seed %u\n", static_cast<unsigned>(seed));
    // Comments: a replay starts from the same saved progress and the same --play.
    Write("# crease input recording; play it again with --input and the same store\n");
    if (!start.empty()) Write("# recorded with %s\n", start.c_str());
    if (out) std::fflush(out);
}

void InputRecorder::Write(const char* format, ...) {
    char line[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    if (out) std::fputs(line, out);
    if (keep) kept += line;
}

std::string InputRecorder::Closing() const {
    // A replay steps the same frames, then stops before the next one.
    std::string end;
    // With 10 quiet frames stepped, writtenTo is still 1, so this gives "frames 10" and the replay
    // steps just as many.
    if (frame + 1 > writtenTo) end = "frames " + std::to_string(frame + 1 - writtenTo) + "\n";
    return end + "end\n";
}

std::string InputRecorder::KeptUpToNow() const {
    // The closing lines go on the returned text only, so kept stays open and recording can go on.
    return kept + Closing();
}

void InputRecorder::AfterFrame(const engine::Scene& scene) {
    ++frame;
    const engine::Input& input = scene.input;
    const auto& events = input.appliedEvents();
    // The stored size starts at 0 x 0, so the first frame with a real size writes a "screen" line.
    const bool resized = input.screenWidth() != width || input.screenHeight() != height;
    if (events.empty() && !resized) return;
    // The lines for this frame are read before its step, after the frames between.
    if (frame > writtenTo) Write("frames %ld\n", frame - writtenTo);
    // If the first event after frame 1 comes in frame 5, "frames 4" was written and the count now
    // stands at 5.
    writtenTo = frame;
    if (resized) {
        width = input.screenWidth();
        height = input.screenHeight();
        Write("screen %d %d\n", width, height);
    }
    // Taken after a resize has been stored, so positions are divided by the size that the script
    // has just announced.
    const double w = width, h = height;
    using Type = engine::InputEvent::Type;
    for (const engine::InputEvent& e : events) {
        const double x = e.position.x / w, y = e.position.y / h;
        switch (e.type) {
            case Type::TouchDown:
            case Type::TouchMove:
            case Type::TouchUp:
                Write("touch %s %.17g %.17g %d\n",
                      e.type == Type::TouchDown   ? "down"
                      : e.type == Type::TouchMove ? "move"
                                                  : "up",
                      x, y, e.id);
                break;
            case Type::TouchCancel:
                Write("touch cancel %d\n", e.id);
                break;
            case Type::Pointer:
                Write("pointer move %.17g %.17g\n", x, y);
                break;
            case Type::Down:
            case Type::Up:
                Write("pointer %s %.17g %.17g %d\n", e.type == Type::Down ? "down" : "up", x, y,
                      e.id);
                break;
            case Type::KeyDown:
            case Type::KeyUp:
                Write("key %s %s\n", e.type == Type::KeyDown ? "down" : "up", KeyName(e.key));
                break;
        }
    }
    if (out) std::fflush(out);
}

void InputRecorder::Finish() {
    // A second call must not add another "end".
    if (finished) return;
    finished = true;
    Write("%s", Closing().c_str());
    if (out) std::fflush(out);
}

}  // namespace app
