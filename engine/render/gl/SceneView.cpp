/*
 * Turns a scene into a SceneView, the plain data one frame is drawn from. CollectSceneView fills
 * in the camera first, since CollectMeshes culls with its viewProjection and measures distances
 * from its position; the sun and scene settings do not depend on it. Where the scene supplies
 * nothing, the defaults in SceneView stand. Draw items hold bare pointers to meshes and materials,
 * so a view must not be used after those are gone.
 */
#include "engine/render/gl/SceneView.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/PostEffect.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/ColorSpace.h"

namespace engine::gl {
namespace {

// Decodes before scaling, because intensity multiplies light and must act on linear values. The
// result may exceed 1; alpha is dropped.
Vec3 Linear3(const Color& c, float intensity) {
    const Vec4 l = ToLinear(c);
    return Vec3(l) * intensity;
}

// The first light to pass every test, in the scene's object order, becomes the sun, and the search
// ends there.
void CollectLight(const Scene& scene, SceneView& view) {
    for (const auto& object : scene.Objects()) {
        const Light* light = object->GetComponent<Light>();
        if (!light || !light->enabled || light->type != LightType::Directional) continue;
        if (!object->activeInHierarchy()) continue;
        const Vec3 d = light->direction();
        // Normalizing a near-zero vector would give NaN or a random direction, so such a light is
        // passed over and the search goes on.
        if (glm::length(d) < 1e-6f) continue;
        view.sunDirection = glm::normalize(d);
        view.sunColor = Linear3(light->color, light->intensity);
        view.sunShadows = light->castShadows;
        return;
    }
}

void CollectSettings(const Scene& scene, SceneView& view) {
    const RenderSettings* settings = scene.FindSystem<RenderSettings>();
    if (!settings) return;
    view.ambient = Linear3(settings->ambientLight, settings->ambientIntensity);
    view.fog = settings->fog;
    // Fog has no intensity of its own; 1 leaves just the colour conversion.
    view.fogColor = Linear3(settings->fogColor, 1);
    view.fogStart = settings->fogStart;
    view.fogEnd = settings->fogEnd;
}

// Culling removes nothing here: an item outside the view is still listed, with inView false, and
// keeps its castShadows flag.
void CollectMeshes(const Scene& scene, SceneView& view, MeshBoundsCache* cache) {
    for (const auto& object : scene.Objects()) {
        bool checkedActive = false;
        for (const auto& component : object->Components()) {
            const auto* renderer = dynamic_cast<const MeshRenderer*>(component.get());
            if (!renderer || !renderer->enabled || !renderer->mesh) continue;
            // Asked once per object, and not before a drawable renderer turns up. An inactive
            // object ends the component loop, as the answer is the same for all its renderers.
            if (!checkedActive) {
                if (!object->activeInHierarchy()) break;
                checkedActive = true;
            }
            DrawItem item;
            item.mesh = renderer->mesh;
            item.shadowMesh = renderer->shadowMesh ? renderer->shadowMesh : renderer->mesh;
            item.material = renderer->activeMaterial();
            item.model = object->transform.localToWorldMatrix();
            item.castShadows = renderer->castShadows;
            const MeshBounds b = cache ? cache->Of(*item.mesh) : item.mesh->bounds();
            const Vec3 centre = Vec3(item.model * Vec4(b.center(), 1));
            item.distance = glm::distance(centre, view.cameraPosition);
            // The columns are the mesh's axes in the world, so their lengths are its scales.
            // Taking the largest keeps the sphere around an unevenly scaled box: size (2,2,2) at
            // scale (1,2,1) gives 0.5 * 3.46 * 2 = 3.46.
            const glm::mat3 axes(item.model);
            const float scale =
                std::max({glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])});
            item.centre = centre;
            item.radius = 0.5f * glm::length(b.size()) * scale;
            item.inView = SphereInClip(view.viewProjection, item.centre, item.radius);
            const Vec3 half = 0.5f * b.size();
            // The lowest corner of the turned box: element [1] of each column is how much that
            // axis adds to height. Half sizes of 1 turned 45 degrees about z reach 0.71 + 0.71 =
            // 1.41 below the centre.
            const float bottom = centre.y - std::fabs(item.model[0][1]) * half.x -
                                 std::fabs(item.model[1][1]) * half.y -
                                 std::fabs(item.model[2][1]) * half.z;
            // A mesh without a material counts as lit, and below as opaque.
            const bool lit = !item.material || item.material->shading == Shading::Lit;
            if (item.inView && lit) view.lowestLit = std::min(view.lowestLit, bottom);
            const bool blended = item.material && item.material->transparent;
            if (blended) {
                view.transparent.push_back(item);
            } else {
                // What surrounds the camera (sky, stands, the ground) goes behind everything
                // else: drawn last, the depth test spares its hidden pixels.
                // The transform keeps its inverse while it stays put, as the stadium does.
                const Vec3 local = object->transform.InverseTransformPoint(view.cameraPosition);
                // In the mesh's own space the box is aligned to the axes, so six comparisons
                // settle it; a camera exactly on a face counts as inside.
                const bool around = glm::all(glm::greaterThanEqual(local, b.min)) &&
                                    glm::all(glm::lessThanEqual(local, b.max));
                // With w = 0 the translation drops out, leaving the length of the box's diagonal.
                // Among surrounding meshes the larger sorts later: extents 200 and 500 become
                // 1000200 and 1000500. For these items distance is a sort key, no longer a real
                // distance.
                const float extent = glm::length(Vec3(item.model * Vec4(b.size(), 0)));
                item.distance = around ? 1e6f + extent : item.distance;
                view.opaque.push_back(item);
            }
        }
    }
    // Blending mixes each surface with what is already drawn, so the farthest must come first. A
    // stable sort keeps equal distances in scene order.
    std::stable_sort(view.transparent.begin(), view.transparent.end(),
                     [](const DrawItem& a, const DrawItem& b) { return a.distance > b.distance; });
    // Near to far, so that nearer surfaces hide what is behind them before it is shaded.
    std::stable_sort(view.opaque.begin(), view.opaque.end(),
                     [](const DrawItem& a, const DrawItem& b) { return a.distance < b.distance; });
}

}  // namespace

// The reference survives later insertions, as unordered_map does not move its elements, but Clear
// ends it and a later call for the same changed mesh overwrites what it refers to.
const MeshBounds& MeshBoundsCache::Of(const Mesh& mesh) {
    auto [it, fresh] = cached.try_emplace(&mesh);
    Entry& e = it->second;
    // A new entry starts zeroed, which could match an empty mesh at revision 0, hence the separate
    // test of fresh.
    if (fresh || e.revision != mesh.revision || e.vertices != mesh.positions.size() ||
        e.data != mesh.positions.data())
        e = Entry{mesh.revision, mesh.positions.size(), mesh.positions.data(), mesh.bounds()};
    return e.bounds;
}

namespace {

// The clip volume's six planes, from the rows of the matrix (glm keeps columns).
std::array<Vec4, 6> ClipPlanes(const Mat4& m) {
    // A point is inside while -w <= x, y, z <= w. Row 3 plus row 0 is then x + w >= 0, and row 3
    // minus row 0 is w - x >= 0; the inner side of each plane is positive.
    const Vec4 row[4] = {glm::row(m, 0), glm::row(m, 1), glm::row(m, 2), glm::row(m, 3)};
    return {row[3] + row[0], row[3] - row[0], row[3] + row[1],
            row[3] - row[1], row[3] + row[2], row[3] - row[2]};
}

// Whether a point lies farther than r outside a plane (not normalized).
bool Beyond(const Vec4& p, const Vec3& c, float r) {
    const Vec3 n(p);
    // Scaling r by the normal's length replaces dividing the distance by it. For p = (2,0,0,0), r
    // = 1 and c.x = -1.5, -3 < -2 holds: beyond.
    return glm::dot(n, c) + p.w < -r * glm::length(n);
}

}  // namespace

// False is certain, true is cautious: a sphere off a corner of the volume may be outside without
// being beyond any single plane.
bool SphereInClip(const Mat4& m, const Vec3& c, float r) {
    for (const Vec4& p : ClipPlanes(m))
        if (Beyond(p, c, r)) return false;
    return true;
}

// Both ends must be beyond the same plane. A sweep from left of the view to its right is outside
// at each end, yet may cross it, and gives true.
bool SweptSphereInClip(const Mat4& m, const Vec3& from, const Vec3& to, float r) {
    // A plane's distance changes linearly along the way: beyond it at both ends, beyond it
    // throughout.
    for (const Vec4& p : ClipPlanes(m))
        if (Beyond(p, from, r) && Beyond(p, to, r)) return false;
    return true;
}

SceneView CollectSceneView(const Scene& scene, float aspect, MeshBoundsCache* bounds) {
    SceneView view;
    view.aspect = aspect;
    view.camera = Camera::Main(scene);
    if (view.camera) {
        const Camera& cam = *view.camera;
        // In degrees and measured vertically, as glm::perspective takes it once converted to
        // radians.
        view.fieldOfView = cam.fieldOfView;
        view.nearPlane = cam.nearClipPlane;
        view.farPlane = cam.farClipPlane;
        view.background = ToLinear(cam.backgroundColor);
        view.cameraPosition = cam.transform().position();
        view.cameraForward = cam.transform().forward();
        view.view = cam.worldToCameraMatrix();
        view.cameraToWorld = glm::inverse(view.view);
        // The camera's own projection follows the input's screen size; the image drawn may be
        // another size (a screenshot), so the aspect is the image's.
        view.projection = glm::perspective(glm::radians(cam.fieldOfView), aspect, cam.nearClipPlane,
                                           cam.farClipPlane);
        // Applies the view first, then the projection, as glm multiplies column vectors from the
        // left.
        view.viewProjection = view.projection * view.view;
        // The first enabled occlusion effect wins; a disabled one does not stop the search.
        for (const PostEffect* effect : cam.PostEffects()) {
            const auto* ao = dynamic_cast<const AmbientOcclusionEffect*>(effect);
            if (ao && ao->enabled) {
                view.occlusion = ao;
                break;
            }
        }
    }
    CollectLight(scene, view);
    CollectSettings(scene, view);
    // Without a main camera there is nothing to cull or sort against, so both lists stay empty.
    if (view.camera) CollectMeshes(scene, view, bounds);
    return view;
}

}  // namespace engine::gl
