#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "engine/render/Texture.h"
#include "scene/look/Paint.h"
#include "scene/look/Textures.h"

namespace scene::look {
namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;
constexpr int kSeats = 8;  // seats across one cell
constexpr int kRows = 4;   // rows of seats up one cell

const Color kSeat{0.12f, 0.26f, 0.5f, 1};
const Color kStep{0.45f, 0.46f, 0.48f, 1};
const Color kShirts[] = {{0.85f, 0.25f, 0.2f, 1}, {0.2f, 0.4f, 0.8f, 1},   {0.92f, 0.82f, 0.3f, 1},
                         {0.92f, 0.92f, 0.9f, 1}, {0.25f, 0.6f, 0.35f, 1}, {0.9f, 0.55f, 0.2f, 1},
                         {0.55f, 0.3f, 0.6f, 1},  {0.15f, 0.15f, 0.18f, 1}};
const Color kSkins[] = {{0.9f, 0.74f, 0.6f, 1}, {0.68f, 0.5f, 0.36f, 1}, {0.45f, 0.31f, 0.22f, 1}};
const Color kFlags[] = {{0.1f, 0.45f, 0.2f, 1},
                        {0.95f, 0.6f, 0.1f, 1},
                        {0.1f, 0.25f, 0.75f, 1},
                        {0.85f, 0.1f, 0.15f, 1}};

// What one spectator does through the loop of cells.
enum class Mood { Calm, Cheering, Flag };

// One spectator in one moment: the phase runs from 0 to 1 across a row of cells; each row of
// cells is another spell of the same people, with others cheering or waving.
void PaintSpectator(Painter& p, int row, int seat, float phase, int spell) {
    const float cw = static_cast<float>(p.width()) / kSeats;
    const float ch = static_cast<float>(p.height()) / kRows;
    const float x0 = seat * cw, y0 = row * ch;
    const float mood = Hash(row, seat, 58 + 7 * static_cast<std::uint32_t>(spell));
    const Mood m = mood < 0.55f ? Mood::Calm : mood < 0.85f ? Mood::Cheering : Mood::Flag;
    // Everyone keeps a rhythm of their own.
    const float own = Hash(row, seat, 59 + 7 * static_cast<std::uint32_t>(spell));
    const float wave = std::sin(kTau * (phase + own));
    const Color shirt = Mix(kShirts[static_cast<int>(Hash(row, seat, 52) * 8) % 8], kSeat, 0.3f);
    const Color skin = kSkins[static_cast<int>(Hash(row, seat, 53) * 3) % 3];

    // Sitting, leaning a little to either side with the rhythm; cheering spectators rise off
    // their seats as their arms go up.
    const float lean = (m == Mood::Calm ? 0.12f : 0.06f) * cw * wave;
    const float lift = m == Mood::Cheering ? std::max(0.0f, wave) * ch * 0.14f : 0.0f;
    const float cx = x0 + cw * 0.5f;
    const float body0 = y0 + ch * 0.3f + lift, body1 = y0 + ch * 0.72f + lift;
    const Vec2 shoulderL(cx - cw * 0.26f + lean, body1 - ch * 0.06f);
    const Vec2 shoulderR(cx + cw * 0.26f + lean, body1 - ch * 0.06f);
    p.Rect(cx - cw * 0.3f + lean * 0.6f, body0, cx + cw * 0.3f + lean, body1, shirt);
    const Vec2 head(cx + lean * 1.4f, body1 + ch * 0.11f);
    p.Disc(head.x, head.y, cw * 0.2f, skin);
    if (Hash(row, seat, 55) < 0.25f)  // a cap
        p.Rect(head.x - cw * 0.2f, head.y + ch * 0.06f, head.x + cw * 0.2f, head.y + ch * 0.15f,
               Mix(kShirts[static_cast<int>(Hash(row, seat, 56) * 8) % 8], kSeat, 0.3f));

    const float arm = cw * 0.11f;
    if (m == Mood::Cheering && wave > 0) {
        // Arms up, higher as the cheer peaks.
        const float reach = ch * (0.25f + 0.4f * wave);
        p.Line(shoulderL, shoulderL + Vec2(-cw * 0.12f, reach), arm, shirt);
        p.Line(shoulderR, shoulderR + Vec2(cw * 0.12f, reach), arm, shirt);
        p.Disc(shoulderL.x - cw * 0.12f, shoulderL.y + reach, arm * 0.7f, skin);
        p.Disc(shoulderR.x + cw * 0.12f, shoulderR.y + reach, arm * 0.7f, skin);
    } else if (m == Mood::Flag) {
        // A flag held high in one hand, swung from side to side.
        const float angle = 0.6f * wave;
        const Vec2 hand = shoulderR + Vec2(cw * 0.05f, ch * 0.3f);
        const Vec2 top = hand + Vec2(std::sin(angle), std::cos(angle)) * (ch * 0.55f);
        p.Line(shoulderR, hand, arm, shirt);
        p.Line(hand, top, 1.2f, Color{0.85f, 0.85f, 0.8f, 1});
        const Color flag = kFlags[static_cast<int>(Hash(row, seat, 60) * 4) % 4];
        const Vec2 across = Vec2(std::cos(angle), -std::sin(angle)) * (cw * 0.7f);
        const Vec2 down = Vec2(std::sin(angle), std::cos(angle)) * (-ch * 0.22f);
        for (int k = 0; k < 5; ++k) {
            const float f = static_cast<float>(k) / 4;
            p.Line(top + down * f, top + down * f + across, 2.0f, flag);
        }
    }
}

// One cell of the sheet: the whole block at one moment.
Painter PaintCell(float phase, int spell) {
    Painter p(kCrowdCellWidth, kCrowdCellHeight, Shade(kSeat, 0.7f));
    const float cw = static_cast<float>(p.width()) / kSeats;
    const float ch = static_cast<float>(p.height()) / kRows;
    // Back rows first, so the people in front stand before them.
    for (int r = kRows - 1; r >= 0; --r) {
        const float y0 = r * ch;
        p.Rect(0, y0, static_cast<float>(p.width()), y0 + ch * 0.22f, kStep);
        for (int s = 0; s < kSeats; ++s) {
            const float x0 = s * cw;
            p.Rect(x0 + cw * 0.1f, y0 + ch * 0.22f, x0 + cw * 0.9f, y0 + ch * 0.62f, kSeat);
        }
        for (int s = 0; s < kSeats; ++s) {
            if (Hash(r, s, 51) < 0.1f) continue;  // an empty seat
            PaintSpectator(p, r, s, phase, spell);
        }
    }
    return p;
}

}  // namespace

void PaintCrowd(engine::Texture& t) {
    Painter sheet(kCrowdColumns * kCrowdCellWidth, kCrowdRows * kCrowdCellHeight);
    // Stepping one cell to the right moves every spectator on by a quarter of their rhythm,
    // whichever column a block of seats starts in, since the stands repeat the whole sheet;
    // stepping down a row changes who is cheering.
    for (int cell = 0; cell < kCrowdColumns * kCrowdRows; ++cell) {
        const int column = cell % kCrowdColumns;
        const int row = cell / kCrowdColumns;
        // Row 0 of the animation is the sheet's bottom row (offset v = 0); the next is reached
        // by v = -1/rows, which wraps to the row above the top: with two rows, the top one.
        const int sheetRow = row == 0 ? 0 : kCrowdRows - row;
        const Painter c =
            PaintCell(static_cast<float>(column) / static_cast<float>(kCrowdColumns), row);
        for (int y = 0; y < kCrowdCellHeight; ++y)
            for (int x = 0; x < kCrowdCellWidth; ++x)
                sheet.Set(column * kCrowdCellWidth + x, sheetRow * kCrowdCellHeight + y,
                          c.Get(x, y));
    }
    sheet.WriteTo(t);
}

}  // namespace scene::look
