#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/ref.h"
#include "platform/kits/fps/vitals_listener.h"

namespace dw {
class AudioClip;
class SceneObject;
class Text;
namespace fps {
struct HitReport;
struct KillReport;
} // namespace fps
} // namespace dw

namespace frontend::hud {

// The sounds of play and, with subtitles on, their captions along the bottom of the view
// ("[axe chops]"): the tool striking a tree or a rock, an animal hit and felled, the player hurt,
// footsteps on sand, in the grass and in the water, swimming strokes, and the moments watched
// for (a craft finished, a station done, a mission done). Struck trees and rocks shake and struck
// animals flash (HitShake, HitFlash). Every sound plays through the sound manager, so the game's
// volume covers it.
class SoundCues : public dw::Component, public dw::fps::VitalsListener {
public:
    dw::Ref<dw::SceneObject> player;
    dw::Ref<dw::SceneObject> subtitlePanel;
    dw::Ref<dw::Text> subtitles;
    // The ground the steps sound on: water below seaLevel, sand up to sandTop above it.
    float seaLevel = 0.0f;
    float sandTop = 0.7f;

    // A sound for the moment a condition turns true (it is false when play starts).
    void cueWhen(std::function<bool()> condition, std::string cue);
    // Plays a cue by name ("Chop", "StepSand", ...), with its caption when subtitles are on.
    void play(std::string_view cue, float volume = 1.0f);
    // The caption of a cue, "[axe chops]"; empty for an unknown one.
    static std::string_view captionOf(std::string_view cue);
    // Where the walker stands: "StepWater", "StepSand" or "StepGrass".
    std::string_view stepCue(const glm::vec3& feet) const;

    void onHealthChanged(float hitPoints) override;

protected:
    void onStart() override;
    void onUpdate() override;

private:
    struct Watch {
        std::function<bool()> condition;
        std::string cue;
        bool was = false;
    };
    void hit(const dw::fps::HitReport& report);
    void footsteps();

    std::vector<Watch> m_watches;
    std::vector<std::pair<std::string, std::shared_ptr<const dw::AudioClip>>> m_clips;
    std::vector<std::pair<std::string, double>> m_lines;  // captions shown, with when they go
    dw::ScopedSubscription m_hits;
    dw::ScopedSubscription m_kills;
    float m_health = -1.0f;
    double m_lastHurt = -1.0;
    double m_nextStep = 0.0;
    glm::vec3 m_lastFeet{0.0f};
    bool m_haveFeet = false;
};

} // namespace frontend::hud
