/*
 * Chooses the material a renderer draws with: material() splits off a private copy when first
 * asked, while activeMaterial() only looks and never makes one.
 */
#include "engine/render/Renderer.h"

namespace engine {

Material& Renderer::material() {
    if (!ownMaterial) {
        ownMaterial = sharedMaterial ? std::make_unique<Material>(*sharedMaterial)
                                     : std::make_unique<Material>("Default-Material");
        ownMaterial->name += " (Instance)";
    }
    return *ownMaterial;
}

const Material* Renderer::activeMaterial() const {
    return ownMaterial ? ownMaterial.get() : sharedMaterial;
}

}  // namespace engine
