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
#include "scene/ui/Controls.h"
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
    // Low in the middle of the screen: the wicket, the batsman and the ball's flight are in the
    // upper half in every camera pose that follows a ball, and the bowler's run-up is over.
    auto& box = Box(scene, name, parent, {{0.5f, 0.28f}, {0, 0}, {480, 130}}, colour);
    box.color.a = 0;
    auto& label =
        Label(scene, "Text", box.transform(), {{0.5f, 0.5f}, {0, 0}, {480, 130}}, text, 84, true);
    label.color.a = 0;
    auto& anim = box.gameObject().AddComponent<engine::Animation>();
    anim.AddClip(BannerClip(scene));
    return &anim;
}

}  // namespace

void BuildMatchScreens(engine::Scene& scene) {
    auto* ui = FindComponent<game::UIManager>(scene);
    auto* ball = FindComponent<game::BallCollision>(scene);
    engine::GameObject* hud = scene.FindIncludingInactive("gameHUDPanel");
    engine::GameObject* canvas = scene.FindIncludingInactive("Canvas");
    if (!ui || !hud || !canvas) return;
    auto& t = hud->transform;

    // Run and wicket banners.
    auto& banners = Region(scene, "Banners", t, {0, 0}, {1, 1});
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
    // Each is a round plate (its colour marks the side chosen) with its arrow on it.
    auto& left =
        Box(scene, "ArrowLeft", t, {{0.08f, 0.5f}, {0, 0}, {110, 110}}, ui->normalArrowColor);
    auto& right =
        Box(scene, "ArrowRight", t, {{0.92f, 0.5f}, {0, 0}, {110, 110}}, ui->normalArrowColor);
    left.raycastTarget = right.raycastTarget = false;
    Label(scene, "Arrow", left.transform(), {{0.5f, 0.5f}, {0, 6}, {110, 110}}, "<b><</b>", 90,
          true)
        .color = {0.05f, 0.08f, 0.2f, 1};
    Label(scene, "Arrow", right.transform(), {{0.5f, 0.5f}, {0, 6}, {110, 110}}, "<b>></b>", 90,
          true)
        .color = {0.05f, 0.08f, 0.2f, 1};
    ui->leftArrow = &left;
    ui->rightArrow = &right;
    ui->arrowLeft = &left.gameObject();
    ui->arrowRight = &right.gameObject();
    ui->arrowLeft->SetActive(false);
    ui->arrowRight->SetActive(false);

    // The last wicket's figures, shown while the next batsman walks in.
    auto& panel = Box(scene, "LastWicketBreakupRuns", t,
                      {{0.5f, 0}, {0, 130}, {760, 150}, {0.5f, 0}}, kPanelColour);
    auto& p = panel.transform();
    ui->lastWicketBreakupRuns = &panel.gameObject();
    ui->recentWicketBatsmanName = &Label(scene, "RecentWicketBatsmanName", p,
                                         {{0.5f, 1}, {0, -10}, {700, 44}, {0.5f, 1}}, "", 34, true);
    const char* heads[] = {"BALLS", "RUNS", "4s", "6s"};
    engine::Text** figures[] = {&ui->recentWicketTotalBalls, &ui->recentWicketTotalRuns,
                                &ui->recentWicketTotalFours, &ui->recentWicketTotalSixes};
    for (int i = 0; i < 4; ++i) {
        const float x = -270.0f + 180.0f * static_cast<float>(i);
        Label(scene, std::string("Head") + heads[i], p, {{0.5f, 0}, {x, 56}, {160, 30}}, heads[i],
              22);
        *figures[i] = &Label(scene, std::string("Value") + heads[i], p,
                             {{0.5f, 0}, {x, 22}, {160, 40}}, "0", 32);
    }
    panel.gameObject().SetActive(false);

    // The pause screen and the continue panel sit over everything, dimming the whole screen.
    auto& pause = Region(scene, "pauseScreen", canvas->transform, {0, 0}, {1, 1});
    Backdrop(scene, "Backdrop", pause.transform, palette::kBackdrop);
    auto& pauseCard =
        Card(scene, "Card", pause.transform, {{0.5f, 0.5f}, {0, 0}, {620, 380}}, "PAUSED");
    Control(
        scene, "HidePauseScreen", pauseCard.transform, {{0.5f, 0.5f}, {0, 30}, {380, 84}}, "RESUME",
        palette::kGo, [ui] { ui->HidePauseScreen(); }, 34);
    Control(scene, "BackToMenu", pauseCard.transform, {{0.5f, 0}, {0, 36}, {380, 76}, {0.5f, 0}},
            "MENU", palette::kBack, [ui] { ui->BackToMenu(); });
    ui->pauseScreen = &pause;
    ui->pauseScreen->SetActive(false);

    auto& proceed = Region(scene, "RewardVideoPanelStumpOut", canvas->transform, {0, 0}, {1, 1});
    Backdrop(scene, "Backdrop", proceed.transform, palette::kBackdrop);
    auto& proceedCard =
        Card(scene, "Card", proceed.transform, {{0.5f, 0.5f}, {0, 0}, {700, 340}}, "OUT!");
    Label(scene, "Ask", proceedCard.transform, {{0.5f, 0.5f}, {0, 40}, {640, 60}},
          "Play the same ball again?", 32);
    Control(
        scene, "ContinueSameBallAfterRewardVideo", proceedCard.transform,
        {{0.5f, 0}, {0, 36}, {420, 84}, {0.5f, 0}}, "CONTINUE", palette::kGo,
        [ui] { ui->ContinueSameBallAfterRewardVideo(); }, 34);
    ui->rewardVideoPanelStumpOut = &proceed;
    ui->rewardVideoPanelStumpOut->SetActive(false);
}

}  // namespace scene::ui
