#pragma once
#include <cstdint>
#include <string>

namespace engine::sdl {

// Holds one SDL subsystem (video, audio) initialised for as long as it lives. SDL counts
// initialisations, so independent owners may hold the same subsystem.
class SdlSubsystem {
  public:
    // Initialises the subsystem; ok() tells whether that worked, error() why not.
    explicit SdlSubsystem(std::uint32_t flags);
    ~SdlSubsystem();
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;

    bool ok() const { return initialised; }
    const std::string& error() const { return why; }

  private:
    std::uint32_t flags;
    bool initialised = false;
    std::string why;
};

}  // namespace engine::sdl
