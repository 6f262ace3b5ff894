#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/ref.h"
#include "platform/engine/routine.h"

namespace dw {

class SceneObject;
class World;

// Behaviour attached to a scene object. Lifecycle, each step at most once except update and the
// enable pair: created (once the object is active in the hierarchy) -> enabled -> started (just
// before the first update) -> updated every frame -> disabled -> destroyed.
// Construction must stay cheap; set-up from data belongs in onCreate or onStart.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    // References read as absent even when the world never got to destroy it.
    virtual ~Component() { m_token->alive = false; }

    SceneObject& object() const { return *m_object; }
    World& world() const;
    Ref<Component> ref() { return Ref<Component>(this); }
    const std::shared_ptr<LifeToken>& lifeToken() const { return m_token; }

    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool isDestroyPending() const { return m_destroyPending; }

    // Runs fn after delay seconds of game time, under an operation name that cancel and the
    // pending test use. Dropped if this component is destroyed first.
    void scheduleCall(std::string name, float delay, std::function<void()> fn);
    // The same, then again every interval seconds until cancelled.
    void scheduleRepeating(std::string name, float delay, float interval, std::function<void()> fn);
    void cancelCall(std::string_view name);
    void cancelAllCalls();
    bool isCallScheduled(std::string_view name) const;

    // Starts a timed routine owned by this component. It runs at once up to its first wait and
    // ends when it returns, when stopped, or when this object is hidden or destroyed.
    RoutineId startRoutine(Routine routine);
    void stopRoutine(RoutineId id);
    void stopAllRoutines();

protected:
    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onStart() {}
    // A component that does not override these is not called again: most components never
    // update, and the frame should not visit them. An override never calls these base versions.
    virtual void onUpdate();
    virtual void onLateUpdate();
    virtual void onDisable() {}
    virtual void onDestroy() {}

private:
    friend class World;
    friend class SceneObject;
    SceneObject* m_object = nullptr;
    bool m_enabled = true;
    bool m_created = false;
    bool m_enableDelivered = false;  // onEnable ran and onDisable is owed
    bool m_started = false;
    bool m_destroyPending = false;
    std::uint64_t m_attachSerial = 0;  // attach order: a component's place among its object's
    static constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);
    // Places in the world's lists of components still to start, to update and to late-update.
    std::size_t m_startSlot = kNoSlot;
    std::size_t m_updateSlot = kNoSlot;
    std::size_t m_lateUpdateSlot = kNoSlot;
    std::shared_ptr<LifeToken> m_token = std::make_shared<LifeToken>();
};

} // namespace dw
