// The two players standing in the dressing room while the team is chosen: they wear the two
// teams' shirts as the player steps through the teams, and stand in sight beside the card.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuScene.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/My_Scripts/CricketPlayerProps.h"
#include "scene/figures/Skeleton.h"

namespace scene::test {
namespace {

using game::CricketPlayerProps;

// The texture every shirt renderer of the figure shows; null if they disagree.
const engine::Texture* ShirtShown(const CricketPlayerProps& p) {
    const engine::Texture* shown = nullptr;
    for (const auto* r : p.shirtMeshes) {
        const engine::Texture* t = r->activeMaterial()->mainTexture;
        if (shown && t != shown) return nullptr;
        shown = t;
    }
    return shown;
}

bool Holds(const std::vector<CricketPlayerProps*>& side, const CricketPlayerProps* p) {
    for (const CricketPlayerProps* q : side)
        if (q == p) return true;
    return false;
}

TEST(DressingRoomFigures, SteppingThePlayersTeamRedressesThePlayersFigureOnly) {
    MenuScene s;
    for (const char* press : {"HideWelcomeScreen", "EnableProMode", "ShowChallenges"})
        ASSERT_TRUE(s.Tap(press)) << press;
    ASSERT_NE(s.ui->playerInDressingRoom, nullptr);
    ASSERT_TRUE(s.ui->playerInDressingRoom->activeInHierarchy());
    ASSERT_TRUE(s.ui->opponentInDressingRoom->activeInHierarchy());
    auto* player = s.ui->playerInDressingRoom->GetComponent<CricketPlayerProps>();
    auto* opponent = s.ui->opponentInDressingRoom->GetComponent<CricketPlayerProps>();
    ASSERT_NE(player, nullptr);
    ASSERT_NE(opponent, nullptr);
    ASSERT_FALSE(player->shirtMeshes.empty());
    ASSERT_FALSE(opponent->shirtMeshes.empty());
    EXPECT_TRUE(Holds(s.teams->playerPlayerProps, player));
    EXPECT_TRUE(Holds(s.teams->opponentsPlayerProps, opponent));
    const auto& kits = s.teams->proTeamJerseyTexs;
    EXPECT_EQ(ShirtShown(*player), kits[0]);
    EXPECT_EQ(ShirtShown(*opponent), kits[1]);

    // Once the camera has turned to them, both stand on the screen, right of the card.
    s.Seconds(1.5);
    const auto* cam = engine::Camera::Main(s.scene);
    const auto* card = s.scene.Find("dressingRoomUI")->transform.Find("Card");
    ASSERT_NE(card, nullptr);
    const float cardRight = card->gameObject->GetComponent<engine::UiRect>()->ScreenRect().max.x;
    for (const auto* figure : {s.ui->playerInDressingRoom, s.ui->opponentInDressingRoom})
        for (const char* part : {bone::Head, bone::LeftFoot, bone::RightFoot}) {
            SCOPED_TRACE(figure->name + " " + part);
            const engine::Vec3 at =
                cam->WorldToScreenPoint(figure->transform.Find(part)->position());
            EXPECT_GT(at.z, 0);
            EXPECT_GT(at.x, cardRight);
            EXPECT_LT(at.x, 1280);
            EXPECT_GT(at.y, 0);
            EXPECT_LT(at.y, 720);
        }

    // Stepping 0 -> 1 runs into the opposing team, which is drawn again; the opposing figure
    // follows it, and otherwise keeps its shirt.
    struct Step {
        const char* press;
        int team;
    };
    for (const Step& step :
         {Step{"ShowNextJersey", 1}, Step{"ShowNextJersey", 2}, Step{"ShowNextJersey", 3},
          Step{"ShowPrevJersey", 2}, Step{"ShowPrevJersey", 1}, Step{"ShowPrevJersey", 0}}) {
        SCOPED_TRACE(std::string(step.press) + " to " + std::to_string(step.team));
        const int opponentBefore = s.teams->opponentTeamIndex;
        const engine::Texture* opponentShirtBefore = ShirtShown(*opponent);
        ASSERT_TRUE(s.Tap(step.press));
        ASSERT_EQ(s.teams->playerTeamIndex, step.team);
        EXPECT_EQ(ShirtShown(*player), kits[static_cast<size_t>(step.team)]);
        EXPECT_EQ(player->appliedShirtTex, kits[static_cast<size_t>(step.team)]);
        EXPECT_EQ(ShirtShown(*opponent), kits[static_cast<size_t>(s.teams->opponentTeamIndex)]);
        EXPECT_NE(ShirtShown(*player), ShirtShown(*opponent));
        if (s.teams->opponentTeamIndex == opponentBefore) {
            EXPECT_EQ(ShirtShown(*opponent), opponentShirtBefore);
        }
    }
}

}  // namespace
}  // namespace scene::test
