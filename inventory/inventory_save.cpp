// The saved form of the bag, of what the crafting grid borrowed from it and of the equipment: the
// rebuild at scene start, the readers, and each panel's part in the frame-end save.
#include "inventory/inventory.h"

#include "inventory/drag/drag_item.h"
#include "inventory/drag/duplication.h"
#include "inventory/drag/item_objects.h"
#include "inventory/inventory_host.h"
#include "inventory/item_on_object.h"
#include "inventory/panel_markers.h"
#include "inventory/saved_stacks.h"
#include "persistence/slot_keys.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"

#include <utility>

namespace {

// The bag, the crafting grid and the hotbar all save under this one key; savedKey and savedOrder
// tell their parts apart.
constexpr std::string_view kBagKey = "DataInventory";
constexpr std::string_view kEquipmentKey = "DataEquipment";

// An unset reference counts as not shown, so callers need no null check of their own.
bool shown(const dw::Ref<dw::SceneObject>& panel) { return panel && panel->activeInHierarchy(); }

// Said once per run: every panel would otherwise say it again.
bool g_reportedNoDatabase = false;

void reportNoDatabase() {
    // exchange sets the flag and returns its old value, so the first call logs and later ones
    // return here until resetSavedBagReports clears it.
    if (std::exchange(g_reportedNoDatabase, true)) {
        return;
    }
    dw::log::error("the item database (\"ItemDatabase\", assets/ItemDatabase.json) is missing or damaged: the saved "
                   "bag, equipment and storage box are left as they are, and nothing of them is shown or saved");
}

// Saved stacks that found no place are kept aside, with one line saying where.
void keepUnplaced(std::string_view base, const std::vector<std::shared_ptr<Item>>& unplaced, const std::string& what) {
    if (unplaced.empty()) {
        return;
    }
    const std::string key = persistence::slotKey(base);
    const std::string text = SavedStacks::write(unplaced);
    // When the text cannot be kept aside, it goes into the log line itself, so the stacks can
    // still be recovered by hand.
    if (auto kept = SavedStacks::keepAside(key, text)) {
        dw::log::error("'{}': {} {}; they are kept in {}", key, unplaced.size(), what, kept->string());
    } else {
        dw::log::error("'{}': {} {}: {}", key, unplaced.size(), what, text);
    }
}

} // namespace

namespace inventory {
void resetSavedBagReports() { g_reportedNoDatabase = false; }
} // namespace inventory

void Inventory::updateDataBaseStroage() { stackableSettings(); }

void Inventory::PlayerStorageUpdateList() {
    takePanelsFromController();
    for (const dw::Ref<dw::SceneObject>* panel : {&StoragePannel, &InventoryPannel}) {
        if (shown(*panel)) {
            if (auto* grid = (*panel)->getComponent<Inventory>()) {
                grid->updateItemList();
                grid->stackableSettings();
            }
        }
    }
}

// A host's answer is final when there is one; the "MainInventory" tag is consulted only without a
// host. Either way the panel is compared by address, so at most one panel is the bag in use.
bool Inventory::isBagInUse() const {
    if (inventory::InventoryHost* host = inventory::host()) {
        return host->bagPanel() == &object();
    }
    return inventory::findPanelWithTag(world(), "MainInventory") == &object();
}

// Empties the slots at once but only marks the refill as due; FetchFromdata does the refill. Code
// that needs the contents earlier calls ensureRebuilt.
void Inventory::FetchDataBaseStroage() {
    deleteAllItems();
    m_rebuildPending = true;
}

// Runs a due rebuild now and cancels the delayed call, which would otherwise come later and find
// nothing left to do. Without a pending rebuild this does nothing, so it can be called repeatedly.
void Inventory::ensureRebuilt() {
    if (m_rebuildPending) {
        cancelCall("FetchFromdata");
        FetchFromdata();
    }
}

// Puts copies of the saved stacks into free slots, the bag's first and then the crafting grid's,
// and returns those that found no place. The result holds the saved records themselves, not the
// database copies, so keepUnplaced writes them as they were loaded.
std::vector<std::shared_ptr<Item>> Inventory::placeSaved(const std::vector<std::shared_ptr<Item>>& saved) {
    std::vector<std::shared_ptr<Item>> unplaced;
    // What a save taken with the crafting grid open held beyond the bag goes back into the grid.
    Inventory* grid = nullptr;
    for (Inventory* candidate : world().findComponents<Inventory>(true)) {
        // A grid that is about to be destroyed would take the stacks with it, so it is passed
        // over.
        if (candidate->m_role == Role::CraftGrid && !candidate->object().isDestroyPending()) {
            grid = candidate;
            break;
        }
    }
    isFetch = true;
    for (const auto& stack : saved) {
        // Only the id and the count come from the saved element; the rest is the database's.
        std::shared_ptr<Item> fresh = itemDatabase ? itemDatabase->getItemByID(stack->itemID) : nullptr;
        // An unknown id or a count above the stack limit is handed back whole, never split or cut
        // down: 12 units of a kind with maxStack 10 stay one unplaced stack of 12.
        if (!fresh || stack->itemValue > fresh->maxStack) {
            unplaced.push_back(stack);
            continue;
        }
        fresh->itemValue = stack->itemValue;
        // Asked anew for each stack, since the one before may have filled the last slot. With two
        // free bag slots and three stacks, the third goes to the grid's first empty slot, or is
        // unplaced if there is no grid.
        dw::SceneObject* slot = firstEmptySlot();
        Inventory* into = this;
        if (!slot && grid) {
            slot = grid->firstEmptySlot();
            into = grid;
        }
        if (!slot || !into->placeStack(*slot, fresh)) {
            unplaced.push_back(stack);
        }
    }
    isFetch = false;
    // The grid may have received stacks, so its list is refreshed here; FetchFromdata does the
    // same for the bag after this returns.
    if (grid) {
        grid->updateItemList();
        grid->stackableSettings();
    }
    return unplaced;
}

// Refills the bag from its saved form, once for each time the rebuild was marked as due. The
// equipment is restored first, then the stacks are placed, and only then does m_savedBag let the
// panel take part in saving.
void Inventory::FetchFromdata() {
    // The flag is cleared before the bag check, so a panel that is not the bag in use drops its
    // pending rebuild instead of trying again.
    if (!std::exchange(m_rebuildPending, false) || !isBagInUse()) {
        return;
    }
    // A backpack among the saved equipment sets the bag's size before its stacks come back.
    for (Inventory* panel : world().findComponents<Inventory>(true)) {
        if (panel->m_role == Role::Equipment) {
            panel->restoreSavedEquipment();
        }
    }
    loadDatabase();
    // Returning before m_savedBag is set keeps savedKey empty for this panel, so an empty bag is
    // not saved over the stored one.
    if (!itemDatabase) {
        reportNoDatabase();
        return;
    }
    bool intact = true;
    LoadInventoryList = SavedStacks::load(kBagKey, itemDatabase.get(), &intact);
    const std::vector<std::shared_ptr<Item>> unplaced = placeSaved(LoadInventoryList);
    m_savedBag = true;
    inventory::SavedValues::setWritten(kBagKey, LoadInventoryList);
    // The list was just recorded as written, but it came from damaged text; the forced write makes
    // sure that text is replaced even if the bag does not change.
    if (!intact) {
        inventory::SavedValues::forceWrite(kBagKey);
    }
    updateItemList();
    stackableSettings();
    // The restored contents count as already announced, so the next announce does not report the
    // rebuild itself as a change.
    m_announced.clear();
    for (const auto& stack : ItemsInInventory) {
        m_announced.emplace_back(stack->itemID, stack->itemValue);
    }
    // The bag is full (or smaller than the saved one): the next save would drop these for good.
    keepUnplaced(kBagKey, unplaced, "saved stack(s) found no free slot in '" + object().name() + "'");
}

// Makes this panel the one that saves the bag, without a rebuild of its own. The previous panel
// gives up m_savedBag, so the two do not both save as the bag, and hands over its announced list,
// so the next announce compares with what the host was last told. A null previous, or this panel
// itself, leaves the announced list alone.
void Inventory::takeOverSavedBag(Inventory* previous) {
    cancelCall("FetchFromdata");
    m_rebuildPending = false;
    m_savedBag = true;
    if (previous && previous != this) {
        previous->m_savedBag = false;
        m_announced = std::move(previous->m_announced);
    }
}

// Puts the saved pieces back into slots of their kind and raises ItemEquip for each. It runs once
// per pending flag; with no database, m_equipmentRestored stays false and savedKey keeps the
// stored equipment from being overwritten.
void Inventory::restoreSavedEquipment() {
    if (!std::exchange(m_equipmentPending, false)) {
        return;
    }
    loadDatabase();
    if (!itemDatabase) {
        reportNoDatabase();
        return;
    }
    bool intact = true;
    const std::vector<std::shared_ptr<Item>> saved = SavedStacks::load(kEquipmentKey, itemDatabase.get(), &intact);
    const auto* categories = object().getComponent<EquipmentSystem>();
    std::vector<std::shared_ptr<Item>> unplaced;
    const auto all = slots();
    for (const auto& stack : saved) {
        std::shared_ptr<Item> piece = itemDatabase->getItemByID(stack->itemID);
        if (!piece || stack->itemValue > piece->maxStack) {
            unplaced.push_back(stack);
            continue;
        }
        piece->itemValue = stack->itemValue;
        dw::SceneObject* into = nullptr;
        for (std::size_t i = 0; i < all.size() && !into; ++i) {
            // Slot i takes only the type at index i of itemTypeOfSlots. Slots beyond that list fit
            // nothing, and without an EquipmentSystem every piece ends up unplaced.
            const bool fits = categories && i < categories->itemTypeOfSlots.size() &&
                              categories->itemTypeOfSlots[i] == piece->itemType;
            // Occupied slots are skipped, so two saved rings need two Ring slots; with only one,
            // the second ring is kept aside.
            if (fits && all[i]->childCount() == 0) {
                into = all[i];
            }
        }
        if (!into || !placeStack(*into, piece)) {
            unplaced.push_back(stack);
            continue;
        }
        // Put on again as the player put it on: the statistics and the bag size follow.
        ItemEquip.raise(piece);
    }
    m_equipmentRestored = true;
    inventory::SavedValues::setWritten(kEquipmentKey, saved);
    // Unplaced pieces are part of the list recorded as written but are not on the panel, so the
    // stored value must be replaced as well as when it was damaged.
    if (!intact || !unplaced.empty()) {
        inventory::SavedValues::forceWrite(kEquipmentKey);
    }
    updateItemList();
    stackableSettings();
    keepUnplaced(kEquipmentKey, unplaced, "saved piece(s) found no equipment slot of their kind");
}

// Only fills LoadInventoryList; no slot changes. With nothing saved, the list keeps what it had.
void Inventory::ReturnInventoryData() {
    if (!persistence::SlotKeys::has(kBagKey)) {
        return;
    }
    loadDatabase();
    LoadInventoryList = SavedStacks::load(kBagKey, itemDatabase.get());
}

void Inventory::ReturnStorageData() {
    if (!persistence::SlotKeys::has("DataStorage")) {
        return;
    }
    loadDatabase();
    LoadStorageList = SavedStacks::load("DataStorage", itemDatabase.get());
}

// The key this panel saves under, or an empty view when it takes no part. Bag and equipment answer
// only once their saved contents are back in place or taken over; before that, their empty slots
// would replace the saved stacks.
std::string_view Inventory::savedKey() const {
    switch (m_role) {
    case Role::Bag:
        return m_savedBag ? kBagKey : std::string_view();
    case Role::CraftGrid:
    case Role::Hotbar:
        return kBagKey;
    case Role::Equipment:
        return m_equipmentRestored ? kEquipmentKey : std::string_view();
    default:
        return {};
    }
}

// Ranks the panels that share the bag's key: bag 0, crafting grid 1, hotbar 2. Equipment has a key
// to itself, so its 0 does not compete with the bag's.
int Inventory::savedOrder() const {
    switch (m_role) {
    case Role::CraftGrid:
        return 1;
    case Role::Hotbar:
        return 2;
    default:
        return 0;
    }
}

// The item holder in a slot, remembered per index so that the walks made each frame avoid a
// component lookup. The index is the child's position in the container, non-slot children
// included, and every caller must count the same way.
ItemOnObject* Inventory::holderAt(std::size_t index, const dw::SceneObject& slot) const {
    if (slot.childCount() == 0) {
        return nullptr;
    }
    const dw::SceneObject* itemObject = slot.child(0);
    if (index >= m_holders.size()) {
        m_holders.resize(index + 1);
    }
    CachedHolder& cached = m_holders[index];
    if (cached.itemObject == itemObject) {
        // An equal address is not enough, since a new object can get the address of a destroyed
        // one; the remembered holder must still exist and sit on this very object. A missing
        // holder is looked up again each time.
        if (ItemOnObject* holder = cached.holder.get(); holder && &holder->object() == itemObject) {
            return holder;
        }
    }
    ItemOnObject* holder = itemObject->getComponent<ItemOnObject>();
    cached.itemObject = itemObject;
    cached.holder = holder;
    return holder;
}

// Appends this panel's stacks to out in slot order. The records are shared, not copied, so they
// must be read before the stacks change.
void Inventory::collectSavedStacks(std::vector<std::shared_ptr<Item>>& out) const {
    const dw::SceneObject* container = slotContainer();
    if (!container) {
        return;
    }
    const Inventory* bag = m_role == Role::Hotbar ? inventory::playerBag(world()) : nullptr;
    auto take = [&](const dw::SceneObject& itemObject, const ItemOnObject* holder) {
        // The hotbar's mirrored stacks are the bag's, saved there.
        if (holder && holder->item && (m_role != Role::Hotbar || inventory::isUnmirrored(itemObject, bag))) {
            out.push_back(holder->item);
        }
    };
    const DragItem* dragging = DragItem::inFlight();
    for (std::size_t i = 0; i < container->childCount(); ++i) {
        const dw::SceneObject* slot = container->child(i);
        if (!slot->compareTag("Slot")) {
            continue;
        }
        if (const ItemOnObject* holder = holderAt(i, *slot)) {
            take(holder->object(), holder);
        }
        // A stack on its way to another slot still belongs where it came from.
        if (dragging && dragging->oldSlot.get() == slot) {
            take(dragging->object(), dragging->object().getComponent<ItemOnObject>());
        }
    }
}

void Inventory::settle() {
    if (m_role == Role::Hotbar) {
        inventory::settleMirrors(*this, inventory::playerBag(world()));
    }
}

// Tells the host when the ids, counts or order of the bag's stacks differ from the last
// announcement. Moving a stack past empty slots without changing the order is not a change.
void Inventory::announce() {
    if (!m_savedBag) {
        return;
    }
    // Compared in place: a frame that changed nothing costs one walk over the slots.
    std::size_t seen = 0;
    bool same = true;
    const dw::SceneObject* container = slotContainer();
    for (std::size_t i = 0; container && same && i < container->childCount(); ++i) {
        const dw::SceneObject* slot = container->child(i);
        const ItemOnObject* holder = slot->compareTag("Slot") ? holderAt(i, *slot) : nullptr;
        if (!holder || !holder->item) {
            continue;
        }
        same = seen < m_announced.size() && m_announced[seen].first == holder->item->itemID &&
               m_announced[seen].second == holder->item->itemValue;
        ++seen;
    }
    // The size check catches stacks gone from the end: with (3, 5) and (7, 1) announced and only
    // (3, 5) left, each comparison succeeds but seen is 1, not 2.
    if (same && seen == m_announced.size()) {
        return;
    }
    const std::vector<std::shared_ptr<Item>> stacks = getItemList();
    m_announced.clear();
    for (const auto& stack : stacks) {
        m_announced.emplace_back(stack->itemID, stack->itemValue);
    }
    if (inventory::InventoryHost* host = inventory::host()) {
        host->bagChanged(stacks);
    }
}
