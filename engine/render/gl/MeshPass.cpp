#include "engine/render/gl/MeshPass.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <string>
#include <string_view>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/gl/ColorSpace.h"
#include "engine/render/gl/MeshCache.h"
#include "engine/render/gl/SceneView.h"
#include "engine/render/gl/Shaders.h"
#include "engine/render/gl/TextureCache.h"

namespace engine::gl {

MeshPass::MeshPass() : depth("shadow depth", shaders::kDepthVertex, shaders::kDepthFragment) {
    Surface(false, false, false);
    Surface(true, false, false);
    Surface(true, true, false);
}

ShaderProgram& MeshPass::Surface(bool lit, bool shadows, bool fog) {
    // An unlit surface takes no shadow either.
    shadows = shadows && lit;
    std::unique_ptr<ShaderProgram>& p = surfaces[(lit ? 1 : 0) | (shadows ? 2 : 0) | (fog ? 4 : 0)];
    if (!p) {
        const std::string defines = std::string("#version 300 es\n#define LIT ") +
                                    (lit ? "1" : "0") + "\n#define SHADOWS " +
                                    (shadows ? "1" : "0") + "\n#define FOG " + (fog ? "1" : "0") +
                                    "\n";
        const std::string name = std::string(lit ? "lit" : "unlit") + (shadows ? " shadowed" : "") +
                                 (fog ? " fogged" : "") + " surfaces";
        p = std::make_unique<ShaderProgram>(
            name, shaders::kMeshVertex,
            defines + std::string(std::string_view(shaders::kMeshFragmentBody)));
        p->Use();
        p->Set("uMainTex", 0);
        p->Set("uShadowMap", 1);
    }
    return *p;
}

Mat4 FitSunToView(const SceneView& view, float distance, int mapSize) {
    const float farZ = std::min(distance, view.farPlane);
    const float tanHalf = std::tan(glm::radians(view.fieldOfView) * 0.5f);
    // The frustum's corners in camera space (GL convention, looking down -z), then world.
    std::array<Vec3, 8> corners;
    size_t corner = 0;
    for (const float z : {view.nearPlane, farZ}) {
        // Half the frustum's height at depth z: with a 90 degree field of view and z = 10 it is
        // 10, and an aspect of 2 makes the half width 20.
        const float hy = z * tanHalf;
        const float hx = hy * view.aspect;
        for (const float sx : {-1.0f, 1.0f})
            for (const float sy : {-1.0f, 1.0f})
                corners[corner++] = Vec3(view.cameraToWorld * Vec4(sx * hx, sy * hy, -z, 1));
    }
    Vec3 centre(0);
    for (const Vec3& c : corners) centre += c;
    centre /= static_cast<float>(corners.size());
    // lookAt needs an up vector that is not parallel to the view direction, so a nearly vertical
    // sun uses the x axis.
    const Vec3 up = std::fabs(view.sunDirection.y) > 0.99f ? Vec3(1, 0, 0) : Vec3(0, 1, 0);
    // The eye sits 100 units towards the sun, so the centre lies at depth 100. With radius 32 the
    // projection below spans depths 100 - 32 - 150 = -82 to 100 + 32 + 50 = 182; an orthographic
    // projection may start behind its eye.
    const Mat4 lightView = glm::lookAt(centre - view.sunDirection * 100.0f, centre, up);
    // A sphere around the corners keeps the map the same size as the camera turns.
    float radius = 0;
    for (const Vec3& c : corners) radius = std::max(radius, glm::distance(c, centre));
    // Rounding up absorbs small float differences in the corners: 31.2 and 31.3 both give 32.
    radius = std::ceil(radius);
    const float texel = 2 * radius / static_cast<float>(mapSize);
    Vec3 origin = Vec3(lightView * Vec4(centre, 1));
    origin.x = std::floor(origin.x / texel) * texel;
    origin.y = std::floor(origin.y / texel) * texel;
    // Casters behind the view (stands, the bowler behind the camera) still throw shadows in.
    const Mat4 projection =
        glm::ortho(origin.x - radius, origin.x + radius, origin.y - radius, origin.y + radius,
                   -origin.z - radius - 150.0f, -origin.z + radius + 50.0f);
    return projection * lightView;
}

bool ShadowMayShow(const SceneView& view, const DrawItem& caster, float reach) {
    const Vec3& d = view.sunDirection;
    // A low sun throws shadows too far to follow.
    if (d.y > -0.05f) return true;
    // A point in a caster's shadow lies on a ray of sunlight through the caster, beyond it:
    // lower, down to the lowest lit surface in the view. Widened by how far around a point
    // the map is read, that is the caster's sphere swept down the sunlight.
    const float r = caster.radius + reach;
    const float fall = (caster.centre.y + r - view.lowestLit) / -d.y;
    if (fall < 0) return false;
    return SweptSphereInClip(view.viewProjection, caster.centre, caster.centre + d * fall, r);
}

void MeshPass::DrawShadows(const SceneView& view, MeshCache& meshes) {
    shadowsDrawn = view.sunShadows;
    if (!shadowsDrawn) return;
    shadowMap.Resize(kShadowMapSize, kShadowMapSize);
    lightMatrix = FitSunToView(view, kShadowDistance, kShadowMapSize);
    shadowMap.Bind();
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glClear(GL_DEPTH_BUFFER_BIT);
    // Only the faces towards the sun cast: a closed part's far side lies behind them in the
    // map anyway, and a software renderer is spared setting up half the triangles. The sun's
    // view is not mirrored as the camera's is, so its front faces wind the other way.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 3.0f);
    depth.Use();
    // The filtered compares read the map up to a texel and a half around a point; twice that
    // leaves room for rounding.
    const float texel = 2.0f / (kShadowMapSize * glm::length(Vec3(glm::row(lightMatrix, 0))));
    const float filterReach = 3 * texel;
    for (const DrawItem& item : view.opaque) {
        if (!item.castShadows) continue;
        if (item.material && item.material->shading == Shading::Unlit) continue;
        // Outside the sun's box a caster cannot reach the map.
        if (!SphereInClip(lightMatrix, item.centre, item.radius)) continue;
        if (!ShadowMayShow(view, item, filterReach)) continue;
        const GpuMesh* gpu = meshes.Get(*item.shadowMesh);
        if (!gpu) continue;
        depth.Set("uModelViewProjection", lightMatrix * item.model);
        glFrontFace(glm::determinant(glm::mat3(item.model)) < 0 ? GL_CW : GL_CCW);
        glBindVertexArray(gpu->vao.get());
        glDrawElements(GL_TRIANGLES, gpu->indexCount, GL_UNSIGNED_INT, nullptr);
        ++calls;
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glFrontFace(GL_CW);
    glBindVertexArray(0);
}

void MeshPass::DrawItems(const SceneView& view, const std::vector<DrawItem>& items, bool blended,
                         bool encode, MeshCache& meshes, TextureCache& textures) {
    if (items.empty()) return;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    if (blended) {
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
    } else {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    }
    // Meshes are wound clockwise seen from the front (the world is left-handed).
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);

    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadowsDrawn ? shadowMap.depth() : 0);
    glActiveTexture(GL_TEXTURE0);
    std::array<ShaderProgram*, 3> programs{&Surface(false, false, view.fog),
                                           &Surface(true, false, view.fog),
                                           &Surface(true, true, view.fog)};
    for (ShaderProgram* p : programs) {
        p->Use();
        p->Set("uEncode", encode ? 1 : 0);
        p->Set("uViewProjection", view.viewProjection);
        p->Set("uLightViewProjection", lightMatrix);
        p->Set("uShadowTexel", 1.0f / kShadowMapSize);
        p->Set("uSunDirection", view.sunDirection);
        p->Set("uSunColor", view.sunColor);
        p->Set("uAmbient", view.ambient);
        p->Set("uCameraPosition", view.cameraPosition);
        p->Set("uFog", Vec3(view.fogStart, view.fogEnd, view.fog ? 1.0f : 0.0f));
        p->Set("uFogColor", view.fogColor);
    }

    const Material fallback;
    ShaderProgram* current = nullptr;
    for (const DrawItem& item : items) {
        if (!item.inView) continue;
        const GpuMesh* gpu = meshes.Get(*item.mesh);
        if (!gpu) continue;
        const Material& m = item.material ? *item.material : fallback;
        const bool lit = m.shading == Shading::Lit;
        // A surface wholly outside the sun's box cannot lie in its shadow.
        const bool shadowed =
            lit && shadowsDrawn && SphereInClip(lightMatrix, item.centre, item.radius);
        ShaderProgram& program = *programs[lit ? (shadowed ? 2 : 1) : 0];
        if (&program != current) {
            program.Use();
            current = &program;
        }
        program.Set("uModel", item.model);
        program.Set("uNormalMatrix", glm::transpose(glm::inverse(glm::mat3(item.model))));
        program.Set("uUvTransform", Vec4(m.mainTextureScale, m.mainTextureOffset));
        program.Set("uColor", ToLinear(m.color));
        // A mirroring scale turns the winding over.
        glFrontFace(glm::determinant(glm::mat3(item.model)) < 0 ? GL_CCW : GL_CW);
        glBindTexture(GL_TEXTURE_2D, textures.Get(m.mainTexture));
        glBindVertexArray(gpu->vao.get());
        glDrawElements(GL_TRIANGLES, gpu->indexCount, GL_UNSIGNED_INT, nullptr);
        ++calls;
        triangleCount += gpu->indexCount / 3;
    }
    glBindVertexArray(0);
    glFrontFace(GL_CW);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

}  // namespace engine::gl
