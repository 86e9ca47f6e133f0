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

    static const engine::Texture* Drawn(const engine::SkinnedMeshRenderer* r);
    const engine::Texture* Shirt() const { return Drawn(shirt); }
    const engine::Texture* Pant() const { return Drawn(pant); }
    const engine::Texture* Kit() const { return Drawn(kit); }
    Clothes Wears() const { return {Shirt(), Pant()}; }
    Clothes Recorded() const { return {props->appliedShirtTex, props->appliedPantTex}; }
    bool KitShown() const { return kit->gameObject().activeSelf(); }
    // Puts clothes on the figure through its component.
    void Dress(const Clothes& clothes) const;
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
    std::vector<const TeamFigure*> Opponents() const;
    bool IsStreetClothing(const engine::Texture* t) const;

    TeamSides(engine::Scene& scene, DressingRoom& room, ThemeManager& theme, UIManager& ui);

  private:
    // A figure of the model: one renderer per region, each on its own object under the root.
    TeamFigure Figure(engine::Scene& scene, const std::string& name, bool withKit);
};

// The game's services with both sides on the ground from the start.
class TeamsFixture : public GameFixture {
  public:
    explicit TeamsFixture(std::uint32_t seed = 1, engine::PreferenceStore* store = nullptr);
    TeamSides sides;
};

}  // namespace game::test
