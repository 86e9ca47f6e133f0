/*
 * Builds the menus on the existing canvas: welcome, ground choice, mode choice, dressing room,
 * challenges, full match and the two prompts, along with the camera clips and the two figures
 * behind the team choice. MakeScreen gives each screen its common frame, and a builder per screen
 * fills the card's body. Control flows through UIManager: builders store the parts in its fields,
 * and button presses call its methods, which the button handlers reach by reference, so it has to
 * outlive the buttons. The canvas and the UIManager must exist first, and the team logos must be
 * made before the dressing room.
 */
#include "scene/ui/MenuScreens.h"

#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/AssetStore.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/My_Scripts/ThemeManager.h"
#include "game/My_Scripts/TournamentManager.h"
#include "game/My_Scripts/UIManager.h"
#include "scene/figures/Skeleton.h"
#include "scene/look/Dress.h"
#include "scene/look/Figures.h"
#include "scene/pitch/PitchLayout.h"
#include "scene/ui/Controls.h"
#include "scene/ui/ScreenSlide.h"
#include "scene/ui/TeamLogos.h"

namespace scene::ui {
namespace {

using engine::Vec2;
using engine::Vec3;
using game::UIManager;
namespace pal = palette;

// Cards come in from below and leave upwards; the prompts drop in from above.
constexpr Vec2 kFromBelow{0, -900};
// These offsets are where a card starts its slide, relative to its resting place. They are larger
// than the default card size, so that the card has a clear distance to travel.
constexpr Vec2 kFromRight{1500, 0};
constexpr Vec2 kFromAbove{0, 900};
constexpr Vec2 kCardSize{880, 580};
constexpr float kButtonHeight = 76;

// Gives the first match in the scene's object order, or null when no object has the component, so
// callers have to check the result.
template <class T>
T* FindComponent(engine::Scene& scene) {
    for (const auto& o : scene.Objects())
        if (auto* c = o->GetComponent<T>()) return c;
    return nullptr;
}

// A screen: a full-canvas object with its clip player, a dimming backdrop over the whole
// screen and a card in the middle. Returns the card's body.
struct Screen {
    // The root is what gets switched on and off, the clip player sits on that root, and the body
    // is the parent for a screen's own content.
    engine::GameObject* root = nullptr;
    engine::Animation* clips = nullptr;
    engine::GameObject* body = nullptr;
};

// Every screen leaves here inactive, with its content still to be added. The parameter from is the
// card's starting offset for the slide, and dim is the backdrop's alpha.
Screen MakeScreen(engine::Scene& scene, engine::Transform& canvas, const std::string& name,
                  const std::string& title, const char* slideIn, const char* slideOut, Vec2 from,
                  Vec2 size = kCardSize, float dim = 0.55f) {
    Screen s;
    s.root = &Region(scene, name, canvas, {0, 0}, {1, 1});
    auto& backdrop = Backdrop(scene, "Backdrop", s.root->transform, pal::kBackdrop);
    // Replaces the palette's alpha of 0.6. The same value goes to AddSlideClips below, so the
    // still picture and the clips work from one figure.
    backdrop.color.a = dim;
    s.body = &Card(scene, "Card", s.root->transform, {{0.5f, 0.5f}, {0, 0}, size}, title);
    s.clips = &s.root->AddComponent<engine::Animation>();
    // The strings "Card" and "Backdrop" are the names given to the two objects just above. The
    // player sits on their parent, so renaming either object means changing the path here too.
    AddSlideClips(scene, *s.clips, slideIn, slideOut, "Card", from, "Backdrop", dim);
    s.root->SetActive(false);
    return s;
}

// Places text by its offset from the parent's centre. With raycastTarget off, the label does not
// take presses meant for whatever lies under it.
engine::Text& Caption(engine::Scene& scene, engine::Transform& parent, const std::string& name,
                      Vec2 at, Vec2 size, const std::string& text, int fontSize,
                      engine::Color colour = {1, 1, 1, 1}) {
    auto& label = Label(scene, name, parent, {{0.5f, 0.5f}, at, size}, text, fontSize, true);
    label.color = colour;
    label.raycastTarget = false;
    return label;
}

// The logo may be null: the challenge and full match screens pass nullptr and hand the image to
// UIManager, leaving the picture to be set later. The white tint keeps a texture's own colours.
engine::Image& Logo(engine::Scene& scene, engine::Transform& parent, const std::string& name,
                    Vec2 at, float size, const engine::Texture* logo) {
    auto& image = Box(scene, name, parent, {{0.5f, 0.5f}, at, {size, size}}, {1, 1, 1, 1});
    image.sprite = logo;
    image.raycastTarget = false;
    return image;
}

// A stat tile of the challenge card: a caption over a big number.
engine::Text& Stat(engine::Scene& scene, engine::Transform& parent, const std::string& name,
                   Vec2 at, const std::string& caption) {
    // The plain name goes to the number, which is also what is returned, so the tile around it
    // takes the suffix "Tile" to stay distinct.
    auto& tile =
        Box(scene, name + "Tile", parent, {{0.5f, 0.5f}, at, {160, 120}}, {0.1f, 0.17f, 0.38f, 1});
    tile.raycastTarget = false;
    Caption(scene, tile.transform(), "Caption", {0, 34}, {156, 36}, caption, 20, pal::kSoft);
    return Caption(scene, tile.transform(), name, {0, -14}, {156, 60}, "0", 50, pal::kGold);
}

// The badges of a card share one spot in its top right corner and start hidden, so two active at
// once would cover each other. The object is returned, not the text, because it is shown by
// activation.
engine::GameObject& Badge(engine::Scene& scene, engine::Transform& parent, const std::string& name,
                          const std::string& text, const engine::Color& colour) {
    auto& badge = Box(scene, name, parent, {{1, 1}, {-24, -84}, {170, 50}, {1, 1}}, colour);
    badge.raycastTarget = false;
    Caption(scene, badge.transform(), "Text", {0, 0}, {170, 50}, "<b>" + text + "</b>", 28);
    badge.gameObject().SetActive(false);
    return badge.gameObject();
}

// At launch the camera drifts over the ground behind the welcome screen; a match started at
// once puts it back in its own pose.
class LaunchCamera : public engine::Component {
  public:
    // Looks for the UIManager on its own object, which is why BuildMenuScreens adds this component
    // there and not to the camera. Without one it does nothing.
    void OnWire() override {
        if (auto* ui = gameObject().GetComponent<UIManager>()) ui->PlayCamIntroAnim();
    }
};

// The camera's menu poses: a slow drift high over the square for the menus, and a turn to the
// pavilion, where the dressing room is, for the team choice.
void AddCameraClips(engine::Scene& scene) {
    // Without a main camera no clips are made. An existing clip player is reused, so the camera's
    // clips stay together on one component.
    engine::Camera* main = engine::Camera::Main(scene);
    if (!main) return;
    auto* clips = main->gameObject().GetComponent<engine::Animation>();
    if (!clips) clips = &main->gameObject().AddComponent<engine::Animation>();
    auto& assets = scene.System<engine::AssetStore>();
    auto& intro = assets.Add<engine::AnimationClip>("Cam_Intro", 6.0f);
    intro.AddPositionKey("", 0, Vec3(-14, 9, -18));
    intro.AddEulerKey("", 0, Vec3(20, 35, 0));
    intro.AddPositionKey("", 6.0f, Vec3(-6, 7, -22));
    intro.AddEulerKey("", 6.0f, Vec3(16, 15, 0));
    auto& room = assets.Add<engine::AnimationClip>("Cam_DressingRoomm", 1.5f);
    // Starts at exactly the pose where the intro ends, (-6, 7, -22) with angles (16, 15, 0), so
    // playing it after a finished intro shows no jump. A change to one pose needs the same change
    // in the other.
    room.AddPositionKey("", 0, Vec3(-6, 7, -22));
    room.AddEulerKey("", 0, Vec3(16, 15, 0));
    room.AddPositionKey("", 1.5f, Vec3(2, 3, -24));
    // The yaw goes from 15 to 180, a turn of 165 degrees that ends looking down -z. The dressing
    // room figures are placed for this final pose.
    room.AddEulerKey("", 1.5f, Vec3(6, 180, 0));
    clips->AddClip(intro);
    clips->AddClip(room);
}

void BuildWelcome(engine::Scene& scene, engine::Transform& canvas, UIManager& ui) {
    // The title is empty because the game's name is a large caption inside the card. The low dim
    // of 0.25 keeps the drifting camera view visible behind it.
    Screen s = MakeScreen(scene, canvas, "welcomeScreen", "", "WelcomeScreenSlideIn",
                          "WelcomeScreenSlideOut", kFromBelow, {760, 420}, 0.25f);
    auto& b = s.body->transform;
    Caption(scene, b, "GameTitle", {0, 120}, {820, 140}, "<b>CREASE</b>", 120, pal::kGold);
    Caption(scene, b, "Tagline", {0, 30}, {820, 50}, "ONE SWIPE. EVERY SHOT.", 32, pal::kSoft);
    Control(
        scene, "HideWelcomeScreen", b, {{0.5f, 0.5f}, {0, -110}, {360, 96}}, "PLAY", pal::kGo,
        [&ui] { ui.HideWelcomeScreen(); }, 48);
    ui.welcomeScreen = s.clips;
    // The game opens here.
    s.clips->playAutomatically = true;
    // Undoes the hiding done by MakeScreen, after the content is in place and the automatic play
    // is set, so the first activation already finds both.
    s.root->SetActive(true);
}

void BuildThemeChoice(engine::Scene& scene, engine::Transform& canvas, UIManager& ui) {
    Screen s = MakeScreen(scene, canvas, "themeSelectScreen", "CHOOSE YOUR GROUND",
                          "ThemeSelectScreenSlideIn", "ThemeSelectScreenSlideOut", kFromRight);
    auto& b = s.body->transform;
    // Makes the press handler for either ground. The flag is captured by value because pick's own
    // parameter is gone by the time the button is pressed.
    auto pick = [&ui](bool street) {
        return [&ui, street] {
            // The instance is read at the press, not while building, so the theme manager may
            // appear after the menus. If there is none, the theme stays as it is and the player
            // still moves on to the mode choice.
            if (auto* theme = game::ThemeManager::instance)
                street ? theme->EnableStreetMode() : theme->EnableProMode();
            ui.HideThemeSelectScreen();
            ui.ShowLevelSelectScreen();
        };
    };
    Caption(scene, b, "ProText", {-210, 60}, {380, 90}, "Floodlit stadium,\nteam kits and a crowd",
            26, pal::kSoft);
    Caption(scene, b, "StreetText", {210, 60}, {380, 90}, "A street pitch,\neveryday clothes", 26,
            pal::kSoft);
    Control(scene, "EnableProMode", b, {{0.5f, 0.5f}, {-210, -90}, {360, 110}}, "PRO STADIUM",
            pal::kPlain, pick(false), 36);
    Control(scene, "EnableStreetMode", b, {{0.5f, 0.5f}, {210, -90}, {360, 110}}, "STREET",
            pal::kStep, pick(true), 36);
    ui.themeSelectScreen = s.clips;
}

void BuildLevelSelect(engine::Scene& scene, engine::Transform& canvas, UIManager& ui) {
    Screen s = MakeScreen(scene, canvas, "levelSelectScreen", "SELECT MODE",
                          "LevelSelectScreenSlideIn", "LevelSelectScreenSlideOut", kFromRight);
    auto& b = s.body->transform;
    Control(
        scene, "ShowChallenges", b, {{0.5f, 0.5f}, {0, 60}, {520, 110}}, "CHALLENGES", pal::kGo,
        [&ui] { ui.ShowChallenges(); }, 40);
    Caption(scene, b, "ChallengesText", {0, -18}, {700, 36}, "Chase a target from mid-innings", 24,
            pal::kSoft);
    Control(
        scene, "ShowFullMatch", b, {{0.5f, 0.5f}, {0, -110}, {520, 110}}, "FULL MATCH", pal::kPlain,
        [&ui] { ui.ShowFullMatch(); }, 40);
    Caption(scene, b, "FullMatchText", {0, -188}, {700, 36}, "Bat a whole innings from ball one",
            24, pal::kSoft);
    ui.levelSelectScreen = s.clips;

    // The menu's rating control sits in the corner while the menus are up.
    auto& rate = Control(
        scene, "GoToRatingPage", canvas, {{1, 1}, {-20, -20}, {220, 64}, {1, 1}}, "RATE US",
        pal::kStep, [&ui] { ui.GoToRatingPage(); }, 28);
    ui.normalRateUs = &rate.gameObject();
    ui.normalRateUs->SetActive(false);
}

// The dressing room stands on the ground in front of the pavilion camera's last pose (see
// "Cam_DressingRoomm" above: at (2, 3, -24), looking down -z). The card keeps to the left and
// the two players stand just right of the middle of the picture, so both are seen beside the
// card at every landscape shape and below it on a tall screen. The batsman is in his kit with
// his bat; the opposing player wears his side's cap.
constexpr float kRoomDepth = -32;
// The camera ends at x = 2 facing -z, so a smaller x lies further right in the picture: the player
// at 1.2 is 0.8 right of the centre line and the opponent at 0.25 is 1.75 right. Both stand 8
// units in front of the camera.
constexpr float kPlayerX = 1.2f;
constexpr float kOpponentX = 0.25f;
// As high as the other cards but 600 wide instead of 880, which leaves the figures' part of the
// picture open.
constexpr Vec2 kRoomCardSize{600, 580};

// Builds a figure in the world, not on the canvas. The bones come before the clothes, and the bat
// is later hung on a hand bone made here. The position is set on the root, so the whole figure
// moves with it.
engine::GameObject& RoomFigure(engine::Scene& scene, const char* name, float x, float yaw,
                               const look::FigureStyle& style) {
    auto& root = scene.CreateObject(name);
    root.transform.SetPosition(Vec3(x, pitch::kPitchY, kRoomDepth));
    root.transform.SetEulerAngles(Vec3(0, yaw, 0));
    BuildSkeleton(scene, root.transform);
    look::DressFigure(scene, root.transform, style);
    return root;
}

void BuildDressingRoomFigures(engine::Scene& scene, UIManager& ui) {
    // Turned a little towards each other.
    auto& player =
        RoomFigure(scene, "PlayerInDressingRoom", kPlayerX, -15, {look::FigureKit::Batting});
    // Hangs from the right hand bone, so the position and tilt below are relative to the hand and
    // the bat follows any movement of the arm.
    auto& bat =
        scene.CreateObject("PlayerInDressingRoomBat", player.transform.Find(bone::RightHand));
    bat.transform.SetLocalPosition(Vec3(0, -0.05f, 0.02f));
    bat.transform.SetLocalEulerAngles(Vec3(-28, 0, 0));
    look::AddBatLook(scene, bat);
    look::FigureStyle fielder;
    fielder.headwear = look::Headwear::Cap;
    auto& opponent = RoomFigure(scene, "OpponentInDressingRoom", kOpponentX, 15, fielder);
    // The figures are not children of the dressing room screen, so switching that screen's root
    // does not touch them. UIManager gets each one for that reason, and both start hidden.
    ui.playerInDressingRoom = &player;
    ui.opponentInDressingRoom = &opponent;
    player.SetActive(false);
    opponent.SetActive(false);
}

void BuildDressingRoom(engine::Scene& scene, engine::Transform& canvas, UIManager& ui) {
    // A light backdrop: the players behind it are what the team choice is about.
    Screen s =
        MakeScreen(scene, canvas, "dressingRoomUI", "CHOOSE YOUR TEAM", "DressingRoomSlideIn",
                   "DressingRoomSlideOut", kFromBelow, kRoomCardSize, 0.2f);
    // In the top left corner, a small margin from both edges.
    if (auto* card = s.body->transform.parent()->gameObject->GetComponent<engine::UiRect>()) {
        // The body lies inside the card, so its parent is moved and the edge comes along. Equal
        // anchors keep the size fixed, and the pivot puts the card's top left corner on that
        // point: on a canvas 1000 wide the left edge is 30 units in.
        card->anchorMin = card->anchorMax = {0.03f, 0.97f};
        card->pivot = {0, 1};
    }
    auto& b = s.body->transform;
    // The first logo is read at once, so the list has to be filled before this builder runs;
    // BuildMenuScreens does that ahead of all screens.
    const auto& logos = ui.teamLogos;
    ui.chosenPlayerLogo = &Logo(scene, b, "ChosenPlayerLogo", {0, 40}, 200, logos[0]);
    ui.prevJerseyButton = &Control(
                               scene, "ShowPrevJersey", b, {{0.5f, 0.5f}, {-195, 40}, {100, 110}},
                               "<", pal::kStep, [&ui] { ui.ShowPrevJersey(); }, 60)
                               .gameObject();
    ui.nextJerseyButton = &Control(
                               scene, "ShowNextJersey", b, {{0.5f, 0.5f}, {195, 40}, {100, 110}},
                               ">", pal::kStep, [&ui] { ui.ShowNextJersey(); }, 60)
                               .gameObject();
    // The region strip: the same team small in the title bar, with its step marks.
    auto& strip = *b.Find("TitleStrip");
    // Relies on Card having put a "TitleStrip" child in the body. The 52 wide logo covers 214 to
    // 266, and the marks, each 28 wide, touch it on both sides at 186 to 214 and 266 to 294.
    ui.selectRegionLogo = &Logo(scene, strip, "SelectRegionLogo", {240, 0}, 52, logos[0]);
    // Despite the field names, these two marks are captions without an action, and presses pass
    // through them. The team is changed with the large arrows beside the big logo.
    ui.prevRegionButton =
        &Caption(scene, strip, "PrevRegion", {200, 0}, {28, 50}, "<", 30, pal::kGold).gameObject();
    ui.nextRegionButton =
        &Caption(scene, strip, "NextRegion", {280, 0}, {28, 50}, ">", 30, pal::kGold).gameObject();
    Control(scene, "BackToLevelSelectFromDressingRoom", b,
            {{0.5f, 0}, {-140, 30}, {250, kButtonHeight}, {0.5f, 0}}, "BACK", pal::kBack,
            [&ui] { ui.BackToLevelSelectFromDressingRoom(); });
    Control(scene, "BackToDetailsUI", b, {{0.5f, 0}, {140, 30}, {250, kButtonHeight}, {0.5f, 0}},
            "CONTINUE", pal::kGo, [&ui] { ui.BackToDetailsUI(); });
    // The root is handed over here, where most screens give UIManager their clip player. The exit
    // prompt is the other screen passed this way.
    ui.dressingRoomUI = s.root;
    BuildDressingRoomFigures(scene, ui);
}

void BuildChallenges(engine::Scene& scene, engine::Transform& canvas, UIManager& ui) {
    Screen s = MakeScreen(scene, canvas, "challengesScreen", "CHALLENGES",
                          "ChallengesScreenSlideIn", "ChallengesScreenSlideOut", kFromRight);
    auto& b = s.body->transform;
    // Parented to the title strip, so its offset counts from the strip's centre: -360 puts the
    // index near the left end, clear of the centred title. The text is a starting value.
    ui.challengesIndexText = &Caption(scene, *b.Find("TitleStrip"), "ChallengesIndexText",
                                      {-360, 0}, {120, 50}, "1/9", 30, pal::kGold);
    ui.challengesUIPlayerTeamLogo = &Logo(scene, b, "PlayerTeamLogo", {-90, 160}, 80, nullptr);
    Caption(scene, b, "Versus", {0, 160}, {80, 50}, "<b>v</b>", 34, pal::kSoft);
    ui.challengesUIOppoTeamLogo = &Logo(scene, b, "OppoTeamLogo", {90, 160}, 80, nullptr);
    ui.targetCategoryText =
        &Caption(scene, b, "TargetCategoryText", {0, 92}, {600, 50}, "", 36, pal::kGold);
    // The tiles are 160 wide and 170 apart, which leaves gaps of 10. The outer edges reach 335
    // either side of the centre, just short of the step arrows at the card's sides.
    ui.targetRunsText = &Stat(scene, b, "TargetRunsText", {-255, -10}, "TARGET");
    ui.currentRunsText = &Stat(scene, b, "CurrentRunsText", {-85, -10}, "SCORE");
    ui.remainingOversText = &Stat(scene, b, "RemainingOversText", {85, -10}, "OVERS LEFT");
    ui.remainingWicketsText = &Stat(scene, b, "RemainingWicketsText", {255, -10}, "WICKETS");
    ui.challengesStatusWon = &Badge(scene, b, "ChallengesStatusWon", "WON", pal::kGo);
    ui.challengesStatusLost = &Badge(scene, b, "ChallengesStatusLost", "LOST", pal::kBack);
    ui.challengesStatusPlayed =
        &Badge(scene, b, "ChallengesStatusPlayed", "PLAYED", {0.7f, 0.45f, 0.1f, 1});
    // Anchored to the card's left edge, with its twin on the right edge, so the arrows follow the
    // sides if the card's width changes. The objects are kept, not the buttons, so each can be
    // switched off as a whole.
    ui.prevChallengeButton =
        &Control(
             scene, "ShowPrevChallenge", b, {{0, 0.5f}, {24, -10}, {70, 120}, {0, 0.5f}}, "<",
             pal::kStep, [&ui] { ui.ShowPrevChallenge(); }, 50)
             .gameObject();
    ui.nextChallengeButton =
        &Control(
             scene, "ShowNextChallenge", b, {{1, 0.5f}, {-24, -10}, {70, 120}, {1, 0.5f}}, ">",
             pal::kStep, [&ui] { ui.ShowNextChallenge(); }, 50)
             .gameObject();
    // A plain caption with no action of its own, even though the field is named as a button.
    ui.loadMoreChallengesButton =
        &Caption(scene, b, "LoadMoreChallenges", {0, -110}, {400, 36}, "MORE SOON", 22, pal::kSoft)
             .gameObject();
    // Three buttons of 240 at -290, 0 and 290 leave gaps of 50 and end at 410 either side, inside
    // the 880 wide card's half width of 440.
    Control(scene, "BackToLevelSelectFromChallengesMenu", b,
            {{0.5f, 0}, {-290, 30}, {240, kButtonHeight}, {0.5f, 0}}, "MODES", pal::kBack,
            [&ui] { ui.BackToLevelSelectFromChallengesMenu(); });
    Control(scene, "BackToDressingRoomFromChallengesMenu", b,
            {{0.5f, 0}, {0, 30}, {240, kButtonHeight}, {0.5f, 0}}, "TEAM", pal::kPlain,
            [&ui] { ui.BackToDressingRoomFromChallengesMenu(); });
    Control(scene, "AcceptThisChallenge", b,
            {{0.5f, 0}, {290, 30}, {240, kButtonHeight}, {0.5f, 0}}, "PLAY", pal::kGo,
            [&ui] { ui.AcceptThisChallenge(); });
    ui.challengesScreen = s.clips;
}

void BuildFullMatch(engine::Scene& scene, engine::Transform& canvas, UIManager& ui) {
    Screen s = MakeScreen(scene, canvas, "fullMatchDetailsScreen", "FULL MATCH",
                          "FullMatchScreenSlideIn", "FullMatchScreenSlideOut", kFromRight);
    auto& b = s.body->transform;
    ui.fullMatchUIPlayerTeamLogo = &Logo(scene, b, "PlayerTeamLogo", {-220, 120}, 130, nullptr);
    Caption(scene, b, "Versus", {0, 120}, {80, 60}, "<b>v</b>", 44, pal::kSoft);
    ui.fullMatchUIOppoTeamLogo = &Logo(scene, b, "OppoTeamLogo", {220, 120}, 130, nullptr);
    // The arrows flank the opponent's logo, which covers 155 to 285: one ends at 132 and the other
    // starts at 308, a gap of 23 each. The player's own logo has no arrows, as that team is picked
    // in the dressing room.
    ui.prevOppoLogoButton =
        &Control(
             scene, "ShowPrevOppoJersey", b, {{0.5f, 0.5f}, {100, 120}, {64, 100}}, "<", pal::kStep,
             [&ui] { ui.ShowPrevOppoJersey(); }, 44)
             .gameObject();
    ui.nextOppoLogoButton =
        &Control(
             scene, "ShowNextOppoJersey", b, {{0.5f, 0.5f}, {340, 120}, {64, 100}}, ">", pal::kStep,
             [&ui] { ui.ShowNextOppoJersey(); }, 44)
             .gameObject();
    // Target, with its re-roll.
    Caption(scene, b, "TargetCaption", {-200, 0}, {300, 36}, "TARGET", 26, pal::kSoft);
    ui.fullMatchTargetRuns =
        &Caption(scene, b, "FullMatchTargetRuns", {-200, -50}, {300, 70}, "0", 64, pal::kGold);
    Control(
        scene, "GetRandomTargetRunsForFullMatch", b, {{0.5f, 0.5f}, {-200, -130}, {300, 64}},
        "NEW TARGET", pal::kPlain, [&ui] { ui.GetRandomTargetRunsForFullMatch(); }, 26);
    // Overs, with its selector.
    Caption(scene, b, "OversCaption", {200, 0}, {300, 36}, "OVERS", 26, pal::kSoft);
    // The "5" is only the label's first text. No count of overs is kept here; the minus and plus
    // buttons ask UIManager to change it.
    ui.fullMatchTotalOversText =
        &Caption(scene, b, "FullMatchTotalOversText", {200, -50}, {160, 70}, "5", 64, pal::kGold);
    ui.prevFullMatchOversButton =
        &Control(
             scene, "GetPrevFullMatchTotalTargetOvers", b, {{0.5f, 0.5f}, {95, -50}, {64, 64}}, "-",
             pal::kStep, [&ui] { ui.GetPrevFullMatchTotalTargetOvers(); }, 44)
             .gameObject();
    ui.nextFullMatchOversButton =
        &Control(
             scene, "GetNextFullMatchTotalTargetOvers", b, {{0.5f, 0.5f}, {305, -50}, {64, 64}},
             "+", pal::kStep, [&ui] { ui.GetNextFullMatchTotalTargetOvers(); }, 44)
             .gameObject();
    Control(scene, "BackToLevelSelectFromFullDetailsUI", b,
            {{0.5f, 0}, {-200, 30}, {300, kButtonHeight}, {0.5f, 0}}, "BACK", pal::kBack,
            [&ui] { ui.BackToLevelSelectFromFullDetailsUI(); });
    Control(scene, "StartFullMatch", b, {{0.5f, 0}, {200, 30}, {300, kButtonHeight}, {0.5f, 0}},
            "PLAY", pal::kGo, [&ui] { ui.StartFullMatch(); });
    ui.fullMatchDetailsScreen = s.clips;
}

void BuildPrompts(engine::Scene& scene, engine::Transform& canvas, UIManager& ui) {
    Screen rate = MakeScreen(scene, canvas, "rateUsScreen", "ENJOYING CREASE?", "RateUsSlideIn",
                             "RateUsSlideOut", kFromAbove, {700, 380});
    auto& r = rate.body->transform;
    Caption(scene, r, "Ask", {0, 40}, {640, 90}, "A rating helps other players\nfind the game.", 28,
            pal::kSoft);
    Control(scene, "HideRateUsScreen", r, {{0.5f, 0}, {-160, 30}, {260, kButtonHeight}, {0.5f, 0}},
            "LATER", pal::kBack, [&ui] { ui.HideRateUsScreen(); });
    // Calls the same UIManager method as the corner control made in BuildLevelSelect, so a change
    // to that method affects both.
    Control(scene, "GoToRatingPage", r, {{0.5f, 0}, {160, 30}, {260, kButtonHeight}, {0.5f, 0}},
            "RATE", pal::kGo, [&ui] { ui.GoToRatingPage(); });
    ui.rateUsScreen = rate.clips;

    Screen exit = MakeScreen(scene, canvas, "exitScreen", "LEAVING?", "ExitScreenSlideIn",
                             "ExitScreenSlideOut", kFromAbove, {700, 340});
    auto& e = exit.body->transform;
    Caption(scene, e, "Ask", {0, 30}, {640, 60}, "Quit the game?", 34, pal::kSoft);
    Control(scene, "HideExitScreen", e, {{0.5f, 0}, {-160, 30}, {260, kButtonHeight}, {0.5f, 0}},
            "STAY", pal::kGo, [&ui] { ui.HideExitScreen(); });
    Control(scene, "QuitTheGame", e, {{0.5f, 0}, {160, 30}, {260, kButtonHeight}, {0.5f, 0}},
            "QUIT", pal::kBack, [&ui] { ui.QuitTheGame(); });
    // Shown and hidden by activation: it comes in with its slide whenever it is activated.
    exit.clips->playAutomatically = true;
    // UIManager receives the root instead of the clip player, because activating this object is
    // what starts its slide. MakeScreen left it inactive, so the flag above is set before the
    // first activation.
    ui.exitScreen = exit.root;

    // Over everything, catching every press while interaction is blocked.
    auto& blocker = Backdrop(scene, "InteractiveClickPanel", canvas, {0, 0, 0, 0.2f});
    // Sits directly on the canvas, outside every screen, so it can cover whichever screen is up.
    // It starts off, since an active one would keep presses from the menus.
    ui.interactiveClickPanel = &blocker.gameObject();
    ui.interactiveClickPanel->SetActive(false);
}

}  // namespace

// Needs a UIManager in the scene and the canvas made by BuildHud; if either is missing it returns
// with nothing built or changed.
void BuildMenuScreens(engine::Scene& scene) {
    auto* ui = FindComponent<UIManager>(scene);
    engine::GameObject* canvas = scene.FindIncludingInactive("Canvas");
    if (!ui || !canvas) return;
    // Comes before the builders because BuildDressingRoom reads the first logo while it lays out
    // its card.
    ui->teamLogos = MakeTeamLogos(scene);
    scene.CreateObject("TournamentManager").AddComponent<game::TournamentManager>();
    AddCameraClips(scene);
    auto& t = canvas->transform;
    BuildThemeChoice(scene, t, *ui);
    BuildLevelSelect(scene, t, *ui);
    BuildDressingRoom(scene, t, *ui);
    BuildChallenges(scene, t, *ui);
    BuildFullMatch(scene, t, *ui);
    BuildWelcome(scene, t, *ui);
    // Built after the other screens so that its prompts and the press blocker come later on the
    // canvas and lie over the menus.
    BuildPrompts(scene, t, *ui);
    // Added last, when the camera clips and all the screens are in place, as its OnWire asks
    // UIManager to play the camera intro.
    ui->gameObject().AddComponent<LaunchCamera>();
}

}  // namespace scene::ui
