#include "scene/Services.h"

#include "engine/core/Scene.h"

namespace scene {

void BuildServices(engine::Scene& scene) {
    (void)scene;
}

}  // namespace scene
