/*
 * Measures a drag from the press point to the current pointer and logs its angle.
 */
#include "game/My_Scripts/MinorScripts/PlaneRay.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace game {

void PlaneRay::OnFrame() {
    const Vec2 pointer = input().mousePosition();
    if (input().GetMouseButtonDown(0)) {
        fp = Vec3(pointer, 0);
    } else if (input().GetMouseButton(0)) {
        lp = Vec3(pointer, 0);
        // Degrees from the positive x axis, within -180 to 180: a drag from (100, 100) to (200,
        // 200) gives 45.
        const float angle = std::atan2(lp.y - fp.y, lp.x - fp.x) * 180 / 3.1415927f;
        char text[32];
        std::snprintf(text, sizeof text, "%g", static_cast<double>(angle));
        Log::Info(std::string("Angle=") + text);
    }
}

}  // namespace game
