/*
 * Runs one Bullet world for each engine World and keeps it in step with the scene. Colliders and
 * joints register here and only mark the world dirty; buildPending later creates the Bullet
 * bodies, then the constraints between them. Each fixed step pushes moved objects into Bullet,
 * simulates, writes dynamic bodies back to their objects and updates the triggers last.
 * Constraints point at bodies and bodies at shapes, so teardown runs in the opposite order to
 * building.
 */
#include "platform/physics/physics_world.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <unordered_map>

#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/physics/built_shape.h"
#include "platform/physics/bullet_convert.h"
#include "platform/physics/collider.h"
#include "platform/physics/joints.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/trigger_tracker.h"

namespace dw {

using namespace physics_detail;

namespace {

// Contacts that change nothing are not computed: a kinematic or static collider against another
// one (nothing moves either), and anything against a trigger (the trigger tracker tests those).
class PairFilter : public btCollisionDispatcher {
public:
    using btCollisionDispatcher::btCollisionDispatcher;
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        if (a->isStaticOrKinematicObject() && b->isStaticOrKinematicObject()) return false;
        if (!a->hasContactResponse() || !b->hasContactResponse()) return false;
        // The stock test still drops pairs that are both asleep and pairs joined by a constraint
        // that turns their collisions off.
        return btCollisionDispatcher::needsCollision(a, b);
    }
};

} // namespace

// The order of members matters: the world takes pointers to the others, so it is declared last, to
// be constructed last and destroyed first.
struct PhysicsWorld::Bullet {
    btDefaultCollisionConfiguration configuration;
    PairFilter dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

namespace {

// The entries do not keep a physics world alive or get removed when one dies; find drops a stale
// entry when it comes across it.
std::unordered_map<const World*, Ref<PhysicsWorld>>& registry() {
    static std::unordered_map<const World*, Ref<PhysicsWorld>> worlds;
    return worlds;
}

} // namespace

PhysicsWorld::PhysicsWorld() : m_bullet(std::make_unique<Bullet>()), m_triggers(std::make_unique<TriggerTracker>()) {
    m_bullet->world.setGravity(btVector3(0, -9.81, 0));
    // Static colliders are refreshed when their objects move, not every step.
    m_bullet->world.setForceUpdateAllAabbs(false);
    // Solver settings that depend on nothing random keep runs identical.
    m_bullet->world.getSolverInfo().m_solverMode &= ~SOLVER_RANDMIZE_ORDER;
}

// Runs while m_bullet still exists, since members are destroyed after this body. If onDestroy has
// already run, the lists are empty and there is nothing left to release.
PhysicsWorld::~PhysicsWorld() { detachEverything(); }

PhysicsWorld* PhysicsWorld::find(World& world) {
    auto& worlds = registry();
    auto found = worlds.find(&world);
    if (found == worlds.end()) return nullptr;
    PhysicsWorld* physics = found->second.get();
    // A World at the address of a destroyed one must not inherit anything.
    if (!physics || &physics->world() != &world) {
        worlds.erase(found);
        return nullptr;
    }
    return physics;
}

// Finds or creates, so the first collider or joint to ask brings the physics world into being. Use
// find where creating one is not wanted.
PhysicsWorld& PhysicsWorld::of(World& world) {
    if (PhysicsWorld* existing = find(world)) return *existing;
    SceneObject& host = world.createObject("PhysicsWorld");
    // The host must survive scene loads, or the registrations and the step hook would go with the
    // scene it was made in.
    world.scenes().keepAcrossLoads(host);
    auto& physics = host.addComponent<PhysicsWorld>();
    physics.attach(world);
    registry()[&world] = Ref<PhysicsWorld>(&physics);
    return physics;
}

void PhysicsWorld::attach(World& world) {
    // The hook captures a Ref and not a bare pointer, so a call after this component is gone does
    // nothing.
    m_hook = world.addFixedStepHook([self = Ref<PhysicsWorld>(this)](float dt) {
        if (PhysicsWorld* physics = self.get()) physics->simulate(dt);
    });
}

void PhysicsWorld::onDestroy() {
    if (m_hook != 0) world().removeHook(m_hook);
    // Zero stands for no hook, which keeps a second call from removing it again.
    m_hook = 0;
    detachEverything();
}

// The colliders and joints outlive their registration here only when this object goes first
// (scene teardown order); they are unhooked without any calls.
void PhysicsWorld::detachEverything() {
    m_triggers->clear();
    // Constraints hold references to the bodies, so they leave before any body is released.
    removeConstraints();
    for (Joint* joint : m_joints) joint->m_physics.reset();
    m_joints.clear();
    for (Collider* collider : m_colliders) {
        releaseBody(*collider);
        collider->m_physics.reset();
    }
    m_colliders.clear();
}

void PhysicsWorld::setGravity(const glm::vec3& gravity) { m_bullet->world.setGravity(toBt(gravity)); }
glm::vec3 PhysicsWorld::gravity() const { return toGlm(m_bullet->world.getGravity()); }
btCollisionWorld& PhysicsWorld::collisionWorld() { return m_bullet->world; }
btCollisionObject* PhysicsWorld::bodyOf(const Collider& collider) { return collider.m_body.get(); }

bool PhysicsWorld::acceptsForQuery(const Collider& collider, const QueryFilter& filter) {
    if (&collider == filter.ignore) return false;
    if (collider.isTrigger() && !filter.hitTriggers) return false;
    // Each bit of the mask stands for one layer: a mask of 5 (binary 101) accepts layers 0 and 2
    // and rejects layer 1.
    return (filter.layerMask >> collider.layer()) & 1u;
}

// ---- registration ----------------------------------------------------------------------------

void PhysicsWorld::addCollider(Collider& collider) {
    // Registering twice with the same world has no effect, so the list holds no duplicates.
    if (collider.m_physics.get() == this) return;
    collider.m_physics = Ref<PhysicsWorld>(this);
    // Serials rise in order of registration, and a collider that is removed and added again gets a
    // new one. rebuild copies the serial into the Bullet object's user index.
    collider.m_serial = m_nextSerial++;
    collider.m_needsRebuild = true;
    m_colliders.push_back(&collider);
    // No Bullet object exists yet; the next buildPending creates it.
    m_dirty = true;
}

void PhysicsWorld::removeCollider(Collider& collider) {
    if (collider.m_physics.get() != this) return;
    // Out of the simulation first, so an exit handler that casts a ray no longer meets it.
    removeConstraints();
    // The constraints are already gone at this point, because one of them may refer to this body.
    // Marking the world dirty has buildPending make the remaining ones again.
    releaseBody(collider);
    collider.m_physics.reset();
    std::erase(m_colliders, &collider);
    m_dirty = true;
    m_triggers->removeCollider(collider);
}

void PhysicsWorld::addJoint(Joint& joint) {
    if (joint.m_physics.get() == this) return;
    joint.m_physics = Ref<PhysicsWorld>(this);
    m_joints.push_back(&joint);
    m_dirty = true;
}

void PhysicsWorld::removeJoint(Joint& joint) {
    if (joint.m_physics.get() != this) return;
    // Takes out the constraints of all joints, not just this one; the dirty mark brings the others
    // back at the next build.
    removeConstraints();
    joint.m_physics.reset();
    std::erase(m_joints, &joint);
    m_dirty = true;
}

// ---- building --------------------------------------------------------------------------------

void PhysicsWorld::releaseBody(Collider& collider) {
    if (!collider.m_body) return;
    if (auto* body = rigidOf(collider.m_body.get())) {
        // Kept so that a rebuilt body carries on moving.
        if (RigidBody* owner = collider.m_rigidBody.get()) {
            // rebuild hands these velocities to the new dynamic body. A collider without a rigid
            // body has no motion to keep.
            owner->m_velocity = toGlm(body->getLinearVelocity());
            owner->m_angularVelocity = toGlm(body->getAngularVelocity());
        }
        m_bullet->world.removeRigidBody(body);
    } else {
        m_bullet->world.removeCollisionObject(collider.m_body.get());
    }
    // The body points at the shape in m_built, so it is destroyed first.
    collider.m_body.reset();
    collider.m_built.reset();
    collider.m_rigidBody.reset();
    collider.m_needsRebuild = true;
}

void PhysicsWorld::removeConstraints() {
    for (Joint* joint : m_joints) {
        if (joint->m_constraint) m_bullet->world.removeConstraint(joint->m_constraint.get());
        joint->m_constraint.reset();
    }
}

void PhysicsWorld::buildConstraints() {
    for (Joint* joint : m_joints) {
        // A joint whose build returned null stays in the list without a constraint and is tried
        // again at the next dirty pass.
        if (joint->m_constraint) continue;
        joint->m_constraint = joint->buildConstraint();
        // Bullet's second argument disables collisions between the linked bodies, hence the
        // negation.
        if (joint->m_constraint) m_bullet->world.addConstraint(joint->m_constraint.get(), !joint->enableCollision());
    }
}

void PhysicsWorld::buildPending() {
    if (!m_dirty) return;
    // Cleared before the work, so a mark made while building is kept for another pass.
    m_dirty = false;
    // Rebuilding a collider replaces the body a constraint may refer to, so all constraints come
    // off before the colliders and go back on after them.
    removeConstraints();
    for (Collider* collider : m_colliders) {
        if (collider->m_needsRebuild) rebuild(*collider);
    }
    buildConstraints();
}

void PhysicsWorld::rebuild(Collider& collider) {
    releaseBody(collider);
    // Must follow releaseBody, which sets the flag again. It stays cleared even when no shape
    // results, so a bad mesh is reported once per change and not at each pass.
    collider.m_needsRebuild = false;
    SceneObject& object = collider.object();
    const glm::vec3 scale = object.lossyScale();
    collider.m_built = collider.buildShape(scale);
    if (!collider.m_built || !collider.m_built->shape) {
        collider.m_built.reset();
        return;
    }
    // The shape's centre relative to the object, in scaled but unrotated axes: a center of (0, 1,
    // 0) at scale 2 adds (0, 2, 0). pushPose and writeBackDynamicBodies both rely on this value.
    collider.m_shapeOffset = collider.center() * scale + collider.m_built->offset;
    const glm::quat rotation = object.rotation();
    const btTransform pose = toBt(object.position() + rotation * collider.m_shapeOffset, rotation);
    // Remembering the pose used here keeps pushPose from treating the new body as moved.
    collider.m_lastPose = object.localToWorld();
    collider.m_poseVersion = object.transformVersion();
    btCollisionShape* shape = collider.m_built->shape.get();

    RigidBody* owner = collider.attachedRigidBody();
    if (owner && collider.concave() && !owner->isKinematic()) {
        log::error("'{}': a height field or mesh cannot be a dynamic body; it moves as a kinematic one",
                   object.name());
    }
    int group = kStaticGroup;
    int mask = kStaticMask;
    // The order of the cases decides: a trigger stays in the trigger group even on a rigid body,
    // and terrain counts as terrain only without one.
    if (collider.isTrigger()) {
        group = kTriggerGroup;
        mask = kTriggerMask;
    } else if (owner) {
        group = kMovingGroup;
        mask = kAllMask;
    } else if (collider.terrain()) {
        group = kTerrainGroup;
        mask = kTerrainMask;
    }

    if (owner) {
        const bool kinematic = owner->isKinematic() || collider.concave();
        // Bullet takes a mass of 0 as immovable, so contacts and forces do not push a kinematic
        // body.
        const btScalar mass = kinematic ? 0 : owner->mass();
        btVector3 inertia(0, 0, 0);
        if (!kinematic) shape->calculateLocalInertia(mass, inertia);
        // No motion state is passed; poses are written to and read from the body's world transform
        // directly.
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
        info.m_startWorldTransform = pose;
        info.m_linearDamping = owner->m_linearDrag;
        info.m_angularDamping = owner->m_angularDrag;
        auto body = std::make_unique<btRigidBody>(info);
        if (kinematic) {
            body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            // Needed before addRigidBody, which puts a body of mass 0 to sleep unless this state
            // is set. A sleeping body would not get its bounds refreshed in the step, and pushPose
            // leaves that refresh to Bullet for rigid bodies.
            body->setActivationState(DISABLE_DEACTIVATION);
        } else {
            // A factor of 0 stops the turn about that world axis: freezing x and z gives (0, 1,
            // 0), which leaves only turns about y.
            body->setAngularFactor(btVector3(owner->m_freeze.x ? 0 : 1, owner->m_freeze.y ? 0 : 1,
                                             owner->m_freeze.z ? 0 : 1));
            body->setLinearVelocity(toBt(owner->m_velocity));
            body->setAngularVelocity(toBt(owner->m_angularVelocity));
            // Set before the body is added, because addRigidBody otherwise gives it the world's
            // gravity.
            if (!owner->useGravity()) body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        }
        if (collider.isTrigger()) {
            body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        }
        // Queries and joints depend on this link between collider and Bullet object; the queries
        // read the collider back from here.
        body->setUserPointer(&collider);
        body->setUserIndex(static_cast<int>(collider.m_serial));
        m_bullet->world.addRigidBody(body.get(), group, mask);
        if (!kinematic && !owner->useGravity()) body->setGravity(btVector3(0, 0, 0));
        collider.m_rigidBody = Ref<RigidBody>(owner);
        collider.m_body = std::move(body);
        return;
    }

    // Without a rigid body a bare collision object is enough. rigidOf tells the two kinds apart
    // later, so this one cannot be joined and is never written back.
    auto plain = std::make_unique<btCollisionObject>();
    plain->setCollisionShape(shape);
    plain->setWorldTransform(pose);
    int flags = plain->getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT;
    if (collider.isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    plain->setCollisionFlags(flags);
    plain->setUserPointer(&collider);
    plain->setUserIndex(static_cast<int>(collider.m_serial));
    m_bullet->world.addCollisionObject(plain.get(), group, mask);
    // Resting: the broad phase refreshes it only when pushPose moves it.
    plain->setActivationState(ISLAND_SLEEPING);
    collider.m_body = std::move(plain);
}

// ---- stepping --------------------------------------------------------------------------------

void PhysicsWorld::pushPose(Collider& collider) {
    btCollisionObject* body = collider.m_body.get();
    if (!body) return;
    auto* rigid = rigidOf(body);
    if (rigid && !rigid->isStaticOrKinematicObject()) return;  // dynamic bodies lead their objects
    const SceneObject& object = collider.object();
    // Most colliders never move: their objects' transforms are not even looked at.
    const std::uint64_t version = object.transformVersion();
    if (version == collider.m_poseVersion) return;
    collider.m_poseVersion = version;
    const glm::mat4 pose = object.localToWorld();
    // The version can change while the matrix ends up the same, for example when an object is
    // moved and put back.
    if (pose == collider.m_lastPose) return;
    collider.m_lastPose = pose;
    const glm::quat rotation = object.rotation();
    const btTransform next = toBt(object.position() + rotation * collider.m_shapeOffset, rotation);
    body->setWorldTransform(next);
    // A plain object is asleep, so Bullet would keep its old bounds and the broad phase would miss
    // it at its new place.
    if (!rigid) m_bullet->world.updateSingleAabb(body);
}

void PhysicsWorld::pushPoses() {
    for (Collider* collider : m_colliders) pushPose(*collider);
}

void PhysicsWorld::syncTransforms() {
    // Building comes first, since pushPose skips a collider that has no body.
    buildPending();
    pushPoses();
}

void PhysicsWorld::writeBackDynamicBodies() {
    for (Collider* collider : m_colliders) {
        auto* body = rigidOf(collider->m_body.get());
        // A sleeping body has not moved, so its object is left alone.
        if (!body || body->isStaticOrKinematicObject() || !body->isActive()) continue;
        SceneObject& object = collider->object();
        const btTransform& pose = body->getWorldTransform();
        const glm::quat rotation = toGlm(pose.getRotation());
        object.setRotation(rotation);
        // Undoes the offset applied in rebuild: with an unrotated offset of (0, 1, 0), a body at y
        // = 5 puts its object at y = 4.
        object.setPosition(toGlm(pose.getOrigin()) - rotation * collider->m_shapeOffset);
        collider->m_lastPose = object.localToWorld();
        collider->m_poseVersion = object.transformVersion();
    }
}

void PhysicsWorld::simulate(float fixedDeltaTime) {
    syncTransforms();
    // Zero substeps makes Bullet take a single step of exactly the given length, without storing
    // leftover time or interpolating poses.
    m_bullet->world.stepSimulation(fixedDeltaTime, 0, fixedDeltaTime);
    ++m_stepCount;
    writeBackDynamicBodies();
    // Contacts as they stand after the step, not before it.
    m_bullet->world.updateAabbs();
    m_bullet->world.computeOverlappingPairs();
    // Comes last, so the tracker works on the new overlaps and the objects already have their new
    // poses.
    m_triggers->update(m_bullet->world);
}

} // namespace dw
