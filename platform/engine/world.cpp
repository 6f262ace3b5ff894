/*
 * Runs a tree of objects through its life: it makes and frees them, delivers the callbacks of
 * their components, drives one frame at a time and answers lookups by name, tag or component type.
 * step() fixes the order in a frame, with queued destruction near its end, after the updates and
 * render hooks. Callbacks may create, hide or destroy things while a loop is running, so the loops
 * here work on indices, snapshots or Refs, and removal from a shared list leaves a null hole that
 * is closed later. Create and enable calls go through deliverCreateAndEnable, which a
 * ConstructionScope can hold back until a subtree is fully built.
 */
#include "platform/engine/world.h"

#include <algorithm>

#include "platform/engine/log.h"

namespace dw {

World::World(std::uint64_t seed) : m_random(seed), m_scenes(*this) {}

World::~World() {
    // Components get their disable and destroy calls, so they can let go of what they hold. A
    // callback may make a new root on the way (a service looked up in onDestroy); it goes the
    // same way in the next pass, so no object outlives its world with a live reference to it.
    for (int pass = 0; pass < kClosingPasses && !m_roots.empty(); ++pass) destroySceneRoots(false);
    if (!m_roots.empty()) {
        log::error("World: objects were still being made while the world closed ({} left); a component "
                   "must not create objects from onDisable/onDestroy every time it is destroyed",
                   m_roots.size());
    }
}

// ---- objects -------------------------------------------------------------------------------

SceneObject& World::createObject(std::string name, SceneObject* parent) {
    // The constructor is private and World is a friend, so std::make_unique could not reach it.
    auto object = std::unique_ptr<SceneObject>(new SceneObject(*this, std::move(name), m_nextInstanceId++));
    SceneObject& created = *object;
    ++m_objectCount;
    if (parent) {
        created.m_parent = parent;
        // A new object's own flag starts as true, so the parent's derived flag is the whole
        // answer.
        created.m_activeInHierarchy = parent->m_activeInHierarchy;
        parent->m_children.push_back(std::move(object));
    } else {
        created.m_sceneId = m_scenes.activeSceneId();
        m_roots.push_back(std::move(object));
    }
    structureChanged();
    return created;
}

// The scope holds back onCreate and onEnable until build has finished, so a component's first
// callback sees the whole clone. They run as the scope closes, before the caller receives the
// reference.
SceneObject& World::instantiate(const ObjectTemplate& objectTemplate, SceneObject* parent) {
    ConstructionScope scope(*this);
    SceneObject& root = createObject(objectTemplate.name + "(Clone)", parent);
    // A template may have no build step; the clone is then a bare object with the name and
    // "(Clone)".
    if (objectTemplate.build) objectTemplate.build(root);
    return root;
}

// A second request, or one for an object below an already doomed one, returns at once, so the same
// object is not queued twice.
void World::destroy(SceneObject& object) {
    if (object.m_destroyPending) return;
    // The subtree stays in place until the frame ends, but takes no further part in it.
    std::vector<SceneObject*> subtree{&object};
    // The vector grows while it is walked, so this goes by index; push_back may move the storage.
    // For A with children B and C, and D under B, the order is A, B, C, D.
    for (std::size_t i = 0; i < subtree.size(); ++i) {
        subtree[i]->m_destroyPending = true;
        for (const auto& c : subtree[i]->m_components) c->m_destroyPending = true;
        for (const auto& c : subtree[i]->m_children) subtree.push_back(c.get());
    }
    // The top object alone is queued, since destroyTree finds the rest. The entry is a Ref because
    // the object may be destroyed immediately before the queue is flushed.
    m_doomedObjects.emplace_back(&object);
}

void World::destroy(Component& component) {
    if (component.m_destroyPending) return;
    component.m_destroyPending = true;
    m_doomedComponents.emplace_back(&component);
}

// Runs the callbacks and frees the memory before returning, so the caller's reference is dead
// afterwards. destroyTree must come first: removeObject frees without any callback.
void World::destroyImmediate(SceneObject& object) {
    object.m_destroyPending = true;
    destroyTree(object);
    removeObject(object);
}

void World::destroyImmediate(Component& component) {
    component.m_destroyPending = true;
    deliverDisable(component);
    if (component.m_created) {
        // Cleared before the call so that a nested destruction from onDestroy does not deliver it
        // again. A component that never got onCreate gets no onDestroy either.
        component.m_created = false;
        component.onDestroy();
    }
    // The call lists and type lists hold raw pointers, so the component must leave them before the
    // erase below frees it.
    releaseComponent(component);
    auto& list = component.m_object->m_components;
    std::erase_if(list, [&](const auto& c) { return c.get() == &component; });
}

// The vector that owns the object: erasing its entry there frees the object.
std::vector<std::unique_ptr<SceneObject>>& World::siblingsOf(SceneObject& object) {
    return object.m_parent ? object.m_parent->m_children : m_roots;
}

// Frees the object and, through its children vectors, everything below it. The tree indices of the
// others may now have gaps but still sort in the same order, so no renumbering is asked for here.
void World::removeObject(SceneObject& object) {
    auto& siblings = siblingsOf(object);
    std::erase_if(siblings, [&](const auto& p) { return p.get() == &object; });
}

// Two passes: every callback of the subtree runs while the whole subtree still exists, then the
// references go dark and the memory is released by the caller.
void World::destroyTree(SceneObject& object) {
    std::vector<SceneObject*> subtree{&object};
    for (std::size_t i = 0; i < subtree.size(); ++i) {
        for (const auto& c : subtree[i]->m_children) subtree.push_back(c.get());
    }
    for (SceneObject* node : subtree) {
        node->m_destroyPending = true;
        // The size is read again each round because a callback may attach a component to this same
        // node.
        for (std::size_t i = 0; i < node->m_components.size(); ++i) {
            Component& c = *node->m_components[i];
            c.m_destroyPending = true;
            deliverDisable(c);
            if (c.m_created) {
                c.m_created = false;  // onDestroy runs once
                c.onDestroy();
            }
        }
    }
    // From here on, Refs to these objects and components yield null, although the memory still
    // exists until the caller erases the owner. The count drops once per node, matching the
    // increment in createObject.
    for (SceneObject* node : subtree) {
        for (const auto& c : node->m_components) releaseComponent(*c);
        node->m_token->alive = false;
        --m_objectCount;
    }
}

// Cuts the links by which the world could still call the component. It must run before the memory
// goes, and it runs no lifecycle callback itself.
void World::releaseComponent(Component& component) {
    unindexComponent(component);
    // A component that has started already left m_starts; its slot is kNoSlot then and remove does
    // nothing.
    m_starts.remove(component.m_startSlot);
    m_updates.remove(component.m_updateSlot);
    m_lateUpdates.remove(component.m_lateUpdateSlot);
    m_routines.stopOwnedBy(component);
    m_calls.cancelAll(&component);
    component.m_token->alive = false;
}

void World::flushDestroyQueue() {
    // onDestroy may destroy more; keep going until nothing is left.
    while (!m_doomedObjects.empty() || !m_doomedComponents.empty()) {
        // The queue is moved out first, since a callback may append to it during the loop; such
        // additions are handled by the next round of the while.
        auto components = std::move(m_doomedComponents);
        m_doomedComponents.clear();
        for (auto& ref : components) {
            // Null when the component went away earlier, for example together with an object that
            // was destroyed immediately.
            if (Component* c = ref.get()) destroyImmediate(*c);
        }
        auto objects = std::move(m_doomedObjects);
        m_doomedObjects.clear();
        for (auto& ref : objects) {
            if (SceneObject* o = ref.get()) {
                destroyTree(*o);
                removeObject(*o);
            }
        }
    }
}

// With keepPersistent, roots that carry the persistent scene id stay. The roots are gathered
// before any callback runs, because a callback may change m_roots.
void World::destroySceneRoots(bool keepPersistent) {
    std::vector<SceneObject*> doomed;
    for (const auto& root : m_roots) {
        if (!keepPersistent || root->m_sceneId != SceneManager::kPersistentSceneId) doomed.push_back(root.get());
    }
    std::vector<Ref<SceneObject>> refs(doomed.begin(), doomed.end());
    for (auto& ref : refs) {
        if (SceneObject* o = ref.get()) destroyTree(*o);
    }
    // Erasing waits until the callbacks of all doomed roots have run, so one root's onDestroy can
    // still reach another's memory. A root made by a callback has a live token and stays.
    std::erase_if(m_roots, [](const auto& root) { return !root->m_token->alive; });
    m_doomedObjects.clear();
    m_doomedComponents.clear();
}

// ---- components by type --------------------------------------------------------------------

namespace engine_detail {

// The counter is shared by all worlds in the process. A world may therefore have empty slots in
// m_typeLists, for types asked for only in another world.
std::size_t nextComponentTypeKey() {
    static std::size_t next = 0;
    return next++;
}

} // namespace engine_detail

// Adds a new component to the type lists that exist so far. A type nobody has asked for needs
// nothing, as typeList walks the tree on its first request.
void World::indexComponent(Component& component) {
    if (m_typeLists.empty()) return;
    // Answers are cached per concrete type: -1 not yet known, 0 no match, 1 match. The second
    // component of the same class then needs no call to matches.
    Membership& member = m_membership[std::type_index(typeid(component))];
    if (member.size() < m_typeLists.size()) member.resize(m_typeLists.size(), -1);
    for (std::size_t key = 0; key < m_typeLists.size(); ++key) {
        TypeList* list = m_typeLists[key].get();
        if (!list) continue;
        if (member[key] < 0) member[key] = list->matches(component) ? 1 : 0;
        if (member[key] > 0) {
            list->items.push_back(&component);
            list->orderedAt = 0;  // its place among the others is found when the list is next read
        }
    }
}

// Must run while the component is still whole, since typeid and matches look at its real type.
void World::unindexComponent(Component& component) {
    if (m_typeLists.empty()) return;
    const auto found = m_membership.find(std::type_index(typeid(component)));
    for (std::size_t key = 0; key < m_typeLists.size(); ++key) {
        TypeList* list = m_typeLists[key].get();
        if (!list) continue;
        // The cache may lack this type or be shorter than the key; matches is asked directly in
        // that case, without adding a cache entry.
        const bool known = found != m_membership.end() && key < found->second.size() && found->second[key] >= 0;
        if (known ? found->second[key] == 0 : !list->matches(component)) continue;
        auto at = std::find(list->items.begin(), list->items.end(), &component);
        if (at == list->items.end()) continue;
        *at = nullptr;
        // The entry turns null instead of being erased, so positions do not shift under someone
        // walking a list returned by typeList. Such a walk can therefore meet null after a
        // component is destroyed.
        ++list->holes;
    }
}

// Gives each object its place in a depth-first walk, parents before children. Pushing in reverse
// makes the first sibling pop first: roots A (children B, C) and D get A 0, B 1, C 2, D 3.
void World::numberObjectsInTreeOrder() const {
    if (m_numberedAt == m_structureVersion) return;
    std::size_t next = 0;
    std::vector<SceneObject*> pending;
    for (auto it = m_roots.rbegin(); it != m_roots.rend(); ++it) pending.push_back(it->get());
    while (!pending.empty()) {
        SceneObject* node = pending.back();
        pending.pop_back();
        node->m_treeIndex = next++;
        for (auto it = node->m_children.rbegin(); it != node->m_children.rend(); ++it) pending.push_back(it->get());
    }
    m_numberedAt = m_structureVersion;
}

// Returns the components of one type in tree order. The list is built once and later only
// repaired: holes are dropped, then it is sorted if the tree or the list has changed. The
// reference stays good when m_typeLists grows, because each list sits behind its own unique_ptr,
// but its contents change as components come and go.
const std::vector<Component*>& World::typeList(std::size_t key, bool (*matches)(const Component&)) const {
    if (key >= m_typeLists.size()) m_typeLists.resize(key + 1);
    std::unique_ptr<TypeList>& slot = m_typeLists[key];
    if (!slot) {
        // The first time a type is asked for here: one walk of the tree finds what is there.
        slot = std::make_unique<TypeList>();
        slot->matches = matches;
        std::vector<SceneObject*> pending;
        for (auto it = m_roots.rbegin(); it != m_roots.rend(); ++it) pending.push_back(it->get());
        while (!pending.empty()) {
            SceneObject* node = pending.back();
            pending.pop_back();
            for (const auto& c : node->m_components) {
                const Component& component = *c;
                Membership& member = m_membership[std::type_index(typeid(component))];
                if (member.size() <= key) member.resize(key + 1, -1);
                if (member[key] < 0) member[key] = matches(*c) ? 1 : 0;
                if (member[key] > 0) slot->items.push_back(c.get());
            }
            for (auto it = node->m_children.rbegin(); it != node->m_children.rend(); ++it) pending.push_back(it->get());
        }
        // The walk already went in tree order, so this first result needs no sort.
        slot->orderedAt = m_structureVersion;
        return slot->items;
    }
    TypeList& list = *slot;
    if (list.holes > 0) {
        // Holes have to go before the ordering below, which dereferences each entry.
        std::erase(list.items, nullptr);
        list.holes = 0;
    }
    if (list.orderedAt != m_structureVersion) {
        numberObjectsInTreeOrder();
        const auto before = [](const Component* a, const Component* b) {
            if (a->m_object->m_treeIndex != b->m_object->m_treeIndex) return a->m_object->m_treeIndex < b->m_object->m_treeIndex;
            // Components on the same object fall back to attach order. Serials are not shared, so
            // no two entries tie and an unstable sort gives one fixed result.
            return a->m_attachSerial < b->m_attachSerial;
        };
        // A structure change often leaves the order as it was; the linear check then spares the
        // sort.
        if (!std::is_sorted(list.items.begin(), list.items.end(), before)) std::sort(list.items.begin(), list.items.end(), before);
        list.orderedAt = m_structureVersion;
    }
    return list.items;
}

// ---- lifecycle -----------------------------------------------------------------------------

World::ConstructionScope::ConstructionScope(World& world) : m_world(world) { ++m_world.m_constructionDepth; }

World::ConstructionScope::~ConstructionScope() {
    // Scopes nest when a build step instantiates another template; the outermost one alone
    // delivers, so inner clones wait for the outer one too.
    if (--m_world.m_constructionDepth > 0) return;
    // Delivery may add more components (and queue nothing more, since the scope is closed).
    auto pending = std::move(m_world.m_pendingWake);
    m_world.m_pendingWake.clear();
    for (auto& ref : pending) {
        Component* c = ref.get();
        // The build step may have destroyed the component or hidden its object. A hidden one is
        // skipped here and gets its onCreate from wake() when it is shown. A component queued
        // twice is harmless, as the flags in deliverCreateAndEnable stop the second delivery.
        if (c && !c->m_destroyPending && c->m_object->activeInHierarchy()) m_world.deliverCreateAndEnable(*c);
    }
}

// The serial is set before indexing because typeList orders by it. On a hidden object no callback
// runs yet; wake() delivers it later.
void World::componentAttached(Component& component) {
    component.m_attachSerial = m_nextAttachSerial++;
    indexComponent(component);
    if (component.m_object->activeInHierarchy()) deliverCreateAndEnable(component);
}

// Called once per component, at creation, which is what keeps the lists in creation order.
void World::registerComponent(Component& component) {
    m_starts.add(component, component.m_startSlot);
    m_updates.add(component, component.m_updateSlot);
    m_lateUpdates.add(component, component.m_lateUpdateSlot);
}

// Can be called repeatedly: the flags let onCreate through once and onEnable once per
// disabled-to-enabled change.
void World::deliverCreateAndEnable(Component& component) {
    if (m_constructionDepth > 0) {
        m_pendingWake.emplace_back(&component);
        return;
    }
    if (component.m_destroyPending) return;
    if (!component.m_created) {
        component.m_created = true;
        // Registered before onCreate, so a component that adds another one there still comes first
        // in the update order.
        registerComponent(component);
        component.onCreate();
    }
    // onCreate may have disabled or doomed the component or hidden its object, so the conditions
    // are tested afresh.
    if (component.m_enabled && !component.m_enableDelivered && !component.m_destroyPending &&
        component.m_object->activeInHierarchy()) {
        component.m_enableDelivered = true;
        component.onEnable();
    }
}

// Pairs with onEnable: a component that was not told it is enabled is not told it is disabled. The
// flag drops before the callback, so a nested call does nothing.
void World::deliverDisable(Component& component) {
    if (!component.m_enableDelivered) return;
    component.m_enableDelivered = false;
    component.onDisable();
}

// The active-in-hierarchy flags must already be up to date, because wake() returns at once for an
// object that still reads as hidden.
void World::activationChanged(SceneObject& object, bool nowActive) {
    if (nowActive) {
        wake(object);
    } else {
        sleep(object);
    }
}

void World::wake(SceneObject& object) {
    Ref<SceneObject> self(&object);
    for (std::size_t i = 0; i < object.m_components.size(); ++i) {
        // The previous callback may have destroyed or hidden the object. self is tested first so
        // that a dead object is not read.
        if (!self || !object.activeInHierarchy()) return;
        deliverCreateAndEnable(*object.m_components[i]);
    }
    std::vector<Ref<SceneObject>> kids(object.m_children.size());
    // Children are held as Refs because callbacks may add, move or destroy siblings during the
    // walk.
    for (std::size_t i = 0; i < kids.size(); ++i) kids[i] = Ref<SceneObject>(object.m_children[i].get());
    for (auto& kid : kids) {
        // A child switched off by its own flag stays asleep, along with everything below it.
        if (SceneObject* k = kid.get(); k && k->m_activeSelf && k->activeInHierarchy()) wake(*k);
    }
}

void World::sleep(SceneObject& object) {
    Ref<SceneObject> self(&object);
    for (std::size_t i = 0; i < object.m_components.size(); ++i) {
        if (!self) return;
        Component& c = *object.m_components[i];
        // Routines end for a disabled component too, though deliverDisable then has nothing to
        // deliver.
        m_routines.stopOwnedBy(c);
        deliverDisable(c);
    }
    std::vector<Ref<SceneObject>> kids(object.m_children.size());
    for (std::size_t i = 0; i < kids.size(); ++i) kids[i] = Ref<SceneObject>(object.m_children[i].get());
    for (auto& kid : kids) {
        // A child with its own flag off was already asleep, so its subtree is left alone.
        if (SceneObject* k = kid.get(); k && k->m_activeSelf) sleep(*k);
    }
}

// ---- frame loop ----------------------------------------------------------------------------

void World::setTimeScale(float scale) { m_time.timeScale = std::max(0.0f, scale); }

World::HookId World::addInputHook(std::function<void()> hook) {
    m_inputHooks.push_back({m_nextHookId, std::move(hook), {}});
    return m_nextHookId++;
}

// Fills the third field of the hook, which takes the step length. The function must not be empty:
// step() calls it without the check that runHooks makes.
World::HookId World::addFixedStepHook(std::function<void(float)> hook) {
    m_fixedHooks.push_back({m_nextHookId, {}, std::move(hook)});
    return m_nextHookId++;
}

World::HookId World::addRenderHook(std::function<void()> hook) {
    m_renderHooks.push_back({m_nextHookId, std::move(hook), {}});
    return m_nextHookId++;
}

World::HookId World::addFrameEndHook(std::function<void()> hook) {
    m_frameEndHooks.push_back({m_nextHookId, std::move(hook), {}});
    return m_nextHookId++;
}

// Ids come from one counter for all four lists, so the id alone finds the hook. An unknown id
// changes nothing.
void World::removeHook(HookId id) {
    for (auto* list : {&m_inputHooks, &m_fixedHooks, &m_renderHooks, &m_frameEndHooks}) {
        std::erase_if(*list, [id](const Hook& h) { return h.id == id; });
    }
}

// A hook removed by an earlier one in the same run is still called from the snapshot; one added
// during the run waits for the next.
void World::runHooks(std::vector<Hook>& hooks) {
    const auto snapshot = hooks;  // a hook may add or remove hooks
    for (const auto& hook : snapshot) {
        if (hook.plain) hook.plain();
    }
}

void World::CallList::add(Component& component, std::size_t& slot) {
    slot = items.size();
    items.push_back(&component);
}

// Leaves a hole so that the slots of the others and the index of a running loop stay right.
// Resetting the slot makes a second removal harmless.
void World::CallList::remove(std::size_t& slot) {
    if (slot == Component::kNoSlot) return;
    items[slot] = nullptr;
    ++holes;
    slot = Component::kNoSlot;
}

// Closes the holes, keeps the order and rewrites the slots through the given member: a, null, c
// becomes a, c, and the slot of c goes from 2 to 1. It must not run during a loop over the list,
// as entries would shift past the index.
void World::CallList::compact(std::size_t Component::*slot) {
    if (holes == 0) return;
    std::erase(items, nullptr);
    for (std::size_t i = 0; i < items.size(); ++i) items[i]->*slot = i;
    holes = 0;
}

// Components made during this frame (past count) start next frame, as before the lists existed:
// the lists keep creation order, so the first count entries are the ones made before the frame.
void World::runStarts(std::size_t count) {
    for (std::size_t i = 0; i < count && i < m_starts.items.size(); ++i) {
        Component* c = m_starts.items[i];
        // A component that is not enabled yet stays in the list and is looked at again next frame.
        if (c && !c->m_started && c->m_enableDelivered && !c->m_destroyPending) {
            c->m_started = true;
            // Taken off the list before onStart, which may destroy the component.
            m_starts.remove(c->m_startSlot);
            c->onStart();
        }
    }
}

void World::runUpdates(CallList& list, std::size_t count, bool late) {
    for (std::size_t i = 0; i < count && i < list.items.size(); ++i) {
        Component* c = list.items[i];
        // Requiring m_started keeps onUpdate from coming before onStart, also for components
        // created by an onStart in this frame. Nothing reads c after its callback, since it may be
        // gone by then.
        if (!c || !c->m_started || !c->m_enableDelivered || c->m_destroyPending) continue;
        if (late) {
            c->onLateUpdate();
        } else {
            c->onUpdate();
        }
    }
}

void World::compactCallLists() {
    m_starts.compact(&Component::m_startSlot);
    m_updates.compact(&Component::m_updateSlot);
    m_lateUpdates.compact(&Component::m_lateUpdateSlot);
}

void World::step(float unscaledDeltaTime) {
    if (m_inFrame) {
        log::error("World::step called from inside a frame; schedule the work instead");
        return;
    }
    m_inFrame = true;
    m_time.unscaledDeltaTime = unscaledDeltaTime;
    // At a time scale of 0 this is 0 and scaled time stands still, while unscaled time moves on
    // and updates are still called.
    m_time.deltaTime = unscaledDeltaTime * m_time.timeScale;
    m_time.time += m_time.deltaTime;
    m_time.unscaledTime += unscaledDeltaTime;
    ++m_time.frameCount;

    runHooks(m_inputHooks);

    // Carries the part of a step left over between frames. With a step of 0.25 and a delta of
    // 0.625, two steps run and 0.125 is kept.
    m_fixedAccumulator += m_time.deltaTime;
    int steps = 0;
    constexpr int kMaxStepsPerFrame = 8;
    while (m_fixedAccumulator >= m_time.fixedDeltaTime && steps < kMaxStepsPerFrame) {
        const auto snapshot = m_fixedHooks;
        for (const auto& hook : snapshot) hook.fixed(m_time.fixedDeltaTime);
        m_fixedAccumulator -= m_time.fixedDeltaTime;
        ++steps;
    }
    // With a step of 0.25 and a delta of 3.0, eight steps use 2.0 and the other 1.0 is dropped, so
    // slow frames do not pile up ever more steps.
    if (steps == kMaxStepsPerFrame) m_fixedAccumulator = 0.0f;  // a long stall: drop the backlog

    // Components created during this frame's updates start next frame.
    runStarts(m_starts.items.size());
    runUpdates(m_updates, m_updates.items.size(), false);

    // Due times are compared with scaled time, so delayed calls wait while the game is paused by
    // the time scale.
    m_calls.runDue(m_time.time);
    m_routines.resumeDue(m_time);

    runUpdates(m_lateUpdates, m_lateUpdates.items.size(), true);
    runHooks(m_renderHooks);
    m_routines.resumeEndOfFrame(m_time);
    // Comes after the late updates, render hooks and end-of-frame routines, so these can still
    // reach objects doomed earlier in the frame.
    flushDestroyQueue();
    m_scenes.endOfFrame();
    runHooks(m_frameEndHooks);
    // The loops over the call lists are over and the flush has made its holes, so entries can move
    // now.
    compactCallLists();
    m_inFrame = false;
}

// ---- lookups -------------------------------------------------------------------------------

namespace {

// Matches the first name against the roots and each further name against direct children.
// "/Panel/Slots/3" looks for a root Panel, its child Slots, then that one's child 3. A leading
// slash is dropped.
SceneObject* findByPath(const std::vector<SceneObject*>& roots, std::string_view path, bool includeHidden) {
    if (!path.empty() && path.front() == '/') path.remove_prefix(1);
    const auto slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // When a path breaks off under one root, the next root of the same name is tried. Below a
    // root, the first child that fits is taken and later ones of that name are not.
    for (SceneObject* root : roots) {
        if (root->name() != first || (!includeHidden && !root->activeSelf())) continue;
        SceneObject* node = root;
        std::string_view remaining = rest;
        while (node && !remaining.empty()) {
            const auto cut = remaining.find('/');
            const std::string_view step = remaining.substr(0, cut);
            remaining = cut == std::string_view::npos ? std::string_view{} : remaining.substr(cut + 1);
            SceneObject* next = nullptr;
            for (SceneObject* c : node->children()) {
                if (c->name() == step && (includeHidden || c->activeSelf())) {
                    next = c;
                    break;
                }
            }
            node = next;
        }
        if (node) return node;
    }
    return nullptr;
}

// Depth first, a node before its children. The own flag is enough to skip hidden objects, because
// the walk starts at a root and stops at a hidden node with all below it.
template <class Pred>
SceneObject* firstInTree(SceneObject& node, bool includeHidden, const Pred& pred) {
    if (!includeHidden && !node.activeSelf()) return nullptr;
    if (pred(node)) return &node;
    for (SceneObject* c : node.children()) {
        if (SceneObject* found = firstInTree(*c, includeHidden, pred)) return found;
    }
    return nullptr;
}

// Goes on below a match, so nested matches are all collected, in tree order.
template <class Pred>
void allInTree(SceneObject& node, const Pred& pred, std::vector<SceneObject*>& out) {
    if (!node.activeSelf()) return;
    if (pred(node)) out.push_back(&node);
    for (SceneObject* c : node.children()) allInTree(*c, pred, out);
}

} // namespace

// A copy of plain pointers: it stays steady while roots are added or removed, but does not keep
// the objects alive.
std::vector<SceneObject*> World::roots() const {
    std::vector<SceneObject*> list;
    list.reserve(m_roots.size());
    for (const auto& r : m_roots) list.push_back(r.get());
    return list;
}

// Without a slash the name may sit at any depth; with one the path starts at a root, so "/Panel"
// finds roots only. An object waiting for destruction is still found until it is removed.
SceneObject* World::find(std::string_view nameOrPath) const {
    if (nameOrPath.find('/') != std::string_view::npos) return findByPath(roots(), nameOrPath, false);
    for (SceneObject* root : roots()) {
        if (auto* found = firstInTree(*root, false, [&](SceneObject& o) { return o.name() == nameOrPath; })) return found;
    }
    return nullptr;
}

SceneObject* World::findIncludingHidden(std::string_view nameOrPath) const {
    if (nameOrPath.find('/') != std::string_view::npos) return findByPath(roots(), nameOrPath, true);
    for (SceneObject* root : roots()) {
        if (auto* found = firstInTree(*root, true, [&](SceneObject& o) { return o.name() == nameOrPath; })) return found;
    }
    return nullptr;
}

SceneObject* World::findWithTag(std::string_view tag) const {
    for (SceneObject* root : roots()) {
        if (auto* found = firstInTree(*root, false, [&](SceneObject& o) { return o.tag() == tag; })) return found;
    }
    return nullptr;
}

// Visible objects only, as in findWithTag, whose result is the first entry here.
std::vector<SceneObject*> World::findAllWithTag(std::string_view tag) const {
    std::vector<SceneObject*> found;
    for (SceneObject* root : roots()) allInTree(*root, [&](SceneObject& o) { return o.tag() == tag; }, found);
    return found;
}

} // namespace dw
