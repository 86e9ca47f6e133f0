/*
 * Builds the canvas and widget tree of the in-match screen, then stores pointers to the live
 * widgets in the UIManager and OverManager passed in. BuildHud hangs the score board, the row of
 * ball boxes and the bottom panel under a HUD panel that starts inactive, and puts the result
 * table directly under the canvas. The helper gives the bottom panel's Animation its four clips,
 * which reach the run-rate strip by its object name. BuildMatchScreens later finds "Canvas" and
 * "GameHUDPanel" by name, so it has to run after BuildHud and both names have to stay.
 */
#include "scene/ui/Hud.h"

#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/Scene.h"
#include "engine/render/AssetStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/My_Scripts/OverManager.h"
#include "game/My_Scripts/UIManager.h"
#include "scene/ui/Widgets.h"

namespace scene::ui {
namespace {

constexpr engine::Color kPanelColour{0.05f, 0.08f, 0.2f, 0.8f};
constexpr engine::Color kIndicatorColour{1, 1, 1, 1};

// The bottom panel slides up from below the screen; the run-rate strip above it fades.
void AddBottomPanelClips(engine::Scene& scene, engine::Animation& anim) {
    auto& assets = scene.System<engine::AssetStore>();
    // The panel is 110 tall with its pivot on its bottom edge, so at y -120 its top lies at -10,
    // just below the screen. A taller panel would need a larger offset in both the show and the
    // hide clip.
    auto& show = assets.Add<engine::AnimationClip>("ShowMainScoreHUD", 0.4f);
    show.AddAnchoredPositionKey("", 0, {0, -120});
    show.AddAnchoredPositionKey("", 0.4f, {0, 0});
    auto& hide = assets.Add<engine::AnimationClip>("HideMainScoreHUD", 0.4f);
    hide.AddAnchoredPositionKey("", 0, {0, 0});
    hide.AddAnchoredPositionKey("", 0.4f, {0, -120});
    // The clip finds its target by the name BuildHud gives the strip, so the two names have to
    // change together.
    auto& showRate = assets.Add<engine::AnimationClip>("ShowRunRate", 0.4f);
    showRate.AddAlphaKey("RunRateStrip", 0, 0);
    showRate.AddAlphaKey("RunRateStrip", 0.4f, 1);
    auto& hideRate = assets.Add<engine::AnimationClip>("HideRunRate", 0.4f);
    hideRate.AddAlphaKey("RunRateStrip", 0, 1);
    hideRate.AddAlphaKey("RunRateStrip", 0.4f, 0);
    anim.AddClip(show);
    anim.AddClip(hide);
    anim.AddClip(showRate);
    anim.AddClip(hideRate);
}

}  // namespace

Hud BuildHud(engine::Scene& scene, game::UIManager& ui, game::OverManager& overs) {
    Hud hud;
    auto& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    hud.canvas = &canvas;
    auto& panel =
        Panel(scene, "GameHUDPanel", &canvas.transform, {{0.5f, 0.5f}, {0, 0}, {1280, 720}});
    // Switched off before its children are made, so nothing under it shows until the panel is
    // activated. A lookup by name has to include inactive objects.
    panel.SetActive(false);
    hud.gameHUDPanel = &panel;
    // Where anchor and pivot are the same corner, the offset is the gap from that corner of the
    // parent. The board below, at {16, -16} from the top left, covers x 16 to 376 and y 594 to 704
    // on the 1280x720 reference.
    auto& t = panel.transform;

    // Top-left: the score board.
    auto& board =
        Box(scene, "ScoreBoard", t, {{0, 1}, {16, -16}, {360, 110}, {0, 1}}, kPanelColour);
    auto& scoreLine = Label(scene, "CurrentRunAndWicket", board.transform(),
                            {{0, 1}, {16, -8}, {330, 48}, {0, 1}}, "0/0", 40, true);
    auto& overLine = Label(scene, "CurrentOver", board.transform(),
                           {{0, 0}, {16, 8}, {160, 36}, {0, 0}}, "0.0", 26, true);
    auto& targetLine = Label(scene, "TargetRuns", board.transform(),
                             {{1, 0}, {-16, 8}, {160, 36}, {1, 0}}, "", 26, true);

    // Top-right: this over's balls.
    std::array<engine::Text*, 6> runTexts{};
    std::array<engine::Image*, 6> indicators{};
    for (int i = 0; i < 6; ++i) {
        // Boxes are placed from the right edge inwards in steps of 52, which is the 44 width plus
        // a gap of 8. Ball 5 has its right edge at -16 and ball 0 at -276, so index 0 is the
        // leftmost box.
        const engine::Vec2 at{-16.0f - 52.0f * static_cast<float>(5 - i), -16};
        indicators[static_cast<size_t>(i)] = &Box(scene, "OverBall" + std::to_string(i), t,
                                                  {{1, 1}, at, {44, 44}, {1, 1}}, kIndicatorColour);
        runTexts[static_cast<size_t>(i)] = &Label(scene, "RunText" + std::to_string(i),
                                                  indicators[static_cast<size_t>(i)]->transform(),
                                                  {{0.5f, 0.5f}, {0, 0}, {44, 44}}, "", 26);
        // Label takes no colour, so the dark text that reads on the white box is set afterwards.
        runTexts[static_cast<size_t>(i)]->color = {0.05f, 0.08f, 0.2f, 1};
    }

    // Bottom: the need line, the batsmen and the run rates.
    auto& bottom = Box(scene, "ScoreBottomPanel", t, {{0.5f, 0}, {0, 0}, {1280, 110}, {0.5f, 0}},
                       kPanelColour);
    // The Animation sits on the bottom panel's own object, so sliding it carries the need line,
    // the names and the rates along.
    auto& bottomAnim = bottom.gameObject().AddComponent<engine::Animation>();
    AddBottomPanelClips(scene, bottomAnim);
    auto& need = Label(scene, "RemainingBallText", bottom.transform(),
                       {{0.5f, 1}, {0, -8}, {900, 40}, {0.5f, 1}}, "", 28);
    auto& striker = Label(scene, "FirstBatsmanNameText", bottom.transform(),
                          {{0, 0}, {24, 12}, {420, 40}, {0, 0}}, "", 26, true);
    auto& nonStriker = Label(scene, "SecondBatsmanNameText", bottom.transform(),
                             {{0, 0}, {460, 12}, {420, 40}, {0, 0}}, "", 26, true);
    auto& strip =
        Panel(scene, "RunRateStrip", &bottom.transform(), {{1, 0}, {-24, 12}, {360, 80}, {1, 0}});
    auto& currentRate = Label(scene, "CurrentRunRateText", strip.transform,
                              {{1, 0}, {0, 0}, {360, 36}, {1, 0}}, "", 24, true);
    // The required rate starts at y 40, 4 units above the top of the 36-tall current rate, and
    // both fit the strip's height of 80.
    auto& requiredRate = Label(scene, "ReqRunRateText", strip.transform,
                               {{1, 0}, {0, 40}, {360, 36}, {1, 0}}, "", 24, true);

    // The result parts and the per-batsman table, shown by the result flow.
    auto& table =
        Panel(scene, "BatsmanScoreBreakUp", &canvas.transform, {{0.5f, 0.5f}, {0, 0}, {900, 560}});
    Box(scene, "Background", table.transform, {{0.5f, 0.5f}, {0, 0}, {900, 560}}, kPanelColour);
    auto& youWin = Panel(scene, "BreakupYouWin", &table.transform,
                         {{0.5f, 1}, {0, -20}, {800, 80}, {0.5f, 1}});
    Label(scene, "Title", youWin.transform, {{0.5f, 0.5f}, {0, 0}, {800, 80}}, "YOU WIN", 56, true);
    auto& youLose = Panel(scene, "BreakupYouLose", &table.transform,
                          {{0.5f, 1}, {0, -20}, {800, 80}, {0.5f, 1}});
    Label(scene, "Title", youLose.transform, {{0.5f, 0.5f}, {0, 0}, {800, 80}}, "YOU LOSE", 56,
          true);
    // Both titles occupy the same place, so each starts hidden and only one should be shown at a
    // time.
    youWin.SetActive(false);
    youLose.SetActive(false);
    table.SetActive(false);

    ui.gameHUDPanel = &panel;
    ui.currentRunAndWicket = &scoreLine;
    ui.currentOver = &overLine;
    ui.targetRuns = &targetLine;
    ui.overBallsIndicator = indicators;
    ui.scoreBottomPanelAnim = &bottomAnim;
    ui.breakupYouLose = &youLose;
    ui.breakupYouWin = &youWin;
    ui.BatsmanScoreBreakUpGameObj = &table;
    // Label i sits inside box i, but the labels go to OverManager and the boxes to UIManager. The
    // shared index is all that ties a ball's text to its box.
    overs.runTexts = runTexts;
    overs.remainingBallText = &need;
    overs.currentRunRateText = &currentRate;
    overs.reqRunRateText = &requiredRate;
    overs.firstBatsmanNameText = &striker;
    overs.secondBatsmanNameText = &nonStriker;
    return hud;
}

}  // namespace scene::ui
