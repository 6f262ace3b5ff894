#include "world/flicker_effect.h"

#include <cmath>
#include <numbers>

#include "platform/engine/world.h"

void FlickerEffect::onEnable() {
    gatherMeshes();
    startRoutine(flickerAndVanish());
}

void FlickerEffect::onDisable() {
    // One run per enabling: a run cut short by switching the effect off does not carry on beside
    // the one the next enabling starts.
    stopAllRoutines();
}

void FlickerEffect::gatherMeshes() {
    mesh.clear();
    // The object's own mesh alone when it has one (a tree trunk whose leaves are separate
    // effects); otherwise every mesh of the model below it.
    if (dw::MeshComponent* own = object().getComponent<dw::MeshComponent>()) {
        mesh.emplace_back(own);
        return;
    }
    for (dw::MeshComponent* part : object().getComponentsInChildren<dw::MeshComponent>()) mesh.emplace_back(part);
}

void FlickerEffect::showMeshes(bool shown) {
    for (const dw::Ref<dw::MeshComponent>& m : mesh) {
        if (dw::MeshComponent* part = m.get()) part->setEnabled(shown);
    }
}

dw::Routine FlickerEffect::flickerAndVanish() {
    // A run cut short while a mesh was off must not leave the object invisible through the pause.
    showMeshes(true);
    co_await dw::wait::seconds(pauzeBeforeStart);
    float t = 0.0f;
    while (t < 1.0f) {
        // Ease in: the blinking starts slowly and speeds up towards the end.
        const float ease = 1.0f - std::cos(t * std::numbers::pi_v<float> / 2.0f);
        const double speed = flickerSpeedStart + (flickerSpeedEnd - flickerSpeedStart) * ease;
        showMeshes(std::sin(speed * world().time().time) > 0.0);
        if (Duration <= 0.0f) break;
        t += world().time().deltaTime / Duration;
        co_await dw::wait::nextFrame();
    }
    dw::SceneObject& target = object();
    target.setActive(false);
    if (DestroyOnFinish) world().destroy(target);
}
