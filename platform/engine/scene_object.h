#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/ref.h"

namespace dw {

class Component;
class World;

// A node of a scene tree: name, tag, own active flag, ordered children, a transform and components.
// Objects are created and destroyed through the World; the parent owns its children.
class SceneObject {
public:
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    World& world() const { return *m_world; }
    int instanceId() const { return m_instanceId; }
    Ref<SceneObject> ref() { return Ref<SceneObject>(this); }
    const std::shared_ptr<LifeToken>& lifeToken() const { return m_token; }

    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    const std::string& tag() const { return m_tag; }
    void setTag(std::string tag) { m_tag = std::move(tag); }
    bool compareTag(std::string_view tag) const { return m_tag == tag; }

    // Showing or hiding enables or disables the components below; a hidden object's routines end.
    void setActive(bool active);
    bool activeSelf() const { return m_activeSelf; }
    bool activeInHierarchy() const { return m_activeInHierarchy; }
    // True once destroy() was asked for; the object stays until the end of the frame.
    bool isDestroyPending() const { return m_destroyPending; }

    // Hierarchy. Child positions matter: the game finds things by "child 3 of the panel".
    SceneObject* parent() const { return m_parent; }
    SceneObject& root();
    std::size_t childCount() const { return m_children.size(); }
    // Returns nullptr (and logs) for a position past the end.
    SceneObject* child(std::size_t index) const;
    std::vector<SceneObject*> children() const;
    // Moves this object under newParent (nullptr: a root of its scene) as the last child.
    // keepWorld keeps the world position, rotation and scale.
    void setParent(SceneObject* newParent, bool keepWorld = false);
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling();
    // A child by relative path of names, "Slots/3"; nullptr when any step is missing.
    SceneObject* findChild(std::string_view path) const;
    bool isChildOf(const SceneObject& ancestor) const;

    // Transform. Local values are relative to the parent; world values are derived, and kept
    // until this object or one above it moves.
    const glm::vec3& localPosition() const { return m_localPosition; }
    void setLocalPosition(const glm::vec3& p) {
        m_localPosition = p;
        transformChanged();
    }
    const glm::quat& localRotation() const { return m_localRotation; }
    void setLocalRotation(const glm::quat& r) {
        m_localRotation = r;
        transformChanged();
    }
    const glm::vec3& localScale() const { return m_localScale; }
    void setLocalScale(const glm::vec3& s) {
        m_localScale = s;
        transformChanged();
    }
    glm::vec3 position() const;
    void setPosition(const glm::vec3& worldPosition);
    glm::quat rotation() const { return worldTransform().rotation; }
    void setRotation(const glm::quat& worldRotation);
    glm::vec3 lossyScale() const { return worldTransform().scale; }
    glm::mat4 localToWorld() const { return worldTransform().matrix; }
    glm::mat4 localMatrix() const;
    // Changes whenever the world transform may have changed since it was last read: something
    // that mirrors the object elsewhere (a physics body) compares it with the value it last saw.
    std::uint64_t transformVersion() const {
        worldTransform();
        return m_transformVersion;
    }
    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

    // Components. The object owns them; they live until they or the object are destroyed (a
    // component whose destruction is pending is still found until the frame ends).
    template <class T, class... Args>
    T& addComponent(Args&&... args);
    template <class T>
    T* getComponent() const;
    template <class T>
    std::vector<T*> getComponents() const;
    // Depth first from this object; hidden objects only when includeHidden.
    template <class T>
    T* getComponentInChildren(bool includeHidden = false) const;
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeHidden = false) const;
    template <class T>
    T* getComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }

private:
    friend class World;
    friend class SceneManager;
    SceneObject(World& world, std::string name, int instanceId);
    void attachComponent(std::unique_ptr<Component> component);

    struct WorldTransform {
        glm::mat4 matrix{1.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 scale{1.0f};
    };
    // The world values, brought up to date first (parents before children).
    const WorldTransform& worldTransform() const {
        if (m_worldStale) refreshWorld();
        return m_worldTransform;
    }
    void refreshWorld() const;
    // This object and everything below it must derive their world values again. An object whose
    // values are stale has stale descendants too, so the walk stops there.
    void transformChanged();
    // Derives the active-in-hierarchy flags of this subtree again from the own flags.
    void refreshActiveInHierarchy();

    World* m_world;
    std::string m_name;
    std::string m_tag = "Untagged";
    int m_instanceId;
    int m_sceneId = 0;  // meaningful on roots only
    mutable std::size_t m_treeIndex = 0;  // place in a depth-first walk of every root, when numbered
    bool m_activeSelf = true;
    bool m_activeInHierarchy = true;  // this and every ancestor active; kept as they change
    bool m_destroyPending = false;
    SceneObject* m_parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
    glm::vec3 m_localPosition{0.0f};
    glm::quat m_localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 m_localScale{1.0f};
    mutable WorldTransform m_worldTransform;
    mutable bool m_worldStale = true;
    std::uint64_t m_transformVersion = 0;
    std::shared_ptr<LifeToken> m_token = std::make_shared<LifeToken>();
};

} // namespace dw

#include "platform/engine/component.h"

namespace dw {

template <class T, class... Args>
T& SceneObject::addComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from dw::Component");
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& component = *owned;
    attachComponent(std::move(owned));
    return component;
}

template <class T>
T* SceneObject::getComponent() const {
    for (const auto& c : m_components) {
        if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::getComponents() const {
    std::vector<T*> found;
    for (const auto& c : m_components) {
        if (auto* typed = dynamic_cast<T*>(c.get())) found.push_back(typed);
    }
    return found;
}

template <class T>
T* SceneObject::getComponentInChildren(bool includeHidden) const {
    if (!includeHidden && !activeInHierarchy()) return nullptr;
    if (T* own = getComponent<T>()) return own;
    for (const auto& child : m_children) {
        if (!includeHidden && !child->m_activeSelf) continue;
        if (T* found = child->getComponentInChildren<T>(includeHidden)) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::getComponentsInChildren(bool includeHidden) const {
    std::vector<T*> found;
    if (!includeHidden && !activeInHierarchy()) return found;
    auto own = getComponents<T>();
    found.insert(found.end(), own.begin(), own.end());
    for (const auto& child : m_children) {
        if (!includeHidden && !child->m_activeSelf) continue;
        auto below = child->getComponentsInChildren<T>(includeHidden);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

template <class T>
T* SceneObject::getComponentInParent() const {
    for (const SceneObject* o = this; o; o = o->m_parent) {
        if (T* found = o->getComponent<T>()) return found;
    }
    return nullptr;
}

} // namespace dw
