/*
 * Applies the stored volume and music switch to a sound manager. The volume is set on the given
 * manager's source, whereas starting and stopping act on the registered manager.
 */
#include "frontend/sound_settings.h"

#include "frontend/sound_manager.h"
#include "platform/prefs/preference_store.h"

void applyStoredSoundSettings(SoundManager& manager, MusicOffAction whenOff) {
    dw::PreferenceStore& store = dw::prefs();
    if (dw::SoundSource* source = manager.audio_source.get()) source->setVolume(store.getFloat("Volume", 0.7f));
    if (store.getInt("sound", 0) == 0) {
        if (dw::SoundSource* source = manager.audio_source.get()) source->setEnabled(true);
        manager.StartGamePlaySound();
    } else if (whenOff == MusicOffAction::Stop) {
        manager.StopGamePlaySound();
    }
}
