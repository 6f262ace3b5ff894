#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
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

    struct Hook {
        HookId id;
        std::function<void()> plain;
        std::function<void(float)> fixed;
    };

    void registerComponent(Component& component);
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
    void runUpdates(std::size_t count, bool late);
    void compactRegistry();
    std::unique_ptr<SceneObject>* ownerSlot(SceneObject& object);
    std::vector<std::unique_ptr<SceneObject>>& siblingsOf(SceneObject& object);
    void destroySceneRoots(bool keepPersistent);
    static void runHooks(std::vector<Hook>& hooks);

    FrameTime m_time;
    DisplaySettings m_display;
    std::vector<std::unique_ptr<SceneObject>> m_roots;
    std::vector<Component*> m_registry;  // creation order; null where destroyed
    std::size_t m_registryHoles = 0;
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
    CallScheduler m_calls;
    RoutineRunner m_routines;
    Random m_random;
    Resources m_resources;
    SceneManager m_scenes;
};

template <class T>
T* World::findComponent(bool includeHidden) const {
    for (const auto& root : m_roots) {
        if (T* found = root->getComponentInChildren<T>(includeHidden)) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> World::findComponents(bool includeHidden) const {
    std::vector<T*> found;
    for (const auto& root : m_roots) {
        auto below = root->getComponentsInChildren<T>(includeHidden);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

} // namespace dw
