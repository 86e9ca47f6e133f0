#pragma once
#include <cstdint>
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
    // When set, drawn into the sun's shadow map in the mesh's place: a simpler shape of the
    // same size and place. A shadow shows no more detail than the map's texels, and every
    // triangle costs a software renderer its set-up.
    const Mesh* shadowMesh = nullptr;
};

// A mesh that moves with a figure's bones. Figures are built of rigid body parts, each part a
// mesh on the bone object it follows, so this draws like a MeshRenderer; rootBone names the
// figure's skeleton for renderers that deform meshes.
class SkinnedMeshRenderer : public MeshRenderer {
  public:
    Transform* rootBone = nullptr;
};

// A ribbon left behind the moving object.
//
// With screenSpace, the ribbon is drawn on the screen over the 3D view instead: it follows
// screenPoint (pixels from the bottom-left) rather than the object, its points live `time`
// seconds of real time (a frozen game does not keep them), and its widths are in pixels of a
// 720-pixel-high screen. It leaves points only while emitting; Clear drops those it has.
class TrailRenderer : public Renderer {
  public:
    float time = 0.3f;  // seconds a point of the trail lasts
    float startWidth = 0.1f;
    float endWidth = 0;
    bool screenSpace = false;
    Vec2 screenPoint{0, 0};
    bool emitting = true;

    // Forgets the ribbon drawn so far; the next point starts a new one.
    void Clear() { ++clears; }
    // Moves on with every Clear, so a renderer's follower knows to drop its points.
    std::uint32_t clearCount() const { return clears; }

  private:
    std::uint32_t clears = 0;
};

}  // namespace engine
