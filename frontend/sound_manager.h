#pragma once

#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/audio/sound_source.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace dw {
class SceneObject;
class World;
} // namespace dw

// The game's one audio player: the background music and every short effect go through the
// sound source on its own object, so that source's volume scales both. It lives for the whole
// run; callers reach it through Instance and call one operation per sound.
class SoundManager : public dw::Component {
public:
    // The sound source of this manager's object, taken when the manager is created.
    dw::Ref<dw::SoundSource> audio_source;
    std::shared_ptr<const dw::AudioClip> first_gameplay_sound;
    std::shared_ptr<const dw::AudioClip> second_gameplay_sound;
    std::shared_ptr<const dw::AudioClip> PickupItemSound;
    std::shared_ptr<const dw::AudioClip> Spinerroataion;
    std::shared_ptr<const dw::AudioClip> button_sound_clip;
    std::shared_ptr<const dw::AudioClip> EatingSound;
    std::shared_ptr<const dw::AudioClip> DrinkingSound;
    std::shared_ptr<const dw::AudioClip> SparkSound;

    // The manager that started last; absent until one has run its first frame.
    static dw::Ref<SoundManager> Instance;
    // The registered manager's source, which the menus' music switches turn on and off; nullptr
    // while no manager has registered.
    static dw::SoundSource* musicSource();

    // Effects: once each, over the music, on this manager's source.
    void ButtonSound();
    void PickUpItemSoundfun();
    void EatingSoundfun();
    void DrinkingSoundfun();
    void SpinnerRotationSound();
    void SparkSoundfun();

    // Music, on the registered manager's source: the track replaces whatever played and starts
    // from its beginning; stop silences it. One-shots are not affected.
    void StartGamePlaySound();
    void StartSecondGamePlaySound();
    void StopGamePlaySound();

protected:
    void onCreate() override;
    void onStart() override;

private:
    void playOnce(const std::shared_ptr<const dw::AudioClip>& clip);
    void startMusic(const std::shared_ptr<const dw::AudioClip>& track);
    // The registered manager's source, or nullptr after logging what was asked for.
    static dw::SoundSource* registeredSource(const char* operation);
};

// The manager's object as the start-up scene holds it: a root "SoundManager" with a looping
// sound source and the game's clips from assets/sounds. Its lifecycle waits for the caller's
// construction scope, if one is open.
dw::SceneObject& makeSoundManager(dw::World& world);
