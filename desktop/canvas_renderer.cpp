/*
 * Turns two kinds of interface description into UiPainter calls. drawCanvases walks the draw list
 * collected from the world's canvases, while drawGuiLayers lets the immediate-mode layers record
 * commands and then replays them. Both split a nine-way alignment into a column and a row through
 * the small switch helpers. Canvas items are flipped here from y up to y down, whereas the
 * immediate-mode rectangles reach the painter unchanged.
 */
#include "desktop/canvas_renderer.h"

#include <algorithm>

#include "desktop/texture_store.h"
#include "desktop/ui_painter.h"
#include "platform/render/gui_layer.h"
#include "platform/ui/draw_list.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace desktop {
namespace {

// Looks only at the column of the anchor, as verticalOf looks only at the row: LowerCenter gives
// Centre here and Bottom there. The left column needs no cases because it is the default.
HorizontalAlign horizontalOf(dw::Alignment a) {
    switch (a) {
        case dw::Alignment::UpperCenter:
        case dw::Alignment::MiddleCenter:
        case dw::Alignment::LowerCenter: return HorizontalAlign::Centre;
        case dw::Alignment::UpperRight:
        case dw::Alignment::MiddleRight:
        case dw::Alignment::LowerRight: return HorizontalAlign::Right;
        default: return HorizontalAlign::Left;
    }
}

VerticalAlign verticalOf(dw::Alignment a) {
    switch (a) {
        case dw::Alignment::MiddleLeft:
        case dw::Alignment::MiddleCenter:
        case dw::Alignment::MiddleRight: return VerticalAlign::Middle;
        case dw::Alignment::LowerLeft:
        case dw::Alignment::LowerCenter:
        case dw::Alignment::LowerRight: return VerticalAlign::Bottom;
        default: return VerticalAlign::Top;
    }
}

// Left is the fallback, so an origin without a case of its own starts from the left.
dw::FillStart startOf(dw::FillOrigin o) {
    switch (o) {
        case dw::FillOrigin::Right: return dw::FillStart::Right;
        case dw::FillOrigin::Bottom: return dw::FillStart::Bottom;
        case dw::FillOrigin::Top: return dw::FillStart::Top;
        default: return dw::FillStart::Left;
    }
}

// A picture kept at its own width-to-height ratio, centred in the rectangle.
dw::PixelRect fitted(const dw::PixelRect& r, glm::ivec2 picture) {
    // A picture without a size would divide by zero below, so the rectangle is kept as it is.
    if (picture.x <= 0 || picture.y <= 0) return r;
    const glm::vec2 size = r.size();
    // The smaller ratio wins, so neither side sticks out. A 100x50 picture in a 200x200 rectangle
    // gets min(2, 4) = 2, becomes 200x100 and starts 50 below the top.
    const float k = std::min(size.x / static_cast<float>(picture.x), size.y / static_cast<float>(picture.y));
    const glm::vec2 fit = glm::vec2(picture) * k;
    const glm::vec2 at = r.min + (size - fit) * 0.5f;
    return {at, at + fit};
}

// GuiAlignment is a separate enum from Alignment, so it needs its own pair of overloads with the
// same split.
HorizontalAlign horizontalOf(dw::GuiAlignment a) {
    switch (a) {
        case dw::GuiAlignment::UpperCenter:
        case dw::GuiAlignment::MiddleCenter:
        case dw::GuiAlignment::LowerCenter: return HorizontalAlign::Centre;
        case dw::GuiAlignment::UpperRight:
        case dw::GuiAlignment::MiddleRight:
        case dw::GuiAlignment::LowerRight: return HorizontalAlign::Right;
        default: return HorizontalAlign::Left;
    }
}

VerticalAlign verticalOf(dw::GuiAlignment a) {
    switch (a) {
        case dw::GuiAlignment::MiddleLeft:
        case dw::GuiAlignment::MiddleCenter:
        case dw::GuiAlignment::MiddleRight: return VerticalAlign::Middle;
        case dw::GuiAlignment::LowerLeft:
        case dw::GuiAlignment::LowerCenter:
        case dw::GuiAlignment::LowerRight: return VerticalAlign::Bottom;
        default: return VerticalAlign::Top;
    }
}

} // namespace

void drawGuiLayers(const dw::World& world, UiPainter& painter) {
    // This canvas only records. drawAll has to fill it before the loop, which replays the commands
    // in their recorded order.
    dw::GuiCanvas gui(painter.screen());
    dw::GuiLayer::drawAll(world, gui);
    for (const dw::GuiCommand& c : gui.commands()) {
        if (c.kind == dw::GuiCommand::Kind::Box) {
            painter.image(c.rect, "", c.colour);
        } else {
            TextStyle style;
            // The font size is taken as pixels, with no canvas scale applied as there is in
            // drawCanvases.
            style.size = static_cast<float>(c.fontSize);
            style.horizontal = horizontalOf(c.alignment);
            style.vertical = verticalOf(c.alignment);
            painter.text(c.text, c.rect, style, c.colour);
        }
    }
}

void drawCanvases(const dw::World& world, UiPainter& painter) {
    // Needed to flip each rectangle. On a 720-pixel screen an item from y 100 to 150 above the
    // bottom becomes 570 to 620 below the top; min and max trade places so that min stays the
    // smaller.
    const float height = static_cast<float>(painter.screen().y);
    for (const dw::UiDrawItem& item : dw::collectDrawList(world)) {
        // The interface counts y up from the bottom; the painter down from the top.
        const dw::PixelRect rect{{item.screenRect.min.x, height - item.screenRect.max.y},
                                 {item.screenRect.max.x, height - item.screenRect.min.y}};
        // An item with an image is drawn as that image even if it has a text too; an item with
        // neither draws nothing.
        if (const dw::Image* image = item.image) {
            dw::PixelRect target = rect;
            // Fitting comes before the fill is chosen, so a partly filled image is cut from the
            // fitted rectangle and not from the whole one.
            if (image->preserveAspect() && !image->sprite().empty()) target = fitted(rect, painter.spriteSize(image->sprite()));
            switch (image->fillMethod()) {
                case dw::FillMethod::None:
                    // Slicing applies only to unfilled images; the other fill methods ignore
                    // sliced().
                    if (image->sliced() && !image->sprite().empty()) {
                        // Sprites carry no border of their own: a quarter of the picture each way,
                        // at the canvas's scale, fits the generated panels and frames.
                        const glm::ivec2 picture = painter.spriteSize(image->sprite());
                        // The shorter side sets the border, so two borders take at most half of
                        // either side of the unscaled picture. A 64x32 picture at scale 2 gets 32
                        // * 0.25 * 2 = 16 pixels.
                        const float border = static_cast<float>(std::min(picture.x, picture.y)) * 0.25f * item.scaleFactor;
                        painter.slicedImage(target, image->sprite(), item.colour, border, image->fillCentre());
                    } else {
                        painter.image(target, image->sprite(), item.colour);
                    }
                    break;
                case dw::FillMethod::Horizontal:
                    // The last value is the clockwise flag. Straight bars pass a constant; only
                    // the radial case passes the image's own setting.
                    painter.filledImage(target, image->sprite(), item.colour,
                                        {dw::FillShape::Horizontal, image->fillAmount(), startOf(image->fillOrigin()), true});
                    break;
                case dw::FillMethod::Vertical:
                    painter.filledImage(target, image->sprite(), item.colour,
                                        {dw::FillShape::Vertical, image->fillAmount(), startOf(image->fillOrigin()), true});
                    break;
                case dw::FillMethod::Radial360:
                    painter.filledImage(target, image->sprite(), item.colour,
                                        {dw::FillShape::Radial360, image->fillAmount(), startOf(image->fillOrigin()), image->fillClockwise()});
                    break;
            }
        } else if (const dw::Text* text = item.text) {
            TextStyle style;
            // Text grows with its canvas: size 14 at a scale of 1.5 is drawn at 21.
            style.size = static_cast<float>(text->fontSize()) * item.scaleFactor;
            style.horizontal = horizontalOf(text->alignment());
            style.vertical = verticalOf(text->alignment());
            style.wrap = text->wraps();
            style.bold = text->bold();
            painter.text(text->text(), rect, style, item.colour);
        }
    }
}

} // namespace desktop
