/*
 * Builds the two sides and wires them, with the textures, labels, logos and scenery, into the
 * dressing room, theme manager and UI manager. Textures and materials come first, because the
 * figures take their materials from them, and the figures come before the lists that point at
 * their clothes components. Building dresses nobody: the figures show the model's clothes until a
 * service or a test changes them. The same pointers are kept in the sides and handed to the
 * services, so a test can read back what a service wrote.
 */
#include "tests/game/TeamsFixture.h"

namespace game::test {

// Reads the material in use on the renderer, not the shared one it was built with. Gives null when
// there is no material, so a comparison fails instead of crashing.
const engine::Texture* TeamFigure::Drawn(const engine::SkinnedMeshRenderer* r) {
    const engine::Material* m = r->activeMaterial();
    return m ? m->mainTexture : nullptr;
}

// The pair is shirt first, trousers second, as Wears and Recorded return it.
void TeamFigure::Dress(const Clothes& clothes) const {
    props->ApplyThisShirtTex(clothes.first);
    props->ApplyThisPantTex(clothes.second);
}

// Fielders first, then keeper and bowler: five with the three built here. The pointers lead into
// this object, so they hold only while it stays in place and fielders does not grow.
std::vector<const TeamFigure*> TeamSides::Opponents() const {
    std::vector<const TeamFigure*> all;
    for (const TeamFigure& f : fielders) all.push_back(&f);
    all.push_back(&keeper);
    all.push_back(&bowler);
    return all;
}

// Compares addresses, not names or pixels, so a null texture or one made elsewhere is not street
// clothing.
bool TeamSides::IsStreetClothing(const engine::Texture* t) const {
    for (const engine::Texture* s : street)
        if (s == t) return true;
    return false;
}

TeamSides::TeamSides(engine::Scene& scene, DressingRoom& room, ThemeManager& theme, UIManager& ui) {
    auto& assets = scene.System<engine::AssetStore>();
    auto texture = [&](const std::string& name) -> engine::Texture* {
        return &assets.Add<engine::Texture>(name, 2, 2);
    };
    // One index stands for one team in all three lists: jersey 5 goes with kit 5 and logo 5.
    for (int i = 0; i < 8; ++i) {
        jerseys.push_back(texture("Jersey" + std::to_string(i)));
        kits.push_back(texture("Kit" + std::to_string(i)));
        logos.push_back(texture("Logo" + std::to_string(i)));
    }
    for (int i = 0; i < kStreetClothes; ++i)
        street.push_back(texture("Street" + std::to_string(i)));
    modelShirtTexture = texture("ModelShirt");
    modelKitTexture = texture("ModelKit");
    modelSkin = &assets.Add<engine::Material>("ModelSkin");
    // One material serves the shirts and trousers of every figure, so writing a texture into it
    // would show on all those still drawing with it.
    modelShirt = &assets.Add<engine::Material>("ModelShirt");
    modelShirt->mainTexture = modelShirtTexture;
    modelKit = &assets.Add<engine::Material>("ModelKit");
    modelKit->mainTexture = modelKitTexture;

    // From here on the materials must exist, since Figure copies their pointers into the
    // renderers.
    striker = Figure(scene, "Striker", true);
    nonStriker = Figure(scene, "NonStriker", true);
    walkOff = Figure(scene, "WalkOff", true);
    bowler = Figure(scene, "Bowler", false);
    keeper = Figure(scene, "Keeper", true);
    for (int i = 0; i < 3; ++i)
        fielders.push_back(Figure(scene, "Fielder" + std::to_string(i), false));

    room.proTeamJerseyTexs = jerseys;
    room.proTeamKitsTexs = kits;
    room.streetTeamJerseyTexs = street;
    room.playerDressMat = modelShirt;
    room.playerKitMat = modelKit;
    room.batsman1Props = striker.props;
    room.batsman2Props = nonStriker.props;
    room.batsmanOutProps = walkOff.props;
    room.bowlerProps = bowler.props;
    room.playerPlayerProps = {striker.props, nonStriker.props, walkOff.props};
    // Emptied before filling, so the list holds this side's figures only, whatever was in it
    // before.
    room.opponentsPlayerProps.clear();
    for (const TeamFigure* f : Opponents()) room.opponentsPlayerProps.push_back(f->props);

    auto label = [&](const char* name) {
        auto& t = scene.CreateObject(name).AddComponent<engine::Text>();
        // A placeholder that lets a test tell a label nobody wrote from one set to an empty text.
        t.text = "<unset>";
        return &t;
    };
    auto image = [&](const char* name) {
        return &scene.CreateObject(name).AddComponent<engine::Image>();
    };
    playerLabel = label("DressingRoomPlayerTeamText");
    oppoLabel = label("DressingRoomOppoTeamText");
    oppoLabel1 = label("DressingRoomOppoTeamText1");
    room.dressingRoomPlayerTeamText = playerLabel;
    room.dressingRoomOppoTeamText = oppoLabel;
    room.dressingRoomOppoTeamText1 = oppoLabel1;
    ui.teamLogos = logos;
    // The chained assignment gives the UI manager and this object the same image.
    ui.challengesUIPlayerTeamLogo = challengesPlayerLogo = image("ChallengesPlayerLogo");
    ui.fullMatchUIPlayerTeamLogo = fullMatchPlayerLogo = image("FullMatchPlayerLogo");
    ui.opponentLogo = opponentLogo = image("OpponentLogo");
    ui.challengesUIOppoTeamLogo = challengesOppoLogo = image("ChallengesOppoLogo");
    ui.fullMatchUIOppoTeamLogo = fullMatchOppoLogo = image("FullMatchOppoLogo");
    ui.prevOppoLogoButton = prevOppo = &scene.CreateObject("PrevOppoLogoButton");
    ui.nextOppoLogoButton = nextOppo = &scene.CreateObject("NextOppoLogoButton");

    stands = &scene.CreateObject("Stands");
    houses = &scene.CreateObject("Houses");
    // Stands shown and houses hidden is the pro theme's state, so the scenery agrees with a game
    // that starts in that theme.
    houses->SetActive(false);
    theme.proModeRelatedAssets = {stands};
    theme.streetModeRelatedAssets = {houses};
}

// Region objects take the figure's name as a prefix, such as "StrikerShirt", and hang under its
// root.
TeamFigure TeamSides::Figure(engine::Scene& scene, const std::string& name, bool withKit) {
    TeamFigure f;
    f.root = &scene.CreateObject(name);
    auto part = [&](const char* region, engine::Material* material) {
        auto& r = scene.CreateObject(name + region, &f.root->transform)
                      .AddComponent<engine::SkinnedMeshRenderer>();
        r.sharedMaterial = material;
        r.rootBone = &f.root->transform;
        return &r;
    };
    f.body = part("Body", modelSkin);
    f.shirt = part("Shirt", modelShirt);
    // Trousers share the shirt's material, so an undressed figure shows the same texture on both.
    f.pant = part("Pant", modelShirt);
    f.kit = part("Kit", modelKit);
    f.props = &f.root->AddComponent<CricketPlayerProps>();
    f.props->bodyMeshes = {f.body};
    f.props->shirtMeshes = {f.shirt};
    f.props->pantMeshes = {f.pant};
    f.props->kitMeshes = {f.kit};
    // Fielders and the bowler have no kit of their own to dress; the renderer is left as
    // the scene has it.
    if (!withKit) f.props->kitMeshes.clear();
    // Copying the figure is fine, as it holds only pointers to objects in the scene. Its kit
    // pointer stays set even when kitMeshes is empty, so Kit() still works for a bowler.
    return f;
}

// The base is built before sides, which needs its scene and services. Start waits for the body,
// when the figures are already wired in.
TeamsFixture::TeamsFixture(std::uint32_t seed, engine::PreferenceStore* store)
    : GameFixture(seed, store, false), sides(scene, *dressingRoom, *themeManager, *uiManager) {
    Start();
}

}  // namespace game::test
