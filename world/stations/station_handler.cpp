#include "world/stations/station_handler.h"

#include "gameplay/mission_table.h"

#include "gameplay/game_controller.h"
#include "inventory/drag/item_objects.h"
#include "inventory/inventory.h"
#include "inventory/player/player_inventory.h"
#include "persistence/slot_keys.h"
#include "platform/engine/log.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

#include <glm/geometric.hpp>

#include <algorithm>

using persistence::SlotKeys;

namespace {
} // namespace

void StationHandler::onStart() {
    findSceneParts();
    if (SlotKeys::has(m_table.progressKey)) {
        // A job was cut short when the scene was left: it goes on from where it stopped.
        setFill(SlotKeys::getFloat(m_table.progressKey));
        startRoutine(CraftButtonFill());
        showChild(0, true);
        if (m_table.showsFire) {
            showChild(1, true);
        }
        jobFlag() = false;
        buttonFlag() = false;
    } else {
        // The flags are class-wide and outlive the scene: a job cut short in another slot must
        // not lock this station.
        setFill(0.0f);
        jobFlag() = true;
        buttonFlag() = true;
    }
    if (!itemDatabase) {
        itemDatabase = world().resources().load<ItemDataBaseList>("ItemDatabase");
    }
}

void StationHandler::findSceneParts() {
    if (!_player.get()) {
        _player = world().findWithTag("Player");
    }
    if (!PickupButton.get()) {
        if (dw::SceneObject* buttons = world().findWithTag("PickupButton")) {
            PickupButton = buttons->child(m_table.buttonChild);
        }
    }
    if (!PickupButton.get()) {
        dw::log::error("station '{}': no station button (child {} of the object tagged \"PickupButton\"); it "
                       "cannot be used",
                       object().name(), m_table.buttonChild);
    } else if (auto* button = PickupButton->getComponent<dw::Button>()) {
        m_buttonClick = button->onClick.subscribeScoped([this] { CookedItem(); });
    }
    if (dw::SceneObject* player = _player.get()) {
        if (auto* owner = player->getComponent<PlayerInventory>()) {
            _inventory = owner->mainInventory;
        }
    }
}

GameController* StationHandler::controller() const {
    if (GameController* gc = gamecontrollerprop.get()) {
        return gc;
    }
    return GameController::_instance.get();
}

Inventory* StationHandler::bag() const {
    // The bag in use now: the larger backpack replaces the one taken at start.
    if (Inventory* inUse = inventory::playerBag(world())) {
        return inUse;
    }
    if (Inventory* inventory = _inventory.get()) {
        return inventory;
    }
    // The player's inventory owner picks its bag when it starts, which may come after us.
    if (dw::SceneObject* player = _player.get()) {
        if (auto* owner = player->getComponent<PlayerInventory>(); owner && owner->mainInventory.get()) {
            return owner->mainInventory.get();
        }
    }
    GameController* gc = controller();
    return gc ? gc->_inventory.get() : nullptr;
}

void StationHandler::onUpdate() {
    dw::SceneObject* player = _player.get();
    dw::SceneObject* button = PickupButton.get();
    if (!player || !button) {
        return;
    }
    distance = glm::distance(object().position(), player->position());
    // Beyond the far edge nothing changes: the button goes only while the player crosses the band.
    if (distance >= 0.0f && distance <= kNearDistance && !button->activeSelf()) {
        showChild(0, true);
        if (buttonFlag()) {
            button->setActive(true);
        }
    } else if (distance > kNearDistance && distance <= kFarDistance && button->activeSelf()) {
        if (buttonFlag()) {
            showChild(0, false);
        }
        button->setActive(false);
    }
}

bool StationHandler::inputsPresent(const GameController& gc) const {
    return std::all_of(m_table.inputs.begin(), m_table.inputs.end(),
                       [&gc](const StationTable::Input& input) { return gc.*input.tally >= input.amount; });
}

void StationHandler::CookedItem() {
    if (!jobFlag()) {
        return;
    }
    GameController* gc = controller();
    if (!gc) {
        dw::log::error("station '{}': no gameplay controller; the press is ignored", object().name());
        return;
    }
    gc->CountTotalitems();
    if (!inputsPresent(*gc)) {
        showMessage(m_table.missingInputsChild);
        gc->ResetAllCounter();
        return;
    }
    if (m_table.showsFire) {
        showChild(1, true);
    }
    gc->ResetAllCounter();
    setFill(0.0f);
    startRoutine(CraftButtonFill());
    if (dw::SceneObject* button = PickupButton.get()) {
        button->setActive(false);
    }
    jobFlag() = false;
    buttonFlag() = false;
    listitem.clear();
    listitemamount.clear();
    for (const StationTable::Input& input : m_table.inputs) {
        listitem.emplace_back(input.itemName);
        listitemamount.push_back(input.amount);
    }
    gc->HandleInventoryToCraftThings(listitem, listitemamount);
    // The emptied stacks leave their slots at the end of this frame; the bag is saved after that.
    scheduleCall("SaveDataAfterDel", m_table.saveDelay, [this] { SaveDataAfterDel(); });
}

dw::Routine StationHandler::CraftButtonFill() {
    for (;;) {
        co_await dw::wait::endOfFrame();
        setFill(std::min(1.0f, m_fill + kFillStep));
        SlotKeys::setFloat(m_table.progressKey, m_fill);
        if (m_fill < 1.0f) {
            continue;
        }
        // The unit is out but not yet in the bag: it stays the station's (its progress key full,
        // the station busy) until additem hands it over, so leaving the scene in that second
        // does not lose it.
        setFill(0.0f);
        if (m_table.showsFire) {
            showChild(1, false);
        }
        scheduleCall("additem", kOutputDelay, [this] { additem(); });
        co_return;
    }
}

void StationHandler::additem() {
    GameController* gc = controller();
    Inventory* inventory = bag();
    if (!inventory) {
        dw::log::error("station '{}': no bag; item {} was not handed out", object().name(), m_table.outputID);
        return;
    }
    switch (inventory->addWithMerge(m_table.outputID, 1)) {
    case Inventory::AddOutcome::Merged:
    case Inventory::AddOutcome::Placed:
        break;
    case Inventory::AddOutcome::Full:
        keepOutput(gc);
        return;
    case Inventory::AddOutcome::UnknownItem:
        return;
    }
    m_fullBagSaid = false;
    SlotKeys::remove(m_table.progressKey);
    jobFlag() = true;
    buttonFlag() = true;
    // Only what the player received counts towards the task.
    const gameplay::MissionGoal* tanning =
        m_table.countsLeather ? gameplay::missionTable(world()).goalOfKind(SlotKeys::getInt("Mission"), "tanned") : nullptr;
    if (tanning) {
        const std::int32_t made = SlotKeys::getInt("AllCounter") + 1;
        SlotKeys::setInt("AllCounter", made);
        if (made >= tanning->target) {
            if (gc) {
                gc->OpenTaskDone();
            }
            SlotKeys::setInt("AllCounter", 0);
        }
    }
    // Told only once it is in the bag: a full bag shows its own notice instead.
    showMessage(m_table.outputChild);
}

void StationHandler::keepOutput(GameController* gc) {
    if (!m_fullBagSaid && gc) {
        gc->InventoryFullDialoug();
    }
    m_fullBagSaid = true;
    // The unit waits in the station until the bag has room; the full progress key hands it out at
    // the next scene start if the scene ends first.
    scheduleCall("additem", kOutputRetry, [this] { additem(); });
}

void StationHandler::SaveDataAfterDel() {
    if (GameController* gc = controller()) {
        gc->UpdateInventoryUser();
    }
}

void StationHandler::ErrorDlg() {
    dw::SceneObject* panel = ItemCraftNotificationdlg.get();
    if (!panel) {
        return;
    }
    panel->setActive(false);
    for (dw::SceneObject* message : panel->children()) {
        message->setActive(false);
    }
}

void StationHandler::setFill(float fill) {
    m_fill = std::clamp(fill, 0.0f, 1.0f);
    if (dw::Image* bar = cookfill.get()) {
        bar->setFillAmount(m_fill);
    }
}

void StationHandler::showChild(std::size_t index, bool shown) {
    if (index < object().childCount()) {
        object().child(index)->setActive(shown);
    }
}

void StationHandler::showMessage(std::size_t child) {
    dw::SceneObject* panel = ItemCraftNotificationdlg.get();
    if (!panel) {
        return;
    }
    panel->setActive(true);
    if (child < panel->childCount()) {
        panel->child(child)->setActive(true);
    }
    scheduleCall("ErrorDlg", kMessageTime, [this] { ErrorDlg(); });
}
