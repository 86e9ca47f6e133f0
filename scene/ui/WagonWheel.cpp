/*
 * Paints the wagon wheel pixel by pixel into a texture and hangs one on each result screen that
 * exists. PixelOf is the one mapping from metres about the crease to pixels, shared by the ground,
 * the shots and their end markers. Draw repaints everything from a blank picture in layers:
 * ground, lines from low runs to high, then the key strip. WheelStyleFor gives the key samples and
 * the shots the same look. AttachWagonWheels builds the widgets, whose key labels must line up
 * with the samples Draw paints.
 */
#include "scene/ui/WagonWheel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/My_Scripts/UIManager.h"
#include "scene/field/RunLayers.h"
#include "scene/pitch/PitchLayout.h"
#include "scene/ui/Widgets.h"

namespace scene::ui {
namespace {

// Half the picture covers kReach metres: 256 / 2 / 80 = 1.6 pixels a metre.
constexpr double kPixelsPerMetre = WagonWheel::kSize / 2.0 / WagonWheel::kReach;
// The crease sits this far below the picture's middle, so the whole ground fits about it.
constexpr double kCreaseBelowMiddle = 14;

const engine::Color kOutfield{0.16f, 0.45f, 0.2f, 0.95f};
const engine::Color kInfield{0.22f, 0.55f, 0.25f, 0.95f};
const engine::Color kRope{0.95f, 0.95f, 0.95f, 1};
const engine::Color kStrip{0.78f, 0.7f, 0.5f, 1};
const engine::Color kKeyBack{0.05f, 0.08f, 0.15f, 0.9f};

// The centre is rounded to a whole pixel first, then each pixel within the radius is filled.
// Radius 2, the dot marker, gives 13 pixels: (2, 0) is in, (2, 1) is out because 5 > 4.
void Disc(engine::Texture& t, engine::Vec2 c, double radius, const engine::Color& colour) {
    const int r = static_cast<int>(std::ceil(radius));
    for (int y = -r; y <= r; ++y)
        for (int x = -r; x <= r; ++x)
            if (x * x + y * y <= radius * radius)
                t.SetPixel(static_cast<int>(std::lround(c.x)) + x,
                           static_cast<int>(std::lround(c.y)) + y, colour);
}

void Square(engine::Texture& t, engine::Vec2 c, int half, const engine::Color& colour) {
    for (int y = -half; y <= half; ++y)
        for (int x = -half; x <= half; ++x)
            t.SetPixel(static_cast<int>(std::lround(c.x)) + x,
                       static_cast<int>(std::lround(c.y)) + y, colour);
}

void Ring(engine::Texture& t, engine::Vec2 c, double radius, const engine::Color& colour) {
    const int r = static_cast<int>(std::ceil(radius)) + 1;
    for (int y = -r; y <= r; ++y)
        for (int x = -r; x <= r; ++x) {
            const double d = std::sqrt(static_cast<double>(x * x + y * y));
            if (std::fabs(d - radius) <= 0.8)
                t.SetPixel(static_cast<int>(std::lround(c.x)) + x,
                           static_cast<int>(std::lround(c.y)) + y, colour);
        }
}

void Line(engine::Texture& t, engine::Vec2 from, engine::Vec2 to, const WheelStyle& style) {
    const engine::Vec2 d = to - from;
    // One step per pixel along the longer axis leaves no gaps. The minimum of 1 keeps the division
    // below from being 0 / 0 when a shot ends on the crease itself.
    const int steps =
        std::max(1, static_cast<int>(std::ceil(std::max(std::fabs(d.x), std::fabs(d.y)))));
    // The brush is thickness pixels wide, even or odd: 1 covers offset 0, 2 covers -1 to 0, and 3
    // covers -1 to 1.
    const int half = style.thickness / 2;
    for (int i = 0; i <= steps; ++i) {
        // Dashes are counted in steps from the start of the line. With dash 3, steps 0 to 2 are
        // drawn, 3 to 5 left out, 6 to 8 drawn. The test for 0 comes first, as it also guards the
        // division.
        if (style.dash > 0 && (i / style.dash) % 2 == 1) continue;
        const engine::Vec2 p = from + d * (static_cast<float>(i) / static_cast<float>(steps));
        for (int y = -half; y <= style.thickness - 1 - half; ++y)
            for (int x = -half; x <= style.thickness - 1 - half; ++x)
                t.SetPixel(static_cast<int>(std::lround(p.x)) + x,
                           static_cast<int>(std::lround(p.y)) + y, style.color);
    }
}

void Marker(engine::Texture& t, engine::Vec2 at, const WheelStyle& style) {
    switch (style.marker) {
        case WheelStyle::Marker::Dot:
            Disc(t, at, 2, style.color);
            break;
        case WheelStyle::Marker::Ring:
            Ring(t, at, 4, style.color);
            break;
        case WheelStyle::Marker::Square:
            Square(t, at, 3, style.color);
            break;
    }
}

// The ground about its centre: outfield to the wall, the field inside the rope, the rope, the
// strip; the crease is where every line starts.
void DrawGround(engine::Texture& t) {
    using namespace scene::field;
    // PixelOf measures z from the crease, so world z values have the crease's z taken off first; x
    // needs no shift. Later layers overwrite earlier ones, so the order from the wall inwards
    // matters.
    const double centreZ = kGroundCentre.z - pitch::kCreaseZ;
    const engine::Vec2 centre = WagonWheel::PixelOf(kGroundCentre.x, centreZ);
    Disc(t, centre, kWallRadius * kPixelsPerMetre, kOutfield);
    Disc(t, centre, kRunLayerRadii[3] * kPixelsPerMetre, kInfield);
    Ring(t, centre, kRunLayerRadii[3] * kPixelsPerMetre, kRope);
    const engine::Vec2 a =
        WagonWheel::PixelOf(pitch::kStripHalfWidth, pitch::kStripStartZ - pitch::kCreaseZ);
    const engine::Vec2 b =
        WagonWheel::PixelOf(-pitch::kStripHalfWidth, pitch::kStripEndZ - pitch::kCreaseZ);
    // PixelOf flips both axes, so the corner with the larger x has the smaller pixel x. Taking min
    // and max makes the loop work whichever corner comes first.
    for (int y = static_cast<int>(std::min(a.y, b.y)); y <= static_cast<int>(std::max(a.y, b.y));
         ++y)
        for (int x = static_cast<int>(std::min(a.x, b.x));
             x <= static_cast<int>(std::max(a.x, b.x)); ++x)
            t.SetPixel(x, y, kStrip);
}

}  // namespace

// The last style takes whatever the two tests let through, so a 5 would look like a 1, 2 or 3.
// Callers leave out 0 themselves.
WheelStyle WheelStyleFor(int runs) {
    if (runs >= 6) return {{1.0f, 0.3f, 0.25f, 1}, 3, 0, WheelStyle::Marker::Square};
    if (runs == 4) return {{1.0f, 0.85f, 0.2f, 1}, 2, 0, WheelStyle::Marker::Ring};
    return {{0.45f, 0.8f, 1.0f, 1}, 1, 3, WheelStyle::Marker::Dot};
}

engine::Vec2 WagonWheel::PixelOf(double x, double z) {
    // Seen from behind the batsman looking at the bowler: the bowler's end (z below 0) is up,
    // and the batsman's right (x below 0) is on the right.
    const double px = kSize / 2.0 - x * kPixelsPerMetre;
    // Rows count up from the bottom, and the key takes the first 40. The crease (0, 0) lands on
    // (128, 154), and a point 10 m towards the bowler, z = -10, on row 170.
    const double py = kKeyHeight + kSize / 2.0 - kCreaseBelowMiddle - z * kPixelsPerMetre;
    return engine::Vec2(static_cast<float>(px), static_cast<float>(py));
}

// Drawing no shots at once means the picture shows the ground and key before the first real Draw.
WagonWheel::WagonWheel()
    : texture(std::make_unique<engine::Texture>("WagonWheel", kSize, kSize + kKeyHeight)) {
    texture->wrap = engine::TextureWrap::Clamp;
    Draw({});
}

void WagonWheel::Draw(const std::vector<WheelShot>& shots) {
    engine::Texture& t = *texture;
    t.Fill({0, 0, 0, 0});
    DrawGround(t);
    // The shots passed in must not be the vector that shots() returns, since it is emptied here
    // before they are read.
    drawn.clear();
    const engine::Vec2 crease = PixelOf(0, 0);
    // Sixes last, so the longest shots stay on top.
    std::vector<WheelShot> order;
    for (const WheelShot& s : shots)
        if (s.runs > 0) order.push_back(s);
    // A stable sort keeps shots of equal runs in the order they were given, so among them the
    // later one is painted on top.
    std::stable_sort(order.begin(), order.end(),
                     [](const WheelShot& a, const WheelShot& b) { return a.runs < b.runs; });
    for (const WheelShot& s : order) {
        // A shot past the picture's edge is drawn to the edge, in its direction.
        const double length = std::hypot(s.x, s.z);
        // A shot 100 m long gets k = 78 / 100 = 0.78 and ends 78 m out; the 2 m held back leave
        // room for the marker. A length of 0 takes the other branch, so nothing is divided by it.
        const double k = length > kReach - 2 ? (kReach - 2) / length : 1;
        const engine::Vec2 end = PixelOf(s.x * k, s.z * k);
        const WheelStyle style = WheelStyleFor(s.runs);
        Line(t, crease, end, style);
        Marker(t, end, style);
    }
    // The shots are kept in the caller's order, not the painting order, and at their full length.
    for (const WheelShot& s : shots)
        if (s.runs > 0) drawn.push_back(s);
    // The key: a sample of each kind, left to right, labelled by the texts above it.
    for (int y = 0; y < kKeyHeight; ++y)
        for (int x = 0; x < kSize; ++x) t.SetPixel(x, y, kKeyBack);
    // One run count stands for each style. The samples start at x = 8, 92 and 176 and are 30
    // pixels long, at half the strip's height.
    const int runs[] = {1, 4, 6};
    for (int i = 0; i < 3; ++i) {
        const WheelStyle style = WheelStyleFor(runs[i]);
        const float x0 = 8.0f + 84.0f * static_cast<float>(i);
        const engine::Vec2 a(x0, kKeyHeight / 2.0f), b(x0 + 30, kKeyHeight / 2.0f);
        Line(t, a, b, style);
        Marker(t, b, style);
    }
    ++t.revision;
}

std::vector<WagonWheel*> AttachWagonWheels(engine::Scene& scene) {
    std::vector<WagonWheel*> wheels;
    // Without a UIManager both entries are null and the result is an empty list.
    const game::UIManager* ui = game::UIManager::instance;
    engine::GameObject* screens[] = {ui ? ui->breakupYouWin : nullptr,
                                     ui ? ui->breakupYouLose : nullptr};
    for (engine::GameObject* screen : screens) {
        if (!screen) continue;
        // In the result card's right column, beside the score table, in canvas units a pixel
        // each.
        const float w = WagonWheel::kSize, h = WagonWheel::kSize + WagonWheel::kKeyHeight;
        // Anchor and pivot are both the top right corner, so the offset is the gap from the card's
        // corner to the picture's.
        engine::GameObject& go =
            Panel(scene, "WagonWheel", &screen->transform,
                  {{1, 1}, {-WagonWheel::kColumnMargin, -WagonWheel::kTop}, {w, h}, {1, 1}});
        auto& wheel = go.AddComponent<WagonWheel>();
        auto& raw = go.AddComponent<engine::RawImage>();
        // The image only points at the texture, which the wheel on the same object owns. Later
        // calls to Draw repaint that same texture.
        raw.texture = &wheel.picture();
        raw.raycastTarget = false;
        Label(scene, "WagonWheelTitle", go.transform, {{0.5f, 1}, {0, 22}, {w, 36}, {0.5f, 0.5f}},
              "WAGON WHEEL", 24);
        const char* keys[] = {"1-3", "4", "6"};
        // Each label starts 10 units after its sample ends: 48, 132 and 216. The step of 84 must
        // match the one in Draw; the last label, 40 wide, ends at 256, the picture's edge.
        for (int i = 0; i < 3; ++i)
            Label(scene, std::string("WagonWheelKey") + keys[i], go.transform,
                  {{0, 0},
                   {48 + 84.0f * static_cast<float>(i), WagonWheel::kKeyHeight / 2.0f},
                   {40, 30},
                   {0, 0.5f}},
                  keys[i], 20);
        wheels.push_back(&wheel);
    }
    return wheels;
}

}  // namespace scene::ui
