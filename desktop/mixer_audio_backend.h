#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/audio/audio_backend.h"

struct Mix_Chunk;

namespace desktop {

// The audio output on SDL2_mixer: every voice is a mixer channel playing a clip loaded once from
// its WAV file. Check ok() after construction; without an audio device it stays unusable and the
// game keeps the silent backend.
class MixerAudioBackend : public dw::AudioBackend {
public:
    MixerAudioBackend();
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    bool ok() const { return m_open; }
    const std::string& error() const { return m_error; }

    dw::VoiceId startVoice(const dw::AudioClip& clip, float volume, bool loop, dw::VoiceKind kind) override;
    void stopVoice(dw::VoiceId voice) override;
    void setVoiceVolume(dw::VoiceId voice, float volume) override;
    bool isVoicePlaying(dw::VoiceId voice) const override;

private:
    struct Voice {
        int channel;
        Mix_Chunk* chunk;
    };
    Mix_Chunk* chunkFor(const dw::AudioClip& clip);
    bool owns(dw::VoiceId voice, const Voice& v) const;
    void forgetFinished();

    bool m_open = false;
    std::string m_error;
    std::map<std::string, Mix_Chunk*> m_chunks;  // by file
    std::map<dw::VoiceId, Voice> m_voices;
    std::vector<dw::VoiceId> m_channelVoice;     // the voice each channel plays last
    dw::VoiceId m_next = 0;
};

} // namespace desktop
