/*
 * Builds the score table card, hidden, and hands UIManager the objects it needs to show it.
 * BuildResultScreens looks up the Canvas and UIManager objects first and builds nothing if either
 * is absent. The win and loss titles share one place at the top of the card and both start
 * inactive, so whoever shows the result must activate one of them. The text cells go into the
 * lists of BatsmanScoreBreakUp, where index i of each list belongs to row i.
 */
#include "scene/ui/ResultScreens.h"

#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/AssetStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/BatsmanScoreBreakUp.h"
#include "game/My_Scripts/UIManager.h"
#include "scene/ui/Controls.h"

namespace scene::ui {
namespace {

namespace pal = palette;

// Batting positions listed: a side's eleven.
constexpr int kRows = 11;
// Rows and the heading share this height, so they stack without gaps.
constexpr float kRowHeight = 34;
// The card holds the score table on the left and the wagon wheel on the right.
constexpr engine::Vec2 kCardSize{1220, 660};
// The table's centre, from the card's centre.
constexpr float kTableX = -160;

// Cell lays x out from the middle of the row that holds the cell, and the row is itself shifted by
// kTableX. BATSMAN at -220 with width 400 spans -420 to -20, inside the 430 either side of an 860
// wide row.
struct Column {
    const char* heading;
    float x;  // centre, from the card's centre
    float width;
};
// The order matters: BuildResultScreens picks these by index when it fills a row, from 0 for names
// to 4 for fours, so a reordering must be matched there.
constexpr Column kColumns[] = {{"BATSMAN", -220, 400},
                               {"BALLS", 80, 110},
                               {"RUNS", 190, 110},
                               {"6s", 290, 90},
                               {"4s", 380, 90}};

// The table grows in from small as it appears.
const engine::AnimationClip& TableClip(engine::Scene& scene) {
    // The scale overshoots to 1.04 at 0.22 s and settles at 1 by 0.3 s. The path "Card" is the
    // name of the table's child, which is why the Animation component sits on the table; renaming
    // the card means changing these keys.
    auto& clip =
        scene.System<engine::AssetStore>().Add<engine::AnimationClip>("ScoreTableIn", 0.3f);
    clip.AddScaleKey("Card", 0, {0.6f, 0.6f, 1});
    clip.AddScaleKey("Card", 0.22f, {1.04f, 1.04f, 1});
    clip.AddScaleKey("Card", 0.3f, {1, 1, 1});
    return clip;
}

// Lays a strip 6 units narrower than the card along its top edge and returns it inactive, for the
// caller to store.
engine::GameObject& Title(engine::Scene& scene, engine::Transform& card, const std::string& name,
                          const std::string& text, const engine::Color& colour) {
    auto& strip =
        Box(scene, name, card, {{0.5f, 1}, {0, 0}, {kCardSize.x - 6, 76}, {0.5f, 1}}, colour);
    Label(scene, "Title", strip.transform(), {{0.5f, 0.5f}, {0, 0}, {kCardSize.x - 40, 76}},
          "<b>" + text + "</b>", 52, true);
    strip.gameObject().SetActive(false);
    return strip.gameObject();
}

engine::Text& Cell(engine::Scene& scene, engine::Transform& row, const Column& column,
                   const std::string& name, const std::string& text, int fontSize,
                   const engine::Color& colour) {
    auto& label = Label(scene, name, row, {{0.5f, 0.5f}, {column.x, 0}, {column.width, kRowHeight}},
                        text, fontSize, true);
    label.color = colour;
    label.raycastTarget = false;
    // The sign of x picks the alignment: only the name column lies left of the row's middle, so
    // only names are left-aligned. Another column with a negative x would be too.
    if (column.x < 0) label.alignment = engine::TextAnchor::MiddleLeft;
    return label;
}

}  // namespace

void BuildResultScreens(engine::Scene& scene) {
    engine::GameObject* canvas = scene.FindIncludingInactive("Canvas");
    engine::GameObject* service = scene.FindIncludingInactive("UIManager");
    auto* ui = service ? service->GetComponent<game::UIManager>() : nullptr;
    if (!canvas || !ui) return;

    auto& table = Region(scene, "BatsmanScoreBreakUp", canvas->transform, {0, 0}, {1, 1});
    Backdrop(scene, "Backdrop", table.transform, pal::kBackdrop);
    auto& card = Card(scene, "Card", table.transform, {{0.5f, 0.5f}, {0, 0}, kCardSize}, "");
    auto& c = card.transform;
    ui->breakupYouWin = &Title(scene, c, "breakupYouWin", "YOU WIN!", pal::kGo);
    ui->breakupYouLose = &Title(scene, c, "breakupYouLose", "YOU LOSE", pal::kBack);

    auto& scores = table.AddComponent<game::BatsmanScoreBreakUp>();
    auto& heading = Box(scene, "Heading", c,
                        {{0.5f, 1}, {kTableX, -84}, {860, kRowHeight}, {0.5f, 1}}, pal::kHeader);
    for (const Column& column : kColumns)
        Cell(scene, heading.transform(), column, column.heading, column.heading, 22, pal::kSoft);
    for (int i = 0; i < kRows; ++i) {
        // Row 0 starts one row height under the heading, at -118. Row 10 starts at -458 and ends
        // at -492, which leaves 64 units above the MENU button, whose top is at -556 on the 660
        // high card.
        const float y = -84 - kRowHeight * static_cast<float>(i + 1);
        const engine::Color shade =
            i % 2 ? engine::Color{0.1f, 0.16f, 0.34f, 1} : engine::Color{0.08f, 0.13f, 0.28f, 1};
        auto& row = Box(scene, "Row" + std::to_string(i), c,
                        {{0.5f, 1}, {kTableX, y}, {860, kRowHeight}, {0.5f, 1}}, shade);
        auto& r = row.transform();
        // The lists hold plain pointers to the cells, so the rows must live as long as the scores
        // component uses them.
        scores.batsManNamesList.push_back(
            &Cell(scene, r, kColumns[0], "Name", "", 24, {1, 1, 1, 1}));
        scores.ballsFacedList.push_back(&Cell(scene, r, kColumns[1], "Balls", "0", 24, pal::kSoft));
        scores.runsList.push_back(&Cell(scene, r, kColumns[2], "Runs", "0", 26, pal::kGold));
        scores.noOfSixesList.push_back(&Cell(scene, r, kColumns[3], "Sixes", "0", 24, pal::kSoft));
        scores.noOfFoursList.push_back(&Cell(scene, r, kColumns[4], "Fours", "0", 24, pal::kSoft));
    }
    Control(
        scene, "BackToMenu", c, {{0.5f, 0}, {kTableX, 24}, {360, 80}, {0.5f, 0}}, "MENU",
        pal::kPlain, [ui] { ui->BackToMenu(); }, 34);
    auto& clips = table.AddComponent<engine::Animation>();
    clips.AddClip(TableClip(scene));
    ui->BatsmanScoreBreakUpGameObj = &table;
    // Hidden only once the whole tree is built and UIManager has its pointer.
    table.SetActive(false);
}

}  // namespace scene::ui
