/*
 * Saves and restores the item stacks lying on the ground as one JSON value with two parallel
 * arrays, Items and Places. restore() loads both, places a pickup for each stack and registers a
 * frame writer; add() and the pickup callbacks then edit the shared State and mark it changed, and
 * write() stores it at most once per change. State sits behind a shared_ptr that the callbacks
 * hold only weakly, so they do nothing once the owner is gone.
 */
#include "gameplay/dropped_stacks.h"

#include "gameplay/pick_up_item.h"
#include "inventory/item_database_list.h"
#include "inventory/saved_stacks.h"
#include "persistence/slot_keys.h"
#include "platform/engine/log.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/json/json_serializer.h"

#include <cmath>
#include <utility>

namespace gameplay {
namespace {

constexpr std::string_view kGroundKey = "DataGround";

struct GroundPlace {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};
DW_RECORD(GroundPlace, x, y, z)

// The places of a saved ground, read past its "Items".
struct GroundPlaces {
    // The field name doubles as the JSON key, so it must match the "Places" key used in write().
    std::vector<GroundPlace> Places;
};
DW_RECORD(GroundPlaces, Places)

bool finite(const GroundPlace& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

} // namespace

void DroppedStacks::restore(dw::World& world, const glm::vec3& fallback,
                            const std::function<void(PickUpItem&)>& whenPlaced) {
    // Flushes and unregisters an earlier restore before its entries are cleared. It also leaves
    // read false, so the early return below cannot lead to an overwrite of the stored value.
    stop();
    m_state->entries.clear();
    auto database = world.resources().load<ItemDataBaseList>("ItemDatabase");
    if (!database) {
        dw::log::error("no item database: the stacks left on the ground are not put back, and their saved value "
                       "'{}' is left as it is",
                       persistence::slotKey(kGroundKey));
        return;
    }
    bool intact = true;
    std::vector<std::size_t> origins;
    const std::vector<std::shared_ptr<Item>> saved =
        SavedStacks::load(kGroundKey, database.get(), &intact, &origins);
    std::vector<GroundPlace> places;
    if (!saved.empty()) {
        if (auto read = dw::json::fromJson<GroundPlaces>(persistence::SlotKeys::getString(kGroundKey)); read) {
            places = std::move(read->Places);
        }
    }
    std::size_t misplaced = 0;
    for (std::size_t i = 0; i < saved.size(); ++i) {
        // Only the ID and the count come from the save; the rest of the item comes from the
        // database.
        std::shared_ptr<Item> stack = database->getItemByID(saved[i]->itemID);
        stack->itemValue = saved[i]->itemValue;
        // Places are looked up by the stack's origin, not by i, since the two may differ. Without
        // an origin, places.size() is used, which fails the next test and selects the fallback.
        const std::size_t origin = i < origins.size() ? origins[i] : places.size();
        glm::vec3 at = fallback;
        if (origin < places.size() && finite(places[origin])) {
            at = {places[origin].x, places[origin].y, places[origin].z};
        } else {
            ++misplaced;
        }
        PickUpItem& pickup = PickUpItem::placeInWorld(world, std::move(stack), at);
        add(pickup);
        if (whenPlaced) whenPlaced(pickup);
    }
    if (misplaced > 0) {
        dw::log::warn("saved value '{}': {} stack(s) without a place they lay at; put at the player's feet",
                      persistence::slotKey(kGroundKey), misplaced);
    }
    m_state->read = true;
    // A value that was not as this game writes it is written again, clean.
    m_state->changed = !intact || misplaced > 0;
    m_writer = dw::addFrameWriter([state = std::weak_ptr<State>(m_state)] {
        if (auto live = state.lock()) write(*live);
    });
}

void DroppedStacks::add(PickUpItem& pickup) {
    if (!pickup.item) {
        return;
    }
    State& state = *m_state;
    // nextId is not reset by restore(), so a callback from an earlier ground cannot erase a newer
    // entry that reuses its ID.
    const std::uint64_t id = state.nextId++;
    state.entries.push_back({id, pickup.item, pickup.object().position()});
    state.changed = true;
    // Picked up, it is the bag's; torn down with the scene, it is still the ground's.
    pickup.keepWithSlot([weak = std::weak_ptr<State>(m_state), id] {
        auto live = weak.lock();
        if (!live) return;
        std::erase_if(live->entries, [id](const Entry& entry) { return entry.id == id; });
        live->changed = true;
    });
}

void DroppedStacks::stop() {
    if (m_writer == 0) {
        return;
    }
    // Has to run before read is cleared, since write() does nothing while read is false.
    write(*m_state);
    dw::removeFrameWriter(m_writer);
    m_writer = 0;
    m_state->read = false;
}

void DroppedStacks::write(State& state) {
    // Without a preference store, changed stays set, so a later frame tries again.
    if (!state.read || !state.changed || !dw::hasActivePreferenceStore()) {
        return;
    }
    std::vector<std::shared_ptr<Item>> stacks;
    GroundPlaces places;
    stacks.reserve(state.entries.size());
    // One loop fills both lists, which keeps Items[i] and Places[i] describing the same stack.
    for (const Entry& entry : state.entries) {
        stacks.push_back(entry.stack);
        places.Places.push_back({entry.place.x, entry.place.y, entry.place.z});
    }
    dw::json::JsonWriter out(dw::json::Layout::Compact);
    out.beginObject();
    out.key("Items");
    dw::json::writeValue(out, stacks);
    out.key("Places");
    dw::json::writeValue(out, places.Places);
    out.endObject();
    persistence::SlotKeys::setString(kGroundKey, out.take());
    state.changed = false;
}

} // namespace gameplay
