#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "platform/engine/ref.h"

class btCollisionWorld;

namespace dw {

class Collider;

// The trigger contacts of one physics world: which pairs touch now, and the enter and exit calls
// when that changes. Pairs are kept by the colliders' registration numbers, so calls come in the
// same order on every run.
class TriggerTracker {
public:
    // Finds the touching pairs after a step and reports the changes.
    void update(btCollisionWorld& world);
    // Ends every contact of a collider that leaves the world, with exit calls.
    void removeCollider(const Collider& collider);
    // Forgets everything without calls (the world itself is going away).
    void clear() { m_pairs.clear(); }
    std::size_t contactCount() const { return m_pairs.size(); }

private:
    using Key = std::pair<std::uint64_t, std::uint64_t>;
    struct Contact {
        Ref<Collider> a;
        Ref<Collider> b;
        bool announced = false;  // its enter calls have begun, so it owes exit calls
    };
    static void notify(Collider& self, Collider& other, bool enter);
    static void notifyBoth(const Contact& contact, bool enter);
    void flushExits();

    std::map<Key, Contact> m_pairs;
    // While calls are being made, contacts ended by those calls wait here, so that every
    // receiver hears a contact's enter before its exit.
    bool m_dispatching = false;
    std::vector<Contact> m_pendingExits;
};

} // namespace dw
