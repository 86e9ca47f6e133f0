#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {
class Scene;
}

namespace scene::ui {

// One scoring shot: where it came down or left the ground, in metres with the batting crease
// at the origin (x along the world's x, z along the line of the deliveries), and its runs.
struct WheelShot {
    double x = 0;
    double z = 0;
    int runs = 0;
};

// How a shot of so many runs is drawn: its colour, and, so the key does not rest on colour
// alone, its line's thickness and dashes and its end marker.
struct WheelStyle {
    engine::Color color;
    int thickness;  // pixels
    int dash;       // pixels drawn then left out; 0 for a solid line
    enum class Marker { Dot, Ring, Square } marker;
};
WheelStyle WheelStyleFor(int runs);

// The innings' wagon wheel: a small top view of the ground, seen from behind the batsman with
// the bowler at the top, and a line from the batting crease to each scoring shot, drawn into a
// picture of its own, with a key of the three kinds below it.
class WagonWheel : public engine::Component {
  public:
    static constexpr int kSize = 256;      // the ground's picture, pixels square
    static constexpr int kKeyHeight = 40;  // the key's strip under it
    // Its place on a result card: in from the card's right edge and down from its top.
    static constexpr float kColumnMargin = 40;
    static constexpr float kTop = 110;
    // Metres from the crease to the picture's edge in every direction: the wall and a little.
    static constexpr double kReach = 80;

    WagonWheel();
    // Draws these shots (and forgets any drawn before); shots of 0 runs are left out.
    void Draw(const std::vector<WheelShot>& shots);
    const std::vector<WheelShot>& shots() const { return drawn; }
    const engine::Texture& picture() const { return *texture; }
    // The pixel of the picture (from its bottom-left) a point on the ground falls on.
    static engine::Vec2 PixelOf(double x, double z);

  private:
    std::unique_ptr<engine::Texture> texture;
    std::vector<WheelShot> drawn;
};

// Puts a wagon wheel under each of the result screens the game has ("breakupYouWin",
// "breakupYouLose"), beside what they show, with its key; returns the wheels made.
std::vector<WagonWheel*> AttachWagonWheels(engine::Scene& scene);

}  // namespace scene::ui
