#pragma once

namespace engine {

// The scene's clocks. Game time runs at timeScale times real time; 0 freezes it.
struct Time {
    // Length of one physics step in game seconds.
    static constexpr float fixedDeltaTime = 0.02f;

    double time = 0;                  // game seconds since the scene started
    double realtimeSinceStartup = 0;  // real seconds since the scene started
    float deltaTime = 0;              // game seconds of the last frame
    float unscaledDeltaTime = 0;      // real seconds of the last frame
    float smoothDeltaTime = 0;        // deltaTime smoothed over recent frames
    float timeScale = 1;
    int frameCount = 0;
};

}  // namespace engine
