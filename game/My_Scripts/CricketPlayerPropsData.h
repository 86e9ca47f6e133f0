#pragma once
#include <vector>

namespace engine {
class SkinnedMeshRenderer;
class Texture;
}  // namespace engine

namespace game {

// The same record as a figure's CricketPlayerProps, kept as a plain asset rather than on a
// figure: the five region lists, the two recorded textures and the same six operations, with
// no link to the dressing room.
class CricketPlayerPropsData {
  public:
    std::vector<engine::SkinnedMeshRenderer*> bodyMeshes;
    std::vector<engine::SkinnedMeshRenderer*> faceMeshes;
    std::vector<engine::SkinnedMeshRenderer*> shirtMeshes;
    std::vector<engine::SkinnedMeshRenderer*> pantMeshes;
    std::vector<engine::SkinnedMeshRenderer*> kitMeshes;
    const engine::Texture* appliedShirtTex = nullptr;
    const engine::Texture* appliedPantTex = nullptr;

    void ApplyThisBodyTex(const engine::Texture* tex);
    void ApplyThisFaceTex(const engine::Texture* tex);
    void ApplyThisShirtTex(const engine::Texture* tex);
    void ApplyThisPantTex(const engine::Texture* tex);
    void ApplyThisKitTex(const engine::Texture* tex);
    void ShowKitMeshes(bool show);
};

}  // namespace game
