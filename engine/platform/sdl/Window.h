#pragma once
#include <memory>
#include <string>

namespace engine::sdl {

// How the game's window opens.
struct WindowSettings {
    std::string title = "Crease";
    int width = 1280;  // in screen units; a high-DPI screen gives more pixels
    int height = 720;
    bool fullscreen = false;
    // Not shown on screen: frames are drawn offscreen (screenshots, benchmarks, tests).
    bool hidden = false;
    // Waits for the display between frames.
    bool vsync = true;
};

// The game's window with its OpenGL ES 3.0 context, current on the calling thread for the
// window's whole life. Closing it releases the context, the window and SDL's video.
class Window {
  public:
    // Opens the window, or returns nullptr with one line for the player in error: no display
    // (and how to run without one), or no OpenGL ES 3.0.
    static std::unique_ptr<Window> Open(const WindowSettings& settings, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // The size of the window's image in pixels (more than its size on a high-DPI screen).
    int pixelWidth() const;
    int pixelHeight() const;
    // Pixels per window unit, for mouse positions, which SDL gives in window units.
    float pixelScaleX() const;
    float pixelScaleY() const;

    bool fullscreen() const { return isFullscreen; }
    void SetFullscreen(bool on);
    void ToggleFullscreen() { SetFullscreen(!isFullscreen); }
    // Shows the frame just drawn.
    void Swap();
    // The GL driver's description ("OpenGL ES 3.2 Mesa 22.3.6, llvmpipe"), for the log.
    std::string DriverDescription() const;

    // What the window holds (SDL's video, the window, the context); made by Open only.
    struct Handles;
    explicit Window(std::unique_ptr<Handles> handles);

  private:
    std::unique_ptr<Handles> handles;
    bool isFullscreen = false;
};

}  // namespace engine::sdl
