#pragma once

#include <cstdint>

namespace dw {

class AudioClip;

using VoiceId = std::uint64_t;  // 0 is never a voice

enum class VoiceKind {
    Clip,     // a sound source's own clip: one at a time per source
    OneShot,  // an effect laid over whatever the source plays
};

// What the game needs of an audio output: voices that start, stop and change volume. The
// desktop build plugs a real mixer in; headless runs use a recorder. One thread, the main one.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Starts the clip at volume 0..1. Returns the voice, or 0 when nothing could be started.
    virtual VoiceId startVoice(const AudioClip& clip, float volume, bool loop, VoiceKind kind) = 0;
    // Ending a voice that already ended (or never was) does nothing.
    virtual void stopVoice(VoiceId voice) = 0;
    virtual void setVoiceVolume(VoiceId voice, float volume) = 0;
    // False once the voice has been stopped or has played to its end.
    virtual bool isVoicePlaying(VoiceId voice) const = 0;
};

// The output every sound source uses. nullptr puts back the built-in silent one (a recorder
// that keeps no log). The caller keeps the backend alive while it is installed.
void setAudioBackend(AudioBackend* backend);
AudioBackend& audioBackend();
// Changes with every setAudioBackend, so that voices of a replaced backend are let go of
// without calling into it.
std::uint64_t audioBackendGeneration();

} // namespace dw
