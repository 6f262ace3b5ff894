#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/engine/call_scheduler.h"
#include "platform/engine/frame_time.h"
#include "platform/engine/object_template.h"
#include "platform/engine/random.h"
#include "platform/engine/resources.h"
#include "platform/engine/routine_runner.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"

namespace dw {

// Owns every scene object, the clock and the frame loop. One frame:
// input -> fixed steps (physics, trigger callbacks) -> updates -> due delayed calls and routines
// -> late updates -> rendering -> end-of-frame routines -> deferred destruction -> frame-end hooks
// (the preference store commit). Everything runs on the calling thread.
class World {
public:
    static constexpr float kHeadlessFrameTime = 1.0f / 60.0f;

    explicit World(std::uint64_t seed = 0);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    // Objects. A new object without a parent is a root of the active scene.
    SceneObject& createObject(std::string name, SceneObject* parent = nullptr);
    SceneObject& instantiate(const ObjectTemplate& objectTemplate, SceneObject* parent = nullptr);
    // Deferred to the end of the frame; the object stays in its parent until then.
    void destroy(SceneObject& object);
    void destroy(Component& component);
    // At once, with the same callbacks. Never on an object whose code is running further up the stack.
    void destroyImmediate(SceneObject& object);
    void destroyImmediate(Component& component);

    // Lookups among loaded scenes, in tree order, active objects only unless said otherwise.
    // find accepts a name or a path of names from a root ("Canvas/Panel/Slots").
    SceneObject* find(std::string_view nameOrPath) const;
    SceneObject* findIncludingHidden(std::string_view nameOrPath) const;
    SceneObject* findWithTag(std::string_view tag) const;
    std::vector<SceneObject*> findAllWithTag(std::string_view tag) const;
    template <class T>
    T* findComponent(bool includeHidden = false) const;
    template <class T>
    std::vector<T*> findComponents(bool includeHidden = false) const;
    // Calls visit(T&) for each component findComponents<T>() would return, without the copy.
    // visit must not add or remove components, objects or children, nor reorder them.
    template <class T, class Visit>
    void forEachComponent(Visit&& visit) const;
    // Every attached component of type T (derived types included), hidden ones too, in tree order.
    // Kept up to date as components come and go: a lookup by type never walks the scene. The
    // reference stays valid until the next change to the scene's objects or components.
    template <class T>
    const std::vector<Component*>& componentsOfType() const;
    std::vector<SceneObject*> roots() const;

    // Frame loop.
    void step(float unscaledDeltaTime = kHeadlessFrameTime);
    bool inFrame() const { return m_inFrame; }
    const FrameTime& time() const { return m_time; }
    void setTimeScale(float scale);
    DisplaySettings& display() { return m_display; }
    const DisplaySettings& display() const { return m_display; }
    void requestQuit() { m_quitRequested = true; }
    bool quitRequested() const { return m_quitRequested; }

    using HookId = std::uint64_t;
    HookId addInputHook(std::function<void()> hook);
    HookId addFixedStepHook(std::function<void(float fixedDeltaTime)> hook);
    HookId addRenderHook(std::function<void()> hook);
    HookId addFrameEndHook(std::function<void()> hook);
    void removeHook(HookId id);

    CallScheduler& calls() { return m_calls; }
    RoutineRunner& routines() { return m_routines; }
    SceneManager& scenes() { return m_scenes; }
    Random& random() { return m_random; }
    Resources& resources() { return m_resources; }

    // While a scope is open, created/enabled calls are collected and delivered, in creation
    // order, when the outermost scope closes: builders set fields before components wake.
    class ConstructionScope {
    public:
        explicit ConstructionScope(World& world);
        ~ConstructionScope();
        ConstructionScope(const ConstructionScope&) = delete;
        ConstructionScope& operator=(const ConstructionScope&) = delete;

    private:
        World& m_world;
    };

    std::size_t objectCount() const { return m_objectCount; }

private:
    friend class SceneObject;
    friend class Component;
    friend class SceneManager;

    // Components in creation order that still owe a call of one kind; null where one left.
    // Entries are only nulled during a frame and closed up at its end, so a frame can walk them.
    struct CallList {
        std::vector<Component*> items;
        std::size_t holes = 0;
        void add(Component& component, std::size_t& slot);
        void remove(std::size_t& slot);
        void compact(std::size_t Component::*slot);
    };
    struct Hook {
        HookId id;
        std::function<void()> plain;
        std::function<void(float)> fixed;
    };

    void registerComponent(Component& component);
    // The lists of components by type: the component joins or leaves every list of its type.
    void indexComponent(Component& component);
    void unindexComponent(Component& component);
    void structureChanged() { ++m_structureVersion; }
    const std::vector<Component*>& typeList(std::size_t key, bool (*matches)(const Component&)) const;
    void numberObjectsInTreeOrder() const;
    void componentAttached(Component& component);
    void activationChanged(SceneObject& object, bool nowActive);
    void wake(SceneObject& object);
    void sleep(SceneObject& object);
    void deliverCreateAndEnable(Component& component);
    void deliverDisable(Component& component);
    void flushDestroyQueue();
    void destroyTree(SceneObject& object);
    void releaseComponent(Component& component);
    void detach(SceneObject& object);
    void removeObject(SceneObject& object);
    void runStarts(std::size_t count);
    void runUpdates(CallList& list, std::size_t count, bool late);
    void compactCallLists();
    std::unique_ptr<SceneObject>* ownerSlot(SceneObject& object);
    std::vector<std::unique_ptr<SceneObject>>& siblingsOf(SceneObject& object);
    void destroySceneRoots(bool keepPersistent);
    // Teardown passes over the roots: later passes take what callbacks of the earlier ones made.
    static constexpr int kClosingPasses = 4;
    static void runHooks(std::vector<Hook>& hooks);

    FrameTime m_time;
    DisplaySettings m_display;
    std::vector<std::unique_ptr<SceneObject>> m_roots;
    CallList m_starts, m_updates, m_lateUpdates;
    std::vector<Ref<SceneObject>> m_doomedObjects;
    std::vector<Ref<Component>> m_doomedComponents;
    std::vector<Ref<Component>> m_pendingWake;  // collected inside construction scopes
    int m_constructionDepth = 0;
    bool m_inFrame = false;
    bool m_quitRequested = false;
    int m_nextInstanceId = 1;
    std::size_t m_objectCount = 0;
    float m_fixedAccumulator = 0.0f;
    HookId m_nextHookId = 1;
    std::vector<Hook> m_inputHooks, m_fixedHooks, m_renderHooks, m_frameEndHooks;

    struct TypeList {
        bool (*matches)(const Component&) = nullptr;  // null: no one asked for this type here
        std::vector<Component*> items;                // null where a component left
        std::size_t holes = 0;
        std::uint64_t orderedAt = 0;  // the structure version the items were put in tree order at
    };
    // Whether a component of one concrete type belongs to each list: -1 not yet known.
    using Membership = std::vector<signed char>;
    mutable std::vector<std::unique_ptr<TypeList>> m_typeLists;  // by type key; entries stay put
    mutable std::unordered_map<std::type_index, Membership> m_membership;
    // Bumped when objects or components are added or moved in the tree: the lists and the tree
    // numbering of the objects are brought back in order when next read.
    std::uint64_t m_structureVersion = 1;
    mutable std::uint64_t m_numberedAt = 0;
    std::uint64_t m_nextAttachSerial = 1;
    CallScheduler m_calls;
    RoutineRunner m_routines;
    Random m_random;
    Resources m_resources;
    SceneManager m_scenes;
};

namespace engine_detail {
std::size_t nextComponentTypeKey();
// A small number per component type asked for by type, the same in every world.
template <class T>
std::size_t componentTypeKey() {
    static const std::size_t key = nextComponentTypeKey();
    return key;
}
template <class T>
bool isComponentOf(const Component& component) {
    return dynamic_cast<const T*>(&component) != nullptr;
}
} // namespace engine_detail

template <class T>
const std::vector<Component*>& World::componentsOfType() const {
    return typeList(engine_detail::componentTypeKey<T>(), &engine_detail::isComponentOf<T>);
}

template <class T>
T* World::findComponent(bool includeHidden) const {
    for (Component* c : componentsOfType<T>()) {
        if (includeHidden || c->m_object->activeInHierarchy()) return static_cast<T*>(c);
    }
    return nullptr;
}

template <class T>
std::vector<T*> World::findComponents(bool includeHidden) const {
    const std::vector<Component*>& all = componentsOfType<T>();
    std::vector<T*> found;
    found.reserve(all.size());
    for (Component* c : all) {
        if (includeHidden || c->m_object->activeInHierarchy()) found.push_back(static_cast<T*>(c));
    }
    return found;
}

template <class T, class Visit>
void World::forEachComponent(Visit&& visit) const {
    for (Component* c : componentsOfType<T>()) {
        if (c->m_object->activeInHierarchy()) visit(*static_cast<T*>(c));
    }
}

} // namespace dw
