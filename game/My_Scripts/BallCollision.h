#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/GameNamespace.h"

namespace engine {
class Animation;
class ParticleSystem;
class Rigidbody;
struct RaycastHit;
}  // namespace engine

namespace game {

class BatsmanManager;
class BowlingManager;
class OverManager;
class UIManager;
class SFXManager;
class ChallengeCreator;
class FielderMovement;

// The match ball's contact logic. It keeps the ball's per-delivery counters and answers
// everything the ball touches: the bat (the shot), the pitch (the bounce that steers an
// unplayed ball at the stumps), the stumps (bowled), the outer wall, and the trigger volumes on
// its path. Four seconds after the hit it turns the run layers the ball has left into runs.
class BallCollision : public Component {
  public:
    // The run banners, each played once.
    engine::Animation* oneAnim = nullptr;
    engine::Animation* twoAnim = nullptr;
    engine::Animation* threeAnim = nullptr;
    engine::Animation* fourAnim = nullptr;
    engine::Animation* sixAnim = nullptr;
    // Contacts with a "Pitch" collider since the reset, the delivery's own bounce included.
    int noOfTimesItBounced = 0;
    // A point in the middle of the ground; set by the scene.
    Transform* runs_RefPt = nullptr;
    // Bat contacts since the reset.
    int noOfTimesBallCollidedWithBat = 0;
    // The ball's body, from its own object in the wiring phase.
    engine::Rigidbody* thisRigidBody = nullptr;
    // Trail colour per whole step of the power factor, from a pale weak shot to a red-hot
    // strong one; entries 0 to 6 are needed.
    std::vector<Color> ballTrailColors{{1, 1, 1, 0.6f},         {0.75f, 0.9f, 1, 0.7f},
                                       {1, 1, 0.55f, 0.8f},     {1, 0.8f, 0.3f, 0.85f},
                                       {1, 0.55f, 0.15f, 0.9f}, {1, 0.3f, 0.1f, 0.95f},
                                       {1, 0.1f, 0.1f, 1}};
    // The ball's trail, from its own object in the wiring phase.
    engine::ParticleSystem* thisParticle = nullptr;
    // Services; fetched in the wiring phase.
    BatsmanManager* batsman = nullptr;
    BowlingManager* bowlingManager = nullptr;
    OverManager* overManager = nullptr;
    UIManager* uiManager = nullptr;
    SFXManager* sfxManager = nullptr;
    // Set when the ball reaches the batting trigger; nothing reads it.
    bool isBallPlayed = false;
    // The batting trigger may still start a swing on this ball.
    bool checkForPlayerInputOnce = true;
    // Distance to runs_RefPt, refreshed every frame; nothing reads it.
    float distFromMidGroundToBall = 0;
    // Stump contacts since the reset.
    int noOfTimesBallContactedWithStump = 0;
    // The ball has entered the point-of-no-return gate; cleared before each delivery.
    bool pointOfNoReturnReached = false;
    // Run layers the ball has left since the reset.
    int runLayersHitCount = 0;
    // Range from which each shot draws its containment factor; kept across balls, overs and
    // matches until the end of the next over picks a new pair.
    float overContainMin = 1.0f;
    float overContainMax = 1.25f;
    // Confetti bursts of the four and six celebrations; set by the scene.
    engine::ParticleSystem* leftParticle = nullptr;
    engine::ParticleSystem* rightParticle = nullptr;
    engine::ParticleSystem* bottom1Particle = nullptr;
    engine::ParticleSystem* bottom2Particle = nullptr;
    // Every fielder's chase; set by the scene.
    std::vector<FielderMovement*> fielderMovements;
    // The challenge service; fetched in the wiring phase.
    ChallengeCreator* challengeCreator = nullptr;
    // The fielder sent to chase last.
    Transform* nearestFielder = nullptr;
    // Share of the ball's speed along x and along z at the run decision, 0 to 1.
    float absVelocityX = 0;
    float absVelocityZ = 0;

    void OnWire() override;
    void OnFrame() override;
    void OnContact(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;

    // The shot: a force in the ball's own turned frame from the side, the swipe angle, the
    // power and the over's containment.
    void ApplyForceAccordingToBatting();
    // The shot's lift, drawn by the power factor.
    int GetYPowerBasedOnPowerFactor();
    // Stops the ball dead and clears its rotation.
    void MakeVelocityAndAngleZero();
    // Sends an unplayed ball to ballBounceBackPos in one second.
    void GoToStump();
    // Restarts the trail in the colour of the power factor; or stops it.
    void ActivateBallTrail();
    void DeActivateBallTrail();
    // Clears the per-delivery counters at launch.
    void ResetBallProps();
    // A short zoom of the match camera at the hit, in real time.
    Sequence FocusInAndOut();

    // The run decision, four seconds after the hit.
    Sequence GetRuns();
    // One run (seven chances in nine) or none; returns the runs given.
    int OneOrNoneRuns();
    // Four while the ball still runs along the ground, else three; returns the runs given.
    int ThreeOrFourRuns();
    // Changes strike.
    void SwapBatmanIndex();

    // Containment presets: strongest, weaker and weakest shots.
    void ContainRunsAtEasy();
    void ContainRunsAtMedium();
    void ContainRunsAtMax();
    // Picks the containment of the next over by the current challenge's difficulty word.
    void ChooseRandomOverStatergy();
    // Start the four or six celebration; the win screen plays the six one too.
    void PlayFourParticle();
    void PlaySixParticle();
    // Confetti bursts, each with its confetti sound, in game time.
    Sequence PlayFourParticlesOneByOne();
    Sequence PlaySixParticlesOneByOne();
    // The bowled dismissal: banner, groan, then the wicket is taken.
    Sequence OutSequence();

    // Sends one fielder near the ball's path after it.
    void FindFielderAndMakeThemPersueBall();
    // A uniform pick among the fielders the sweep found.
    Transform* GetNearbyFielder(const std::vector<engine::RaycastHit>& obtainedNearbyFielders);
    // Every fielder idles and stops chasing.
    void ResetAllFielderChase();

  private:
    void OnBatContact();
    void OnPitchContact(const Collision& collision);
    // The ball flies from origin to ballBounceBackPos in one second, facing the stump target.
    void SteerToBounceBackPos(const Vec3& origin);
    void Burst(engine::ParticleSystem* particle);
    void PlayBanner(engine::Animation* banner);
    // Adds to the striker's entry of one of the per-batsman lists.
    void AddToStriker(std::vector<int>& list, int amount);
    int Four();
};

}  // namespace game
