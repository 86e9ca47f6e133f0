// The two sides, the officials and the two looks in the built stadium.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/render/AssetStore.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "game/My_Scripts/CricketPlayerProps.h"
#include "game/My_Scripts/DressingRoom.h"
#include "game/My_Scripts/ThemeManager.h"
#include "scene/Stadium.h"
#include "scene/look/LookAssets.h"
#include "scene/look/Textures.h"

namespace {

using game::CricketPlayerProps;

struct Built {
    engine::Scene scene{5};
    game::DressingRoom* room = nullptr;
    game::ThemeManager* theme = nullptr;
    explicit Built(bool presentation = false) {
        scene::StadiumOptions options;
        options.presentation = presentation;
        scene::BuildStadium(scene, options);
        scene.Start();
        room = game::DressingRoom::instance;
        theme = game::ThemeManager::instance;
    }
    const std::string& NameOf(const CricketPlayerProps* p) const { return p->gameObject().name; }
};

bool WearsA(const CricketPlayerProps& p, const char* part) {
    for (const auto* r : p.shirtMeshes)
        if (r->gameObject().name == part) return true;
    return false;
}

TEST(TeamsLook, EveryFigureOfBothSidesCanBeDressed) {
    Built b;
    ASSERT_NE(b.room, nullptr);
    ASSERT_NE(b.room->batsman1Props, nullptr);
    EXPECT_EQ(b.NameOf(b.room->batsman1Props), "Batsman");
    EXPECT_EQ(b.NameOf(b.room->batsman2Props), "NonStriker");
    EXPECT_EQ(b.NameOf(b.room->batsmanOutProps), "ExitPlayer");
    EXPECT_EQ(b.NameOf(b.room->bowlerProps), "BowlerFigure");
    ASSERT_EQ(b.room->playerPlayerProps.size(), 4u);
    EXPECT_EQ(std::vector<CricketPlayerProps*>(b.room->playerPlayerProps.begin(),
                                               b.room->playerPlayerProps.begin() + 3),
              (std::vector<CricketPlayerProps*>{b.room->batsman1Props, b.room->batsman2Props,
                                                b.room->batsmanOutProps}));
    EXPECT_EQ(b.NameOf(b.room->playerPlayerProps[3]), "PlayerInDressingRoom");
    // Nine fielders, the keeper, the bowler and the one in the dressing room field.
    ASSERT_EQ(b.room->opponentsPlayerProps.size(), 12u);
    std::set<std::string> names;
    for (const CricketPlayerProps* p : b.room->opponentsPlayerProps) names.insert(b.NameOf(p));
    EXPECT_EQ(names.size(), 12u);
    EXPECT_TRUE(names.count("WicketKeeper"));
    EXPECT_TRUE(names.count("BowlerFigure"));
    EXPECT_TRUE(names.count("OpponentInDressingRoom"));
    for (const auto& side : {b.room->playerPlayerProps, b.room->opponentsPlayerProps})
        for (const CricketPlayerProps* p : side) {
            SCOPED_TRACE(b.NameOf(p));
            EXPECT_FALSE(p->bodyMeshes.empty());
            EXPECT_FALSE(p->faceMeshes.empty());
            EXPECT_FALSE(p->shirtMeshes.empty());
            EXPECT_FALSE(p->pantMeshes.empty());
            EXPECT_EQ(p->dressingRoom, b.room);
        }
    // The batting side wears its kit; the fielders and the keeper their side's caps.
    for (const CricketPlayerProps* p : b.room->playerPlayerProps)
        EXPECT_FALSE(p->kitMeshes.empty());
    for (const CricketPlayerProps* p : b.room->opponentsPlayerProps)
        EXPECT_EQ(WearsA(*p, "Cap"), p != b.room->bowlerProps) << b.NameOf(p);
    // Both sides start in their teams' kits.
    const auto* striker = b.room->batsman1Props;
    EXPECT_EQ(striker->appliedShirtTex, b.room->proTeamJerseyTexs[0]);
    EXPECT_EQ(b.room->opponentsPlayerProps.front()->appliedShirtTex, b.room->proTeamJerseyTexs[1]);
}

TEST(TeamsLook, TwoUmpiresStandInBothLooksInTheirOwnClothes) {
    Built b;
    const scene::look::LookAssets& looks = scene::look::PrepareLook(b.scene);
    for (const char* name : {"UmpireBowlerEnd", "UmpireSquareLeg"}) {
        SCOPED_TRACE(name);
        engine::GameObject* umpire = b.scene.Find(name);
        ASSERT_NE(umpire, nullptr);
        EXPECT_EQ(umpire->GetComponent<CricketPlayerProps>(), nullptr);
        const auto* hat = umpire->transform.Find("Hips/Spine/Chest/Neck/Head/Hat");
        ASSERT_NE(hat, nullptr);
        auto* r = hat->gameObject->GetComponent<engine::SkinnedMeshRenderer>();
        EXPECT_EQ(r->activeMaterial()->mainTexture, looks.umpireTexture);
        b.theme->EnableStreetMode();
        EXPECT_TRUE(umpire->activeInHierarchy());
        EXPECT_EQ(r->activeMaterial()->mainTexture, looks.umpireTexture);
        b.theme->EnableProMode();
    }
    // At square leg: level with the batsman's crease, out on the leg side.
    const auto at = b.scene.Find("UmpireSquareLeg")->transform.position();
    EXPECT_GT(at.x, 10);
}

TEST(TeamsLook, TheDressingRoomHasEightKitsAndAPoolOfStreetClothes) {
    Built b;
    ASSERT_EQ(b.room->proTeamJerseyTexs.size(), 8u);
    ASSERT_EQ(b.room->proTeamKitsTexs.size(), 8u);
    EXPECT_GE(b.room->streetTeamJerseyTexs.size(), 12u);
    std::set<const engine::Texture*> all(b.room->proTeamJerseyTexs.begin(),
                                         b.room->proTeamJerseyTexs.end());
    all.insert(b.room->proTeamKitsTexs.begin(), b.room->proTeamKitsTexs.end());
    all.insert(b.room->streetTeamJerseyTexs.begin(), b.room->streetTeamJerseyTexs.end());
    EXPECT_EQ(all.size(), 16 + b.room->streetTeamJerseyTexs.size());
}

// The mean colour of a band of the clothes texture (v from v0 to v1, every u).
engine::Color Mean(const engine::Texture& t, float v0, float v1) {
    double r = 0, g = 0, bl = 0;
    int n = 0;
    for (int y = static_cast<int>(v0 * t.height); y < static_cast<int>(v1 * t.height); ++y)
        for (int x = 0; x < t.width; ++x) {
            const engine::Color c = t.GetPixel(x, y);
            r += c.r;
            g += c.g;
            bl += c.b;
            ++n;
        }
    return {static_cast<float>(r / n), static_cast<float>(g / n), static_cast<float>(bl / n), 1};
}

float Distance(const engine::Color& a, const engine::Color& b) {
    return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) +
                     (a.b - b.b) * (a.b - b.b));
}

// From the boundary a fielder is a few pixels of shirt and sleeve: every two teams must differ
// clearly in one of them.
TEST(TeamsLook, EveryTwoTeamsAreToldApartByShirtOrSleeves) {
    Built b(true);
    const auto& kits = b.room->proTeamJerseyTexs;
    std::vector<engine::Color> shirts, sleeves;
    for (const engine::Texture* t : kits) {
        ASSERT_TRUE(t->paintOnDemand);
        engine::Texture painted(t->name, t->width, t->height, false);
        painted.pixels = t->paintOnDemand();
        ASSERT_TRUE(painted.HasPixels());
        shirts.push_back(Mean(painted, 0.55f, 0.8f));
        sleeves.push_back(Mean(painted, 0.88f, 1.0f));
    }
    for (size_t i = 0; i < kits.size(); ++i)
        for (size_t j = i + 1; j < kits.size(); ++j) {
            const float apart =
                std::max(Distance(shirts[i], shirts[j]), Distance(sleeves[i], sleeves[j]));
            EXPECT_GT(apart, 0.2f) << b.room->teamNames[i] << " and " << b.room->teamNames[j];
        }
}

// Every launch starts in the stadium, so the street's meshes and pictures wait for the street
// to be shown, and are then made before the frame that shows them is drawn, as they would have
// been.
TEST(TeamsLook, TheStreetIsLaidOutAndPaintedOnceWhenFirstShown) {
    Built b(true);
    const auto& a =
        *b.scene.System<engine::AssetStore>().Find<scene::look::LookAssets>("LookAssets");
    std::vector<const engine::Texture*> street(b.room->streetTeamJerseyTexs.begin(),
                                               b.room->streetTeamJerseyTexs.end());
    for (const engine::Material* m : a.houseFronts) street.push_back(m->mainTexture);
    street.push_back(a.roofTiles->mainTexture);
    street.push_back(a.road->mainTexture);
    street.push_back(a.dirt->mainTexture);
    for (const engine::Texture* t : street) EXPECT_FALSE(t->HasPixels()) << t->name;
    EXPECT_TRUE(a.grassTexture->HasPixels());
    // Its houses are not laid out either.
    const auto* houses =
        b.scene.FindIncludingInactive("Houses")->GetComponent<engine::MeshRenderer>();
    EXPECT_EQ(houses->mesh->vertexCount(), 0);

    b.theme->EnableStreetMode();
    EXPECT_GT(houses->mesh->vertexCount(), 0);
    std::vector<std::uint32_t> revisions;
    for (const engine::Texture* t : street) {
        EXPECT_TRUE(t->HasPixels()) << t->name;
        revisions.push_back(t->revision);
    }
    engine::Texture alone("alone", scene::look::kJerseySize, scene::look::kJerseySize, false);
    scene::look::PaintStreetClothes(alone, 0);
    EXPECT_EQ(b.room->streetTeamJerseyTexs[0]->pixels, alone.pixels);

    b.theme->EnableProMode();
    b.theme->EnableStreetMode();
    for (size_t i = 0; i < street.size(); ++i) EXPECT_EQ(street[i]->revision, revisions[i]);
}

TEST(TeamsLook, TheStreetReplacesTheStadiumButNotThePlay) {
    Built b;
    ASSERT_NE(b.theme, nullptr);
    ASSERT_FALSE(b.theme->streetModeRelatedAssets.empty());
    ASSERT_FALSE(b.theme->proModeRelatedAssets.empty());
    for (const auto* o : b.theme->proModeRelatedAssets) {
        EXPECT_TRUE(o->activeSelf()) << o->name;
        EXPECT_NE(o->name, "Sky");
    }
    for (const auto* o : b.theme->streetModeRelatedAssets) EXPECT_FALSE(o->activeSelf()) << o->name;

    // Whatever the ball can touch stays as it is in both looks.
    auto playing = [&] {
        std::vector<const engine::GameObject*> out;
        for (const auto& o : b.scene.Objects())
            if (o->activeInHierarchy())
                if (const auto* c = o->GetComponent<engine::Collider>(); c && c->enabled)
                    out.push_back(o.get());
        return out;
    };
    const auto before = playing();
    b.theme->EnableStreetMode();
    for (const auto* o : b.theme->streetModeRelatedAssets) EXPECT_TRUE(o->activeSelf());
    for (const auto* o : b.theme->proModeRelatedAssets) EXPECT_FALSE(o->activeSelf());
    EXPECT_EQ(playing(), before);
    EXPECT_NE(b.scene.Find("Sky"), nullptr);
    EXPECT_NE(b.scene.Find("PitchStrip"), nullptr);
    b.theme->EnableProMode();
    EXPECT_EQ(playing(), before);
}

}  // namespace
