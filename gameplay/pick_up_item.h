#pragma once

#include "inventory/item.h"
#include "platform/engine/component.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <functional>
#include <memory>

namespace dw {
class World;
}

// On every pickable world object: a stack lying on the ground, waiting to be picked up.
class PickUpItem : public dw::Component {
public:
    // How far from its centre the pickup trigger sees a dropped stack.
    static constexpr float kDroppedRadius = 0.4f;

    // The database id handed out by a hand-placed pickup whose item is still empty.
    std::int32_t _ItemID = 0;
    // The stack to hand out, count included. A record whose itemID is 0 is empty and stands for
    // a copy of the database entry _ItemID. Dropped stacks and loot set it directly.
    std::shared_ptr<Item> item;

    // Hands the stack to the scene's controller, which hands it out (handOut) when the bag took
    // it. An empty record is first replaced by the database entry _ItemID (count included).
    // Nothing happens once the stack has been handed out.
    void Test_Pickup();

    // The bag took the stack: a scene's own pickup is hidden where the scene put it, a stack put
    // down in play leaves the world. Either way it is never handed out again.
    void handOut();
    bool handedOut() const { return m_handedOut; }

    // A stack the player put down is kept with the save slot (gameplay::DroppedStacks), which
    // hears here when the bag takes it.
    void keepWithSlot(std::function<void()> whenHandedOut);
    bool keptWithSlot() const { return static_cast<bool>(m_whenHandedOut); }

    // Put down within the player's reach, a stack is not taken by walking over it until the
    // player has once left it: with walk-over pickup nothing could be put down otherwise. The
    // pickup button and the use key take it as ever.
    void waitForThePlayerToLeave() { m_waitsForThePlayer = true; }
    void playerLeft() { m_waitsForThePlayer = false; }
    bool waitsForThePlayer() const { return m_waitsForThePlayer; }

    // A world object for a stack put down at position: named after the item's world model,
    // with a small trigger-visible collider and this component carrying the stack. Every stack
    // put on the ground in play (thrown out of a panel, dropped by the item button, loot, what a
    // full bag could not take) is made here, so this is where its model is to be attached.
    static PickUpItem& placeInWorld(dw::World& world, std::shared_ptr<Item> stack, const glm::vec3& position);

private:
    bool m_handedOut = false;
    bool m_putDownInPlay = false;
    std::function<void()> m_whenHandedOut;
    bool m_waitsForThePlayer = false;
};
