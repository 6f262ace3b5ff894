/*
 * Records interface draws as commands in call order instead of drawing them; the layers that
 * drawAll runs append to one canvas, so a later layer's commands follow an earlier one's.
 */
#include "platform/render/gui_layer.h"

#include "platform/engine/world.h"

namespace dw {

void GuiCanvas::box(const PixelRect& rect, const glm::vec4& colour) {
    GuiCommand c;
    c.kind = GuiCommand::Kind::Box;
    c.rect = rect;
    c.colour = colour;
    m_commands.push_back(std::move(c));
}

// Takes the text by value, so a temporary string is moved into the command.
void GuiCanvas::label(const PixelRect& rect, std::string text, int fontSize, const glm::vec4& colour, GuiAlignment alignment) {
    GuiCommand c;
    c.kind = GuiCommand::Kind::Label;
    c.rect = rect;
    c.colour = colour;
    c.text = std::move(text);
    c.fontSize = fontSize;
    c.alignment = alignment;
    m_commands.push_back(std::move(c));
}

void GuiLayer::drawAll(const World& world, GuiCanvas& gui) {
    for (GuiLayer* layer : world.findComponents<GuiLayer>()) {
        if (layer->isActiveAndEnabled()) layer->onGui(gui);
    }
}

} // namespace dw
