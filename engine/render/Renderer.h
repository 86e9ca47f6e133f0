#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace engine {

class Mesh;
class Transform;

// Draws something of its object with a material. The component's enabled flag shows or hides
// it.
//
// sharedMaterial is the material many renderers may use; material() is this renderer's own
// copy, made from sharedMaterial on first access and kept (and owned) by the renderer from
// then on, so changing it never changes another renderer. Once the copy exists it is what is
// drawn.
class Renderer : public Component {
  public:
    Material* sharedMaterial = nullptr;
    bool castShadows = true;

    // The renderer's private material, copied from sharedMaterial (or a plain white material
    // when there is none) on the first call.
    Material& material();
    bool HasOwnMaterial() const { return static_cast<bool>(ownMaterial); }
    // What the renderer draws with: its own copy once made, else the shared material (may be
    // null).
    const Material* activeMaterial() const;

  private:
    std::unique_ptr<Material> ownMaterial;
};

// Draws a mesh at its object's transform.
class MeshRenderer : public Renderer {
  public:
    const Mesh* mesh = nullptr;
};

// A mesh that moves with a figure's bones. Figures are built of rigid body parts, each part a
// mesh on the bone object it follows, so this draws like a MeshRenderer; rootBone names the
// figure's skeleton for renderers that deform meshes.
class SkinnedMeshRenderer : public MeshRenderer {
  public:
    Transform* rootBone = nullptr;
};

// A ribbon left behind the moving object.
class TrailRenderer : public Renderer {
  public:
    float time = 0.3f;  // seconds a point of the trail lasts
    float startWidth = 0.1f;
    float endWidth = 0;
};

}  // namespace engine
