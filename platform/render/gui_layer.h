#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/engine/component.h"
#include "platform/render/ui_fill.h"

namespace dw {

enum class GuiAlignment { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

// One thing drawn by immediate-mode interface code: a filled box, or a label in a box.
struct GuiCommand {
    enum class Kind { Box, Label } kind = Kind::Box;
    PixelRect rect;             // window pixels from the top-left corner
    glm::vec4 colour{1.0f};
    std::string text;           // labels only
    int fontSize = 14;          // pixels
    GuiAlignment alignment = GuiAlignment::UpperLeft;
};

// What immediate-mode interface code draws into during one interface draw: the screen's size
// and a list of boxes and labels, drawn over the canvases in the order given.
class GuiCanvas {
public:
    explicit GuiCanvas(glm::ivec2 screenSize) : m_screen(screenSize) {}

    glm::ivec2 screenSize() const { return m_screen; }
    void box(const PixelRect& rect, const glm::vec4& colour);
    void label(const PixelRect& rect, std::string text, int fontSize, const glm::vec4& colour,
               GuiAlignment alignment = GuiAlignment::UpperLeft);
    const std::vector<GuiCommand>& commands() const { return m_commands; }

private:
    glm::ivec2 m_screen;
    std::vector<GuiCommand> m_commands;
};

// A component that draws immediate-mode interface (diagnostic overlays such as a frame-time
// readout): onGui runs once per interface draw, every rendered frame, while the object is active
// and the component enabled.
class GuiLayer : public Component {
public:
    virtual void onGui(GuiCanvas& gui) = 0;

    // Every active, enabled layer of the world draws into gui, in tree order.
    static void drawAll(const World& world, GuiCanvas& gui);
};

} // namespace dw
