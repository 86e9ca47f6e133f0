#pragma once
// How a figure's clothes are put on, shared by the figure's component and its data-asset form.
#include <vector>

namespace engine {
class SkinnedMeshRenderer;
class Texture;
}  // namespace engine

namespace game {

// Sets the texture as the main texture of each renderer's own material, in list order; the
// first access gives a renderer its private copy of the material it shares with other figures.
void PutTextureOn(const std::vector<engine::SkinnedMeshRenderer*>& renderers,
                  const engine::Texture* tex);
// Activates or deactivates the scene object of each renderer, in list order.
void ShowRenderers(const std::vector<engine::SkinnedMeshRenderer*>& renderers, bool show);

}  // namespace game
