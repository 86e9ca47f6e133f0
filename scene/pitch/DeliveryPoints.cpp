// The points a delivery is set up with: release point, aim cursor, the target points near the
// stumps, the point-of-no-return gate, the tutorial trigger, and the batting trigger with its
// trigger points.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Renderer.h"
#include "game/My_Scripts/BatsmanManager.h"
#include "game/My_Scripts/BowlingManager.h"
#include "scene/pitch/PitchLayout.h"
#include "scene/pitch/PitchParts.h"

namespace scene::pitch {

using engine::Transform;
using engine::Vec3;

namespace {

// Makes an object at the scene's top level with a box collider set as a trigger. It comes back
// active, so a caller that wants it disarmed must switch it off. Name and tag are separate
// arguments because they can differ, as they do for the batting trigger.
engine::GameObject& TriggerVolume(engine::Scene& scene, const char* name, const char* tag,
                                  const Vec3& at, const Vec3& size) {
    auto& volume = scene.CreateObject(name);
    volume.tag = tag;
    volume.transform.SetPosition(at);
    auto& box = volume.AddComponent<engine::BoxCollider>();
    box.size = size;
    box.isTrigger = true;
    return volume;
}

// One row of the table that ties a scene object to a BowlingManager member. The field is a pointer
// to member, so it names which Transform pointer to fill without needing a manager yet.
struct TargetPoint {
    const char* name;
    Transform* game::BowlingManager::*field;
    Vec3 at;
};

// The same kind of row for BatsmanManager. It needs its own type because a pointer to member is
// bound to its class.
struct TriggerPoint {
    const char* name;
    Transform* game::BatsmanManager::*field;
    Vec3 at;
};

}  // namespace

// Creates an empty marker, only a named transform with no collider or renderer, and returns it so
// the caller can store its address. The scene makes the object; callers hold a plain pointer that
// is good only while that object exists.
Transform& Point(engine::Scene& scene, const std::string& name, const Vec3& at, Transform* parent) {
    auto& object = scene.CreateObject(name, parent);
    // The position is set in world space after parenting, so the layout constants mean the same
    // place with or without a parent.
    object.transform.SetPosition(at);
    return object.transform;
}

// Fills the bowling manager's pointers and the gate and tutorial trigger of the pitch. The pitch
// must already hold its bowling manager, which is dereferenced at once without a null check.
void BuildDeliveryPoints(engine::Scene& scene, Pitch& pitch) {
    using BM = game::BowlingManager;
    BM& bowling = *pitch.bowling;

    bowling.bowlStartingPt = &Point(scene, "BowlStartingPoint", kReleasePoint);

    // Shown from the start of each run-up.
    auto& cursor = scene.CreateObject("CursorObj");
    // The renderer gets no mesh or material here; the stadium look, built last, dresses the aim
    // cursor.
    cursor.AddComponent<engine::MeshRenderer>();
    cursor.SetActive(false);
    bowling.cursorObj = &cursor.transform;

    // This is a separate object from the targetNearStump_NormalPos marker below, though both start
    // at the same place. Moving one therefore leaves the other where it was.
    bowling.targetNearStump = &Point(scene, "TargetNearStump", kTarget_NormalPos);
    // The parent is placed at the stumps before any child exists. Moving it after the loop would
    // carry all the target points along.
    Transform& targets = Point(scene, "TargetPointsNearStump", Vec3(0, kPitchY, kStumpsZ));
    // Each string repeats its member's name letter for letter, odd spellings included. A new
    // target needs a row here, or this function leaves its pointer unset. Each row must pair a
    // member with its own constant: the members share one type, so the compiler accepts a
    // mismatched pair.
    const TargetPoint points[] = {
        {"targetNearStump_NormalPos", &BM::targetNearStump_NormalPos, kTarget_NormalPos},
        {"targetNearStump_Left_Pull_Pos", &BM::targetNearStump_Left_Pull_Pos,
         kTarget_Left_Pull_Pos},
        {"targetNearStump_Right_OnDrive_02_pos", &BM::targetNearStump_Right_OnDrive_02_pos,
         kTarget_Right_OnDrive_02_pos},
        {"targetNearStump_Right_LateCut_pos", &BM::targetNearStump_Right_LateCut_pos,
         kTarget_Right_LateCut_pos},
        {"targetNearStump_Right_CoverDrive_02_Pos", &BM::targetNearStump_Right_CoverDrive_02_Pos,
         kTarget_Right_CoverDrive_02_Pos},
        {"targetNearStump_Right_Defence", &BM::targetNearStump_Right_Defence,
         kTarget_Right_Defence},
        {"targetNearStump_Right_SquereCut_01", &BM::targetNearStump_Right_SquereCut_01,
         kTarget_Right_SquereCut_01},
        {"targetNearStump_Right_UpperCut_01", &BM::targetNearStump_Right_UpperCut_01,
         kTarget_Right_UpperCut_01},
        {"targetNearStump_Forward_OnDrive", &BM::targetNearStump_Forward_OnDrive,
         kTarget_Forward_OnDrive},
        {"targetNearStump_Forward_OffDrive", &BM::targetNearStump_Forward_OffDrive,
         kTarget_Forward_OffDrive},
        {"targetNearStump_Forward_StraightDrive_03", &BM::targetNearStump_Forward_StraightDrive_03,
         kTarget_Forward_StraightDrive_03},
        {"targetNearStump_Forward_DefenceFront_01", &BM::targetNearStump_Forward_DefenceFront_01,
         kTarget_Forward_DefenceFront_01},
        {"targetNearStump_Forward_StraightDrive_01", &BM::targetNearStump_Forward_StraightDrive_01,
         kTarget_Forward_StraightDrive_01},
        {"targetNearStump_Left_CoverDrive_01", &BM::targetNearStump_Left_CoverDrive_01,
         kTarget_Left_CoverDrive_01},
        {"targetNearStump_Left_FlickShot", &BM::targetNearStump_Left_FlickShot,
         kTarget_Left_FlickShot},
        {"targetNearStump_Left_Hook", &BM::targetNearStump_Left_Hook, kTarget_Left_Hook},
        {"targetNearStump_Left_LegGlance", &BM::targetNearStump_Left_LegGlance,
         kTarget_Left_LegGlance},
        {"targetNearStump_Left_HelicoptorShot", &BM::targetNearStump_Left_HelicoptorShot,
         kTarget_Left_HelicoptorShot},
        {"targetNearStump_Left_Sweep", &BM::targetNearStump_Left_Sweep, kTarget_Left_Sweep},
    };
    // The dot binds tighter than the pointer-to-member operator, so p.field is read first and then
    // applied to bowling. For the first row this amounts to setting
    // bowling.targetNearStump_NormalPos.
    for (const TargetPoint& p : points) bowling.*p.field = &Point(scene, p.name, p.at, &targets);

    // Armed per delivery by the chooser; disarmed until the first one.
    auto& gate =
        TriggerVolume(scene, "PointOfNoReturn", "PointOfNoReturn", kGatePosition, kGateSize);
    // Only the gate is switched off; the tutorial trigger made below stays active. The manager and
    // the pitch both point to this one gate object, so arming it through either is seen by both.
    gate.SetActive(false);
    bowling.pointOfNoReturn = &gate;
    pitch.gate = &gate;
    pitch.tutorialTrigger = &TriggerVolume(scene, "TutorialTrigger", "TutorialTrigger",
                                           kTutorialTriggerPosition, kTutorialTriggerSize);
}

// Gives the batting manager one trigger volume and a set of marks for it. The marks have no
// collider, so only the volume itself can register a ball.
void BuildBattingMarks(engine::Scene& scene, game::BatsmanManager& batting) {
    using Bat = game::BatsmanManager;
    // The volume starts exactly on the mark for batAnimationTrigger_RightPos_SquareCut_01, so it
    // has a valid place before anything moves it. Its tag differs from its name, and code that
    // looks for one will not match the other.
    auto& trigger = TriggerVolume(scene, "BatAnimationTrigger", "playBattingTrigger",
                                  kTrigger_RightPos_SquareCut_01, kBattingTriggerSize);
    // The manager receives the transform, not the collider, despite the member's name.
    batting.batAnimationTriggerCollider = &trigger.transform;

    // These marks hang from a parent at the crease, while the target points hang from one at the
    // stumps.
    Transform& marks = Point(scene, "BatAnimationTriggerPoints", Vec3(0, kPitchY, kCreaseZ));
    // Every stroke here has a counterpart among the target points, which add one for the normal
    // position. The spellings differ between the two tables, such as SquareCut here and SquereCut
    // there, so rows cannot be paired by matching names.
    const TriggerPoint points[] = {
        {"batAnimationTrigger_LeftPos_CoverShot01", &Bat::batAnimationTrigger_LeftPos_CoverShot01,
         kTrigger_LeftPos_CoverShot01},
        {"batAnimationTrigger_LeftPos_FlickShot", &Bat::batAnimationTrigger_LeftPos_FlickShot,
         kTrigger_LeftPos_FlickShot},
        {"batAnimationTrigger_LeftPos_Hook", &Bat::batAnimationTrigger_LeftPos_Hook,
         kTrigger_LeftPos_Hook},
        {"batAnimationTrigger_LeftPos_LegGlance", &Bat::batAnimationTrigger_LeftPos_LegGlance,
         kTrigger_LeftPos_LegGlance},
        {"batAnimationTrigger_LeftPos_Helicaptor", &Bat::batAnimationTrigger_LeftPos_Helicaptor,
         kTrigger_LeftPos_Helicaptor},
        {"batAnimationTrigger_LeftPos_Pull", &Bat::batAnimationTrigger_LeftPos_Pull,
         kTrigger_LeftPos_Pull},
        {"batAnimationTrigger_LeftPos_Sweep", &Bat::batAnimationTrigger_LeftPos_Sweep,
         kTrigger_LeftPos_Sweep},
        {"batAnimationTrigger_RightPos_OnDrive_02", &Bat::batAnimationTrigger_RightPos_OnDrive_02,
         kTrigger_RightPos_OnDrive_02},
        {"batAnimationTrigger_RightPos_LateCut", &Bat::batAnimationTrigger_RightPos_LateCut,
         kTrigger_RightPos_LateCut},
        {"batAnimationTrigger_RightPos_CoverDrive_02",
         &Bat::batAnimationTrigger_RightPos_CoverDrive_02, kTrigger_RightPos_CoverDrive_02},
        {"batAnimationTrigger_RightPos_Defence", &Bat::batAnimationTrigger_RightPos_Defence,
         kTrigger_RightPos_Defence},
        {"batAnimationTrigger_RightPos_SquareCut_01",
         &Bat::batAnimationTrigger_RightPos_SquareCut_01, kTrigger_RightPos_SquareCut_01},
        {"batAnimationTrigger_RightPos_UpperCut_01", &Bat::batAnimationTrigger_RightPos_UpperCut_01,
         kTrigger_RightPos_UpperCut_01},
        {"batAnimationTrigger_ForwardPos_OnDrive", &Bat::batAnimationTrigger_ForwardPos_OnDrive,
         kTrigger_ForwardPos_OnDrive},
        {"batAnimationTrigger_ForwardPos_OffDrive", &Bat::batAnimationTrigger_ForwardPos_OffDrive,
         kTrigger_ForwardPos_OffDrive},
        {"batAnimationTrigger_ForwardPos_StraightDrive_03",
         &Bat::batAnimationTrigger_ForwardPos_StraightDrive_03,
         kTrigger_ForwardPos_StraightDrive_03},
        {"batAnimationTrigger_ForwardPos_DefenceFront_01",
         &Bat::batAnimationTrigger_ForwardPos_DefenceFront_01, kTrigger_ForwardPos_DefenceFront_01},
        {"batAnimationTrigger_ForwardPos_StraightDrive_01",
         &Bat::batAnimationTrigger_ForwardPos_StraightDrive_01,
         kTrigger_ForwardPos_StraightDrive_01},
    };
    // The table is local and goes away on return, but the stored pointers refer to the scene's
    // transforms and not to its rows.
    for (const TriggerPoint& p : points) batting.*p.field = &Point(scene, p.name, p.at, &marks);
}

}  // namespace scene::pitch
