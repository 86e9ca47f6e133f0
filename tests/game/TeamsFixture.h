#pragma once
// Both sides on the ground for the dressing room: small figures made from one model (body,
// shirt, trousers and kit renderers sharing the model's materials), each with its clothes
// component, plus the kits, street clothes, logos, labels and arrows the dressing room writes,
// and a piece of scenery for each theme. The sides can be added to any game fixture, before its
// start-up (so the dressing room's wiring dresses them) or after.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/AssetStore.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/My_Scripts/CricketPlayerProps.h"
#include "game/My_Scripts/DressingRoom.h"
#include "game/My_Scripts/ThemeManager.h"
#include "game/My_Scripts/UIManager.h"
#include "tests/game/GameFixture.h"

namespace game::test {

// The shirt and trousers a figure shows (what its renderers draw with).
using Clothes = std::pair<const engine::Texture*, const engine::Texture*>;

struct TeamFigure {
    GameObject* root = nullptr;
    CricketPlayerProps* props = nullptr;
    engine::SkinnedMeshRenderer* body = nullptr;
    engine::SkinnedMeshRenderer* shirt = nullptr;
    engine::SkinnedMeshRenderer* pant = nullptr;
    engine::SkinnedMeshRenderer* kit = nullptr;

    static const engine::Texture* Drawn(const engine::SkinnedMeshRenderer* r) {
        const engine::Material* m = r->activeMaterial();
        return m ? m->mainTexture : nullptr;
    }
    const engine::Texture* Shirt() const { return Drawn(shirt); }
    const engine::Texture* Pant() const { return Drawn(pant); }
    const engine::Texture* Kit() const { return Drawn(kit); }
    Clothes Wears() const { return {Shirt(), Pant()}; }
    Clothes Recorded() const { return {props->appliedShirtTex, props->appliedPantTex}; }
    bool KitShown() const { return kit->gameObject().activeSelf(); }
    // Puts clothes on the figure through its component.
    void Dress(const Clothes& clothes) const {
        props->ApplyThisShirtTex(clothes.first);
        props->ApplyThisPantTex(clothes.second);
    }
};

struct TeamSides {
    static constexpr int kStreetClothes = 12;

    std::vector<const engine::Texture*> jerseys, kits, street, logos;
    engine::Material* modelSkin = nullptr;
    engine::Material* modelShirt = nullptr;
    engine::Material* modelKit = nullptr;
    engine::Texture* modelShirtTexture = nullptr;
    engine::Texture* modelKitTexture = nullptr;

    TeamFigure striker, nonStriker, walkOff, bowler, keeper;
    std::vector<TeamFigure> fielders;

    engine::Text* playerLabel = nullptr;
    engine::Text* oppoLabel = nullptr;
    engine::Text* oppoLabel1 = nullptr;
    engine::Image* challengesPlayerLogo = nullptr;
    engine::Image* fullMatchPlayerLogo = nullptr;
    engine::Image* opponentLogo = nullptr;
    engine::Image* challengesOppoLogo = nullptr;
    engine::Image* fullMatchOppoLogo = nullptr;
    GameObject* prevOppo = nullptr;
    GameObject* nextOppo = nullptr;
    GameObject* stands = nullptr;
    GameObject* houses = nullptr;

    // Every figure of the player's side and of the opposing side.
    std::vector<const TeamFigure*> Players() const { return {&striker, &nonStriker, &walkOff}; }
    std::vector<const TeamFigure*> Opponents() const {
        std::vector<const TeamFigure*> all;
        for (const TeamFigure& f : fielders) all.push_back(&f);
        all.push_back(&keeper);
        all.push_back(&bowler);
        return all;
    }
    bool IsStreetClothing(const engine::Texture* t) const {
        for (const engine::Texture* s : street)
            if (s == t) return true;
        return false;
    }

    TeamSides(engine::Scene& scene, DressingRoom& room, ThemeManager& theme, UIManager& ui) {
        auto& assets = scene.System<engine::AssetStore>();
        auto texture = [&](const std::string& name) -> engine::Texture* {
            return &assets.Add<engine::Texture>(name, 2, 2);
        };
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
        modelShirt = &assets.Add<engine::Material>("ModelShirt");
        modelShirt->mainTexture = modelShirtTexture;
        modelKit = &assets.Add<engine::Material>("ModelKit");
        modelKit->mainTexture = modelKitTexture;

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
        room.opponentsPlayerProps.clear();
        for (const TeamFigure* f : Opponents()) room.opponentsPlayerProps.push_back(f->props);

        auto label = [&](const char* name) {
            auto& t = scene.CreateObject(name).AddComponent<engine::Text>();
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
        ui.challengesUIPlayerTeamLogo = challengesPlayerLogo = image("ChallengesPlayerLogo");
        ui.fullMatchUIPlayerTeamLogo = fullMatchPlayerLogo = image("FullMatchPlayerLogo");
        ui.opponentLogo = opponentLogo = image("OpponentLogo");
        ui.challengesUIOppoTeamLogo = challengesOppoLogo = image("ChallengesOppoLogo");
        ui.fullMatchUIOppoTeamLogo = fullMatchOppoLogo = image("FullMatchOppoLogo");
        ui.prevOppoLogoButton = prevOppo = &scene.CreateObject("PrevOppoLogoButton");
        ui.nextOppoLogoButton = nextOppo = &scene.CreateObject("NextOppoLogoButton");

        stands = &scene.CreateObject("Stands");
        houses = &scene.CreateObject("Houses");
        houses->SetActive(false);
        theme.proModeRelatedAssets = {stands};
        theme.streetModeRelatedAssets = {houses};
    }

  private:
    // A figure of the model: one renderer per region, each on its own object under the root.
    TeamFigure Figure(engine::Scene& scene, const std::string& name, bool withKit) {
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
        return f;
    }
};

// The game's services with both sides on the ground from the start.
class TeamsFixture : public GameFixture {
  public:
    explicit TeamsFixture(std::uint32_t seed = 1, engine::PreferenceStore* store = nullptr)
        : GameFixture(seed, store, false), sides(scene, *dressingRoom, *themeManager, *uiManager) {
        Start();
    }
    TeamSides sides;
};

}  // namespace game::test
