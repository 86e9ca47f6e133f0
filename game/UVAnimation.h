#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "game/GameNamespace.h"

namespace engine {
class Renderer;
}  // namespace engine

namespace game {

// Animates a sprite-sheet surface (the crowd in the stands) by stepping the texture offset of
// its object's own material through the cells of a sheet laid out as a grid, one cell per
// fixed interval, along each row and then down to the next. It runs while animateCrowd is
// set; the switch is read at the start of every pass through the sheet.
class UVAnimation : public Component {
  public:
    // Sheet layout: x columns, y rows; both at least 1 for an animation to run.
    Vec2 textureMatrix{0, 0};
    // Seconds each cell stays on screen.
    float timeBetweenFrames = 0.1f;
    // Bounds of the random delay before an animation starts.
    float minStartDelay = 0.5f;
    float maxStartDelay = 0.5f;
    // A pass loop has been started and not yet ended.
    bool animate = false;
    // One cell's width and height in texture space.
    float _xOffset = 0;
    float _yOffset = 0;
    // The renderer on the component's own object; found at start-up.
    engine::Renderer* _renderer = nullptr;
    // The switch: the animation runs only while it is set.
    bool animateCrowd = false;
    // The start delays' own random source, so that however many surfaces animate, the game's
    // own draws stay as they are; the scene seeds it.
    engine::Random delays;

    void OnWire() override;
    void OnFrame() override;

  private:
    Sequence StartUp();
    Sequence Animate();
    float StartDelay();
    void MeasureCells();

    // An empty sheet has been reported once already.
    bool reportedEmptySheet = false;
};

}  // namespace game
