// Figures' clothes and the dressing room's team choice.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/PreferenceStore.h"
#include "game/My_Scripts/CricketPlayerPropsData.h"
#include "tests/game/TeamsFixture.h"

namespace game::test {
namespace {

// ---------------------------------------------------------------------------------------------
// A figure's clothes, on the component and on its data-asset form alike.

template <class Props>
class FigureClothes : public ::testing::Test {
  protected:
    // Two figures made from one model: their renderers share the model's materials.
    struct Model {
        // The tests compare textures by address, so the 2x2 size has no bearing on any result.
        engine::Texture original{"Original", 2, 2}, red{"Red", 2, 2}, kit{"Kit", 2, 2};
        // The renderers keep the addresses of these two materials, so a Model has to stay where it
        // was built. Textures and materials are declared before the scene, which means they are
        // destroyed after it and outlive the renderers that point at them.
        engine::Material shirtMaterial, kitMaterial;
        engine::Scene scene;
        // Both figures stand alone, outside the scene's objects. That lets the same tests run on
        // either Props type, since they need only the mesh lists and the apply calls.
        Props a, b;
        // Passing the same material twice is what makes two renderers share it, as the shirts of a
        // and b do.
        engine::SkinnedMeshRenderer* Renderer(const char* name, engine::Material& m) {
            auto& r = scene.CreateObject(name).AddComponent<engine::SkinnedMeshRenderer>();
            r.sharedMaterial = &m;
            return &r;
        }
        Model() {
            shirtMaterial.mainTexture = &original;
            kitMaterial.mainTexture = &original;
            // The lists differ in length on purpose of the checks: a has two shirt pieces and two
            // kit pieces, b has one shirt and no kit or trousers. An apply call must therefore
            // reach every entry of a list and also cope with an empty one.
            a.shirtMeshes = {Renderer("AShirt", shirtMaterial),
                             Renderer("ASleeves", shirtMaterial)};
            b.shirtMeshes = {Renderer("BShirt", shirtMaterial)};
            a.kitMeshes = {Renderer("APads", kitMaterial), Renderer("AHelmet", kitMaterial)};
        }
    };
};

using PropsKinds = ::testing::Types<CricketPlayerProps, CricketPlayerPropsData>;
// Each TYPED_TEST below runs once per type in PropsKinds, so the component and the data asset must
// behave alike.
TYPED_TEST_SUITE(FigureClothes, PropsKinds);

// Dressing a must not write to the shared material. If it did, b would turn red as well, because
// its shirt renderer starts from the same shirtMaterial.
TYPED_TEST(FigureClothes, TwoFiguresFromOneModelDressIndependently) {
    typename TestFixture::Model m;
    m.a.ApplyThisShirtTex(&m.red);
    for (auto* r : m.a.shirtMeshes) EXPECT_EQ(TeamFigure::Drawn(r), &m.red);
    EXPECT_EQ(TeamFigure::Drawn(m.b.shirtMeshes[0]), &m.original);
    EXPECT_EQ(m.shirtMaterial.mainTexture, &m.original);
    EXPECT_EQ(m.a.appliedShirtTex, &m.red);
    // The record belongs to each figure: dressing a leaves b's still null.
    EXPECT_EQ(m.b.appliedShirtTex, nullptr);
}

TYPED_TEST(FigureClothes, KitHiddenThenShownKeepsItsTexture) {
    typename TestFixture::Model m;
    m.a.ApplyThisKitTex(&m.kit);
    // Hiding works through the active flag of each piece's object, so the texture put on before it
    // has to be there when the piece is shown again.
    m.a.ShowKitMeshes(false);
    for (auto* r : m.a.kitMeshes) EXPECT_FALSE(r->gameObject().activeSelf());
    m.a.ShowKitMeshes(true);
    for (auto* r : m.a.kitMeshes) {
        EXPECT_TRUE(r->gameObject().activeSelf());
        EXPECT_EQ(TeamFigure::Drawn(r), &m.kit);
    }
    EXPECT_EQ(m.kitMaterial.mainTexture, &m.original);
}

TYPED_TEST(FigureClothes, OnlyShirtAndTrousersAreRecordedEvenOnAnEmptyRegion) {
    typename TestFixture::Model m;
    EXPECT_EQ(m.b.appliedShirtTex, nullptr);
    EXPECT_EQ(m.b.appliedPantTex, nullptr);
    // b has no trouser meshes: the texture is still what it last put on.
    m.b.ApplyThisPantTex(&m.red);
    EXPECT_EQ(m.b.appliedPantTex, &m.red);
    // b has no kit meshes either. Kit and body textures leave no record, so the shirt's stays null
    // and the trousers' keeps red from the call before.
    m.b.ApplyThisKitTex(&m.kit);
    m.b.ApplyThisBodyTex(&m.kit);
    EXPECT_EQ(m.b.appliedShirtTex, nullptr);
    EXPECT_EQ(m.b.appliedPantTex, &m.red);
}

// ---------------------------------------------------------------------------------------------
// Teams.

void ExpectPlayerSideIn(const TeamSides& s, int team) {
    // The trace names the figure, so a failed check inside the loop tells which one was dressed
    // wrongly.
    for (const TeamFigure* f : s.Players()) {
        SCOPED_TRACE(f->root->name);
        // A team's shirt and trousers use one jersey texture, hence the same entry twice.
        EXPECT_EQ(f->Wears(), Clothes(s.jerseys[team], s.jerseys[team]));
        // The record must agree with what is drawn, not just with the team asked for.
        EXPECT_EQ(f->Recorded(), f->Wears());
        EXPECT_EQ(f->Kit(), s.kits[team]);
        EXPECT_TRUE(f->KitShown());
    }
}

// Checks less than the player's side does: shirts and trousers for every opponent, but neither the
// records nor whether kit is shown.
void ExpectOpponentsIn(const TeamSides& s, int team) {
    for (const TeamFigure* f : s.Opponents()) {
        SCOPED_TRACE(f->root->name);
        EXPECT_EQ(f->Wears(), Clothes(s.jerseys[team], s.jerseys[team]));
    }
    // The opposing side's kit is left as the scene has it.
    EXPECT_EQ(s.keeper.Kit(), s.modelKitTexture);
}

TEST(Teams, FirstLaunchDressesIndiaAgainstPakistan) {
    TeamsFixture f;
    const TeamSides& s = f.sides;
    EXPECT_EQ(f.dressingRoom->playerTeamIndex, 0);
    EXPECT_EQ(f.dressingRoom->opponentTeamIndex, 1);
    ExpectPlayerSideIn(s, 0);
    ExpectOpponentsIn(s, 1);
    EXPECT_EQ(s.playerLabel->text, "IND");
    EXPECT_EQ(s.oppoLabel->text, "PAK");
    EXPECT_EQ(s.oppoLabel1->text, "PAK");
    // Jerseys, kits, logos and names all go by the same team index, so 0 and 1 pick matching
    // entries throughout.
    EXPECT_EQ(s.challengesPlayerLogo->sprite, s.logos[0]);
    EXPECT_EQ(s.fullMatchPlayerLogo->sprite, s.logos[0]);
    for (const engine::Image* logo : {s.opponentLogo, s.challengesOppoLogo, s.fullMatchOppoLogo})
        EXPECT_EQ(logo->sprite, s.logos[1]);
    EXPECT_EQ(f.uiManager->currentJerseyIndex, 0);
    EXPECT_EQ(f.uiManager->currentOppoJersey, 1);
    // Nothing was drawn, so the arrows are as the scene made them.
    EXPECT_TRUE(s.prevOppo->activeSelf());
    EXPECT_TRUE(s.nextOppo->activeSelf());
}

// A stored team 1 meets the first-launch opponent: another is drawn among the other seven, and
// the opponent arrows follow what was drawn.
TEST(Teams, AStoredTeamOneDrawsAnotherOpponent) {
    // Gathers the opponents over all seeds; one run alone could only show that its own draw was
    // legal.
    std::set<int> drawn;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        auto store = engine::MakeMemoryStore();
        // The choice has to be in the store before the fixture is built, as the team is already
        // expected to be 1 straight after construction.
        store->SetInt("ChosenPlayerTeamIndex", 1);
        TeamsFixture f(seed, store.get());
        const TeamSides& s = f.sides;
        const int r = f.dressingRoom->opponentTeamIndex;
        drawn.insert(r);
        EXPECT_EQ(f.dressingRoom->playerTeamIndex, 1);
        // These are ASSERTs because r indexes the names, logos and jerseys below; a bad value has
        // to end the test before it is used.
        ASSERT_NE(r, 1);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 8);
        EXPECT_EQ(f.dressingRoom->randomInt, r);
        EXPECT_EQ(f.uiManager->currentOppoJersey, r);
        ExpectPlayerSideIn(s, 1);
        ExpectOpponentsIn(s, r);
        EXPECT_EQ(s.oppoLabel->text, f.dressingRoom->teamNames[r]);
        EXPECT_EQ(s.opponentLogo->sprite, s.logos[r]);
        // The arrows stop at the ends of the list: for r = 0 only the next arrow shows, for r = 7
        // only the previous one, and for r = 3 both.
        EXPECT_EQ(s.prevOppo->activeSelf(), r >= 1);
        EXPECT_EQ(s.nextOppo->activeSelf(), !(r == 7));
    }
    // Every other team can come out, the first and the last among them.
    EXPECT_EQ(drawn, (std::set<int>{0, 2, 3, 4, 5, 6, 7}));
}

TEST(Teams, TheOpponentCannotBeThePlayersOwnTeam) {
    TeamsFixture f;
    const TeamSides& s = f.sides;
    f.dressingRoom->ApplyThisJerseyToOppo(5);
    // Marks the label and clears the logo by hand, so that a refused choice which still refreshed
    // the display would be noticed even if it wrote team 5's values again.
    s.oppoLabel->text = "<mark>";
    s.opponentLogo->sprite = nullptr;
    // Team 0 is the player's own after a first launch, so this call must change nothing.
    f.dressingRoom->ApplyThisJerseyToOppo(0);
    EXPECT_EQ(f.dressingRoom->opponentTeamIndex, 5);
    EXPECT_EQ(f.uiManager->currentOppoJersey, 5);
    EXPECT_EQ(s.oppoLabel->text, "<mark>");
    EXPECT_EQ(s.opponentLogo->sprite, nullptr);
    ExpectOpponentsIn(s, 5);
}

// Choosing the opponent's team for the player draws the opponent anew.
TEST(Teams, ChoosingTheOpponentsTeamForThePlayerDrawsAnotherOpponent) {
    TeamsFixture f(3);
    // Sets up the clash: the opponent holds 6 just before the player takes it.
    f.dressingRoom->ApplyThisJerseyToOppo(6);
    f.dressingRoom->ApplyThisJerseyToPlayer(6);
    EXPECT_EQ(f.dressingRoom->playerTeamIndex, 6);
    // Which team replaces 6 is left to the draw, so only the inequality is checked, and the
    // clothes are compared with whatever index came out.
    EXPECT_NE(f.dressingRoom->opponentTeamIndex, 6);
    EXPECT_EQ(f.uiManager->currentJerseyIndex, 6);
    EXPECT_EQ(f.sides.playerLabel->text, "SA");
    ExpectPlayerSideIn(f.sides, 6);
    ExpectOpponentsIn(f.sides, f.dressingRoom->opponentTeamIndex);
}

// The random team for the player used to be able to land on the opposing team, so a side could
// bat against itself; a collision now draws another opponent.
TEST(Teams, ARandomTeamForThePlayerNeverMeetsItself) {
    TeamsFixture f(11);
    int collisions = 0;
    for (int i = 0; i < 200; ++i) {
        // Read before the draw because a collision replaces the opponent. If the opponent is 1 and
        // the player draws 1, the two indices already differ again after the call, and only this
        // copy shows that they met.
        const int opponentBefore = f.dressingRoom->opponentTeamIndex;
        f.dressingRoom->ApplyRandomJersey();
        const int player = f.dressingRoom->playerTeamIndex;
        if (player == opponentBefore) ++collisions;
        ASSERT_NE(player, f.dressingRoom->opponentTeamIndex) << "draw " << i;
        // Here the check is on the model's own materials, not on the figures' renderers.
        EXPECT_EQ(f.sides.modelShirt->mainTexture, f.sides.jerseys[player]);
        EXPECT_EQ(f.sides.modelKit->mainTexture, f.sides.kits[player]);
    }
    // The case the fault lived in did come up.
    EXPECT_GT(collisions, 0);
}

// Each fixture stands for one launch of the game on the same store, and the inner scopes end one
// launch before the next begins.
TEST(Teams, TheChosenTeamSurvivesARestartOnlyWhenSaved) {
    auto store = engine::MakeMemoryStore();
    {
        TeamsFixture first(1, store.get());
        first.dressingRoom->ApplyThisJerseyToPlayer(4);
    }
    {
        TeamsFixture unsaved(1, store.get());
        // Team 4 was chosen but never saved, so this launch starts from team 0 again.
        EXPECT_EQ(unsaved.dressingRoom->playerTeamIndex, 0);
        unsaved.dressingRoom->ApplyThisJerseyToPlayer(7);
        // An opponent other than the default is picked before saving; otherwise finding 1 in the
        // next launch would not show that the opponent is left out.
        unsaved.dressingRoom->ApplyThisJerseyToOppo(3);
        unsaved.dressingRoom->SaveJerseyPlayerIndex();
    }
    TeamsFixture later(1, store.get());
    EXPECT_EQ(later.dressingRoom->playerTeamIndex, 7);
    // The opposing team is not stored.
    EXPECT_EQ(later.dressingRoom->opponentTeamIndex, 1);
    ExpectPlayerSideIn(later.sides, 7);
    EXPECT_EQ(later.sides.playerLabel->text, "AUS");
}

TEST(Teams, TheInitialSelectionIsIndiaAgainstPakistan) {
    TeamsFixture f;
    // Both sides are moved off their defaults first, so the reset has something to undo.
    f.dressingRoom->ApplyThisJerseyToPlayer(3);
    f.dressingRoom->ApplyThisJerseyToOppo(6);
    f.dressingRoom->InitialProTeamSelection();
    EXPECT_EQ(f.dressingRoom->playerTeamIndex, 0);
    EXPECT_EQ(f.dressingRoom->opponentTeamIndex, 1);
    ExpectPlayerSideIn(f.sides, 0);
    ExpectOpponentsIn(f.sides, 1);
    EXPECT_FALSE(f.sides.prevOppo->activeSelf());
}

// ---------------------------------------------------------------------------------------------
// Street clothes.

TEST(StreetClothes, BothSidesGetEverydayClothesAndTheBattersLoseTheirKit) {
    TeamsFixture f(5);
    // The capture must exist before the call whose message it is to catch.
    engine::LogCapture log;
    f.dressingRoom->ApplyStreetClothes();
    EXPECT_TRUE(log.Contains("Applying Street Clothes"));
    for (const TeamFigure* fig : f.sides.Players()) {
        // Shirt and trousers are checked one by one against the pool, since they need not be the
        // same piece, unlike a team's jersey.
        EXPECT_TRUE(f.sides.IsStreetClothing(fig->Shirt()));
        EXPECT_TRUE(f.sides.IsStreetClothing(fig->Pant()));
        EXPECT_EQ(fig->Recorded(), fig->Wears());
        EXPECT_FALSE(fig->KitShown());
    }
    for (const TeamFigure* fig : f.sides.Opponents()) {
        EXPECT_TRUE(f.sides.IsStreetClothing(fig->Shirt()));
        EXPECT_TRUE(f.sides.IsStreetClothing(fig->Pant()));
    }
    // The keeper's kit is the opposing side's: left alone.
    EXPECT_TRUE(f.sides.keeper.KitShown());
}

// Repeats the dressing and collects what the player's side wears. Comparing whole sets works both
// ways: a pool piece that never appears fails the test, and so does a texture from outside the
// pool.
TEST(StreetClothes, EveryPieceOfThePoolComesOut) {
    TeamsFixture f(9);
    std::set<const engine::Texture*> shirts, pants;
    for (int i = 0; i < 40; ++i) {
        f.dressingRoom->ApplyStreetClothes();
        for (const TeamFigure* fig : f.sides.Players()) {
            shirts.insert(fig->Shirt());
            pants.insert(fig->Pant());
        }
    }
    const std::set<const engine::Texture*> pool(f.sides.street.begin(), f.sides.street.end());
    EXPECT_EQ(shirts, pool);
    EXPECT_EQ(pants, pool);
}

}  // namespace
}  // namespace game::test
