/*
 * Stands in for a real mixer by tracking voices in memory. Starting a clip voice enters it in the
 * map of playing voices, which stopping, volume changes and queries then consult by id. The event
 * log is a separate record, filled only when recording is on.
 */
#include "platform/audio/recording_audio_backend.h"

#include "platform/audio/audio_clip.h"

namespace dw {

void RecordingAudioBackend::note(Event event) {
    if (m_record) m_events.push_back(std::move(event));
}

VoiceId RecordingAudioBackend::startVoice(const AudioClip& clip, float volume, bool loop, VoiceKind kind) {
    const VoiceId id = m_next++;
    note({Event::Kind::Start, id, clip.name(), volume, loop, kind});
    // One-shots never enter the map, so they read as finished at once, and stopping them or
    // changing their volume has no effect and logs nothing.
    if (kind == VoiceKind::Clip) m_playing.emplace(id, Voice{clip.name(), volume, loop});
    return id;
}

void RecordingAudioBackend::stopVoice(VoiceId id) {
    auto found = m_playing.find(id);
    if (found == m_playing.end()) return;
    // Noted before the erase, because the event copies its details from the entry.
    note({Event::Kind::Stop, id, found->second.clip, found->second.volume, found->second.loop, VoiceKind::Clip});
    m_playing.erase(found);
}

void RecordingAudioBackend::setVoiceVolume(VoiceId id, float volume) {
    auto found = m_playing.find(id);
    if (found == m_playing.end()) return;
    found->second.volume = volume;
    note({Event::Kind::Volume, id, found->second.clip, volume, found->second.loop, VoiceKind::Clip});
}

bool RecordingAudioBackend::isVoicePlaying(VoiceId id) const { return m_playing.contains(id); }

std::vector<RecordingAudioBackend::Event> RecordingAudioBackend::starts(std::string_view clip, VoiceKind kind) const {
    std::vector<Event> found;
    for (const Event& e : m_events) {
        if (e.kind == Event::Kind::Start && e.voiceKind == kind && e.clip == clip) found.push_back(e);
    }
    return found;
}

// The pointer stays valid while other voices start and stop, as map entries do not move, but not
// once this voice is stopped.
const RecordingAudioBackend::Voice* RecordingAudioBackend::voice(VoiceId id) const {
    auto found = m_playing.find(id);
    return found == m_playing.end() ? nullptr : &found->second;
}

} // namespace dw
