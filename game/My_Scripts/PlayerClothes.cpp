/*
 * Both functions walk a list of skinned renderers in order and skip null entries, so a list with
 * an unfilled slot still dresses or hides the rest.
 */
#include "game/My_Scripts/PlayerClothes.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

namespace game {

void PutTextureOn(const std::vector<engine::SkinnedMeshRenderer*>& renderers,
                  const engine::Texture* tex) {
    for (engine::SkinnedMeshRenderer* r : renderers)
        if (r) r->material().mainTexture = tex;
}

void ShowRenderers(const std::vector<engine::SkinnedMeshRenderer*>& renderers, bool show) {
    for (engine::SkinnedMeshRenderer* r : renderers)
        if (r) r->gameObject().SetActive(show);
}

}  // namespace game
