#pragma once
// A small pitch around the match ball: the game's services (GameFixture), the ball as a real
// body, a bat, a pitch, stumps, a wall, the stump target, the aim cursor, the banners and the
// last-wicket labels. Tests steer the ball by hand (velocity, position, contacts they hand to
// it) and step the scene.
#include <gtest/gtest.h>

#include <string>

#include "GameFixture.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace game::test {

class BallFixture : public GameFixture {
  public:
    static constexpr float kBallMass = 0.5f;

    explicit BallFixture(std::uint32_t seed = 1) : GameFixture(seed, nullptr, false) {
        BuildPitch();
        Start();
    }

    // A contact of the ball with that object, as the physics world reports it.
    static Collision ContactWith(GameObject& other, const Vec3& point = Vec3(0, -1.5f, 0)) {
        Collision c;
        c.gameObject = &other;
        c.transform = &other.transform;
        c.collider = other.GetComponent<Collider>();
        engine::ContactPoint p;
        p.point = point;
        p.otherCollider = c.collider;
        c.contacts.push_back(p);
        return c;
    }

    void Touch(GameObject& other, const Vec3& point = Vec3(0, -1.5f, 0)) {
        ball->OnContact(ContactWith(other, point));
    }

    // Runs exactly one physics step (and one frame) of game time.
    void PhysicsStep() { scene.Step(engine::Time::fixedDeltaTime); }

    // A ball that keeps its velocity: no gravity, nothing to touch.
    void FloatBall(const Vec3& position, const Vec3& velocity) {
        body->SetUseGravity(false);
        body->transform().SetPosition(position);
        body->SetVelocity(velocity);
    }

    // Starts the run decision as the first bat contact does, with a given run count.
    void StartRunDecision(int runLayers, int bounces) {
        ball->runLayersHitCount = runLayers;
        ball->noOfTimesItBounced = bounces;
        ball->StartSequence("GetRuns", ball->GetRuns());
    }

    int StrikerRuns() const {
        return challengeCreator
            ->individualPlayerRuns[static_cast<size_t>(batsmanManager->firstBatmanIndex)];
    }

    engine::Rigidbody* body = nullptr;
    engine::ParticleSystem* trail = nullptr;
    GameObject* bat = nullptr;
    GameObject* pitch = nullptr;
    GameObject* stump = nullptr;
    GameObject* wall = nullptr;
    GameObject* targetNearStump = nullptr;
    GameObject* cursor = nullptr;
    GameObject* pauseScreen = nullptr;
    GameObject* continuePanel = nullptr;
    // one, two, three, four, six
    std::array<engine::Animation*, 5> banners{};
    engine::Animation* bowledBanner = nullptr;
    engine::Animation* caughtBanner = nullptr;
    std::array<engine::Text*, 5> wicketLabels{};  // name, balls, runs, fours, sixes

    engine::AnimationClip bannerClip{"Banner", 1.0f};
    engine::AnimationClip bowledClip{"BowledOut", 2.5f};
    engine::AnimationClip caughtClip{"CaughtOut", 1.0f};

  private:
    GameObject& Solid(const std::string& name, const std::string& tag, const Vec3& position,
                      const Vec3& size, bool trigger = false) {
        GameObject& go = scene.CreateObject(name);
        go.tag = tag;
        go.transform.SetPosition(position);
        auto& box = go.AddComponent<engine::BoxCollider>();
        box.size = size;
        box.isTrigger = trigger;
        return go;
    }

    engine::Animation* Banner(GameObject& owner, const std::string& name,
                              const engine::AnimationClip& clip) {
        auto& player = scene.CreateObject(name, &owner.transform).AddComponent<engine::Animation>();
        player.AddClip(clip);
        return &player;
    }

    void BuildPitch() {
        GameObject& ballObject = ball->gameObject();
        ballObject.transform.SetPosition({0, 5, 0});
        auto& sphere = ballObject.AddComponent<engine::SphereCollider>();
        sphere.radius = 0.036f;
        body = &ballObject.AddComponent<engine::Rigidbody>();
        body->SetMass(kBallMass);
        body->SetDrag(0);
        body->SetAngularDrag(0);
        // Floating out of everyone's way until a test moves it.
        body->SetUseGravity(false);
        trail = &ballObject.AddComponent<engine::ParticleSystem>();
        bowlingManager->ballBody = body;

        bat = &Solid("Bat", "bat", {0, -1, 6}, {0.1f, 0.9f, 0.1f}, true);
        batsmanManager->batCollider = bat->GetComponent<Collider>();
        pitch = &Solid("Pitch", "Pitch", {0, -2, 0}, {3, 1, 22});
        stump = &Solid("Stump", "stump", {0, -1.1f, 7}, {0.03f, 0.7f, 0.03f});
        wall = &Solid("Wall", "OutOfStadium", {0, 0, 80}, {200, 10, 1});
        targetNearStump = &scene.CreateObject("TargetNearStump");
        targetNearStump->transform.SetPosition({0.3f, -1.1f, 7});
        cursor = &scene.CreateObject("AimCursor");
        bowlingManager->cursorObj = &cursor->transform;

        const char* names[] = {"OneAnim", "TwoAnim", "ThreeAnim", "FourAnim", "SixAnim"};
        for (size_t i = 0; i < banners.size(); ++i)
            banners[i] = Banner(*gameHUDPanel, names[i], bannerClip);
        ball->oneAnim = banners[0];
        ball->twoAnim = banners[1];
        ball->threeAnim = banners[2];
        ball->fourAnim = banners[3];
        ball->sixAnim = banners[4];
        bowledBanner = Banner(*gameHUDPanel, "BowledOutAnim", bowledClip);
        caughtBanner = Banner(*gameHUDPanel, "OutAnim", caughtClip);
        uiManager->bowledOutAnim = bowledBanner;
        uiManager->outAnim = caughtBanner;

        pauseScreen = &scene.CreateObject("PauseScreen");
        pauseScreen->SetActive(false);
        uiManager->pauseScreen = pauseScreen;
        continuePanel = &scene.CreateObject("RewardVideoPanelStumpOut");
        continuePanel->SetActive(false);
        uiManager->rewardVideoPanelStumpOut = continuePanel;
        const char* labels[] = {"RecentWicketBatsmanName", "RecentWicketTotalBalls",
                                "RecentWicketTotalRuns", "RecentWicketTotalFours",
                                "RecentWicketTotalSixes"};
        for (size_t i = 0; i < wicketLabels.size(); ++i) {
            wicketLabels[i] = &scene.CreateObject(labels[i], &gameHUDPanel->transform)
                                   .AddComponent<engine::Text>();
            wicketLabels[i]->text = "<unset>";
        }
        uiManager->recentWicketBatsmanName = wicketLabels[0];
        uiManager->recentWicketTotalBalls = wicketLabels[1];
        uiManager->recentWicketTotalRuns = wicketLabels[2];
        uiManager->recentWicketTotalFours = wicketLabels[3];
        uiManager->recentWicketTotalSixes = wicketLabels[4];
    }
};

}  // namespace game::test
