/*
 * Compares the trigger pairs touching now with those of the previous update and tells the
 * receivers on both objects what changed. update() finishes the new pair map before the first
 * callback, then sends exits, then enters. Callbacks may destroy or disable colliders, which can
 * bring removeCollider() in halfway through; exits caused that way are queued until the current
 * round is done. Refs are read again between calls for the same reason.
 */
#include "platform/physics/trigger_tracker.h"

#include <btBulletCollisionCommon.h>

#include "platform/engine/scene_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/trigger_receiver.h"

namespace dw {

namespace {

Collider* colliderOf(const btCollisionObject* object) { return static_cast<Collider*>(object->getUserPointer()); }

struct TouchTest : btCollisionWorld::ContactResultCallback {
    bool touching = false;
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // Bullet can also report points that are near but still apart, with a positive distance;
        // zero or less means contact.
        if (point.getDistance() <= 0) touching = true;
        return 0;
    }
};

} // namespace

void TriggerTracker::update(btCollisionWorld& world) {
    std::map<Key, Contact> now;
    btOverlappingPairCache* cache = world.getBroadphase()->getOverlappingPairCache();
    const btBroadphasePairArray& pairs = cache->getOverlappingPairArray();
    // Broadphase pairs only have overlapping bounding boxes, so each trigger pair still needs the
    // exact test below.
    for (int i = 0; i < pairs.size(); ++i) {
        auto* first = static_cast<btCollisionObject*>(pairs[i].m_pProxy0->m_clientObject);
        auto* second = static_cast<btCollisionObject*>(pairs[i].m_pProxy1->m_clientObject);
        Collider* a = colliderOf(first);
        Collider* b = colliderOf(second);
        if (!a || !b || (!a->isTrigger() && !b->isTrigger())) continue;
        // Colliders on one object do not trigger each other.
        if (&a->object() == &b->object()) continue;
        TouchTest test;
        world.contactPairTest(first, second, test);
        if (!test.touching) continue;
        const auto sa = static_cast<std::uint64_t>(first->getUserIndex());
        const auto sb = static_cast<std::uint64_t>(second->getUserIndex());
        // The smaller number goes first, so a pair has one key whichever way the broadphase lists
        // it: 7 and 3 give {3, 7}, with a being collider 3.
        const Key key = sa < sb ? Key{sa, sb} : Key{sb, sa};
        const auto known = m_pairs.find(key);
        // Carrying the flag over keeps a lasting contact from being announced again.
        const bool announced = known != m_pairs.end() && known->second.announced;
        now.emplace(key, sa < sb ? Contact{a, b, announced} : Contact{b, a, announced});
    }

    // Enters are kept as keys, to be looked up again before their calls; exits are copies, since
    // their entries are about to be dropped from the map.
    std::vector<Key> entered;
    std::vector<Contact> exited;
    for (const auto& [key, contact] : now) {
        if (!contact.announced) entered.push_back(key);
    }
    for (const auto& [key, contact] : m_pairs) {
        if (contact.announced && !now.contains(key)) exited.push_back(contact);
    }
    // Swapped in before any callback, so that removeCollider() called from one edits the current
    // pairs.
    m_pairs = std::move(now);

    m_dispatching = true;
    for (const Contact& contact : exited) notifyBoth(contact, false);
    for (const Key& key : entered) {
        // An earlier call may have ended it already; then nobody heard of it and nothing is owed.
        auto standing = m_pairs.find(key);
        if (standing == m_pairs.end()) continue;
        // Set before the calls: if a receiver removes one of the colliders during them, the
        // contact already owes an exit. The copy below outlives such an erase.
        standing->second.announced = true;
        const Contact contact = standing->second;
        notifyBoth(contact, true);
    }
    m_dispatching = false;
    flushExits();
}

void TriggerTracker::removeCollider(const Collider& collider) {
    for (auto it = m_pairs.begin(); it != m_pairs.end();) {
        if (it->second.a.get() == &collider || it->second.b.get() == &collider) {
            // A contact whose enter was never sent ends without an exit.
            if (it->second.announced) m_pendingExits.push_back(it->second);
            it = m_pairs.erase(it);
        } else {
            ++it;
        }
    }
    // During a dispatch the running update() or flushExits() delivers the queue.
    if (!m_dispatching) flushExits();
}

void TriggerTracker::flushExits() {
    m_dispatching = true;
    while (!m_pendingExits.empty()) {
        // Copied and erased before the calls, which may append to the vector; the loop then picks
        // up those additions too.
        const Contact contact = m_pendingExits.front();
        m_pendingExits.erase(m_pendingExits.begin());
        notifyBoth(contact, false);
    }
    m_dispatching = false;
}

void TriggerTracker::notifyBoth(const Contact& contact, bool enter) {
    Collider* a = contact.a.get();
    Collider* b = contact.b.get();
    if (!a || !b) return;
    notify(*a, *b, enter);
    // The first side's receivers may have destroyed either collider.
    a = contact.a.get();
    b = contact.b.get();
    if (a && b) notify(*b, *a, enter);
}

void TriggerTracker::notify(Collider& self, Collider& other, bool enter) {
    // Callbacks may add or remove components, so the receivers are collected first and the
    // component list is not walked during the calls.
    std::vector<Ref<Component>> receivers;
    for (const auto& component : self.object().components()) {
        if (dynamic_cast<TriggerReceiver*>(component.get()) && !component->isDestroyPending()) {
            receivers.emplace_back(component.get());
        }
    }
    Ref<Collider> otherRef(&other);
    for (const Ref<Component>& receiver : receivers) {
        Component* target = receiver.get();
        Collider* stillOther = otherRef.get();
        // An earlier receiver may have destroyed this one or the other collider.
        if (!target || !stillOther) continue;
        auto* listener = dynamic_cast<TriggerReceiver*>(target);
        if (enter) {
            listener->onTriggerEnter(*stillOther);
        } else {
            listener->onTriggerExit(*stillOther);
        }
    }
}

} // namespace dw
