/*
 * Gives the asset form of the clothes record the same region-by-region dressing as the figure
 * component, through the same shared helpers and without needing a figure or a dressing room.
 */
#include "game/My_Scripts/CricketPlayerPropsData.h"

#include "game/My_Scripts/PlayerClothes.h"

namespace game {

void CricketPlayerPropsData::ApplyThisBodyTex(const engine::Texture* tex) {
    PutTextureOn(bodyMeshes, tex);
}

void CricketPlayerPropsData::ApplyThisFaceTex(const engine::Texture* tex) {
    PutTextureOn(faceMeshes, tex);
}

void CricketPlayerPropsData::ApplyThisShirtTex(const engine::Texture* tex) {
    appliedShirtTex = tex;
    PutTextureOn(shirtMeshes, tex);
}

void CricketPlayerPropsData::ApplyThisPantTex(const engine::Texture* tex) {
    // Recorded apart from the shirt, so either one can change alone.
    appliedPantTex = tex;
    PutTextureOn(pantMeshes, tex);
}

void CricketPlayerPropsData::ApplyThisKitTex(const engine::Texture* tex) {
    PutTextureOn(kitMeshes, tex);
}

void CricketPlayerPropsData::ShowKitMeshes(bool show) {
    ShowRenderers(kitMeshes, show);
}

}  // namespace game
