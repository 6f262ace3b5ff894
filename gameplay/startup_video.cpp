/*
 * Chains the trip through delayed calls. Start schedules the sound; a rock contact stages the
 * ending and schedules BoatFalse, which stores the new mission number and starts the loading
 * routine. m_tripEnded lets that last part run only once.
 */
#include "gameplay/startup_video.h"

#include <memory>

#include "persistence/slot_keys.h"
#include "platform/audio/sound_source.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/kits/waypoint/waypoint_mover.h"
#include "platform/physics/collider.h"

using persistence::SlotKeys;

void StartUpVideo::onStart() {
    scheduleCall("PlayAudio", kAudioDelay, [this] { PlayAudio(); });
}

void StartUpVideo::PlayAudio() {
    if (dw::SoundSource* sound = object().getComponent<dw::SoundSource>()) {
        sound->play();
    } else {
        dw::log::error("StartUpVideo: the boat '{}' has no sound source; the trip stays silent", object().name());
    }
}

void StartUpVideo::onTriggerEnter(dw::Collider& other) {
    if (!other.object().compareTag("Stone")) return;
    if (dw::SceneObject* splash = particle.get()) splash->setActive(true);
    if (auto* mover = object().getComponent<dw::waypoint::WaypointMover>()) mover->stop();
    if (dw::SceneObject* screen = fade.get()) screen->setActive(true);
    scheduleCall("BoatFalse", kEndDelay, [this] { BoatFalse(); });
}

void StartUpVideo::BoatFalse() {
    if (m_tripEnded) return;
    m_tripEnded = true;
    // Raised before the load begins, so the reloaded scene can already read the new number.
    SlotKeys::setInt("Mission", SlotKeys::getInt("Mission") + 1);
    startRoutine(LoadingFun("GamePlay"));
}

// The name is taken by value because the coroutine outlives the call: a reference to the caller's
// temporary string would dangle after the first suspension.
dw::Routine StartUpVideo::LoadingFun(std::string SceneName) {
    std::shared_ptr<dw::SceneLoad> load = world().scenes().loadSceneAsync(SceneName);
    if (!load) {
        dw::log::error("StartUpVideo: scene \"{}\" is not registered; staying here", SceneName);
        co_return;
    }
    while (!load->isDone()) {
        co_await dw::wait::nextFrame();
    }
}
