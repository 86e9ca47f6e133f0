/*
 * Records where trail renderers have been and turns the record into ribbons of triangles. Observe
 * comes first in a frame: it copies each renderer's widths, colour and clock into its Trail, so
 * the drawing methods read that snapshot and use the renderer pointer as a key only. Draw and
 * DrawScreen each take the trails of their own kind, work out a half width at every point and join
 * neighbouring points into strips. Points are kept oldest first, which both the expiry and the
 * strips rely on.
 */
#include "engine/render/gl/TrailPass.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/ColorSpace.h"
#include "engine/render/gl/SceneView.h"
#include "engine/render/gl/SpriteBatch.h"

namespace engine::gl {

void TrailPass::Observe(const Scene& scene) {
    for (const auto& object : scene.Objects()) {
        for (const auto& component : object->Components()) {
            const auto* renderer = dynamic_cast<const TrailRenderer*>(component.get());
            if (!renderer) continue;
            if (!renderer->isActiveAndEnabled()) {
                // A hidden trail starts afresh where it next appears.
                trails.erase(renderer);
                continue;
            }
            // A screen trail fades on real time, so a frozen game does not hold it on screen.
            const double now =
                renderer->screenSpace ? scene.time.realtimeSinceStartup : scene.time.time;
            Trail& trail = trails[renderer];
            // Points from a later moment belong to an earlier scene's trail at this address.
            if (!trail.points.empty() && trail.points.back().time > now) trail.points.clear();
            // Comparing counts notices a clear made between two frames without writing to the
            // renderer. A switch between world and screen drops the points too, as their units
            // differ.
            if (trail.clears != renderer->clearCount() || trail.screen != renderer->screenSpace)
                trail.points.clear();
            trail.clears = renderer->clearCount();
            trail.screen = renderer->screenSpace;
            trail.now = now;
            // The floor keeps the divisions by life finite when the renderer's time is zero.
            trail.life = std::max(0.001f, renderer->time);
            trail.startWidth = renderer->startWidth;
            trail.endWidth = renderer->endWidth;
            const Material* m = renderer->activeMaterial();
            trail.color = m ? ToLinear(m->color) : Vec4(1);
            const Vec3 p = renderer->screenSpace ? Vec3(renderer->screenPoint, 0)
                                                 : object->transform.position();
            // The distance to exceed before a new point is left, in pixels or world units. A
            // smaller move only renews the last point's time and not its position, so slow motion
            // adds up: at 0.003 a frame in the world, the second frame leaves a point.
            const float still = renderer->screenSpace ? 0.5f : 0.005f;
            if (renderer->emitting || !renderer->screenSpace) {
                if (trail.points.empty() || glm::distance(trail.points.back().position, p) > still)
                    trail.points.push_back({p, now});
                else
                    trail.points.back().time = now;
            }
            // The front is the oldest, so the loop can stop at the first live point. With a life
            // of 0.3, a point left at 1.0 stays until 1.3 has passed.
            while (!trail.points.empty() && now - trail.points.front().time > trail.life)
                trail.points.pop_front();
        }
    }
}

// Null for a trail never observed or since hidden. The pointer reaches into the map, so it holds
// only until that trail is erased.
const std::deque<TrailPass::Point>* TrailPass::Points(const TrailRenderer& trail) const {
    const auto it = trails.find(&trail);
    return it == trails.end() ? nullptr : &it->second.points;
}

void TrailPass::Draw(const SceneView& view, SpriteBatch& batch) {
    // Each point's cross-section, worked out once: it is the far edge of one quad and the near
    // edge of the next.
    struct Edge {
        Vec3 half;  // from the centre line to one side
        float v;
        Vec4 color;
    };
    std::vector<Edge> edges;
    for (const auto& [renderer, trail] : trails) {
        const auto& pts = trail.points;
        // One point makes no strip, and would make the division by size - 1 below a division by
        // zero.
        if (trail.screen || pts.size() < 2) continue;
        edges.clear();
        for (size_t i = 0; i < pts.size(); ++i) {
            const float age =
                Clamp(static_cast<float>((trail.now - pts[i].time) / trail.life), 0, 1);
            // The direction runs from the previous point to the next, so adjoining quads share one
            // slanted edge; the two ends use their single neighbour.
            const size_t a = i == 0 ? 0 : i - 1;
            const size_t b = std::min(pts.size() - 1, i + 1);
            const Vec3 along = pts[b].position - pts[a].position;
            const Vec3 toEye = view.cameraPosition - pts[i].position;
            // Perpendicular to both the trail and the line to the eye, which turns the ribbon's
            // flat side to the camera. It vanishes when the trail runs straight at the eye, and a
            // fixed up vector then stands in.
            const Vec3 s = glm::cross(along, toEye);
            const float len = glm::length(s);
            const Vec3 side = len > 1e-6f ? s / len : Vec3(0, 1, 0);
            // With widths 0.1 to 0 and an age of 0.25 the ribbon is 0.075 wide, so half is 0.0375,
            // and its alpha is three quarters of the colour's.
            edges.push_back({side * (Lerp(trail.startWidth, trail.endWidth, age) * 0.5f),
                             static_cast<float>(i) / static_cast<float>(pts.size() - 1),
                             Vec4(Vec3(trail.color), trail.color.a * (1 - age))});
        }
        for (size_t i = 0; i + 1 < pts.size(); ++i) {
            const Edge& e0 = edges[i];
            const Edge& e1 = edges[i + 1];
            batch.AddStrip(pts[i].position - e0.half, pts[i].position + e0.half,
                           pts[i + 1].position - e1.half, pts[i + 1].position + e1.half, e0.v, e1.v,
                           e0.color, e1.color);
        }
    }
    batch.Flush(view.viewProjection, SpriteShape::Ribbon);
}

void TrailPass::DrawScreen(int width, int height, SpriteBatch& batch) {
    // Widths are given for a 720-pixel-high screen.
    const float scale = static_cast<float>(height) / 720.0f;
    for (const auto& [renderer, trail] : trails) {
        const auto& pts = trail.points;
        if (!trail.screen || pts.size() < 2) continue;
        auto half = [&](size_t i) {
            const size_t a = i == 0 ? 0 : i - 1;
            const size_t b = std::min(pts.size() - 1, i + 1);
            const Vec2 along(pts[b].position - pts[a].position);
            const float len = glm::length(along);
            // The direction turned a quarter: (3, 4) gives (-0.8, 0.6).
            const Vec2 side = len > 1e-6f ? Vec2(-along.y, along.x) / len : Vec2(0, 1);
            const float age =
                Clamp(static_cast<float>((trail.now - pts[i].time) / trail.life), 0, 1);
            // The same width as in Draw, with both the ends and the age reversed, then scaled: at
            // a height of 1080 the scale is 1.5, so a width of 10 reaches 7.5 pixels to each side.
            // The points are already in pixels and stay unscaled.
            return Vec3(side * (Lerp(trail.endWidth, trail.startWidth, 1 - age) * 0.5f * scale), 0);
        };
        auto color = [&](size_t i) {
            const float age =
                Clamp(static_cast<float>((trail.now - pts[i].time) / trail.life), 0, 1);
            return Vec4(Vec3(trail.color), trail.color.a * (1 - age));
        };
        for (size_t i = 0; i + 1 < pts.size(); ++i) {
            const Vec3 h0 = half(i), h1 = half(i + 1);
            batch.AddStrip(pts[i].position - h0, pts[i].position + h0, pts[i + 1].position - h1,
                           pts[i + 1].position + h1,
                           static_cast<float>(i) / static_cast<float>(pts.size() - 1),
                           static_cast<float>(i + 1) / static_cast<float>(pts.size() - 1), color(i),
                           color(i + 1));
        }
    }
    if (batch.empty()) return;
    batch.Flush(
        glm::ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height), -1.0f, 1.0f),
        SpriteShape::Ribbon);
}

}  // namespace engine::gl
