/*
 * Flattens the interface trees into one list with position, scale and colour already worked out.
 * Each active root canvas is walked; the walk supplies an object's rectangle, transform and
 * inherited alpha, while the object's own components supply the graphics and the control tint.
 * Items are appended as they are met, so the walk's order becomes the drawing order.
 */
#include "platform/ui/draw_list.h"

#include "platform/engine/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/hit_test_group.h"
#include "platform/ui/hit_testing.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_rect.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_space.h"

namespace dw {

std::vector<UiDrawItem> collectDrawList(const World& world) {
    std::vector<UiDrawItem> items;
    for (SceneObject* canvasObject : rootCanvases(world)) {
        if (!canvasObject->activeInHierarchy()) continue;
        const float scale = canvasObject->getComponent<Canvas>()->scaleFactor();
        walkCanvas(*canvasObject, [&](const SceneObject& object, const UiWalkState& state) {
            if (!state.rect) return true;
            const UiRect onCanvas = state.toCanvas.applyTo(*state.rect);
            // At scale 1.5 the canvas point (100, 40) lands on pixel (150, 60).
            const UiRect onScreen{onCanvas.min * scale, onCanvas.max * scale};
            const Selectable* control = object.getComponent<Selectable>();
            for (const auto& c : object.components()) {
                const auto* g = dynamic_cast<const Graphic*>(c.get());
                if (!g || !g->enabled() || g->isDestroyPending()) continue;
                UiDrawItem item;
                item.graphic = g;
                item.image = dynamic_cast<const Image*>(g);
                item.text = dynamic_cast<const Text*>(g);
                if (!item.image && !item.text) continue;
                item.screenRect = onScreen;
                item.scaleFactor = scale;
                item.colour = g->colour();
                // Only the control's target graphic is tinted; other graphics on the same object
                // keep their colour.
                if (control && control->targetGraphic() == g) item.colour *= control->currentTint();
                item.colour.a *= state.alpha;
                // Tested after all factors are in, so an opaque image under a group with alpha 0
                // is dropped too.
                if (!item.screenRect.hasArea() || item.colour.a <= 0.0f) continue;
                items.push_back(item);
            }
            return true;
        });
    }
    return items;
}

} // namespace dw
