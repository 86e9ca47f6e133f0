#include "engine/platform/sdl/Window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstdlib>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/platform/sdl/SdlSubsystem.h"

namespace engine::sdl {
namespace {

constexpr const char* kHowToRunHeadless =
    "run 'crease --headless' to play without a window, or start it under xvfb-run";

struct WindowDeleter {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};
struct ContextDeleter {
    void operator()(void* c) const { SDL_GL_DeleteContext(c); }
};

// SDL falls back to drivers that draw nowhere when there is no display; the game treats that
// as no display unless the player asked for such a driver by name.
bool IsHeadlessDriver(std::string_view driver) {
    if (driver != "offscreen" && driver != "dummy") return false;
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    return !asked || driver != asked;
}

}  // namespace

struct Window::Handles {
    // Declared first so it is released last, after the window and context.
    SdlSubsystem video{SDL_INIT_VIDEO};
    std::unique_ptr<SDL_Window, WindowDeleter> window;
    std::unique_ptr<void, ContextDeleter> context;
};

Window::Window(std::unique_ptr<Handles> h) : handles(std::move(h)) {}
Window::~Window() = default;

std::unique_ptr<Window> Window::Open(const WindowSettings& settings, std::string& error) {
    // A touch is a touch: SDL must not also report it as a mouse click, nor a mouse drag as a
    // touch (the game turns the mouse into a touch itself).
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Without a Wayland session, asking Wayland first only prints its complaint; X11 (or an
    // Xvfb) is where such a machine shows windows.
    if (!std::getenv("WAYLAND_DISPLAY") && !std::getenv("SDL_VIDEODRIVER"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm,offscreen,dummy");
    auto handles = std::make_unique<Handles>();
    if (!handles->video.ok()) {
        error = "crease: no display found (" + handles->video.error() + "); " + kHowToRunHeadless;
        return nullptr;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || IsHeadlessDriver(driver)) {
        error = std::string("crease: no display found (SDL video driver '") +
                (driver ? driver : "none") + "'); " + kHowToRunHeadless;
        return nullptr;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // Frames are drawn straight into the window, depth and all. Ambient occlusion reads a copy
    // of that depth, which a driver makes only into a texture of the same format: 24 bits of
    // depth beside 8 of stencil is the one that GL ES textures and most windows share.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.hidden) flags |= SDL_WINDOW_HIDDEN;
    if (settings.fullscreen && !settings.hidden) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    handles->window.reset(SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                           SDL_WINDOWPOS_CENTERED, settings.width, settings.height,
                                           flags));
    if (!handles->window) {
        error = std::string("crease: cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    handles->context.reset(SDL_GL_CreateContext(handles->window.get()));
    if (!handles->context) {
        error = std::string("crease: cannot get OpenGL ES 3.0 from the display: ") +
                SDL_GetError() + " (install the Mesa drivers: libgl1-mesa-dri libegl-mesa0)";
        return nullptr;
    }
    SDL_GL_MakeCurrent(handles->window.get(), handles->context.get());
    // Late swaps may tear rather than stall a frame, where the driver offers it.
    if (settings.vsync && SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    if (!settings.vsync) SDL_GL_SetSwapInterval(0);
    auto window = std::make_unique<Window>(std::move(handles));
    window->isFullscreen = (flags & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    return window;
}

int Window::pixelWidth() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(handles->window.get(), &w, &h);
    return w > 0 ? w : 1;
}

int Window::pixelHeight() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(handles->window.get(), &w, &h);
    return h > 0 ? h : 1;
}

float Window::pixelScaleX() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(handles->window.get(), &w, &h);
    return w > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(w) : 1.0f;
}

float Window::pixelScaleY() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(handles->window.get(), &w, &h);
    return h > 0 ? static_cast<float>(pixelHeight()) / static_cast<float>(h) : 1.0f;
}

void Window::SetFullscreen(bool on) {
    if (SDL_SetWindowFullscreen(handles->window.get(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) !=
        0) {
        Log::Error(std::string("Window: cannot change to ") + (on ? "fullscreen" : "a window") +
                   ": " + SDL_GetError());
        return;
    }
    isFullscreen = on;
}

void Window::Swap() {
    SDL_GL_SwapWindow(handles->window.get());
}

std::string Window::DriverDescription() const {
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::string(version ? version : "?") + ", " + (renderer ? renderer : "?");
}

}  // namespace engine::sdl
