#pragma once
#include <vector>

namespace engine {
class Scene;
class SkinnedMeshRenderer;
class Texture;
class Transform;
}  // namespace engine

namespace scene::look {

// What a figure wears over its clothes.
enum class FigureKit {
    None,     // fielders, the bowler
    Batting,  // pads, batting gloves and a helmet
    Keeping,  // pads and big keeping gloves; standing back, he wears his side's cap
};

// What a figure wears on its head. It is part of the shirt, so it takes the colours of
// whatever shirt the figure is dressed in: a fielder's cap is his team's.
enum class Headwear {
    None,
    Cap,  // a fielder's peaked cap
    Hat,  // an umpire's wide-brimmed hat
};

// How a figure is dressed when it is made; the dressing room may change its textures later.
struct FigureStyle {
    FigureKit kit = FigureKit::None;
    // Shirt-and-trousers texture (a team jersey or street clothes); the first team's jersey
    // when null.
    const engine::Texture* clothes = nullptr;
    // Pads, gloves and helmet; the first team's kit when null.
    const engine::Texture* kitTexture = nullptr;
    // 0 light, 1 brown, 2 dark; below 0, chosen from the figure's name.
    int skinTone = -1;
    Headwear headwear = Headwear::None;
};

// The renderers of a figure, grouped by region as the dressing room dresses them. Each part
// is a mesh on an object of its own under the bone it follows ("<Bone>Mesh", "LeftPad", ...),
// so hiding the kit hides no bone.
struct FigureMeshes {
    std::vector<engine::SkinnedMeshRenderer*> body;   // neck, forearms, hands
    std::vector<engine::SkinnedMeshRenderer*> face;   // the head
    std::vector<engine::SkinnedMeshRenderer*> shirt;  // torso, upper arms and headwear
    std::vector<engine::SkinnedMeshRenderer*> pant;   // hips, legs and shoes
    std::vector<engine::SkinnedMeshRenderer*> kit;    // pads, gloves, helmet
};

// Gives a figure built with BuildSkeleton its body: shaped parts on its bones, skin, a face,
// clothes and (when asked) kit. The parts share meshes and materials with every other figure;
// renderers that get their own textures later (the dressing room) copy their material then.
FigureMeshes DressFigure(engine::Scene& scene, engine::Transform& root,
                         const FigureStyle& style = {});

// True when the object is the root of a figure that has been dressed.
bool IsDressed(const engine::Transform& root);

// The renderers of a figure dressed before (by DressFigure, or by the stadium's look for a
// figure its builder left bare), grouped as DressFigure returned them; empty groups for a
// figure never dressed.
FigureMeshes FindFigureMeshes(const engine::Transform& root);

}  // namespace scene::look
