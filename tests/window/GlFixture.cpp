#include "GlFixture.h"

#include <cmath>
#include <filesystem>

#include "engine/core/Scene.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace window_test {
namespace {
std::unique_ptr<engine::sdl::Window> hiddenWindow;  // 320x180
std::unique_ptr<engine::gl::GlRenderer> glRenderer;
std::string openError;

// The GL driver and SDL unload their libraries as the window closes; allocations they keep
// for the process's life would then be reported from code that is no longer there to name.
// So the leak check runs after the last test, while the window is still open, and the
// suppressions (tests/window/lsan.supp) can name the driver's libraries.
#ifdef __SANITIZE_ADDRESS__
void CheckLeaksNow() {
    __lsan_do_leak_check();
}
#else
void CheckLeaksNow() {}
#endif

class CloseTheWindowLast : public ::testing::Environment {
  public:
    void TearDown() override {
        CheckLeaksNow();
        glRenderer.reset();
        hiddenWindow.reset();
    }
};
// gtest takes ownership of its environments.
const auto* const closer =
    ::testing::AddGlobalTestEnvironment(std::make_unique<CloseTheWindowLast>().release());
}  // namespace

engine::Vec3 Picture::At(int x, int y) const {
    const size_t i = (static_cast<size_t>(y) * width + x) * 4;
    return engine::Vec3(rgba[i], rgba[i + 1], rgba[i + 2]) / 255.0f;
}

engine::Vec3 Picture::Mean(int x0, int y0, int x1, int y1) const {
    engine::Vec3 sum(0);
    int n = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x, ++n) sum += At(x, y);
    return n ? sum / static_cast<float>(n) : sum;
}

double Picture::DifferenceFrom(const Picture& other) const {
    double d = 0;
    for (size_t i = 0; i < rgba.size() && i < other.rgba.size(); ++i)
        d += std::abs(static_cast<int>(rgba[i]) - static_cast<int>(other.rgba[i]));
    return d;
}

void Picture::Save(const std::string& name) const {
    const auto dir = std::filesystem::temp_directory_path() / "crease-window-tests";
    std::filesystem::create_directories(dir);
    engine::gl::SavePng((dir / (name + ".png")).string(), width, height, rgba);
}

bool IsRed(const engine::Vec3& c) {
    return c.r > 0.35f && c.r > 1.8f * c.g && c.r > 1.8f * c.b;
}
bool IsGreen(const engine::Vec3& c) {
    return c.g > 0.15f && c.g > 1.15f * c.r && c.g > 1.15f * c.b;
}

void GlTest::SetUpTestSuite() {
    if (hiddenWindow || !openError.empty()) return;
    engine::sdl::WindowSettings settings;
    settings.hidden = true;
    settings.vsync = false;
    settings.width = 320;
    settings.height = 180;
    hiddenWindow = engine::sdl::Window::Open(settings, openError);
    if (hiddenWindow) glRenderer = std::make_unique<engine::gl::GlRenderer>();
}

void GlTest::TearDownTestSuite() {}

void GlTest::SetUp() {
    ASSERT_TRUE(hiddenWindow) << openError;
    glRenderer->ClearCaches();
}

engine::gl::GlRenderer& GlTest::renderer() {
    return *glRenderer;
}

const engine::sdl::Window& GlTest::window() {
    return *hiddenWindow;
}

Picture GlTest::Draw(const engine::Scene& scene, int width, int height) {
    engine::gl::OffscreenImage image(width, height);
    glRenderer->Render(scene, width, height, image.framebuffer());
    return Picture{width, height, image.Read()};
}

}  // namespace window_test
