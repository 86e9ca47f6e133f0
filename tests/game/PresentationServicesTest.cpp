/*
 * Checks player names, team selection and sound effects through the managers of a GameFixture.
 * Names depend on the team index and the theme flag together, both set on the managers before the
 * lookup. The sound tests count mixer voices as time advances, which shows what is playing without
 * listening to it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "tests/game/GameFixture.h"

namespace game::test {
namespace {

// ---------------------------------------------------------------------------------------------
// Team names.

struct NamesCase {
    // Not limited to the eight teams: values outside 0 to 7 are used to reach the fallback list.
    int team;
    bool street;
    const char* opener;
};

class BattingOrderNames : public ::testing::TestWithParam<NamesCase> {};

TEST_P(BattingOrderNames, FollowTheTeamAndTheTheme) {
    const NamesCase& c = GetParam();
    GameFixture f;
    f.dressingRoom->playerTeamIndex = c.team;
    f.themeManager->isStreetModeSelected = c.street;
    const auto& names = f.dressingRoom->GetCurrentCountryTeamPlayerNames();
    // Must stop the test on failure, since the next check reads element 0.
    ASSERT_EQ(names.size(), 11u);
    EXPECT_EQ(names[0], c.opener);
    f.batsmanManager->firstBatmanIndex = 0;
    EXPECT_EQ(f.dressingRoom->GetFirstBatsmanName(), c.opener);
}

INSTANTIATE_TEST_SUITE_P(
    Teams, BattingOrderNames,
    ::testing::Values(NamesCase{0, false, "A. Mehra"}, NamesCase{0, true, "Raju"},
                      NamesCase{6, false, "P. van Wyk"}, NamesCase{7, false, "J. Mitchell"},
                      NamesCase{7, true, "Macca"},
                      // Any index past the list falls back to "AUS".
                      NamesCase{12, false, "J. Mitchell"}, NamesCase{-1, true, "Macca"}));

TEST(BattingOrderNames, EveryListHoldsElevenShortNames) {
    GameFixture f;
    for (bool street : {false, true}) {
        f.themeManager->isStreetModeSelected = street;
        // Eight teams in two themes make 16 lists. The bound has to follow the length of
        // teamNames, because a larger index would only test the fallback again.
        for (int team = 0; team < 8; ++team) {
            f.dressingRoom->playerTeamIndex = team;
            const auto& names = f.dressingRoom->GetCurrentCountryTeamPlayerNames();
            ASSERT_EQ(names.size(), 11u) << "team " << team;
            for (const auto& name : names) {
                EXPECT_FALSE(name.empty());
                EXPECT_LE(name.size(), 12u) << name;
            }
        }
    }
}

TEST(BattingOrderNames, AnIndexPastTheOrderHasNoName) {
    GameFixture f;
    // Eleven names occupy 0 to 10, so 11 is the first index without one.
    f.batsmanManager->firstBatmanIndex = 11;
    EXPECT_EQ(f.dressingRoom->GetFirstBatsmanName(), "");
}

TEST(Teams, FirstLaunchIsIndiaAgainstPakistanAndAStoredTeamIsLoaded) {
    GameFixture first;
    EXPECT_EQ(first.dressingRoom->playerTeamIndex, 0);
    EXPECT_EQ(first.dressingRoom->opponentTeamIndex, 1);
    EXPECT_EQ(first.dressingRoom->teamNames,
              (std::vector<std::string>{"IND", "PAK", "BAN", "SL", "ENG", "NZ", "SA", "AUS"}));

    auto store = engine::MakeMemoryStore();
    store->SetInt("ChosenPlayerTeamIndex", 4);
    // The store is declared before the fixture and so outlives it. Index 4 in the list above is
    // ENG, and with 9 wickets in hand 10 - 9 = 1 has fallen, which gives "ENG 12/1".
    GameFixture later(1, store.get());
    EXPECT_EQ(later.dressingRoom->playerTeamIndex, 4);
    EXPECT_EQ(later.dressingRoom->opponentTeamIndex, 1);
    later.AcceptChallenge({.over = 0, .runs = 12, .wicketsInHand = 9, .target = 80});
    later.uiManager->UpdateScores();
    EXPECT_EQ(later.scoreLine->text, "ENG 12/1");
}

// ---------------------------------------------------------------------------------------------
// Sound effects.

TEST(SoundEffects, OneShotsSoundTogetherAndRandomPicksReachEveryClip) {
    // Clips of three lengths; declared before the scene, which plays them.
    engine::AudioClip a = engine::AudioClip::Silent("a", 0.1f);
    engine::AudioClip b = engine::AudioClip::Silent("b", 0.2f);
    engine::AudioClip c = engine::AudioClip::Silent("c", 0.3f);
    GameFixture f;
    f.sfxManager->PlayRandomappaluseSounds();
    f.sfxManager->PlayConffettiSound();
    auto* mixer = f.scene.FindSystem<engine::AudioMixer>();
    ASSERT_NE(mixer, nullptr);
    // Two voices at once show that the second sound does not cut off the first.
    EXPECT_EQ(mixer->voiceCount(), 2);
    f.Seconds(3.1);
    EXPECT_EQ(mixer->voiceCount(), 0);

    f.sfxManager->batHitSounds = {&a, &b, &c};
    // No time passes in this loop, so all sixty voices start together and later differ only in
    // clip length. With even odds, the chance that one of the three clips is never drawn is below
    // one in a billion.
    for (int hit = 0; hit < 60; ++hit) f.sfxManager->PlayRandomHitSounds();
    EXPECT_EQ(mixer->voiceCount(), 60);
    // The short clips end first, then the middle ones: every length was drawn.
    f.Seconds(0.15);
    const int afterShort = mixer->voiceCount();
    f.Seconds(0.1);
    // By now 0.25 seconds have passed: the 0.1 and 0.2 second clips are over, and only the 0.3
    // second one can still sound.
    const int afterMiddle = mixer->voiceCount();
    EXPECT_LT(afterShort, 60);
    EXPECT_LT(afterMiddle, afterShort);
    EXPECT_GT(afterMiddle, 0);
}

// A random pick from an empty list has no valid index, so these calls must return without choosing
// a clip.
TEST(SoundEffects, EmptySetsAndMissingClipsPlayNothing) {
    GameFixture f;
    f.sfxManager->PlayRandomBounceSounds();
    f.sfxManager->PlayBatSwingSound();
    f.sfxManager->PlayWowSound();
    EXPECT_FALSE(f.sfxSource->isPlaying());
}

}  // namespace
}  // namespace game::test
