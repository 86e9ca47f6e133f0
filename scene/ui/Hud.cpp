/*
 * Builds the in-match display as a tree of UI objects under a new canvas and hands pointers to its
 * parts to two game objects that drive it. Layout comes first, in three groups anchored to the
 * top-left, top-right and bottom of a full-canvas panel; the wiring into UIManager and OverManager
 * is mostly done in one block at the end. The bottom group carries its own clip player, whose
 * clips address the parts by object name, so names and clip paths have to change together. The
 * panel starts hidden, and nothing here updates a score.
 */
#include "scene/ui/Hud.h"

#include <string>
#include <string_view>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/Scene.h"
#include "engine/render/AssetStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/My_Scripts/OverManager.h"
#include "game/My_Scripts/UIManager.h"
#include "scene/ui/CanvasFit.h"
#include "scene/ui/Controls.h"
#include "scene/ui/Widgets.h"

namespace scene::ui {
namespace {

constexpr engine::Color kPanelColour{0.05f, 0.08f, 0.2f, 0.8f};
constexpr engine::Color kIndicatorColour{1, 1, 1, 1};
// More opaque than the panel colour, because this strip is drawn on top of the score board and has
// to stand out from it.
constexpr engine::Color kTeamsStripColour{0.1f, 0.22f, 0.55f, 0.9f};

// The bottom panel slides up from below the screen; the run-rate strip above it fades.
void AddBottomPanelClips(engine::Scene& scene, engine::Animation& anim) {
    auto& assets = scene.System<engine::AssetStore>();
    // An empty path keys the object that carries the player, here the whole bottom row. The row is
    // 130 high and rests on the screen's lower edge, so an offset of -140 puts it fully out of
    // sight with 10 to spare.
    auto& show = assets.Add<engine::AnimationClip>("ShowMainScoreHUD", 0.4f);
    show.AddAnchoredPositionKey("", 0, {0, -140});
    show.AddAnchoredPositionKey("", 0.4f, {0, 0});
    auto& hide = assets.Add<engine::AnimationClip>("HideMainScoreHUD", 0.4f);
    hide.AddAnchoredPositionKey("", 0, {0, 0});
    hide.AddAnchoredPositionKey("", 0.4f, {0, -140});
    auto& showRate = assets.Add<engine::AnimationClip>("ShowRunRate", 0.4f);
    auto& hideRate = assets.Add<engine::AnimationClip>("HideRunRate", 0.4f);
    // The strip and both its lines fade together.
    for (const char* path :
         {"RunRateStrip", "RunRateStrip/CurrentRunRateText", "RunRateStrip/ReqRunRateText"}) {
        // The strip fades to its own panel alpha of 0.8, while the two texts go to 1. A common end
        // value of 1 would leave the strip more opaque after a fade than it was built.
        const float full = std::string_view(path) == "RunRateStrip" ? kPanelColour.a : 1.0f;
        showRate.AddAlphaKey(path, 0, 0);
        showRate.AddAlphaKey(path, 0.4f, full);
        // The hide keys mirror the show keys and start from the same full value, so a hide that
        // follows a finished show begins without a jump in brightness.
        hideRate.AddAlphaKey(path, 0, full);
        hideRate.AddAlphaKey(path, 0.4f, 0);
    }
    anim.AddClip(show);
    anim.AddClip(hide);
    anim.AddClip(showRate);
    anim.AddClip(hideRate);
}

}  // namespace

// Both managers receive plain pointers to parts that belong to the scene, so those parts have to
// live as long as the managers use them. The returned Hud holds just the canvas and the panel.
Hud BuildHud(engine::Scene& scene, game::UIManager& ui, game::OverManager& overs) {
    Hud hud;
    // The name is a contract: BuildMatchScreens and BuildMenuScreens look up "Canvas" by name and
    // build nothing when it is missing, so this has to run before them.
    auto& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    hud.canvas = &canvas;
    canvas.AddComponent<CanvasFit>();
    // The display covers the whole canvas, so its corners are the screen's at any shape.
    auto& panel = Region(scene, "gameHUDPanel", canvas.transform, {0, 0}, {1, 1});
    // Hidden before its children are made; they are still built and wired beneath it.
    // BuildMatchScreens finds this panel by name even while it is inactive.
    panel.SetActive(false);
    hud.gameHUDPanel = &panel;
    auto& t = panel.transform;

    // Top-left: the score board, with the two teams in its top strip.
    auto& board =
        Box(scene, "ScoreBoard", t, {{0, 1}, {16, -16}, {380, 156}, {0, 1}}, kPanelColour);
    auto& teams = Box(scene, "TeamsStrip", board.transform(),
                      {{0.5f, 1}, {0, 0}, {380, 44}, {0.5f, 1}}, kTeamsStripColour);
    ui.inGamePlayerTeamLogo = &Box(scene, "InGamePlayerTeamLogo", teams.transform(),
                                   {{0, 0.5f}, {8, 0}, {36, 36}, {0, 0.5f}}, {1, 1, 1, 1});
    ui.inGameOppoTeamLogo = &Box(scene, "InGameOppoTeamLogo", teams.transform(),
                                 {{1, 0.5f}, {-8, 0}, {36, 36}, {1, 0.5f}}, {1, 1, 1, 1});
    ui.inGamePlayerTeamText = &Label(scene, "InGamePlayerTeamText", teams.transform(),
                                     {{0, 0.5f}, {52, 0}, {120, 36}, {0, 0.5f}}, "", 24, true);
    ui.inGamePlayerTeamText->alignment = engine::TextAnchor::MiddleLeft;
    Label(scene, "Versus", teams.transform(), {{0.5f, 0.5f}, {0, 0}, {60, 36}}, "v", 22);
    ui.inGameOpponentTeamText = &Label(scene, "InGameOpponentTeamText", teams.transform(),
                                       {{1, 0.5f}, {-52, 0}, {120, 36}, {1, 0.5f}}, "", 24, true);
    ui.inGameOpponentTeamText->alignment = engine::TextAnchor::MiddleRight;
    // The lines share the board's 156 units of height: the strip takes the top 44, this line
    // covers 50 to 106 from the top, and the over and target lines take 108 to 148.
    auto& scoreLine = Label(scene, "CurrentRunAndWicket", board.transform(),
                            {{0, 1}, {16, -50}, {350, 56}, {0, 1}}, "0/0", 40, true);
    scoreLine.alignment = engine::TextAnchor::MiddleLeft;
    auto& overLine = Label(scene, "CurrentOver", board.transform(),
                           {{0, 0}, {16, 8}, {150, 40}, {0, 0}}, "0.0", 26, true);
    overLine.alignment = engine::TextAnchor::MiddleLeft;
    auto& targetLine = Label(scene, "TargetRuns", board.transform(),
                             {{1, 0}, {-16, 8}, {210, 40}, {1, 0}}, "", 26, true);
    targetLine.alignment = engine::TextAnchor::MiddleRight;

    // Top-right: this over's balls.
    std::array<engine::Text*, 6> runTexts{};
    std::array<engine::Image*, 6> indicators{};
    for (int i = 0; i < 6; ++i) {
        // Offsets run leftwards from the right edge, so the first ball is leftmost: ball 5 sits at
        // -16 and ball 0 at -16 - 52 * 5 = -276. A step of 52 with plates 44 wide leaves a gap of
        // 8.
        const engine::Vec2 at{-16.0f - 52.0f * static_cast<float>(5 - i), -16};
        indicators[static_cast<size_t>(i)] = &Box(scene, "OverBall" + std::to_string(i), t,
                                                  {{1, 1}, at, {44, 44}, {1, 1}}, kIndicatorColour);
        runTexts[static_cast<size_t>(i)] = &Label(scene, "RunText" + std::to_string(i),
                                                  indicators[static_cast<size_t>(i)]->transform(),
                                                  {{0.5f, 0.5f}, {0, 0}, {44, 44}}, "", 26);
        runTexts[static_cast<size_t>(i)]->color = {0.05f, 0.08f, 0.2f, 1};
    }

    // Bottom: the need line and the batsmen in the left corner, the run rates in the right, so
    // the middle, where the bowler runs in, stays clear. The pair slides as one.
    auto& bottomRow =
        Panel(scene, "ScoreBottomPanel", &t, {{0.5f, 0}, {0, 0}, {10, 10}, {0.5f, 0}});
    auto& bottomRect = *bottomRow.GetComponent<engine::UiRect>();
    // The anchors are spread after creation to span the parent's width. With stretched anchors
    // sizeDelta.x is added to that width, so 0 means exactly full width, while 130 stays a fixed
    // height. The 10 by 10 size passed to Panel is replaced.
    bottomRect.anchorMin = {0, 0};
    bottomRect.anchorMax = {1, 0};
    bottomRect.sizeDelta = {0, 130};
    auto& bottomAnim = bottomRow.AddComponent<engine::Animation>();
    // The clip paths start at this row, so "RunRateStrip" and its two texts below must stay under
    // it with exactly those names.
    AddBottomPanelClips(scene, bottomAnim);
    auto& bottom = Box(scene, "BatsmenPanel", bottomRow.transform,
                       {{0, 0}, {12, 12}, {384, 112}, {0, 0}}, kPanelColour);
    // Three rows fill the 112 high panel without overlap: the second batsman at 6 to 38, the first
    // at 38 to 70 and this line at 70 to 108.
    auto& need = Label(scene, "RemainingBallText", bottom.transform(),
                       {{0.5f, 1}, {0, -4}, {370, 38}, {0.5f, 1}}, "", 23);
    auto& striker = Label(scene, "FirstBatsmanNameText", bottom.transform(),
                          {{0, 0}, {14, 38}, {360, 32}, {0, 0}}, "", 24, true);
    striker.alignment = engine::TextAnchor::MiddleLeft;
    auto& nonStriker = Label(scene, "SecondBatsmanNameText", bottom.transform(),
                             {{0, 0}, {14, 6}, {360, 32}, {0, 0}}, "", 24, true);
    nonStriker.alignment = engine::TextAnchor::MiddleLeft;
    auto& strip = Box(scene, "RunRateStrip", bottomRow.transform,
                      {{1, 0}, {-16, 12}, {330, 80}, {1, 0}}, kPanelColour);
    auto& currentRate = Label(scene, "CurrentRunRateText", strip.transform(),
                              {{1, 0}, {-12, 4}, {310, 36}, {1, 0}}, "", 24, true);
    auto& requiredRate = Label(scene, "ReqRunRateText", strip.transform(),
                               {{1, 0}, {-12, 40}, {310, 36}, {1, 0}}, "", 24, true);

    ui.gameHUDPanel = &panel;
    ui.currentRunAndWicket = &scoreLine;
    ui.currentOver = &overLine;
    ui.targetRuns = &targetLine;
    // Slot i of both arrays belongs to the same ball, since each text was made as a child of the
    // indicator with its index.
    ui.overBallsIndicator = indicators;
    ui.scoreBottomPanelAnim = &bottomAnim;
    overs.runTexts = runTexts;
    overs.remainingBallText = &need;
    overs.currentRunRateText = &currentRate;
    overs.reqRunRateText = &requiredRate;
    overs.firstBatsmanNameText = &striker;
    overs.secondBatsmanNameText = &nonStriker;
    return hud;
}

}  // namespace scene::ui
