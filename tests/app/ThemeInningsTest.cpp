// Whole innings played headless by the autoplay batter in each theme, as
// `crease --headless --play practice --autoplay --theme ... --team ...` plays them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/GameSession.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "game/My_Scripts/BatsmanManager.h"
#include "game/My_Scripts/BowlingManager.h"
#include "game/My_Scripts/CricketPlayerProps.h"
#include "game/My_Scripts/DressingRoom.h"
#include "game/My_Scripts/OverManager.h"
#include "game/My_Scripts/ThemeManager.h"
#include "tests/app/CommandLine.h"

namespace {

namespace fs = std::filesystem;
using Clothes = std::pair<const engine::Texture*, const engine::Texture*>;

// Play runs one practice innings from parsed command line options, steps the scene itself and
// looks at the game's managers after every frame, counting events and mismatches in a Watched. It
// remembers the clothes each batsman index was first seen in and holds later frames to them,
// whichever end the batsman is at. Once the session is closed it reads the scores back from the
// report's ball lines. The tests then judge the counts and the form of the scores: bare in the
// street, led by the team in the pro theme.
class TempDir {
  public:
    TempDir() {
        char name[] = "/tmp/crease-theme-XXXXXX";
        path = mkdtemp(name);
    }
    ~TempDir() { fs::remove_all(path); }
    fs::path path;
};

bool AllDigits(const std::string& s) {
    // An empty string is refused, so "45/" and "/2" are not scores.
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "RUNS/WICKETS", nothing else.
bool IsBareScore(const std::string& s) {
    // Splitting at the first slash leaves a second one in the right-hand part, where it fails the
    // digit check: "45/2/1" gives "45" and "2/1".
    const size_t slash = s.find('/');
    return slash != std::string::npos && AllDigits(s.substr(0, slash)) &&
           AllDigits(s.substr(slash + 1));
}

// What a figure shows: the textures its first shirt and trouser renderers draw with.
Clothes Shown(const game::CricketPlayerProps* p) {
    auto drawn = [](const std::vector<engine::SkinnedMeshRenderer*>& rs) -> const engine::Texture* {
        // A figure without renderers or without a material gives null. Textures are compared by
        // address, so equal means the same texture object.
        if (rs.empty() || !rs.front()->activeMaterial()) return nullptr;
        return rs.front()->activeMaterial()->mainTexture;
    };
    return {drawn(p->shirtMeshes), drawn(p->pantMeshes)};
}

struct Watched {
    int wickets = 0;
    // Counts only changes on frames where no wicket fell, since a wicket can change the striker's
    // index too.
    int strikeChanges = 0;
    int oversEnded = 0;
    int clothesMismatches = 0;
    int walkOffMismatches = 0;
    int nameMismatches = 0;
    std::vector<std::string> scores;
};

// Plays a practice innings to its result in the theme, for the team, watching every frame:
// each batsman in the middle wears his own clothes at whichever end he stands (once the incoming
// batsman has been dressed), the walk-off figure wears the clothes of the batsman who is out,
// and the striker's line names a batsman of the side's list for the theme.
Watched Play(const std::string& theme, const std::string& team, std::uint32_t seed,
             const fs::path& dir) {
    const fs::path report = dir / ("r" + std::to_string(seed) + theme + ".jsonl");
    auto parsed = app::test::Parse({"--headless", "--play", "practice", "--autoplay", "--skill",
                                    "0.5", "--seed", std::to_string(seed), "--prefs",
                                    (dir / (theme + ".db")).string(), "--report", report.string(),
                                    "--theme", theme, "--team", team});
    EXPECT_EQ(parsed.error, "");
    Watched w;
    {
        engine::LogCapture quiet;
        app::GameSession session(parsed.options);
        EXPECT_EQ(session.error(), "");
        // The instances are fetched after the session is built, as it is the session that brings
        // the game's objects to life.
        auto* room = game::DressingRoom::instance;
        auto* bats = game::BatsmanManager::instance;
        auto* overs = game::OverManager::instance;
        auto* bowling = game::BowlingManager::instance;
        EXPECT_EQ(game::ThemeManager::instance->isStreetModeSelected, theme == "street");
        std::map<int, Clothes> clothesOf;
        int striker = bats->firstBatmanIndex, wickets = overs->currentWickets;
        int over = overs->currentOver;
        // At 60 frames a second this allows one hour of play; the loop normally leaves earlier,
        // when the innings is done.
        for (long frame = 0; frame < 60L * 60 * 60; ++frame) {
            session.scene().Step(1.0f / 60.0f);
            if (overs->currentOver != over) ++w.oversEnded;
            over = overs->currentOver;
            if (overs->currentWickets != wickets) {
                ++w.wickets;
                // The striker still holds the index from the frame before, which is the batsman
                // who is out, so the update must stay below this check. The count test comes first
                // because operator[] would add an empty entry for an index not seen yet.
                if (clothesOf.count(striker) && Shown(room->batsmanOutProps) != clothesOf[striker])
                    ++w.walkOffMismatches;
            } else if (bats->firstBatmanIndex != striker) {
                ++w.strikeChanges;
            }
            wickets = overs->currentWickets;
            striker = bats->firstBatmanIndex;
            // While this sequence runs the incoming batsman may not be dressed yet, and his first
            // sighting would fix the wrong clothes for his index.
            const bool changingBatsmen = bowling->IsSequenceRunning("BowlAfterBatsmanOutAndInAnim");
            if (!changingBatsmen) {
                const std::pair<int, const game::CricketPlayerProps*> ends[] = {
                    {bats->firstBatmanIndex, room->batsman1Props},
                    {bats->secondBatsmanIndex, room->batsman2Props}};
                for (const auto& [index, props] : ends) {
                    // The first sighting sets the reference and so matches itself. After a change
                    // of ends the same index is met with the other props and must still show the
                    // same textures.
                    if (!clothesOf.count(index)) clothesOf[index] = Shown(props);
                    if (Shown(props) != clothesOf[index]) ++w.clothesMismatches;
                }
                // The strip shows "* NAME  RUNS(BALLS)" for the striker.
                std::string line = overs->firstBatsmanNameText->text;
                // For "* NAME  12(8)" the marker goes first, then the cut at the double space
                // leaves "NAME"; single spaces inside a name survive. An empty line is passed over
                // below.
                if (line.rfind("* ", 0) == 0) line = line.substr(2);
                const std::string name = line.substr(0, line.find("  "));
                const auto& names = room->GetCurrentCountryTeamPlayerNames();
                if (!line.empty() && std::find(names.begin(), names.end(), name) == names.end())
                    ++w.nameMismatches;
            }
            if (session.InningsDone()) break;
        }
    }
    std::ifstream in(report);
    const std::string field = "\"score\":\"";
    for (std::string text; std::getline(in, text);) {
        const size_t at = text.find(field);
        if (text.find("\"event\":\"ball\"") == std::string::npos || at == std::string::npos)
            continue;
        // Starts just past the opening quote and runs to the next one, so "score":"SA 45/2" yields
        // SA 45/2.
        const size_t from = at + field.size();
        w.scores.push_back(text.substr(from, text.find('"', from) - from));
    }
    return w;
}

TEST(ThemeInnings, InTheStreetTheClothesStayWithTheBatsmenAndTheScoreHasNoTeam) {
    TempDir dir;
    const Watched w = Play("street", "PAK", 21, dir.path);
    // The innings brought what the clothes must follow.
    EXPECT_GT(w.wickets, 0);
    EXPECT_GT(w.strikeChanges, 0);
    EXPECT_GT(w.oversEnded, 0);
    EXPECT_EQ(w.clothesMismatches, 0);
    EXPECT_EQ(w.walkOffMismatches, 0);
    EXPECT_EQ(w.nameMismatches, 0);
    ASSERT_FALSE(w.scores.empty());
    // A team in front would fail here: "PAK 45/2" has "PAK 45" before the slash, which is not all
    // digits.
    for (const std::string& score : w.scores) EXPECT_TRUE(IsBareScore(score)) << score;
}

TEST(ThemeInnings, InTheProThemeTheScoreCarriesThePlayersTeam) {
    TempDir dir;
    const Watched w = Play("pro", "SA", 21, dir.path);
    EXPECT_EQ(w.nameMismatches, 0);
    ASSERT_FALSE(w.scores.empty());
    // The prefix is tested first, so dropping three characters happens only when they are there;
    // "SA 45/2" leaves "45/2".
    for (const std::string& score : w.scores)
        EXPECT_TRUE(score.rfind("SA ", 0) == 0 && IsBareScore(score.substr(3))) << score;
}

}  // namespace
