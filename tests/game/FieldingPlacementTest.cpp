// Placing the fielders before a delivery: the target quadrant by difficulty, the rest on the
// shuffled spots of every other set, every fielder facing the middle of the ground.
#include <algorithm>
#include <set>
#include <utility>

#include "FieldingFixture.h"

namespace game::test {
namespace {

std::vector<Vec3> Bench(int count) {
    std::vector<Vec3> places;
    for (int i = 0; i < count; ++i) places.push_back({static_cast<float>(-20 - 3 * i), -1.5f, -80});
    return places;
}

// The spot numbers of every set but the target, in the order the placement pools them.
std::vector<int> Pool(const std::vector<int>& sizes, int target) {
    std::vector<int> pool;
    for (int set = 0; set < static_cast<int>(sizes.size()); ++set)
        if (set != target)
            for (int i = 0; i < sizes[static_cast<size_t>(set)]; ++i) pool.push_back(set * 100 + i);
    return pool;
}

class PlacementTest : public ::testing::Test {
  protected:
    static constexpr int kFielders = 9;
    const std::vector<int> sizes{4, 4, 4, 4, 4, 3};
    FieldingFixture fx{Bench(kFielders), 11};

    void SetUp() override { fx.BuildSets(sizes); }
};

TEST_F(PlacementTest, WiringListsTheSixSetsInOrder) {
    ASSERT_EQ(fx.manager->fieldingPositions.size(), 6u);
    EXPECT_EQ(fx.manager->fieldingPositions[0], &fx.manager->zerothQuadrantPostions);
    EXPECT_EQ(fx.manager->fieldingPositions[3], &fx.manager->thirdQuadrantPostions);
    EXPECT_EQ(fx.manager->fieldingPositions[5], &fx.manager->remainingQuadrantPositions);
    EXPECT_EQ(FieldingPositionsManager::instance, fx.manager);
}

// "HARD" with target 3: fielders 0 to 2 on the third quadrant's first three spots; every other
// fielder on its own spot of the other five sets, in the order the pool is shuffled: for each
// i, a draw from i to the pool's end picks the entry swapped into place i.
TEST_F(PlacementTest, HardFillsThreeTargetSpotsThenTheShuffledPool) {
    fx.bowlingManager->currentTargetCategory = "HARD";
    engine::Random replay = fx.scene.random;
    std::vector<int> pool = Pool(sizes, 3);
    for (int i = 0; i < static_cast<int>(pool.size()); ++i)
        std::swap(pool[static_cast<size_t>(i)],
                  pool[static_cast<size_t>(replay.Range(i, static_cast<int>(pool.size())))]);

    fx.manager->AssignFieldingPositions(3);

    EXPECT_EQ(fx.manager->fielderAssigningIndex, 3);
    EXPECT_EQ(fx.SpotOf(0), 300);
    EXPECT_EQ(fx.SpotOf(1), 301);
    EXPECT_EQ(fx.SpotOf(2), 302);
    std::set<int> used;
    for (int f = 3; f < kFielders; ++f) {
        SCOPED_TRACE(f);
        EXPECT_EQ(fx.SpotOf(f), pool[static_cast<size_t>(f - 3)]);
        EXPECT_NE(fx.SpotOf(f) / 100, 3);
        used.insert(fx.SpotOf(f));
    }
    EXPECT_EQ(used.size(), 6u);
}

// The difficulty decides how many fielders go to the target quadrant and on which spots; the
// rest always land on distinct spots of the other sets.
TEST_F(PlacementTest, DifficultyTable) {
    struct Case {
        const char* difficulty;
        int target;
        int inTarget;
        bool fixedSpots;  // fielder k on spot k of the target; else a drawn spot
    };
    const Case cases[] = {
        {"EASY", 0, 1, false},  {"EASY", 4, 1, false}, {"MEDIUM", 1, 2, true},
        {"MEDIUM", 2, 2, true}, {"HARD", 4, 3, true},  {"HARD", 0, 3, true},
        {"", 2, 0, true},       {"easy", 1, 0, true},  {"EXTREME", 3, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.difficulty) + " on quadrant " + std::to_string(c.target));
        FieldingFixture f(Bench(kFielders), 5);
        f.BuildSets(sizes);
        f.bowlingManager->currentTargetCategory = c.difficulty;
        f.manager->AssignFieldingPositions(c.target);

        EXPECT_EQ(f.manager->fielderAssigningIndex, c.inTarget);
        std::set<int> spots;
        for (int k = 0; k < kFielders; ++k) {
            const int spot = f.SpotOf(k);
            ASSERT_GE(spot, 0) << "fielder " << k << " was not placed";
            spots.insert(spot);
            const bool inTarget = spot / 100 == c.target;
            EXPECT_EQ(inTarget, k < c.inTarget) << "fielder " << k;
            if (inTarget && c.fixedSpots) {
                EXPECT_EQ(spot % 100, k);
            }
        }
        EXPECT_EQ(spots.size(), static_cast<size_t>(kFielders));
    }
}

// "EASY" draws its target spot after the shuffle, from the whole target set.
TEST_F(PlacementTest, EasyDrawsItsSpotAfterTheShuffle) {
    fx.bowlingManager->currentTargetCategory = "EASY";
    engine::Random replay = fx.scene.random;
    const int poolSize = static_cast<int>(Pool(sizes, 2).size());
    for (int i = 0; i < poolSize; ++i) replay.Range(i, poolSize);
    const int expected = 200 + replay.Range(0, sizes[2]);

    fx.manager->AssignFieldingPositions(2);
    EXPECT_EQ(fx.SpotOf(0), expected);
}

TEST_F(PlacementTest, EveryTargetSpotComesUpForEasy) {
    std::set<int> seen;
    fx.bowlingManager->currentTargetCategory = "EASY";
    for (int i = 0; i < 200; ++i) {
        fx.manager->AssignFieldingPositions(1);
        seen.insert(fx.SpotOf(0));
    }
    EXPECT_EQ(seen, (std::set<int>{100, 101, 102, 103}));
}

TEST_F(PlacementTest, PlacedFieldersFaceTheWorldOriginAndIgnoreTheSpotsTurn) {
    fx.bowlingManager->currentTargetCategory = "MEDIUM";
    fx.manager->AssignFieldingPositions(0);
    for (int k = 0; k < kFielders; ++k) {
        SCOPED_TRACE(k);
        const Transform& t = fx.fielders[static_cast<size_t>(k)].root->transform;
        const Vec3 toOrigin = glm::normalize(Vec3(0) - t.position());
        EXPECT_NEAR(glm::dot(t.forward(), toOrigin), 1.0f, 1e-4f);
    }
}

// A new placement starts again from fielder 0, whatever the last one left.
TEST_F(PlacementTest, EachPlacementStartsFromTheFirstFielder) {
    fx.bowlingManager->currentTargetCategory = "HARD";
    fx.manager->AssignFieldingPositions(0);
    fx.bowlingManager->currentTargetCategory = "MEDIUM";
    fx.manager->AssignFieldingPositions(4);
    EXPECT_EQ(fx.manager->fielderAssigningIndex, 2);
    EXPECT_EQ(fx.SpotOf(0), 400);
    EXPECT_EQ(fx.SpotOf(1), 401);
    EXPECT_NE(fx.SpotOf(2) / 100, 4);
}

// Sets smaller than the rule asks for place what they can: no read past a set's end, and the
// fielders left without a spot stay where they stood.
TEST(PlacementSizingTest, UndersizedSetsPlaceWhatTheyHold) {
    FieldingFixture fx(Bench(6), 3);
    fx.BuildSets({1, 1, 1, 0, 1, 0});
    const Vec3 lastStood = fx.fielders[5].root->transform.position();
    fx.bowlingManager->currentTargetCategory = "HARD";
    fx.manager->AssignFieldingPositions(0);

    EXPECT_EQ(fx.SpotOf(0), 0);
    EXPECT_EQ(fx.manager->fielderAssigningIndex, 1);
    std::set<int> pooled;
    for (int k = 1; k <= 3; ++k) pooled.insert(fx.SpotOf(k));
    EXPECT_EQ(pooled, (std::set<int>{100, 200, 400}));
    EXPECT_EQ(fx.SpotOf(4), -1);
    EXPECT_EQ(fx.fielders[5].root->transform.position(), lastStood);

    // An empty target set for "EASY", and a quadrant index outside the six sets.
    fx.bowlingManager->currentTargetCategory = "EASY";
    fx.manager->AssignFieldingPositions(3);
    EXPECT_EQ(fx.manager->fielderAssigningIndex, 0);
    fx.manager->AssignFieldingPositions(6);
    fx.manager->AssignFieldingPositions(-1);
    EXPECT_EQ(fx.manager->fielderAssigningIndex, 0);
}

TEST_F(PlacementTest, HideAllFieldersTakesThemOffAndPutsThemBack) {
    fx.manager->HideAllFielders(true);
    for (const auto& f : fx.fielders) EXPECT_FALSE(f.root->activeSelf());
    fx.manager->HideAllFielders(false);
    for (const auto& f : fx.fielders) EXPECT_TRUE(f.root->activeSelf());
}

}  // namespace
}  // namespace game::test
