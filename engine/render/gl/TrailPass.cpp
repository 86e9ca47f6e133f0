#include "engine/render/gl/TrailPass.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/ColorSpace.h"
#include "engine/render/gl/SceneView.h"
#include "engine/render/gl/SpriteBatch.h"

namespace engine::gl {

void TrailPass::Observe(const Scene& scene) {
    const double now = scene.time.time;
    for (const auto& object : scene.Objects()) {
        for (const auto& component : object->Components()) {
            const auto* renderer = dynamic_cast<const TrailRenderer*>(component.get());
            if (!renderer) continue;
            if (!renderer->isActiveAndEnabled()) {
                // A hidden trail starts afresh where it next appears.
                trails.erase(renderer);
                continue;
            }
            Trail& trail = trails[renderer];
            // Points from a later moment belong to an earlier scene's trail at this address.
            if (!trail.points.empty() && trail.points.back().time > now) trail.points.clear();
            trail.now = now;
            trail.life = std::max(0.001f, renderer->time);
            trail.startWidth = renderer->startWidth;
            trail.endWidth = renderer->endWidth;
            const Material* m = renderer->activeMaterial();
            trail.color = m ? ToLinear(m->color) : Vec4(1);
            const Vec3 p = object->transform.position();
            if (trail.points.empty() || glm::distance(trail.points.back().position, p) > 0.005f)
                trail.points.push_back({p, now});
            else
                trail.points.back().time = now;
            while (!trail.points.empty() && now - trail.points.front().time > trail.life)
                trail.points.pop_front();
        }
    }
}

const std::deque<TrailPass::Point>* TrailPass::Points(const TrailRenderer& trail) const {
    const auto it = trails.find(&trail);
    return it == trails.end() ? nullptr : &it->second.points;
}

void TrailPass::Draw(const SceneView& view, SpriteBatch& batch) {
    for (const auto& [renderer, trail] : trails) {
        const auto& pts = trail.points;
        if (pts.size() < 2) continue;
        auto width = [&](size_t i) {
            const float age =
                Clamp(static_cast<float>((trail.now - pts[i].time) / trail.life), 0, 1);
            return Lerp(trail.startWidth, trail.endWidth, age);
        };
        auto color = [&](size_t i) {
            const float age =
                Clamp(static_cast<float>((trail.now - pts[i].time) / trail.life), 0, 1);
            return Vec4(Vec3(trail.color), trail.color.a * (1 - age));
        };
        auto side = [&](size_t i) {
            const size_t a = i == 0 ? 0 : i - 1;
            const size_t b = std::min(pts.size() - 1, i + 1);
            const Vec3 along = pts[b].position - pts[a].position;
            const Vec3 toEye = view.cameraPosition - pts[i].position;
            Vec3 s = glm::cross(along, toEye);
            const float len = glm::length(s);
            return len > 1e-6f ? s / len : Vec3(0, 1, 0);
        };
        for (size_t i = 0; i + 1 < pts.size(); ++i) {
            const Vec3 s0 = side(i) * (width(i) * 0.5f);
            const Vec3 s1 = side(i + 1) * (width(i + 1) * 0.5f);
            const float v0 = static_cast<float>(i) / static_cast<float>(pts.size() - 1);
            const float v1 = static_cast<float>(i + 1) / static_cast<float>(pts.size() - 1);
            batch.AddStrip(pts[i].position - s0, pts[i].position + s0, pts[i + 1].position - s1,
                           pts[i + 1].position + s1, v0, v1, color(i), color(i + 1));
        }
    }
    batch.Flush(view.viewProjection, SpriteShape::Ribbon);
}

}  // namespace engine::gl
