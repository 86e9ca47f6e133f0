#pragma once
// The whole stadium, started, with small probes on the ball and the volumes it should pass,
// so a test can bowl deliveries one by one and see where each went.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/store/PreferenceStore.h"
#include "game/My_Scripts/BallCollision.h"
#include "game/My_Scripts/BatsmanManager.h"
#include "game/My_Scripts/BowlingManager.h"
#include "game/My_Scripts/ChallengeCreator.h"
#include "game/My_Scripts/OverManager.h"
#include "game/My_Scripts/UIManager.h"
#include "scene/Stadium.h"
#include "scene/pitch/PitchLayout.h"

namespace scene::test {

using engine::Vec3;

// What the match ball touched since the last Clear.
class BallProbe : public engine::Component {
  public:
    std::optional<Vec3> firstPitch;
    int stumpContacts = 0;
    void Clear();
    void OnContact(const engine::Collision& c) override;
};

// How often the match ball entered the volume it sits on.
class VolumeProbe : public engine::Component {
  public:
    int ballEntries = 0;
    void OnTriggerEnter(engine::Collider& other) override;
};

class DeliveryScene {
  public:
    static constexpr float kFrame = 1.0f / 60.0f;

    // A store that says the tutorial was played, unless fresh is asked for.
    explicit DeliveryScene(std::uint32_t seed, bool fresh = false);

    void Frames(int count);

    // A practice innings, as --play practice starts it, against a target of 200 that no test
    // reaches.
    void StartPractice();
    // Halts the delivery cycle, as a decided match does, for tests that bowl each ball by hand.
    void HoldDeliveries() { bowling->StopAllSequences(); }

    bool BallShown() const;

    std::unique_ptr<engine::PreferenceStore> store;
    engine::Scene scene;
    engine::GameObject* ballObject = nullptr;
    engine::GameObject* battingTrigger = nullptr;
    engine::GameObject* gate = nullptr;
    BallProbe* ballProbe = nullptr;
    VolumeProbe* triggerProbe = nullptr;
    VolumeProbe* gateProbe = nullptr;
    game::BowlingManager* bowling = nullptr;
    game::BallCollision* ball = nullptr;
    engine::Rigidbody* body = nullptr;
    engine::Camera* camera = nullptr;
};

}  // namespace scene::test
