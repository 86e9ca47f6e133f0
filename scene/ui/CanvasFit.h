#pragma once
#include "engine/core/Component.h"

namespace scene::ui {

// Scales the canvas so the screens designed at 1280x720 always fit whole: a landscape screen
// gets at least 1280x720 canvas units (a wider or squarer one gets the extra room at the edges,
// where the anchored corners go), and a portrait one is 960 units wide, the widest card.
class CanvasFit : public engine::Component {
  public:
    void OnWire() override { Fit(); }
    void OnFrame() override { Fit(); }

  private:
    void Fit();
};

}  // namespace scene::ui
