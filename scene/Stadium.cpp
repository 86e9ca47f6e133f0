#include "scene/Stadium.h"

#include "engine/core/Scene.h"
#include "scene/Services.h"

namespace scene {

void BuildStadium(engine::Scene& scene, const StadiumOptions& options) {
    (void)options;
    BuildServices(scene);
}

}  // namespace scene
