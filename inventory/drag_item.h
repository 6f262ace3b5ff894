#pragma once

#include "inventory/item.h"
#include "platform/engine/component.h"

#include <memory>

// The drag, drop and press handler of an item object. Only the stack last pressed is declared so
// far, for the consume button of the grids; the handler itself joins this declaration with the
// drag and drop rules.
class DragItem : public dw::Component {
public:
    // The stack last pressed in any panel.
    static inline std::shared_ptr<Item> temp;
};
