#pragma once

#include "inventory/item.h"
#include "platform/engine/component.h"

#include <memory>

// Carries the stack of an item object. When it starts it shows the stack's icon on child 0 and
// its count on child 1.
class ItemOnObject : public dw::Component {
public:
    std::shared_ptr<Item> item;

    // Puts the icon of item on child 0 and its count on child 1 (where those children exist).
    void showStack() const;

protected:
    void onStart() override { showStack(); }
};
