#include "scene/batting/ShotDesigns.h"

#include <glm/glm.hpp>

namespace scene::batting {

namespace {

// Side-on: the hips turned a quarter to the right so the chest faces the off side and the
// left shoulder points at the bowler.
constexpr float kSideOn = 90;

BodyPose Body(Vec3 hipsOffset, float hipsYaw, float lean, float twist) {
    BodyPose body;
    body.hipsOffset = hipsOffset;
    body.hips = Vec3(0, hipsYaw, 0);
    body.spine = Vec3(lean * 0.5f, twist * 0.5f, 0);
    body.chest = Vec3(lean * 0.5f, twist * 0.5f, 0);
    return body;
}

ShotDesign Shot(const char* name, Vec3 contact, Vec3 ballTravel, Vec3 blade, float contactTime,
                BodyPose body, Vec3 frontFoot) {
    ShotDesign shot;
    shot.name = name;
    shot.contact = contact;
    shot.ballTravel = glm::normalize(ballTravel);
    shot.blade = glm::normalize(blade);
    shot.contactTime = contactTime;
    shot.body = body;
    shot.frontFoot = frontFoot;
    return shot;
}

// The shots. Contact points sit on the crease, 0.15 in front of the batsman; the times are the
// ball's from trigger to crease for a delivery pitched in the middle of its rectangle, a touch
// early so the slower balls of the rectangle still meet the push.
std::vector<ShotDesign> BuildDesigns() {
    std::vector<ShotDesign> shots;
    const Vec3 legStride{-0.12f, 0.07f, 0.55f};
    const Vec3 offStride{0.35f, 0.07f, 0.6f};
    const Vec3 backFoot{0.05f, 0.07f, 0.3f};

    // --- Shots to the leg side, answering the "Left" deliveries ---
    shots.push_back(Shot("CoverDrive_01", {-0.125f, 1.02f, 0.15f}, {0.06f, -0.37f, -0.93f},
                         {0.1f, -0.75f, 0.6f}, 0.33f, Body({-0.05f, -0.08f, 0.12f}, 60, 10, -10),
                         legStride));
    shots.push_back(Shot("FlickShot_01", {-0.156f, 0.896f, 0.15f}, {0.04f, -0.35f, -0.94f},
                         {-0.25f, -0.75f, 0.55f}, 0.32f, Body({-0.05f, -0.1f, 0.1f}, 50, 10, -20),
                         legStride));
    {
        ShotDesign hook =
            Shot("Hook", {-0.3f, 1.686f, 0.15f}, {0.12f, -0.29f, -0.95f}, {-1, 0.15f, 0.1f}, 0.33f,
                 Body({0.05f, 0.0f, -0.05f}, 35, -5, -25), backFoot);
        hook.followTurn = 100;
        hook.followLift = Vec3(-0.2f, 0.25f, -0.2f);
        shots.push_back(hook);
    }
    shots.push_back(Shot("LegGlance", {-0.249f, 1.076f, 0.15f}, {0.11f, -0.43f, -0.9f},
                         {-0.35f, -0.75f, 0.5f}, 0.34f, Body({-0.05f, -0.08f, 0.1f}, 65, 8, -15),
                         legStride));
    {
        ShotDesign helicopter = Shot("HelicaptorShot_01", {-0.232f, 1.144f, 0.15f},
                                     {0.14f, -0.42f, -0.9f}, {-0.3f, -0.75f, 0.55f}, 0.35f,
                                     Body({-0.02f, -0.1f, 0.05f}, 45, 5, -20), legStride);
        // The whirl: the bat carries on round over the shoulder.
        helicopter.followTurn = 160;
        helicopter.followLift = Vec3(0.1f, 0.45f, -0.1f);
        shots.push_back(helicopter);
    }
    {
        ShotDesign pull =
            Shot("Pull", {-0.261f, 1.479f, 0.15f}, {0.09f, -0.32f, -0.94f}, {-1, 0.05f, 0.15f},
                 0.33f, Body({0.05f, -0.02f, -0.05f}, 35, 0, -25), backFoot);
        pull.followTurn = 100;
        pull.followLift = Vec3(-0.25f, 0.15f, -0.2f);
        shots.push_back(pull);
    }
    {
        ShotDesign sweep =
            Shot("Sweep", {-0.253f, 0.825f, 0.15f}, {0.08f, -0.4f, -0.91f}, {-1, -0.15f, 0.25f},
                 0.33f, Body({0.0f, -0.38f, 0.15f}, 50, 20, -15), {-0.05f, 0.07f, 0.6f});
        sweep.followTurn = 90;
        sweep.followLift = Vec3(-0.2f, 0.2f, -0.1f);
        shots.push_back(sweep);
    }

    // --- Shots to the off side, answering the "Right" deliveries ---
    shots.push_back(Shot("OnDrive_02", {0.784f, 1.218f, 0.15f}, {-0.18f, -0.39f, -0.9f},
                         {-0.4f, -0.75f, 0.5f}, 0.35f, Body({0.2f, -0.08f, 0.1f}, 80, 15, 0),
                         offStride));
    {
        ShotDesign cut =
            Shot("LateCut", {0.955f, 1.403f, 0.15f}, {-0.18f, -0.16f, -0.96f}, {1, -0.1f, 0}, 0.37f,
                 Body({0.25f, -0.05f, 0.0f}, 95, 15, 10), offStride);
        cut.followTurn = 60;
        cut.followLift = Vec3(0.1f, 0.1f, -0.25f);
        shots.push_back(cut);
    }
    shots.push_back(Shot("CoverDrive_02", {0.734f, 1.117f, 0.15f}, {-0.1f, -0.38f, -0.92f},
                         {-0.25f, -0.8f, 0.5f}, 0.36f, Body({0.2f, -0.1f, 0.12f}, 85, 20, 0),
                         offStride));
    {
        ShotDesign defence =
            Shot("Defence", {0.611f, 1.011f, 0.15f}, {-0.05f, -0.33f, -0.94f}, {0, -0.75f, 0.6f},
                 0.32f, Body({0.15f, -0.1f, 0.1f}, 85, 15, 0), offStride);
        // A dead bat: it meets the ball and stays there.
        defence.turnRate = 30;
        defence.followTurn = 10;
        defence.followLift = Vec3(0, 0.05f, 0.05f);
        shots.push_back(defence);
    }
    {
        ShotDesign cut =
            Shot("SquereCut_01", {0.825f, 1.136f, 0.15f}, {-0.1f, -0.29f, -0.95f}, {1, -0.2f, 0.1f},
                 0.31f, Body({0.2f, -0.08f, 0.05f}, 95, 15, 10), offStride);
        cut.followTurn = 80;
        cut.followLift = Vec3(0.05f, 0.2f, -0.2f);
        shots.push_back(cut);
    }
    {
        ShotDesign cut =
            Shot("UpperCut_01", {0.742f, 1.63f, 0.15f}, {-0.03f, -0.27f, -0.96f}, {1, 0.25f, 0.1f},
                 0.32f, Body({0.2f, 0.0f, 0.0f}, 100, 5, 10), backFoot);
        cut.followTurn = 90;
        cut.followLift = Vec3(0.0f, 0.3f, -0.2f);
        shots.push_back(cut);
    }

    // --- Straight shots and the reverse sweep, for a ball pitched up to the batsman ---
    // They meet a ball pitched just in front of the crease, still rising as it gets there.
    const Vec3 rising{-0.18f, 0.51f, -0.81f};
    shots.push_back(Shot("OnDrive", {0.822f, 1.299f, 0.15f}, rising, {-0.8f, -0.55f, 0.1f}, 0.35f,
                         Body({0.2f, -0.08f, 0.12f}, 70, 15, -10), offStride));
    shots.push_back(Shot("OffDrive", {0.862f, 1.299f, 0.15f}, rising, {-0.75f, -0.6f, 0.15f}, 0.35f,
                         Body({0.25f, -0.08f, 0.12f}, 85, 20, 0), offStride));
    shots.push_back(Shot("StraightDrive_03", {0.802f, 1.299f, 0.15f}, rising, {-0.8f, -0.55f, 0.1f},
                         0.35f, Body({0.2f, -0.08f, 0.12f}, 75, 15, -5), offStride));
    {
        ShotDesign defence =
            Shot("DefenceFront_01", {0.822f, 1.338f, 0.15f}, rising, {-0.8f, -0.55f, 0.1f}, 0.35f,
                 Body({0.2f, -0.08f, 0.12f}, 80, 20, 0), offStride);
        defence.turnRate = 30;
        defence.followTurn = 10;
        defence.followLift = Vec3(0, 0.05f, 0.05f);
        shots.push_back(defence);
    }
    shots.push_back(Shot("StraightDrive_01", {0.802f, 1.318f, 0.15f}, rising, {-0.8f, -0.55f, 0.1f},
                         0.35f, Body({0.2f, -0.08f, 0.12f}, 75, 15, -5), offStride));
    {
        ShotDesign reverse =
            Shot("ReverseSweep", {0.45f, 0.8f, 0.15f}, {0, -0.3f, -0.95f}, {1, -0.15f, 0.25f},
                 0.34f, Body({0.05f, -0.38f, 0.15f}, 70, 20, 15), {0.1f, 0.07f, 0.6f});
        reverse.followTurn = 80;
        reverse.followLift = Vec3(0.2f, 0.2f, -0.1f);
        shots.push_back(reverse);
    }
    return shots;
}

}  // namespace

BodyPose ReadyBody() {
    return Body({0, -0.06f, 0}, kSideOn, 8, 0);
}

BatPose ReadyBat() {
    // Hands by the back hip, the bat raised behind with its toe up.
    return BatAlong(Vec3(0.2f, 1.45f, -0.75f), Vec3(0.1f, 0.55f, -0.8f), Vec3(1, 0, 0.2f));
}

Vec3 ReadyFrontFoot() {
    return {0.06f, 0.07f, 0.28f};
}

Vec3 ReadyBackFoot() {
    return {0.0f, 0.07f, -0.24f};
}

const std::vector<ShotDesign>& ShotDesigns() {
    static const std::vector<ShotDesign> designs = BuildDesigns();
    return designs;
}

const ShotDesign* FindShotDesign(const std::string& name) {
    for (const ShotDesign& shot : ShotDesigns())
        if (shot.name == name) return &shot;
    return nullptr;
}

}  // namespace scene::batting
