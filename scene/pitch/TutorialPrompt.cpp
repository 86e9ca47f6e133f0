// The tutorial's swipe prompt and the marker on the field while the tutorial runs.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "game/My_Scripts/BowlingManager.h"
#include "scene/pitch/PitchLayout.h"
#include "scene/pitch/PitchParts.h"
#include "scene/ui/Widgets.h"

namespace scene::pitch {

using engine::Vec3;

namespace {

constexpr engine::Color kPromptColour{0.05f, 0.08f, 0.2f, 0.6f};
constexpr engine::Color kArrowColour{1.0f, 0.85f, 0.2f, 1};

// One prompt picture: a label naming the swipe and an arrow bar pointing its way.
engine::GameObject& SwipePicture(engine::Scene& scene, const char* name, engine::Transform& parent,
                                 const char* text, float direction) {
    auto& picture = ui::Panel(scene, name, &parent, {{0.5f, 0.5f}, {0, 0}, {700, 220}});
    ui::Label(scene, "Text", picture.transform, {{0.5f, 0.5f}, {0, 50}, {700, 60}}, text, 40);
    ui::Box(scene, "Arrow", picture.transform, {{0.5f, 0.5f}, {direction * 60, -40}, {320, 24}},
            kArrowColour);
    return picture;
}

}  // namespace

void BuildTutorialPrompt(engine::Scene& scene, Pitch& pitch) {
    game::BowlingManager& bowling = *pitch.bowling;
    auto& canvas = scene.CreateObject("CanvasTutorial");
    canvas.AddComponent<engine::Canvas>();
    auto& layer =
        ui::Panel(scene, "TutorialPrompt", &canvas.transform, {{0.5f, 0.5f}, {0, 0}, {1280, 720}});
    ui::Box(scene, "Shade", layer.transform, {{0.5f, 0.5f}, {0, 0}, {1280, 720}}, kPromptColour);
    bowling.rightSwipeUI_Tutorial =
        &SwipePicture(scene, "RightSwipeUI_Tutorial", layer.transform, "SWIPE LEFT", -1);
    bowling.leftSwipeUI_Tutorial =
        &SwipePicture(scene, "LeftSwipeUI_Tutorial", layer.transform, "SWIPE RIGHT", 1);
    canvas.SetActive(false);
    bowling.canvasTutorial = &canvas;

    // A ring painted on the pitch in front of the batsman, shown while the tutorial runs.
    auto& marker = scene.CreateObject("TutorialMarker");
    marker.transform.SetPosition(Vec3(0, kPitchY + 0.005f, kCreaseZ - 1.5f));
    marker.AddComponent<engine::MeshRenderer>();
    bowling.tutorialMarker = &marker;
}

}  // namespace scene::pitch
