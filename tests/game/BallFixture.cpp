/*
 * Places the ball among hand-made surroundings and gives tests two ways to drive it. FloatBall and
 * scene steps move it through the physics world, while Touch builds a contact with ContactWith and
 * passes it to the ball's OnContact at once, without a real collision. StartRunDecision skips the
 * hit and begins the run count directly. The constructor has BuildPitch wire the pieces together
 * before it calls Start.
 */
#include "tests/game/BallFixture.h"

namespace game::test {

BallFixture::BallFixture(std::uint32_t seed) : GameFixture(seed, nullptr, false) {
    BuildPitch();
    Start();
}

Collision BallFixture::ContactWith(GameObject& other, const Vec3& point) {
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

void BallFixture::Touch(GameObject& other, const Vec3& point) {
    ball->OnContact(ContactWith(other, point));
}

// Gravity stays off afterwards. With the zero drag set in BuildPitch, the ball keeps this velocity
// until a force or a contact changes it.
void BallFixture::FloatBall(const Vec3& position, const Vec3& velocity) {
    body->SetUseGravity(false);
    body->transform().SetPosition(position);
    body->SetVelocity(velocity);
}

void BallFixture::StartRunDecision(int runLayers, int bounces) {
    ball->runLayersHitCount = runLayers;
    ball->noOfTimesItBounced = bounces;
    // The name is the one a bat contact uses for its own run decision, so
    // IsSequenceRunning("GetRuns") covers both ways of starting it.
    ball->StartSequence("GetRuns", ball->GetRuns());
}

// Reads whoever is on strike now. After a three has swapped the batsmen, that is the partner and
// not the one who scored.
int BallFixture::StrikerRuns() const {
    return challengeCreator
        ->individualPlayerRuns[static_cast<size_t>(batsmanManager->firstBatmanIndex)];
}

GameObject& BallFixture::Solid(const std::string& name, const std::string& tag,
                               const Vec3& position, const Vec3& size, bool trigger) {
    GameObject& go = scene.CreateObject(name);
    go.tag = tag;
    go.transform.SetPosition(position);
    auto& box = go.AddComponent<engine::BoxCollider>();
    box.size = size;
    box.isTrigger = trigger;
    return go;
}

engine::Animation* BallFixture::Banner(GameObject& owner, const std::string& name,
                                       const engine::AnimationClip& clip) {
    auto& player = scene.CreateObject(name, &owner.transform).AddComponent<engine::Animation>();
    player.AddClip(clip);
    return &player;
}

void BallFixture::BuildPitch() {
    GameObject& ballObject = ball->gameObject();
    ballObject.transform.SetPosition({0, 5, 0});
    auto& sphere = ballObject.AddComponent<engine::SphereCollider>();
    sphere.radius = 0.036f;
    body = &ballObject.AddComponent<engine::Rigidbody>();
    body->SetMass(kBallMass);
    // Zero drag keeps the shot arithmetic exact: one physics step changes the velocity by force /
    // 0.5 x 0.02, with nothing else taken off.
    body->SetDrag(0);
    body->SetAngularDrag(0);
    // Floating out of everyone's way until a test moves it.
    body->SetUseGravity(false);
    trail = &ballObject.AddComponent<engine::ParticleSystem>();
    bowlingManager->ballBody = body;

    bat = &Solid("Bat", "bat", {0, -1, 6}, {0.1f, 0.9f, 0.1f}, true);
    batsmanManager->batCollider = bat->GetComponent<Collider>();
    // The box is centred at y -2 and is 1 high, so its top lies at -1.5, the height of the default
    // contact point.
    pitch = &Solid("Pitch", "Pitch", {0, -2, 0}, {3, 1, 22});
    stump = &Solid("Stump", "stump", {0, -1.1f, 7}, {0.03f, 0.7f, 0.03f});
    wall = &Solid("Wall", "OutOfStadium", {0, 0, 80}, {200, 10, 1});
    targetNearStump = &scene.CreateObject("TargetNearStump");
    targetNearStump->transform.SetPosition({0.3f, -1.1f, 7});
    cursor = &scene.CreateObject("AimCursor");
    bowlingManager->cursorObj = &cursor->transform;

    const char* names[] = {"OneAnim", "TwoAnim", "ThreeAnim", "FourAnim", "SixAnim"};
    // Tests pick banners by index, so the order matters: 0 to 3 are one to four, and 4 is six, as
    // there is no banner for five.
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
        wicketLabels[i] =
            &scene.CreateObject(labels[i], &gameHUDPanel->transform).AddComponent<engine::Text>();
        // A marker text, so that a label nobody has written to can be told from one that was set
        // to an empty or zero value.
        wicketLabels[i]->text = "<unset>";
    }
    uiManager->recentWicketBatsmanName = wicketLabels[0];
    uiManager->recentWicketTotalBalls = wicketLabels[1];
    uiManager->recentWicketTotalRuns = wicketLabels[2];
    uiManager->recentWicketTotalFours = wicketLabels[3];
    uiManager->recentWicketTotalSixes = wicketLabels[4];
}

}  // namespace game::test
