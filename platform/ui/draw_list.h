#pragma once

#include <vector>

#include "platform/ui/ui_types.h"

namespace dw {

class Graphic;
class Image;
class Text;
class World;

// One graphic to draw, with everything the renderer must combine already combined.
struct UiDrawItem {
    const Graphic* graphic = nullptr;
    const Image* image = nullptr;  // exactly one of image and text is set
    const Text* text = nullptr;
    UiRect screenRect;             // pixels, y upwards from the bottom of the screen
    float scaleFactor = 1.0f;      // pixels per canvas unit: font sizes are in canvas units
    // The graphic's colour times the tint of a control on the same object that cannot be used,
    // with the alpha of the hit-test groups above multiplied in.
    Colour colour = kWhite;
};

// Every shown, enabled image and text of every canvas, back to front: canvases by ascending sort
// order, inside one in tree order (parents before children, siblings in order). Graphics with
// no area or no alpha left are skipped.
std::vector<UiDrawItem> collectDrawList(const World& world);

} // namespace dw
