// The theme switch: flags, clothes, kit and scenery, and the street clothes following the
// batsmen through an innings.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/game/BallFixture.h"
#include "tests/game/TeamsFixture.h"

namespace game::test {
namespace {

// Everybody's clothes and kit, to see whether a switch changed anything.
std::vector<const engine::Texture*> Outfit(const TeamSides& s) {
    std::vector<const engine::Texture*> all;
    for (const auto& side : {s.Players(), s.Opponents()})
        for (const TeamFigure* f : side) {
            all.push_back(f->Shirt());
            all.push_back(f->Pant());
            all.push_back(f->Kit());
        }
    return all;
}

bool AllInStreetClothes(const TeamSides& s) {
    for (const auto& side : {s.Players(), s.Opponents()})
        for (const TeamFigure* f : side)
            if (!s.IsStreetClothing(f->Shirt()) || !s.IsStreetClothing(f->Pant())) return false;
    return true;
}

TEST(Theme, StartsInTheProThemeAndSwitchingToItChangesNothing) {
    TeamsFixture f;
    EXPECT_FALSE(f.themeManager->isStreetModeSelected);
    EXPECT_EQ(f.themeManager->dressingManager, f.dressingRoom);
    const auto before = Outfit(f.sides);
    f.themeManager->EnableProMode();
    f.themeManager->CheckForStreetModeAndDoChanges();
    f.themeManager->IsStreetChosen();
    EXPECT_FALSE(f.themeManager->isStreetModeSelected);
    EXPECT_EQ(Outfit(f.sides), before);
    EXPECT_TRUE(f.sides.stands->activeSelf());
    EXPECT_FALSE(f.sides.houses->activeSelf());
}

TEST(Theme, ProToStreetAndBack) {
    TeamsFixture f(4);
    TeamSides& s = f.sides;
    f.dressingRoom->ApplyThisJerseyToPlayer(5);
    f.dressingRoom->ApplyThisJerseyToOppo(2);

    f.themeManager->EnableStreetMode();
    EXPECT_TRUE(f.themeManager->isStreetModeSelected);
    EXPECT_TRUE(AllInStreetClothes(s));
    for (const TeamFigure* p : s.Players()) EXPECT_FALSE(p->KitShown());
    EXPECT_TRUE(s.houses->activeSelf());
    EXPECT_FALSE(s.stands->activeSelf());
    // The team stays; only the names shown change with the theme.
    EXPECT_EQ(f.dressingRoom->playerTeamIndex, 5);
    f.batsmanManager->firstBatmanIndex = 0;
    EXPECT_EQ(f.dressingRoom->GetFirstBatsmanName(), "Nico");

    f.themeManager->EnableProMode();
    EXPECT_FALSE(f.themeManager->isStreetModeSelected);
    for (const TeamFigure* p : s.Players()) {
        EXPECT_EQ(p->Wears(), Clothes(s.jerseys[5], s.jerseys[5]));
        EXPECT_EQ(p->Kit(), s.kits[5]);
        EXPECT_TRUE(p->KitShown());
    }
    for (const TeamFigure* o : s.Opponents())
        EXPECT_EQ(o->Wears(), Clothes(s.jerseys[2], s.jerseys[2]));
    EXPECT_TRUE(s.stands->activeSelf());
    EXPECT_FALSE(s.houses->activeSelf());
    EXPECT_EQ(f.dressingRoom->GetFirstBatsmanName(), "L. Tane");
}

// Each way into the street theme while it is on draws everybody's clothes anew.
TEST(Theme, TheStreetThemeAgainReDressesEverybody) {
    struct Case {
        const char* name;
        void (ThemeManager::*again)();
    };
    const Case cases[] = {
        {"street chosen again", &ThemeManager::EnableStreetMode},
        {"current choice re-applied", &ThemeManager::CheckForStreetModeAndDoChanges},
        {"street choice checked", &ThemeManager::IsStreetChosen}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TeamsFixture f(8);
        f.themeManager->EnableStreetMode();
        const auto first = Outfit(f.sides);
        (f.themeManager->*c.again)();
        EXPECT_TRUE(f.themeManager->isStreetModeSelected);
        EXPECT_TRUE(AllInStreetClothes(f.sides));
        EXPECT_NE(Outfit(f.sides), first);
        EXPECT_TRUE(f.sides.houses->activeSelf());
    }
}

TEST(Theme, WithoutSceneryASwitchOnlyChangesClothesAndTheFlag) {
    TeamsFixture f;
    f.themeManager->proModeRelatedAssets.clear();
    f.themeManager->streetModeRelatedAssets.clear();
    f.themeManager->EnableStreetMode();
    EXPECT_TRUE(AllInStreetClothes(f.sides));
    EXPECT_TRUE(f.sides.stands->activeSelf());
    EXPECT_FALSE(f.sides.houses->activeSelf());
    f.themeManager->EnableProMode();
    EXPECT_FALSE(f.themeManager->isStreetModeSelected);
    EXPECT_EQ(f.sides.striker.Wears(), Clothes(f.sides.jerseys[0], f.sides.jerseys[0]));
}

// ---------------------------------------------------------------------------------------------
// Street clothes through an innings: they belong to the batsman, not to the end he stands at.

class StreetInnings : public ::testing::Test {
  protected:
    void SetUp() override {
        f.AcceptChallenge({.over = 7, .runs = 61, .wicketsInHand = 8, .target = 150}, 0);
        f.HoldDeliveries();
        f.challengeCreator->challengesStatus.assign(9, "");
        f.themeManager->EnableStreetMode();
        clothesOf[2] = s.striker.Wears();
        clothesOf[3] = s.nonStriker.Wears();
    }

    // Each batsman in the middle wears his own clothes at his own end.
    void ExpectClothesFollowTheBatsmen() {
        EXPECT_EQ(s.striker.Wears(), clothesOf[f.batsmanManager->firstBatmanIndex]);
        EXPECT_EQ(s.nonStriker.Wears(), clothesOf[f.batsmanManager->secondBatsmanIndex]);
    }

    BallFixture f{6};
    TeamSides s{f.scene, *f.dressingRoom, *f.themeManager, *f.uiManager};
    std::map<int, Clothes> clothesOf;
};

TEST_F(StreetInnings, OddRunsAndTheOversEndCarryTheClothesWithTheBatsmen) {
    // An odd run: the batsmen cross.
    f.ball->SwapBatmanIndex();
    EXPECT_EQ(f.batsmanManager->firstBatmanIndex, 3);
    ExpectClothesFollowTheBatsmen();
    // The over ends after a single off its last ball: the ends change again.
    f.overManager->currentOverBallCount = 5;
    f.overManager->lastRunInt = 1;
    f.overManager->OverWatcher();
    EXPECT_EQ(f.batsmanManager->firstBatmanIndex, 2);
    ExpectClothesFollowTheBatsmen();
    // And after a dot ball.
    f.overManager->currentOverBallCount = 5;
    f.overManager->lastRunInt = 0;
    f.overManager->OverWatcher();
    EXPECT_EQ(f.batsmanManager->firstBatmanIndex, 3);
    ExpectClothesFollowTheBatsmen();
    // The names on the strip are the street side's.
    EXPECT_EQ(f.dressingRoom->GetFirstBatsmanName(), "Pappu");
    EXPECT_EQ(f.dressingRoom->GetSecondBatsmanName(), "Chintu");
}

// A new over brings a new bowler in the street theme only; in the pro theme he keeps his kit.
TEST_F(StreetInnings, TheBowlerChangesWithTheOverInTheStreetThemeOnly) {
    engine::Texture* own = &f.scene.System<engine::AssetStore>().Add<engine::Texture>("Own", 2, 2);
    for (const bool street : {true, false}) {
        SCOPED_TRACE(street ? "street" : "pro");
        if (!street) f.themeManager->EnableProMode();
        s.bowler.Dress({own, own});
        f.overManager->currentOverBallCount = 4;
        f.overManager->OverWatcher();
        EXPECT_EQ(s.bowler.Wears(), Clothes(own, own)) << "mid-over";
        f.overManager->OverWatcher();
        if (street) {
            EXPECT_TRUE(s.IsStreetClothing(s.bowler.Shirt()));
            EXPECT_TRUE(s.IsStreetClothing(s.bowler.Pant()));
        } else {
            EXPECT_EQ(s.bowler.Wears(), Clothes(own, own));
        }
    }
}

// At a wicket the walk-off figure wears the out batsman's clothes and the new batsman comes in
// in clothes of his own, while the partner keeps his, also when the wicket falls on the over's
// last ball and the over's end has just changed the ends.
TEST(StreetWicket, TheClothesGoOffWithTheOutBatsman) {
    struct Case {
        const char* name;
        int ballOfOver;
    };
    for (const Case c : {Case{"mid-over", 2}, Case{"last ball of the over", 5}}) {
        SCOPED_TRACE(c.name);
        BallFixture g(7);
        g.AcceptChallenge({.over = 7, .runs = 61, .wicketsInHand = 8, .target = 150});
        g.HoldDeliveries();
        g.challengeCreator->challengesStatus.assign(9, "");
        TeamSides t(g.scene, *g.dressingRoom, *g.themeManager, *g.uiManager);
        g.themeManager->EnableStreetMode();
        // The out batsman wears something no one else can be given.
        engine::Texture* own =
            &g.scene.System<engine::AssetStore>().Add<engine::Texture>("OutBatsman", 2, 2);
        t.striker.Dress({own, own});
        const Clothes partner = t.nonStriker.Wears();
        g.overManager->currentOverBallCount = c.ballOfOver;

        g.uiManager->StumpOutAndContinue();
        EXPECT_EQ(t.walkOff.Wears(), Clothes(own, own));
        EXPECT_EQ(g.batsmanManager->firstBatmanIndex, 4);
        EXPECT_EQ(g.batsmanManager->secondBatsmanIndex, 3);

        // The new batsman is dressed as he comes in.
        g.Seconds(9.1);
        EXPECT_TRUE(t.IsStreetClothing(t.striker.Shirt()));
        EXPECT_TRUE(t.IsStreetClothing(t.striker.Pant()));
        EXPECT_EQ(t.nonStriker.Wears(), partner);
        EXPECT_EQ(t.walkOff.Wears(), Clothes(own, own));
    }
}

TEST(StreetWicket, InTheProThemeTheKitsStayAsTheyAre) {
    BallFixture g(7);
    g.AcceptChallenge({.over = 7, .runs = 61, .wicketsInHand = 8, .target = 150});
    g.HoldDeliveries();
    g.challengeCreator->challengesStatus.assign(9, "");
    TeamSides t(g.scene, *g.dressingRoom, *g.themeManager, *g.uiManager);
    g.dressingRoom->CurrentProTeamSelection();
    const auto before = Outfit(t);
    g.uiManager->StumpOutAndContinue();
    g.Seconds(9.1);
    EXPECT_EQ(Outfit(t), before);
}

}  // namespace
}  // namespace game::test
