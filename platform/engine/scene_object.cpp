/*
 * Maintains a tree of objects in which parents own their children and the world owns the roots,
 * along with the active flags and transforms that flow down it. Local values are the source; world
 * values are cached, marked stale down the subtree on a change and rebuilt from the parent when
 * needed. Changes to the tree are reported to the world, and activation is reported after the
 * flags below have settled. Reparenting touches all of these, so the order of its steps matters.
 */
#include "platform/engine/scene_object.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "platform/engine/log.h"
#include "platform/engine/world.h"

namespace dw {

SceneObject::SceneObject(World& world, std::string name, int instanceId)
    : m_world(&world), m_name(std::move(name)), m_instanceId(instanceId) {}

// Freed without passing through the world's teardown (a world closing with objects still
// being made): references read as absent all the same.
SceneObject::~SceneObject() { m_token->alive = false; }

void SceneObject::refreshActiveInHierarchy() {
    // The parent's flag must be settled first, which is why the walk goes from the top down.
    const bool active = m_activeSelf && (!m_parent || m_parent->m_activeInHierarchy);
    if (active == m_activeInHierarchy) return;  // nothing below changes either
    m_activeInHierarchy = active;
    for (const auto& child : m_children) child->refreshActiveInHierarchy();
}

// The whole subtree's flags are right before any enable or disable call runs, so code in those
// calls sees the same hierarchy whatever order it looks in.
void SceneObject::setActive(bool active) {
    if (m_activeSelf == active) return;
    const bool wasActive = activeInHierarchy();
    m_activeSelf = active;
    refreshActiveInHierarchy();
    const bool nowActive = activeInHierarchy();
    // Reported just when the effective state flips: under an inactive parent, setActive(true)
    // changes m_activeSelf and nothing is announced.
    if (wasActive != nowActive) m_world->activationChanged(*this, nowActive);
}

SceneObject& SceneObject::root() {
    SceneObject* o = this;
    while (o->m_parent) o = o->m_parent;
    return *o;
}

SceneObject* SceneObject::child(std::size_t index) const {
    if (index >= m_children.size()) {
        log::error("'{}' has {} children; child {} was asked for", m_name, m_children.size(), index);
        return nullptr;
    }
    return m_children[index].get();
}

std::vector<SceneObject*> SceneObject::children() const {
    std::vector<SceneObject*> list;
    list.reserve(m_children.size());
    for (const auto& c : m_children) list.push_back(c.get());
    return list;
}

bool SceneObject::isChildOf(const SceneObject& ancestor) const {
    for (const SceneObject* o = m_parent; o; o = o->m_parent) {
        if (o == &ancestor) return true;
    }
    return false;
}

void SceneObject::setParent(SceneObject* newParent, bool keepWorld) {
    if (newParent == m_parent) return;
    // Either case would close a loop in the parent chain, and walks such as root() would not end.
    if (newParent == this || (newParent && newParent->isChildOf(*this))) {
        log::error("'{}' cannot become a child of its own descendant '{}'; parent kept", m_name, newParent->m_name);
        return;
    }
    // World values are read while the old parent is still in place; after the move they would be
    // derived from the new one.
    const glm::vec3 worldPosition = position();
    const glm::quat worldRotation = rotation();
    const glm::vec3 worldScale = lossyScale();
    const bool wasActive = activeInHierarchy();

    auto& oldSiblings = m_world->siblingsOf(*this);
    auto it = std::find_if(oldSiblings.begin(), oldSiblings.end(), [this](const auto& p) { return p.get() == this; });
    assert(it != oldSiblings.end());
    // Takes ownership before the erase, which would otherwise leave this object without an owner
    // or destroy it.
    std::unique_ptr<SceneObject> self = std::move(*it);
    oldSiblings.erase(it);
    // Below a root, the root's scene id is the one that counts. It is read before m_parent
    // changes, so an object lifted to a root stays in the scene it came from.
    const int sceneId = m_parent ? root().m_sceneId : m_sceneId;
    m_parent = newParent;
    m_world->structureChanged();
    // The local values are untouched, but under another parent they give another world transform,
    // so the cached ones must go.
    transformChanged();
    refreshActiveInHierarchy();
    if (newParent) {
        newParent->m_children.push_back(std::move(self));
    } else {
        m_sceneId = sceneId;
        m_world->m_roots.push_back(std::move(self));
    }
    if (keepWorld) {
        setPosition(worldPosition);
        setRotation(worldRotation);
        const glm::vec3 parentScale = m_parent ? m_parent->lossyScale() : glm::vec3(1.0f);
        // Undoes the parent's scale per axis: world scale 6 under a parent of 2 gives local scale
        // 3. The floor prevents division by zero.
        setLocalScale(worldScale / glm::max(parentScale, glm::vec3(1e-6f)));
    }
    // Announced last, so that code reacting to it finds the object in its new list with its final
    // transform.
    const bool nowActive = activeInHierarchy();
    if (wasActive != nowActive) m_world->activationChanged(*this, nowActive);
}

int SceneObject::siblingIndex() const {
    const auto& siblings = m_world->siblingsOf(const_cast<SceneObject&>(*this));
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) return static_cast<int>(i);
    }
    return -1;
}

void SceneObject::setSiblingIndex(int index) {
    auto& siblings = m_world->siblingsOf(*this);
    const int current = siblingIndex();
    const int last = static_cast<int>(siblings.size()) - 1;
    const int target = std::clamp(index, 0, last);
    if (current < 0 || current == target) return;
    std::unique_ptr<SceneObject> self = std::move(siblings[static_cast<std::size_t>(current)]);
    siblings.erase(siblings.begin() + current);
    // After the erase, target is already the final position: moving A to 2 in A B C D leaves B C
    // D, and inserting at 2 gives B C A D.
    siblings.insert(siblings.begin() + target, std::move(self));
    m_world->structureChanged();
}

void SceneObject::setAsLastSibling() {
    setSiblingIndex(static_cast<int>(m_world->siblingsOf(*this).size()) - 1);
}

// An empty path returns this object, and empty steps are skipped, so "/a//b" equals "a/b". The
// first child with a matching name is taken at each level without backtracking: if two are called
// "Arm", "Arm/Hand" searches the first alone.
SceneObject* SceneObject::findChild(std::string_view path) const {
    const SceneObject* node = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view step = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (step.empty()) continue;
        const SceneObject* next = nullptr;
        for (const auto& c : node->m_children) {
            if (c->m_name == step) {
                next = c.get();
                break;
            }
        }
        if (!next) return nullptr;
        node = next;
    }
    return const_cast<SceneObject*>(node);
}

// Scale applies first, then rotation, then translation: with scale 2, no rotation and position
// (5,0,0), the local point (1,0,0) lands at (7,0,0).
glm::mat4 SceneObject::localMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), m_localPosition);
    m *= glm::toMat4(m_localRotation);
    return glm::scale(m, m_localScale);
}

// The same products, in the same order, as deriving every value up the parent chain each time:
// cached values are bit for bit what a fresh walk would give, so runs stay identical.
void SceneObject::refreshWorld() const {
    if (m_parent) {
        const WorldTransform& parent = m_parent->worldTransform();
        m_worldTransform.matrix = parent.matrix * localMatrix();
        m_worldTransform.rotation = parent.rotation * m_localRotation;
        // A per-axis product that leaves rotation out, so under a rotated parent with uneven scale
        // it is an approximation; the matrix carries the full result.
        m_worldTransform.scale = parent.scale * m_localScale;
    } else {
        m_worldTransform.matrix = localMatrix();
        m_worldTransform.rotation = m_localRotation;
        m_worldTransform.scale = m_localScale;
    }
    m_worldStale = false;
}

void SceneObject::transformChanged() {
    // Stopping here relies on descendants of a stale object being stale too, which holds because
    // refreshing a child reads its parent's world transform first. Several moves between two reads
    // therefore raise the version once.
    if (m_worldStale) return;
    m_worldStale = true;
    ++m_transformVersion;
    for (const auto& child : m_children) child->transformChanged();
}

glm::vec3 SceneObject::position() const {
    if (!m_parent) return m_localPosition;
    return glm::vec3(m_parent->localToWorld() * glm::vec4(m_localPosition, 1.0f));
}

void SceneObject::setPosition(const glm::vec3& worldPosition) {
    if (!m_parent) {
        setLocalPosition(worldPosition);
        return;
    }
    // Needs an invertible parent matrix. With a parent at (10,0,0) and scale 2, world (14,0,0)
    // becomes local (2,0,0).
    setLocalPosition(glm::vec3(glm::inverse(m_parent->localToWorld()) * glm::vec4(worldPosition, 1.0f)));
}

void SceneObject::setRotation(const glm::quat& worldRotation) {
    // Inverse of the parent on the left, matching refreshWorld, where parent rotation times local
    // rotation gives the world rotation.
    setLocalRotation(m_parent ? glm::inverse(m_parent->rotation()) * worldRotation : worldRotation);
}

void SceneObject::attachComponent(std::unique_ptr<Component> component) {
    component->m_object = this;
    // The reference is taken before the move empties the pointer. The world is told last, when the
    // component has its object and is in the list.
    Component& attached = *component;
    m_components.push_back(std::move(component));
    m_world->componentAttached(attached);
}

} // namespace dw
