#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/audio_backend.h"
#include "platform/engine/component.h"

namespace dw {

class AudioClip;

// Plays sounds from a scene object through the active audio backend: one clip of its own at a
// time (play, stop, isPlaying) and any number of one-shots laid over it. Its volume scales both,
// including what is already playing. Hiding the object or disabling the source stops its sounds;
// a hidden or disabled source does not start any.
class SoundSource : public Component {
public:
    const std::shared_ptr<const AudioClip>& clip() const { return m_clip; }
    // Takes effect at the next play(); what plays now carries on.
    void setClip(std::shared_ptr<const AudioClip> clip) { m_clip = std::move(clip); }

    float volume() const { return m_volume; }
    // Kept between 0 and 1.
    void setVolume(float volume);

    bool loop() const { return m_loop; }
    void setLoop(bool loop) { m_loop = loop; }

    // Starts the clip from its beginning, replacing what the source's own voice played. Without
    // a clip it only stops.
    void play();
    void stop();
    // The source's own clip is sounding (a non-looping clip ends after its length).
    bool isPlaying() const;

    // The clip once at volume * volumeScale, over whatever else plays. A missing clip plays nothing.
    void playOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale = 1.0f);

protected:
    void onDisable() override;

private:
    struct OneShot {
        VoiceId voice;
        float scale;
        double ends;  // real time; 0 when the length is unknown
    };
    bool canStart(const char* what) const;
    bool current() const { return m_generation == audioBackendGeneration(); }
    void dropFinishedOneShots();
    void stopAll();

    std::shared_ptr<const AudioClip> m_clip;
    float m_volume = 1.0f;
    bool m_loop = false;
    VoiceId m_voice = 0;
    std::shared_ptr<const AudioClip> m_playingClip;
    double m_startedAt = 0.0;
    std::uint64_t m_generation = 0;  // of the backend the voices belong to
    std::vector<OneShot> m_oneShots;
};

} // namespace dw
