// The saved form of the bag and the storage box: writers, readers, the rebuild at scene start,
// and the mission goals tested on every save.
#include "inventory/inventory.h"

#include <utility>

#include "gameplay/game_controller.h"
#include "inventory/item_on_object.h"
#include "inventory/saved_stacks.h"
#include "persistence/slot_keys.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/prefs/preference_store.h"

namespace {

constexpr std::int32_t kAppleGoalMission2 = 10;
constexpr std::int32_t kCoconutGoal = 4;
constexpr std::int32_t kAppleGoalMission7 = 20;
constexpr std::int32_t kLeatherGoal = 5;
constexpr std::int32_t kScrewGoal = 5;
constexpr std::int32_t kFinalMission = 25;

void writeValue(std::string_view base, const ItemDataBaseList* list) {
    if (!list) {
        dw::log::error("the save list for '{}' is not loaded; nothing was saved", base);
        return;
    }
    persistence::SlotKeys::setString(base, SavedStacks::write(list->itemList));
    dw::prefs().flush();
}

bool shown(const dw::Ref<dw::SceneObject>& panel) { return panel && panel->activeInHierarchy(); }

} // namespace

void Inventory::SaveInventoryData() {
    loadSaveLists();
    writeValue("DataInventory", inventStroage.get());
}

void Inventory::SaveStorageData() {
    loadSaveLists();
    writeValue("DataStorage", PlayerStroage.get());
}

void Inventory::updateDataBaseStroage() {
    if (m_rebuildPending) {
        stackableSettings();
        m_saveAfterRebuild = true;
        return;
    }
    loadSaveLists();
    if (!inventStroage) {
        dw::log::error("inventory '{}': no inventory save list; nothing was saved", object().name());
        return;
    }
    inventStroage->itemList.clear();
    stackableSettings();
    for (dw::SceneObject* slot : slots()) {
        ItemOnObject* holder = itemIn(*slot);
        if (!holder || !holder->item) {
            continue;
        }
        inventStroage->itemList.push_back(holder->item);
        checkMissionGoals(*holder->item);
    }
    SaveInventoryData();
}

void Inventory::checkMissionGoals(const Item& stack) {
    // Each stack is tested on its own: three stacks of 8 apples never make 20. A counter keeps its
    // value after a passed test, so the goal fires again on the next save until the mission moves.
    GameController* controller = GameController::_instance.get();
    const std::int32_t mission = persistence::SlotKeys::getInt("Mission");
    auto test = [&](std::string_view name, std::int32_t goal, std::int32_t& counter, auto&& onReached) {
        if (stack.itemName != name) {
            return;
        }
        counter += stack.itemValue;
        if (counter >= goal) {
            onReached();
        } else {
            counter = 0;
        }
    };
    switch (mission) {
    case 2:
    case 3:
        test("Apple", kAppleGoalMission2, applecount, [&] {
            if (controller) controller->mission2handlefunc();
        });
        test("Coconut", kCoconutGoal, coconutcount, [&] {
            if (controller) controller->mission3handlefunc();
        });
        break;
    case 7:
        test("Apple", kAppleGoalMission7, applecount, [&] {
            if (controller) controller->OpenTaskDone();
        });
        break;
    case 18:
        test("Leather", kLeatherGoal, applecount, [&] {
            if (controller) controller->OpenTaskDone();
        });
        break;
    case kFinalMission:
        test("Screw", kScrewGoal, applecount, [&] {
            if (controller) {
                if (dw::SceneObject* dialog = controller->TaskDoneDlg.get()) {
                    dialog->setActive(true);
                    if (dialog->childCount() > 0 && dialog->child(0)->childCount() > 0) {
                        dialog->child(0)->child(0)->setActive(true);
                    }
                }
            }
            persistence::SlotKeys::setInt("LastMission", kFinalMission);
        });
        break;
    default:
        break;
    }
}

void Inventory::PlayerStorageUpdateList() {
    loadSaveLists();
    // A grid that woke before the controller of its scene takes the two panels now.
    takePanelsFromController();
    if (shown(StoragePannel) && PlayerStroage) {
        if (auto* storage = StoragePannel->getComponent<Inventory>()) {
            storage->refillSaveList(*PlayerStroage);
            SaveStorageData();
        }
    }
    if (shown(InventoryPannel) && inventStroage) {
        if (auto* bag = InventoryPannel->getComponent<Inventory>()) {
            bag->refillSaveList(*inventStroage);
            SaveInventoryData();
        }
    }
}

void Inventory::FetchDataBaseStroage() {
    loadSaveLists();
    deleteAllItems();
    m_rebuildPending = true;
}

void Inventory::FetchFromdata() {
    ReturnInventoryData();
    std::vector<std::shared_ptr<Item>> unplaced;
    for (const auto& saved : LoadInventoryList) {
        isFetch = true;
        if (!addItemToInventory(saved->itemID, saved->itemValue)) {
            unplaced.push_back(saved);
        }
    }
    isFetch = false;
    m_rebuildPending = false;
    stackableSettings();
    if (std::exchange(m_saveAfterRebuild, false)) {
        // Stacks added while the rebuild was pending join the saved ones in one save.
        updateItemList();
        updateDataBaseStroage();
    }
    if (unplaced.empty()) {
        return;
    }
    // The bag is full (or smaller than the saved one): the next save would drop these for good.
    const std::string key = persistence::slotKey("DataInventory");
    const std::string text = SavedStacks::write(unplaced);
    if (auto kept = SavedStacks::keepAside(key, text)) {
        dw::log::error("'{}': {} saved stack(s) found no free slot in '{}'; they are kept in {}", key,
                       unplaced.size(), object().name(), kept->string());
    } else {
        dw::log::error("'{}': {} saved stack(s) found no free slot in '{}': {}", key, unplaced.size(),
                       object().name(), text);
    }
}

void Inventory::ReturnInventoryData() {
    if (!persistence::SlotKeys::has("DataInventory")) {
        return;
    }
    loadDatabase();
    LoadInventoryList = SavedStacks::read(persistence::slotKey("DataInventory"),
                                          persistence::SlotKeys::getString("DataInventory"), itemDatabase.get());
}

void Inventory::ReturnStorageData() {
    if (!persistence::SlotKeys::has("DataStorage")) {
        return;
    }
    loadDatabase();
    LoadStorageList = SavedStacks::read(persistence::slotKey("DataStorage"),
                                        persistence::SlotKeys::getString("DataStorage"), itemDatabase.get());
}
