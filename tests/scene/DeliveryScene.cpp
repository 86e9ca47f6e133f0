/*
 * Runs a built stadium over an in-memory preference store and records what the ball does. The
 * constructor attaches the probes before starting the scene; engine callbacks then fill them while
 * Frames steps it. Contact results accumulate across deliveries until BallProbe::Clear, while the
 * volume counts have no reset method.
 */
#include "tests/scene/DeliveryScene.h"

namespace scene::test {

void BallProbe::Clear() {
    firstPitch.reset();
    stumpContacts = 0;
}

void BallProbe::OnContact(const engine::Collision& c) {
    if (!c.gameObject) return;
    // Later bounces leave the first point alone until Clear. A contact without points falls back
    // to the ball's own position.
    if (c.gameObject->CompareTag("Pitch") && !firstPitch)
        firstPitch = c.contactCount() > 0 ? c.GetContact(0).point : transform().position();
    // Counts callbacks, not deliveries, so repeated touches add up.
    if (c.gameObject->CompareTag("stump")) stumpContacts += 1;
}

void VolumeProbe::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().CompareTag("Ball")) ballEntries += 1;
}

DeliveryScene::DeliveryScene(std::uint32_t seed, bool fresh)
    : store(engine::MakeMemoryStore()), scene(seed) {
    if (!fresh) store->SetInt("Tutorial", 1);
    scene.SetPrefs(*store);
    BuildStadium(scene);
    ballObject = scene.FindWithTag("Ball");
    battingTrigger = scene.FindWithTag("playBattingTrigger");
    gate = scene.FindIncludingInactive("PointOfNoReturn");
    ballProbe = &ballObject->AddComponent<BallProbe>();
    triggerProbe = &battingTrigger->AddComponent<VolumeProbe>();
    gateProbe = &gate->AddComponent<VolumeProbe>();
    scene.Start();
    bowling = game::BowlingManager::instance;
    ball = ballObject->GetComponent<game::BallCollision>();
    body = ballObject->GetComponent<engine::Rigidbody>();
    camera = engine::Camera::Main(scene);
}

void DeliveryScene::Frames(int count) {
    // Frames(120) asks for 120 steps of 1/60 s, nominally two seconds; zero or less does nothing.
    for (int i = 0; i < count; ++i) scene.Step(kFrame);
}

void DeliveryScene::StartPractice() {
    game::ChallengeCreator::instance->fullMatchTargetRun = 200;
    game::ChallengeCreator::instance->prevFullMatchTargetRun = 200;
    game::UIManager::instance->StartPracticeInnings();
}

bool DeliveryScene::BallShown() const {
    // A ball that is drawn but cannot collide, or the reverse, counts as hidden.
    return ballObject->GetComponent<engine::MeshRenderer>()->enabled &&
           ballObject->GetComponent<engine::Collider>()->enabled;
}

}  // namespace scene::test
