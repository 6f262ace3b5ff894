#pragma once

namespace desktop::shaders {

// GLSL sources without their #version line (GlShader adds it). Attribute locations match
// GlMeshCache: 0 position, 1 normal, 2 colour, 3 uv, 4..7 the instance's world matrix.
extern const char* const kWorldVertex;
extern const char* const kWorldFragment;
extern const char* const kWaterVertex;
extern const char* const kWaterFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kFullScreenVertex;
extern const char* const kBloodOverlayFragment;
extern const char* const kUiVertex;
extern const char* const kUiFragment;

} // namespace desktop::shaders
