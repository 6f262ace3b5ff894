#pragma once

// Conversions between the engine's glm values and Bullet's. Included by physics sources only.

#include <btBulletDynamicsCommon.h>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace dw::physics_detail {

inline btVector3 toBt(const glm::vec3& v) { return {v.x, v.y, v.z}; }
inline glm::vec3 toGlm(const btVector3& v) {
    return {static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z())};
}
inline btQuaternion toBt(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
inline glm::quat toGlm(const btQuaternion& q) {
    return {static_cast<float>(q.w()), static_cast<float>(q.x()), static_cast<float>(q.y()), static_cast<float>(q.z())};
}
inline btTransform toBt(const glm::vec3& position, const glm::quat& rotation) {
    return btTransform(toBt(rotation), toBt(position));
}

// Broad-phase groups. Static solids never pair with each other; triggers pair with everything
// so that a trigger fixed in the scene still sees the player's capsule and the items it passes.
// Terrain is static too, but triggers do not sense it: the ground under a trigger is no news, and
// testing a wide sensing sphere against every terrain triangle each step is the largest cost.
constexpr int kStaticGroup = 1 << 0;
constexpr int kMovingGroup = 1 << 1;
constexpr int kTriggerGroup = 1 << 2;
constexpr int kTerrainGroup = 1 << 3;
constexpr int kStaticMask = kMovingGroup | kTriggerGroup;
constexpr int kTerrainMask = kMovingGroup;
constexpr int kAllMask = kStaticGroup | kMovingGroup | kTriggerGroup | kTerrainGroup;
constexpr int kTriggerMask = kStaticGroup | kMovingGroup | kTriggerGroup;

} // namespace dw::physics_detail

namespace dw::physics_detail {

// btRigidBody::upcast without the crash on nullptr.
inline btRigidBody* rigidOf(btCollisionObject* object) { return object ? btRigidBody::upcast(object) : nullptr; }

} // namespace dw::physics_detail
