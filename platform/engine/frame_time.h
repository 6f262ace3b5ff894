#pragma once

#include <cstdint>

namespace dw {

// Clock values of the current frame. Game time is scaled by timeScale (0 stops it); real time is not.
struct FrameTime {
    float deltaTime = 0.0f;          // game seconds since the last frame
    float unscaledDeltaTime = 0.0f;  // real seconds since the last frame
    double time = 0.0;               // game seconds since start
    double unscaledTime = 0.0;       // real seconds since start
    float timeScale = 1.0f;
    std::uint64_t frameCount = 0;    // frames begun since start
    float fixedDeltaTime = 0.02f;    // the physics step: 50 Hz
};

// Device-facing settings the game changes and the desktop front end honours.
struct DisplaySettings {
    int targetFrameRate = -1;   // -1: the platform's default
    bool neverSleep = false;    // keep the screen on
    int qualityLevel = 1;       // 1..5
    float renderScale = 1.0f;   // render resolution relative to the window
};

} // namespace dw
