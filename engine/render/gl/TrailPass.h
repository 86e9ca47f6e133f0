#pragma once
#include <cstdint>
#include <deque>
#include <unordered_map>

#include "engine/core/Math.h"

namespace engine {
class Scene;
class TrailRenderer;
}  // namespace engine

namespace engine::gl {

class SpriteBatch;
struct SceneView;

// The ribbons of the scene's trail renderers: each frame the trail's object leaves a point,
// which lives the renderer's time; the ribbon narrows from startWidth at the object to
// endWidth at the oldest point and fades out with age. Screen-space trails keep screen points
// (z = 0) on real time and are drawn by DrawScreen, over the 3D view.
class TrailPass {
  public:
    struct Point {
        Vec3 position;
        double time;
    };

    void Observe(const Scene& scene);
    // The trails in the world.
    void Draw(const SceneView& view, SpriteBatch& batch);
    // The screen-space trails, on a screen of width x height pixels.
    void DrawScreen(int width, int height, SpriteBatch& batch);
    void Clear() { trails.clear(); }
    // The points of one trail, oldest first, for tests.
    const std::deque<Point>* Points(const TrailRenderer& trail) const;

  private:
    struct Trail {
        std::deque<Point> points;
        double now = 0;
        float life = 0.3f;
        float startWidth = 0.1f;
        float endWidth = 0;
        Vec4 color{1, 1, 1, 1};
        bool screen = false;
        std::uint32_t clears = 0;
    };
    std::unordered_map<const TrailRenderer*, Trail> trails;
};

}  // namespace engine::gl
