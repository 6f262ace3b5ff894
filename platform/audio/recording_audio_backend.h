#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_backend.h"

namespace dw {

// The headless output: plays nothing and writes down what it was asked to do, for tests to
// read. It has no clock, so clip voices play until stopped; one-shots are written down and
// then count as finished at once.
class RecordingAudioBackend : public AudioBackend {
public:
    struct Event {
        enum class Kind { Start, Stop, Volume };
        Kind kind;
        VoiceId voice;
        std::string clip;
        float volume;   // Start and Volume: the voice's volume
        bool loop;      // Start only
        VoiceKind voiceKind;
    };
    struct Voice {
        std::string clip;
        float volume;
        bool loop;
    };

    // Without recording only the playing clip voices are kept (the program's default output).
    explicit RecordingAudioBackend(bool record = true) : m_record(record) {}

    VoiceId startVoice(const AudioClip& clip, float volume, bool loop, VoiceKind kind) override;
    void stopVoice(VoiceId voice) override;
    void setVoiceVolume(VoiceId voice, float volume) override;
    bool isVoicePlaying(VoiceId voice) const override;

    const std::vector<Event>& events() const { return m_events; }
    void clear() { m_events.clear(); }
    // Starts of a clip by kind, in order.
    std::vector<Event> starts(std::string_view clip, VoiceKind kind) const;
    // A playing clip voice, or nullptr.
    const Voice* voice(VoiceId id) const;
    std::size_t playingCount() const { return m_playing.size(); }

private:
    void note(Event event);

    bool m_record;
    VoiceId m_next = 1;
    std::map<VoiceId, Voice> m_playing;
    std::vector<Event> m_events;
};

} // namespace dw
