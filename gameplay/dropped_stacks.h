#pragma once
// The stacks the player put on the ground (dropped, thrown out of a panel, left by a smaller
// backpack or a full bag, a prize that found no room) are kept with the save slot under
// "DataGround": the saved-inventory form, {"Items":[...]}, with a member "Places" beside it that
// says where each lies. When the scene starts they are put back where they lay; each is picked
// up once, and the value then no longer holds it. It is written at the frame end, in the same
// commit as the bag, so a stack picked up is in exactly one of the two after any restart.
//
//     m_dropped.restore(world(), player->position());   // at the scene start
//     m_dropped.add(PickUpItem::placeInWorld(world(), stack, at));

#include "inventory/item.h"
#include "platform/prefs/preference_store.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace dw {
class World;
}
class PickUpItem;

namespace gameplay {

class DroppedStacks {
public:
    DroppedStacks() = default;
    DroppedStacks(const DroppedStacks&) = delete;
    DroppedStacks& operator=(const DroppedStacks&) = delete;
    ~DroppedStacks() { stop(); }

    // Puts the slot's saved ground back into world; a stack whose place cannot be read is put at
    // fallback. From then on the saved value follows the ground. Without an item database
    // nothing is put back and the stored value is never written over.
    // whenPlaced hears of each stack put back.
    void restore(dw::World& world, const glm::vec3& fallback,
                 const std::function<void(PickUpItem&)>& whenPlaced = {});
    // A stack just put on the ground in play, to be kept until it is picked up.
    void add(PickUpItem& pickup);
    // The scene ends: what changed is written now, and the ground is no longer followed.
    void stop();

private:
    struct Entry {
        std::uint64_t id = 0;
        std::shared_ptr<Item> stack;
        glm::vec3 place{0.0f};
    };
    struct State {
        std::vector<Entry> entries;
        std::uint64_t nextId = 1;
        bool read = false;     // the stored value was read: it may be written over
        bool changed = false;  // to be written at the next frame end
    };
    static void write(State& state);

    std::shared_ptr<State> m_state = std::make_shared<State>();
    dw::FrameWriterId m_writer = 0;
};

} // namespace gameplay
