#pragma once

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <cstdint>
#include <string>

class CraftSystem;
class Inventory;

// A world object at which the crafting grid opens: its key toggles the grid within reach, and
// walking away closes it, returning the grid's items to the bag.
class WorkingStation : public dw::Component {
public:
    std::string openInventory = "E";
    dw::Ref<dw::SceneObject> craftSystem;
    std::int32_t distanceToOpenWorkingStation = 3;
    bool showCraftSystem = false;
    dw::Ref<Inventory> craftInventory;
    dw::Ref<CraftSystem> cS;

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void closeGrid();
};
