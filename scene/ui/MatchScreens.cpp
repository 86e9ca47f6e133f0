/*
 * Adds banners, arrows, team names and pop-up panels to a scene that already holds the HUD, and
 * stores pointers to them in the UIManager and the ball's BallCollision. BuildMatchScreens first
 * looks up those components and the two HUD objects, and creates nothing if a required one is
 * absent. Match-time parts go under the HUD panel, while the pause and continue panels go under
 * the canvas. Every banner is made by Banner, which attaches one clip shared through the
 * AssetStore.
 */
#include "scene/ui/MatchScreens.h"

#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/Scene.h"
#include "engine/render/AssetStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/My_Scripts/BallCollision.h"
#include "game/My_Scripts/UIManager.h"
#include "scene/ui/Widgets.h"

namespace scene::ui {
namespace {

constexpr engine::Color kPanelColour{0.05f, 0.08f, 0.2f, 0.85f};
// How long a banner stays up; the out sequences wait this long before the wicket is booked.
constexpr float kBannerSeconds = 2.5f;

// Returns the first component of this type in the scene's object order, or null when there is
// none; further ones are ignored.
template <class T>
T* FindComponent(engine::Scene& scene) {
    for (const auto& o : scene.Objects())
        if (auto* c = o->GetComponent<T>()) return c;
    return nullptr;
}

// A banner pops in, holds and fades out; it hides itself again at the end so it never stays
// over the pitch.
const engine::AnimationClip& BannerClip(engine::Scene& scene) {
    auto& assets = scene.System<engine::AssetStore>();
    // The first banner adds the clip and later ones find it by name, so a change to its keys
    // changes every banner.
    if (const auto* clip = assets.Find<engine::AnimationClip>("BannerPop")) return *clip;
    auto& clip = assets.Add<engine::AnimationClip>("BannerPop", kBannerSeconds);
    // The scale overshoots to 1.1 at 0.25 s and settles at 1 by 0.4 s; the last scale key repeats
    // 1 to hold it there.
    clip.AddScaleKey("", 0, {0.2f, 0.2f, 1});
    clip.AddScaleKey("", 0.25f, {1.1f, 1.1f, 1});
    clip.AddScaleKey("", 0.4f, {1, 1, 1});
    clip.AddScaleKey("", kBannerSeconds, {1, 1, 1});
    clip.AddAlphaKey("", 0, 0);
    clip.AddAlphaKey("", 0.2f, 1);
    // Two equal alpha keys make the hold: full from 0.2 s to 2.1 s (2.5 - 0.4), then a fade to
    // zero at 2.5 s.
    clip.AddAlphaKey("", kBannerSeconds - 0.4f, 1);
    clip.AddAlphaKey("", kBannerSeconds, 0);
    // The label has an alpha of its own, so it gets the same keys as the box. "Text" has to match
    // the label's name in Banner.
    clip.AddAlphaKey("Text", 0, 0);
    clip.AddAlphaKey("Text", 0.2f, 1);
    clip.AddAlphaKey("Text", kBannerSeconds - 0.4f, 1);
    clip.AddAlphaKey("Text", kBannerSeconds, 0);
    return clip;
}

engine::Animation* Banner(engine::Scene& scene, engine::Transform& parent, const std::string& name,
                          const std::string& text, const engine::Color& colour) {
    auto& box = Box(scene, name, parent, {{0.5f, 0.62f}, {0, 0}, {520, 150}}, colour);
    // Overrides the alpha of the colour passed in. The object stays active, so this zero, and the
    // label's below, is what keeps the banner unseen until its clip plays.
    box.color.a = 0;
    auto& label =
        Label(scene, "Text", box.transform(), {{0.5f, 0.5f}, {0, 0}, {520, 150}}, text, 96, true);
    label.color.a = 0;
    auto& anim = box.gameObject().AddComponent<engine::Animation>();
    anim.AddClip(BannerClip(scene));
    return &anim;
}

}  // namespace

void BuildMatchScreens(engine::Scene& scene) {
    auto* ui = FindComponent<game::UIManager>(scene);
    auto* ball = FindComponent<game::BallCollision>(scene);
    // BuildHud leaves this panel inactive, so the search has to include inactive objects.
    engine::GameObject* hud = scene.FindIncludingInactive("GameHUDPanel");
    engine::GameObject* canvas = scene.FindIncludingInactive("Canvas");
    // The ball is not required here: without it the run banners are skipped, and the wicket
    // banners and all the panels are still built.
    if (!ui || !hud || !canvas) return;
    auto& t = hud->transform;

    // Run and wicket banners.
    auto& banners = Panel(scene, "Banners", &t, {{0.5f, 0.5f}, {0, 0}, {1280, 720}});
    const engine::Color gold{0.95f, 0.7f, 0.1f, 1}, blue{0.1f, 0.35f, 0.85f, 1},
        red{0.8f, 0.1f, 0.1f, 1};
    if (ball) {
        ball->oneAnim = Banner(scene, banners.transform, "OneRunBanner", "<b>1 RUN</b>", blue);
        ball->twoAnim = Banner(scene, banners.transform, "TwoRunsBanner", "<b>2 RUNS</b>", blue);
        ball->threeAnim =
            Banner(scene, banners.transform, "ThreeRunsBanner", "<b>3 RUNS</b>", blue);
        ball->fourAnim = Banner(scene, banners.transform, "FourBanner", "<b>FOUR!</b>", gold);
        ball->sixAnim = Banner(scene, banners.transform, "SixBanner", "<b>SIX!</b>", gold);
    }
    ui->bowledOutAnim = Banner(scene, banners.transform, "BowledBanner", "<b>BOWLED!</b>", red);
    ui->outAnim = Banner(scene, banners.transform, "CaughtBanner", "<b>CAUGHT!</b>", red);

    // The side arrows hint where a swipe sends the ball; the run-up hides them.
    auto& left = Label(scene, "ArrowLeft", t, {{0.08f, 0.5f}, {0, 0}, {120, 120}}, "<", 110);
    auto& right = Label(scene, "ArrowRight", t, {{0.92f, 0.5f}, {0, 0}, {120, 120}}, ">", 110);
    ui->arrowLeft = &left.gameObject();
    ui->arrowRight = &right.gameObject();
    ui->arrowLeft->SetActive(false);
    ui->arrowRight->SetActive(false);

    // Team names above the score board.
    ui->inGamePlayerTeamText =
        &Label(scene, "InGamePlayerTeamText", t, {{0, 1}, {16, -130}, {170, 30}, {0, 1}}, "", 22);
    // The first name ends at x 186 (16 + 170), so starting at 206 leaves a gap of 20, and this one
    // ends at 376, level with the board's right edge.
    ui->inGameOpponentTeamText = &Label(scene, "InGameOpponentTeamText", t,
                                        {{0, 1}, {206, -130}, {170, 30}, {0, 1}}, "", 22);

    // The last wicket's figures, shown while the next batsman walks in.
    auto& panel = Box(scene, "LastWicketBreakupRuns", t,
                      {{0.5f, 0}, {0, 130}, {760, 150}, {0.5f, 0}}, kPanelColour);
    auto& p = panel.transform();
    ui->lastWicketBreakupRuns = &panel.gameObject();
    ui->recentWicketBatsmanName = &Label(scene, "RecentWicketBatsmanName", p,
                                         {{0.5f, 1}, {0, -10}, {700, 44}, {0.5f, 1}}, "", 34, true);
    const char* heads[] = {"BALLS", "RUNS", "4s", "6s"};
    // These are addresses of the UIManager fields, so the loop can fill them in. Their order has
    // to match heads, or a figure appears under the wrong heading.
    engine::Text** figures[] = {&ui->recentWicketTotalBalls, &ui->recentWicketTotalRuns,
                                &ui->recentWicketTotalFours, &ui->recentWicketTotalSixes};
    for (int i = 0; i < 4; ++i) {
        // Column centres fall at -270, -90, 90 and 270, symmetric about the panel's middle. Labels
        // 160 wide leave 20 between columns.
        const float x = -270.0f + 180.0f * static_cast<float>(i);
        Label(scene, std::string("Head") + heads[i], p, {{0.5f, 0}, {x, 56}, {160, 30}}, heads[i],
              22);
        *figures[i] = &Label(scene, std::string("Value") + heads[i], p,
                             {{0.5f, 0}, {x, 22}, {160, 40}}, "0", 32);
    }
    panel.gameObject().SetActive(false);

    // The pause screen and the continue panel sit over everything.
    auto& pause = Box(scene, "PauseScreen", canvas->transform, {{0.5f, 0.5f}, {0, 0}, {1280, 720}},
                      {0, 0, 0, 0.6f});
    Label(scene, "Title", pause.transform(), {{0.5f, 0.5f}, {0, 40}, {800, 100}}, "<b>PAUSED</b>",
          72, true);
    // As children of the canvas and not of the HUD panel, this screen and the continue panel can
    // show even while the HUD panel is inactive.
    ui->pauseScreen = &pause.gameObject();
    ui->pauseScreen->SetActive(false);
    auto& proceed = Box(scene, "RewardVideoPanelStumpOut", canvas->transform,
                        {{0.5f, 0.5f}, {0, 0}, {700, 300}}, kPanelColour);
    Label(scene, "Title", proceed.transform(), {{0.5f, 0.5f}, {0, 40}, {640, 80}}, "CONTINUE?", 56);
    ui->rewardVideoPanelStumpOut = &proceed.gameObject();
    ui->rewardVideoPanelStumpOut->SetActive(false);
}

}  // namespace scene::ui
