#include "scene/look/Teams.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Renderer.h"
#include "game/My_Scripts/CricketPlayerProps.h"
#include "game/My_Scripts/DressingRoom.h"
#include "scene/field/RunLayers.h"
#include "scene/figures/Skeleton.h"
#include "scene/look/Dress.h"
#include "scene/look/Figures.h"
#include "scene/look/LookAssets.h"
#include "scene/pitch/PitchLayout.h"

namespace scene::look {
namespace {

using engine::Vec3;
using game::CricketPlayerProps;

engine::GameObject& StandingFigure(engine::Scene& scene, const char* name, const Vec3& at,
                                   float yaw) {
    auto& root = scene.CreateObject(name);
    root.transform.SetPosition(at);
    root.transform.SetEulerAngles(Vec3(0, yaw, 0));
    BuildSkeleton(scene, root.transform);
    return root;
}

// The non-striker backs up at the bowler's end, on the side away from the bowler's arm, his bat
// in his hand resting forward on the ground.
engine::GameObject& BuildNonStriker(engine::Scene& scene) {
    using namespace scene::pitch;
    auto& root =
        StandingFigure(scene, "NonStriker", Vec3(-1.6f, kPitchY, kBowlerStumpsZ + 0.9f), 0);
    DressFigure(scene, root.transform, FigureStyle{FigureKit::Batting});
    auto& bat = scene.CreateObject("NonStrikerBat", root.transform.Find(bone::RightHand));
    bat.transform.SetLocalPosition(Vec3(0, -0.05f, 0.02f));
    bat.transform.SetLocalEulerAngles(Vec3(-28, 0, 0));
    AddBatLook(scene, bat);
    return root;
}

// One umpire behind the bowler's wicket, to the side the bowler does not run past, and one at
// square leg, level with the batsman's crease and facing the pitch.
void BuildUmpires(engine::Scene& scene, const LookAssets& a) {
    using namespace scene::pitch;
    FigureStyle umpire;
    umpire.clothes = a.umpireTexture;
    umpire.headwear = Headwear::Hat;
    auto& bowlerEnd =
        StandingFigure(scene, "UmpireBowlerEnd", Vec3(-0.7f, kPitchY, kBowlerStumpsZ - 1.6f), 0);
    DressFigure(scene, bowlerEnd.transform, umpire);
    auto& squareLeg = StandingFigure(scene, "UmpireSquareLeg", Vec3(17.0f, kPitchY, kCreaseZ), -90);
    DressFigure(scene, squareLeg.transform, umpire);
}

// The figure's clothes component, its regions filled with the renderers the look gave it.
CricketPlayerProps* PropsFor(engine::GameObject* figure) {
    if (!figure) return nullptr;
    if (auto* made = figure->GetComponent<CricketPlayerProps>()) return made;
    const FigureMeshes meshes = FindFigureMeshes(figure->transform);
    auto& props = figure->AddComponent<CricketPlayerProps>();
    props.bodyMeshes = meshes.body;
    props.faceMeshes = meshes.face;
    props.shirtMeshes = meshes.shirt;
    props.pantMeshes = meshes.pant;
    props.kitMeshes = meshes.kit;
    return &props;
}

game::DressingRoom* FindDressingRoom(const engine::Scene& scene) {
    for (const auto& o : scene.Objects())
        if (auto* room = o->GetComponent<game::DressingRoom>()) return room;
    return nullptr;
}

}  // namespace

void BuildTeams(engine::Scene& scene) {
    const LookAssets& a = PrepareLook(scene);
    if (!scene.FindIncludingInactive("NonStriker")) BuildNonStriker(scene);
    if (!scene.FindIncludingInactive("UmpireBowlerEnd")) BuildUmpires(scene, a);
    game::DressingRoom* room = FindDressingRoom(scene);
    if (!room) return;

    room->proTeamJerseyTexs.assign(a.jerseyTextures.begin(), a.jerseyTextures.end());
    room->proTeamKitsTexs.assign(a.kitTextures.begin(), a.kitTextures.end());
    room->streetTeamJerseyTexs.assign(a.streetTextures.begin(), a.streetTextures.end());
    room->playerDressMat = a.shirt;
    room->playerKitMat = a.kit;

    // The batting side: the striker, the non-striker, the batsman who walks off and the one
    // who stands in the dressing room while the team is chosen.
    room->batsman1Props = PropsFor(scene.FindIncludingInactive("Batsman"));
    room->batsman2Props = PropsFor(scene.FindIncludingInactive("NonStriker"));
    room->batsmanOutProps = PropsFor(scene.FindIncludingInactive("ExitPlayer"));
    room->playerPlayerProps.clear();
    for (CricketPlayerProps* p : {room->batsman1Props, room->batsman2Props, room->batsmanOutProps,
                                  PropsFor(scene.FindIncludingInactive("PlayerInDressingRoom"))})
        if (p) room->playerPlayerProps.push_back(p);

    // The fielding side: the fielders, the keeper, the bowler and the opposing player in the
    // dressing room.
    room->opponentsPlayerProps.clear();
    for (const auto& o : scene.Objects())
        if (o->CompareTag("Fielder") && IsDressed(o->transform))
            room->opponentsPlayerProps.push_back(PropsFor(o.get()));
    room->bowlerProps = PropsFor(scene.FindIncludingInactive("BowlerFigure"));
    for (CricketPlayerProps* p :
         {PropsFor(scene.FindIncludingInactive("WicketKeeper")), room->bowlerProps,
          PropsFor(scene.FindIncludingInactive("OpponentInDressingRoom"))})
        if (p) room->opponentsPlayerProps.push_back(p);
}

}  // namespace scene::look
