#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "desktop/glyph_atlas.h"
#include "desktop/gl_texture.h"
#include "desktop/post_processor.h"
#include "desktop/texture_store.h"
#include "desktop/ui_atlas.h"
#include "desktop/ui_painter.h"
#include "desktop/ui_batcher.h"
#include "desktop/world_renderer.h"
#include "platform/render/renderer.h"

namespace desktop {

// The OpenGL renderer: world at the render resolution through the camera's effects, stretched to
// the window, then the interface on top at the window's own resolution. Needs a current context.
class GlRenderer : public dw::Renderer {
public:
    using InterfaceLayer = std::function<void(UiPainter&)>;

    explicit GlRenderer(dw::Resources& resources);

    // False when a shader or the font failed; error() says which.
    bool ok() const;
    std::string error() const;

    void setWindowSize(glm::ivec2 size) { m_window = size; }
    glm::ivec2 windowSize() const { return m_window; }
    void setPointer(const PointerState& pointer) { m_pointer = pointer; }

    void render(dw::World& world) override;
    const dw::RenderStats& lastStats() const override { return m_stats; }
    glm::ivec2 renderSize() const override;

    // Interface drawing, in the order added, after the world. Returns an id for removal.
    int addInterfaceLayer(InterfaceLayer layer);
    void removeInterfaceLayer(int id);

    TextureStore& textures() { return m_textures; }
    // Large meshes are drawn as clusters of about this many triangles; 0 draws every mesh whole.
    void setClusterTriangles(std::size_t triangles) { m_world.meshes().setClusterTriangles(triangles); }
    const GlyphAtlas& glyphs() const { return m_atlas; }

private:
    TextureStore m_textures;
    GlyphAtlas m_atlas;
    GlyphAtlas m_boldAtlas;  // optional: bold text falls back to the regular face without it
    UiAtlas m_sprites;       // after the faces, whose glyphs it holds
    WorldRenderer m_world;
    PostProcessor m_post;
    UiBatcher m_ui;
    glm::ivec2 m_window{1280, 720};
    dw::RenderStats m_stats;
    PointerState m_pointer;
    std::vector<std::pair<int, InterfaceLayer>> m_layers;
    int m_nextLayer = 1;
};

} // namespace desktop
