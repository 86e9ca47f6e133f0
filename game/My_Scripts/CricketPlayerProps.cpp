/*
 * Dresses a figure one body region at a time by passing that region's renderers and a texture to
 * shared helpers. Shirt and trousers are also remembered, because the dressing room reads them
 * back to move clothes between figures.
 */
#include "game/My_Scripts/CricketPlayerProps.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "game/My_Scripts/DressingRoom.h"
#include "game/My_Scripts/PlayerClothes.h"

namespace game {

void CricketPlayerProps::OnWire() {
    dressingRoom = DressingRoom::instance;
}

void CricketPlayerProps::ApplyThisBodyTex(const engine::Texture* tex) {
    PutTextureOn(bodyMeshes, tex);
}

void CricketPlayerProps::ApplyThisFaceTex(const engine::Texture* tex) {
    PutTextureOn(faceMeshes, tex);
}

void CricketPlayerProps::ApplyThisShirtTex(const engine::Texture* tex) {
    // Kept even if tex is null, so a later swap carries the null over too.
    appliedShirtTex = tex;
    PutTextureOn(shirtMeshes, tex);
}

void CricketPlayerProps::ApplyThisPantTex(const engine::Texture* tex) {
    appliedPantTex = tex;
    PutTextureOn(pantMeshes, tex);
}

void CricketPlayerProps::ApplyThisKitTex(const engine::Texture* tex) {
    PutTextureOn(kitMeshes, tex);
}

void CricketPlayerProps::ShowKitMeshes(bool show) {
    ShowRenderers(kitMeshes, show);
}

}  // namespace game
