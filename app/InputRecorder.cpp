#include "app/InputRecorder.h"

#include "app/InputScript.h"
#include "engine/core/Scene.h"

namespace app {

InputRecorder::InputRecorder(std::FILE* out, std::uint32_t seed, const std::string& start)
    : out(out) {
    std::fprintf(out, "seed %u\n", static_cast<unsigned>(seed));
    // Comments: a replay starts from the same saved progress and the same --play.
    std::fprintf(out, "# crease input recording; play it again with --input and the same store\n");
    if (!start.empty()) std::fprintf(out, "# recorded with %s\n", start.c_str());
    std::fflush(out);
}

void InputRecorder::AfterFrame(const engine::Scene& scene) {
    ++frame;
    const engine::Input& input = scene.input;
    const auto& events = input.appliedEvents();
    const bool resized = input.screenWidth() != width || input.screenHeight() != height;
    if (events.empty() && !resized) return;
    // The lines for this frame are read before its step, after the frames between.
    if (frame > writtenTo) std::fprintf(out, "frames %ld\n", frame - writtenTo);
    writtenTo = frame;
    if (resized) {
        width = input.screenWidth();
        height = input.screenHeight();
        std::fprintf(out, "screen %d %d\n", width, height);
    }
    const double w = width, h = height;
    using Type = engine::InputEvent::Type;
    for (const engine::InputEvent& e : events) {
        const double x = e.position.x / w, y = e.position.y / h;
        switch (e.type) {
            case Type::TouchDown:
            case Type::TouchMove:
            case Type::TouchUp:
                std::fprintf(out, "touch %s %.17g %.17g %d\n",
                             e.type == Type::TouchDown   ? "down"
                             : e.type == Type::TouchMove ? "move"
                                                         : "up",
                             x, y, e.id);
                break;
            case Type::TouchCancel:
                std::fprintf(out, "touch cancel %d\n", e.id);
                break;
            case Type::Pointer:
                std::fprintf(out, "pointer move %.17g %.17g\n", x, y);
                break;
            case Type::Down:
            case Type::Up:
                std::fprintf(out, "pointer %s %.17g %.17g %d\n",
                             e.type == Type::Down ? "down" : "up", x, y, e.id);
                break;
            case Type::KeyDown:
            case Type::KeyUp:
                std::fprintf(out, "key %s %s\n", e.type == Type::KeyDown ? "down" : "up",
                             KeyName(e.key));
                break;
        }
    }
    std::fflush(out);
}

void InputRecorder::Finish() {
    if (finished) return;
    finished = true;
    // A replay steps the same frames, then stops before the next one.
    if (frame + 1 > writtenTo) std::fprintf(out, "frames %ld\n", frame + 1 - writtenTo);
    std::fprintf(out, "end\n");
    std::fflush(out);
}

}  // namespace app
