#pragma once
#include <functional>
#include <string>

#include "engine/core/Scene.h"

namespace engine {

// The application around the scene, as the game sees it: a request to quit, which the frame
// loop that runs the scene honours after the frame, and opening a web address in the desktop's
// browser, which the window supplies (a run without one cannot open anything).
class Application : public SceneSystem {
  public:
    explicit Application(Scene&) {}

    // Asks the frame loop to stop after this frame; the store has committed every write.
    void Quit() { quitting = true; }
    bool quitRequested() const { return quitting; }

    // Opens the address; false when it could not be opened (or nothing can open one).
    bool OpenURL(const std::string& address) const { return urlOpener && urlOpener(address); }
    // Set by the window: opens an address and says whether it could.
    std::function<bool(const std::string&)> urlOpener;

  private:
    bool quitting = false;
};

}  // namespace engine
