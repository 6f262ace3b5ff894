/*
 * Plays one main clip and a list of overlapping one-shots for a component, through whichever
 * backend is installed. Voice ids mean something only to the backend that issued them, so the
 * source remembers that backend's generation and compares it before passing an id on. Finished
 * one-shots are swept out when another starts or the volume changes.
 */
#include "platform/audio/sound_source.h"

#include <algorithm>

#include "platform/audio/audio_clip.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"

namespace dw {

namespace {

double now(const Component& component) { return component.world().time().unscaledTime; }

} // namespace

void SoundSource::setVolume(float volume) {
    m_volume = std::clamp(volume, 0.0f, 1.0f);
    if (!current()) return;
    AudioBackend& backend = audioBackend();
    if (m_voice) backend.setVoiceVolume(m_voice, m_volume);
    dropFinishedOneShots();
    for (const OneShot& shot : m_oneShots) backend.setVoiceVolume(shot.voice, m_volume * shot.scale);
}

bool SoundSource::canStart(const char* what) const {
    if (isActiveAndEnabled()) return true;
    log::info("sound source on '{}' is disabled or hidden; {} ignored", object().name(), what);
    return false;
}

void SoundSource::play() {
    if (!canStart("play")) return;
    stop();
    if (!m_clip) return;
    AudioBackend& backend = audioBackend();
    // One-shots started on an earlier backend are simply let go of.
    if (!current()) m_oneShots.clear();
    // Must come after stop(), which compares the old generation; updating it earlier would send an
    // old backend's voice id to the new one.
    m_generation = audioBackendGeneration();
    m_voice = backend.startVoice(*m_clip, m_volume, m_loop, VoiceKind::Clip);
    // Kept apart from m_clip so that a later setClip() does not alter the length isPlaying()
    // measures against.
    m_playingClip = m_clip;
    m_startedAt = now(*this);
}

void SoundSource::stop() {
    if (m_voice && current()) audioBackend().stopVoice(m_voice);
    m_voice = 0;
    m_playingClip.reset();
}

bool SoundSource::isPlaying() const {
    if (!m_voice || !current() || !audioBackend().isVoicePlaying(m_voice)) return false;
    const float length = m_playingClip ? m_playingClip->duration() : 0.0f;
    if (m_loop || length <= 0.0f) return true;
    // The clock ends the clip even if the backend still reports the voice as playing. A 2 second
    // clip started at 10.0 is over at 12.0, in unscaled time, so a time scale of 0 does not
    // prolong it.
    return now(*this) - m_startedAt < static_cast<double>(length);
}

void SoundSource::playOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale) {
    if (!clip || !canStart("one-shot")) return;
    // All voices share one generation, so the main voice must be dropped too before adopting the
    // new one; otherwise its old id would pass for a current one.
    if (!current()) {
        m_voice = 0;
        m_playingClip.reset();
        m_oneShots.clear();
        m_generation = audioBackendGeneration();
    }
    dropFinishedOneShots();
    const float scale = std::max(0.0f, volumeScale);
    // The product is capped to the backend's range: volume 0.8 with scale 2 starts at 1.0.
    const VoiceId voice = audioBackend().startVoice(*clip, std::min(1.0f, m_volume * scale), false, VoiceKind::OneShot);
    if (!voice) return;
    // An end of 0 marks an unknown length, which leaves it to the backend to say when the shot is
    // over.
    const double ends = clip->duration() > 0.0f ? now(*this) + clip->duration() : 0.0;
    m_oneShots.push_back({voice, scale, ends});
}

void SoundSource::dropFinishedOneShots() {
    const AudioBackend& backend = audioBackend();
    const double t = now(*this);
    std::erase_if(m_oneShots, [&](const OneShot& shot) {
        return !backend.isVoicePlaying(shot.voice) || (shot.ends > 0.0 && t >= shot.ends);
    });
}

void SoundSource::stopAll() {
    stop();
    if (current()) {
        for (const OneShot& shot : m_oneShots) audioBackend().stopVoice(shot.voice);
    }
    m_oneShots.clear();
}

void SoundSource::onDisable() { stopAll(); }

} // namespace dw
