#pragma once

namespace dw {
class SceneManager;
class World;
} // namespace dw

namespace scenes {

inline constexpr const char* kStartUpSceneName = "StartUp";
// Where the consent dialog's buttons point; settings of the build.
inline constexpr const char* kPrivacyAddress = "https://driftwood.example.com/privacy";
inline constexpr const char* kTermsAddress = "https://driftwood.example.com/terms";

// Builds the first scene into world: the sound manager (only when none survives from an earlier
// visit), a canvas with the privacy consent dialog and the loading picture, and the
// PrivcyController that runs them.
void buildStartUpScene(dw::World& world);

} // namespace scenes

// Registers "StartUp" with its builder. It has to be the first scene registered: build index 0
// is where the game starts.
void registerStartUpScene(dw::SceneManager& manager);
