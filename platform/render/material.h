#pragma once

#include <string>

#include <glm/vec4.hpp>

#include "platform/render/mesh_builder.h"

namespace dw {

// How a surface is lit. Water is the animated sea surface; Unlit ignores the sun and fog (flames,
// markers).
enum class SurfaceKind { Lit, Water, Unlit };

struct Material {
    glm::vec4 colour{1.0f};  // multiplies the mesh's vertex colours; alpha below 1 blends
    std::string texture;     // sprite or texture name; empty for none
    // Smooth lights the mesh by its own normals, which are already faceted for meshes built flat
    // (the low-poly models); Flat forces facets on a mesh built smooth.
    Shading shading = Shading::Smooth;
    SurfaceKind kind = SurfaceKind::Lit;

    // Objects with equal materials and the same mesh are drawn together in one instanced call.
    friend bool operator==(const Material&, const Material&) = default;
};

} // namespace dw
