/*
 * Plays two short reactions to a hit, a shake of the object's rotation and a tint of its meshes.
 * Each start() finds or adds its component and sets m_left, which onUpdate() counts down; at zero,
 * or when disabled early, the remembered rotation or colours go back.
 */
#include "frontend/hud/hit_feedback.h"

#include <cmath>

#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/mesh_component.h"

namespace frontend::hud {
namespace {

// Reuses a component already there, so repeated hits do not pile up several on one object.
template <class T>
T& onObject(dw::SceneObject& object) {
    T* found = object.getComponent<T>();
    return found ? *found : object.addComponent<T>();
}

// A body that physics moves (a trunk cut free) must not be turned by hand.
bool movedByPhysics(const dw::SceneObject& object) {
    const auto* body = object.getComponent<dw::RigidBody>();
    return body && body->enabled() && !body->isKinematic();
}

} // namespace

void HitShake::start(dw::SceneObject& struck) {
    if (movedByPhysics(struck)) {
        // Ends the shake without restoring m_rest, since the rotation now belongs to physics.
        if (auto* running = struck.getComponent<HitShake>()) running->m_left = 0.0f;
        return;
    }
    HitShake& shake = onObject<HitShake>(struck);
    // Taken only from a standing object: a second hit in mid-swing would otherwise record the
    // tilted pose as the rest.
    if (!shake.shaking()) shake.m_rest = struck.localRotation();
    shake.m_left = kSeconds;
}

void HitShake::onUpdate() {
    if (m_left <= 0.0f) return;
    if (movedByPhysics(object())) {
        m_left = 0.0f;
        return;
    }
    m_left -= world().time().deltaTime;
    if (m_left <= 0.0f) {
        object().setLocalRotation(m_rest);
        return;
    }
    // A quick swing that dies away, tipping the top about the base.
    const float done = 1.0f - m_left / kSeconds;
    // Three full swings over the run, shrinking steadily to nothing. A quarter of the way through,
    // the sine is -1 and the angle is 3 * -1 * 0.75 = -2.25 degrees.
    const float angle = kDegrees * std::sin(done * 6.0f * 3.14159265f) * (1.0f - done);
    // 1.044 is about the length of (1, 0, 0.3), which makes the axis a unit vector as angleAxis
    // needs. Turning from m_rest each time keeps errors from adding up.
    object().setLocalRotation(m_rest * glm::angleAxis(glm::radians(angle), glm::vec3(1.0f, 0.0f, 0.3f) / 1.044f));
}

void HitShake::onDisable() {
    if (m_left > 0.0f && !movedByPhysics(object())) object().setLocalRotation(m_rest);
    m_left = 0.0f;
}

void HitFlash::start(dw::SceneObject& animal) {
    HitFlash& flash = onObject<HitFlash>(animal);
    // A hit during a flash only renews the time; collecting again would save the tint as the
    // mesh's own colour.
    if (!flash.flashing()) {
        flash.m_colours.clear();
        for (dw::MeshComponent* mesh : animal.getComponentsInChildren<dw::MeshComponent>(true)) {
            flash.m_colours.emplace_back(mesh, mesh->material().colour);
            mesh->material().colour = kTint;
        }
    }
    flash.m_left = kSeconds;
}

void HitFlash::onUpdate() {
    if (m_left <= 0.0f) return;
    m_left -= world().time().deltaTime;
    if (m_left <= 0.0f) restore();
}

void HitFlash::onDisable() {
    if (m_left > 0.0f) restore();
    m_left = 0.0f;
}

void HitFlash::restore() {
    for (const auto& [mesh, colour] : m_colours) {
        // Meshes destroyed during the flash are skipped.
        if (dw::MeshComponent* shown = mesh.get()) shown->material().colour = colour;
    }
    m_colours.clear();
}

} // namespace frontend::hud
