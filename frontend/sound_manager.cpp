/*
 * Plays the music and the short effects through the sound source on the manager's own object.
 * onCreate takes that source, and onStart then registers the manager as Instance and keeps its
 * object across scene loads. Effects use the source of the manager they are called on, while music
 * goes through the registered manager, so a music call made before any onStart only logs an error.
 */
#include "frontend/sound_manager.h"

#include "frontend/gameplay_front_end.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"

dw::Ref<SoundManager> SoundManager::Instance;

void SoundManager::onCreate() {
    // The gameplay layer reaches the sounds (and the menus' other shared parts) through this.
    frontend::installGameplayFrontEnd();
    // Taken here, before onStart registers the manager, so callers coming through Instance find
    // the source already looked up.
    audio_source = dw::Ref<dw::SoundSource>(object().getComponent<dw::SoundSource>());
    if (!audio_source) dw::log::error("SoundManager on '{}' has no sound source; it will stay silent", object().name());
}

// No test for an earlier manager: the one that started last is the registered one.
void SoundManager::onStart() {
    Instance = dw::Ref<SoundManager>(this);
    // Without this the object would go away with the scene that created it, and the music with it.
    world().scenes().keepAcrossLoads(object());
}

// Does nothing when the object had no sound source; onCreate has already logged that once.
void SoundManager::playOnce(const std::shared_ptr<const dw::AudioClip>& clip) {
    if (dw::SoundSource* source = audio_source.get()) source->playOneShot(clip);
}

void SoundManager::ButtonSound() { playOnce(button_sound_clip); }
void SoundManager::PickUpItemSoundfun() { playOnce(PickupItemSound); }
void SoundManager::EatingSoundfun() { playOnce(EatingSound); }
void SoundManager::DrinkingSoundfun() { playOnce(DrinkingSound); }
void SoundManager::SpinnerRotationSound() { playOnce(Spinerroataion); }
void SoundManager::SparkSoundfun() { playOnce(SparkSound); }

// Returns nullptr quietly, for callers such as the menu that can do without a source;
// registeredSource is the variant that logs.
dw::SoundSource* SoundManager::musicSource() {
    SoundManager* registered = Instance.get();
    return registered ? registered->audio_source.get() : nullptr;
}

dw::SoundSource* SoundManager::registeredSource(const char* operation) {
    SoundManager* registered = Instance.get();
    if (!registered) {
        dw::log::error("SoundManager.{}: no sound manager has registered yet; nothing played", operation);
        return nullptr;
    }
    return registered->audio_source.get();
}

// The track is set before play, so the source starts the new clip and not the one it held.
void SoundManager::startMusic(const std::shared_ptr<const dw::AudioClip>& track) {
    dw::SoundSource* source = registeredSource("StartGamePlaySound");
    if (!source) return;
    source->setClip(track);
    source->play();
}

void SoundManager::StartGamePlaySound() { startMusic(first_gameplay_sound); }
void SoundManager::StartSecondGamePlaySound() { startMusic(second_gameplay_sound); }

void SoundManager::StopGamePlaySound() {
    if (dw::SoundSource* source = registeredSource("StopGamePlaySound")) source->stop();
}

dw::SceneObject& makeSoundManager(dw::World& world) {
    // Stays open until the function returns, so the manager's onCreate finds the sound source and
    // the clips are in place before anything can ask for them.
    dw::World::ConstructionScope scope(world);
    dw::SceneObject& object = world.createObject("SoundManager");
    auto& source = object.addComponent<dw::SoundSource>();
    // Makes the music tracks repeat.
    source.setLoop(true);
    auto& manager = object.addComponent<SoundManager>();
    dw::Resources& assets = world.resources();
    manager.first_gameplay_sound = dw::AudioClip::load(assets, "sounds/GameplayMusic1");
    manager.second_gameplay_sound = dw::AudioClip::load(assets, "sounds/GameplayMusic2");
    manager.PickupItemSound = dw::AudioClip::load(assets, "sounds/Pickup");
    manager.Spinerroataion = dw::AudioClip::load(assets, "sounds/SpinTick");
    manager.button_sound_clip = dw::AudioClip::load(assets, "sounds/ButtonClick");
    manager.EatingSound = dw::AudioClip::load(assets, "sounds/Eating");
    manager.DrinkingSound = dw::AudioClip::load(assets, "sounds/Drinking");
    manager.SparkSound = dw::AudioClip::load(assets, "sounds/Spark");
    return object;
}
