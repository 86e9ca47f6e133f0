#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "game/GameNamespace.h"

namespace engine {
class SkinnedMeshRenderer;
class Texture;
}  // namespace engine

namespace game {

class DressingRoom;

// A figure's clothes: its renderers grouped by body region, so the dressing room can put a
// texture on a whole region at once, and the shirt and trousers it last put on. Each renderer
// is dressed through its own material copy, so dressing one figure never changes another made
// from the same model.
class CricketPlayerProps : public Component {
  public:
    // The figure's renderers by region; any list may be empty. Set by the scene.
    std::vector<engine::SkinnedMeshRenderer*> bodyMeshes;
    std::vector<engine::SkinnedMeshRenderer*> faceMeshes;
    std::vector<engine::SkinnedMeshRenderer*> shirtMeshes;
    std::vector<engine::SkinnedMeshRenderer*> pantMeshes;
    // Pads, gloves, helmet: shown or hidden as one.
    std::vector<engine::SkinnedMeshRenderer*> kitMeshes;
    // The shirt and trouser textures last applied through this component; none until then.
    const engine::Texture* appliedShirtTex = nullptr;
    const engine::Texture* appliedPantTex = nullptr;
    // The dressing-room service; fetched in the wiring phase.
    DressingRoom* dressingRoom = nullptr;

    void OnWire() override;

    void ApplyThisBodyTex(const engine::Texture* tex);
    void ApplyThisFaceTex(const engine::Texture* tex);
    // Records the texture, then dresses the region (recorded even when the region is empty).
    void ApplyThisShirtTex(const engine::Texture* tex);
    void ApplyThisPantTex(const engine::Texture* tex);
    // Dresses the kit; nothing is recorded.
    void ApplyThisKitTex(const engine::Texture* tex);
    // Activates or deactivates the object of every kit renderer; their textures stay.
    void ShowKitMeshes(bool show);
};

}  // namespace game
