/*
 * Turns game events into one-shot sounds with optional captions. Hits, kills, health changes,
 * footsteps and watched conditions all end in play, which looks the cue up among the clips loaded
 * in onStart and, if subtitles are on, queues its caption in m_lines. onUpdate runs the footsteps
 * and watches first and then drops expired lines and writes the rest, so a caption queued there
 * shows in the same frame. Captions run on unscaled time, strides on scaled time.
 */
#include "frontend/hud/sound_cues.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "frontend/control_settings.h"
#include "frontend/hud/hit_feedback.h"
#include "frontend/sound_manager.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/sound_source.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/kits/fps/creature.h"
#include "platform/kits/fps/player_attack.h"
#include "platform/kits/fps/player_vitals.h"
#include "platform/kits/fps/walker.h"
#include "platform/ui/text.h"

namespace frontend::hud {
namespace {

struct CueEntry {
    std::string_view name;  // the clip is sounds/<name>
    std::string_view caption;
};
constexpr CueEntry kCues[] = {
    {"Chop", "[axe chops]"},
    {"StoneHit", "[pick strikes stone]"},
    {"StepSand", "[footsteps on sand]"},
    {"StepGrass", "[footsteps in the grass]"},
    {"StepWater", "[splashing steps]"},
    {"SwimStroke", "[swimming]"},
    {"AnimalHit", "[animal cries out]"},
    {"AnimalDeath", "[animal falls]"},
    {"PlayerHurt", "[you grunt in pain]"},
    {"CraftDone", "[crafting done]"},
    {"StationDone", "[ding: it is ready]"},
    {"MissionDone", "[fanfare: task complete]"},
};

constexpr double kCaptionSeconds = 2.5;
constexpr std::size_t kCaptionLines = 2;
constexpr double kHurtGap = 0.4;     // seconds between two grunts
constexpr float kMovingSpeed = 0.5f; // metres a second that count as walking
constexpr double kStrideMetres = 1.6;
constexpr double kStrokeSeconds = 0.9;

// Only sets how loud a strike sounds: "Wood" hit with "Axe" plays at full volume, "Wood" hit with
// "PickAxe" at half.
bool harvests(std::string_view tag, std::string_view weapon) {
    return ((tag == "Wood" || tag == "Coconut") && weapon == "Axe") || (tag == "Stone" && weapon == "PickAxe");
}

} // namespace

std::string_view SoundCues::captionOf(std::string_view cue) {
    for (const CueEntry& entry : kCues) {
        if (entry.name == cue) return entry.caption;
    }
    return {};
}

std::string_view SoundCues::stepCue(const glm::vec3& feet) const {
    // Both limits are exclusive. With seaLevel 0 and sandTop 2, feet at -0.1 splash, at 0 or 1
    // tread sand, and at 2 tread grass.
    if (feet.y < seaLevel) return "StepWater";
    return feet.y < seaLevel + sandTop ? "StepSand" : "StepGrass";
}

// The cue sounds when the condition turns from false to true, not while it stays true. A watch
// added before onStart takes its starting state there; one added later starts as false, so a
// condition that already holds sounds at the next update.
void SoundCues::cueWhen(std::function<bool()> condition, std::string cue) {
    m_watches.push_back({std::move(condition), std::move(cue), false});
}

void SoundCues::onStart() {
    for (const CueEntry& entry : kCues) {
        m_clips.emplace_back(std::string(entry.name), dw::AudioClip::load(world().resources(), "sounds/" + std::string(entry.name)));
    }
    dw::SceneObject* body = player.get();
    if (auto* attack = body ? body->getComponent<dw::fps::PlayerAttack>() : nullptr) {
        m_hits = attack->hitReported.subscribeScoped([this](const dw::fps::HitReport& report) { hit(report); });
        m_kills = attack->creatureKilled.subscribeScoped([this](const dw::fps::KillReport&) { play("AnimalDeath"); });
    }
    if (auto* vitals = body ? body->getComponent<dw::fps::PlayerVitals>() : nullptr) vitals->addListener(*this);
    // The watched moments start from how things stand now.
    for (Watch& watch : m_watches) watch.was = watch.condition();
}

void SoundCues::play(std::string_view cue, float volume) {
    const auto clip = std::find_if(m_clips.begin(), m_clips.end(), [cue](const auto& entry) { return entry.first == cue; });
    // A cue missing from kCues gives neither sound nor caption. Beyond this point a caption is
    // queued even if there is no SoundManager to play the clip.
    if (clip == m_clips.end()) return;
    if (SoundManager* manager = SoundManager::Instance.get()) {
        if (dw::SoundSource* source = manager->audio_source.get()) source->playOneShot(clip->second, volume);
    }
    if (!ControlSettings::load().subtitles) return;
    const std::string line(captionOf(cue));
    const double until = world().time().unscaledTime + kCaptionSeconds;
    // A sound that repeats (steps, strokes) keeps its one line up rather than filling the screen.
    std::erase_if(m_lines, [&line](const auto& shown) { return shown.first == line; });
    // A repeated line is removed and added again at the back with a new end time, so the one
    // dropped when there are too many is the one renewed longest ago.
    m_lines.emplace_back(line, until);
    if (m_lines.size() > kCaptionLines) m_lines.erase(m_lines.begin());
}

void SoundCues::hit(const dw::fps::HitReport& report) {
    dw::SceneObject* target = report.target.get();
    if (target) {
        // Creatures are handled before the collider's tag is looked at. One already dead gives no
        // cry here; its fall is sounded by the creatureKilled subscription.
        if (const auto* animal = target->getComponentInParent<dw::fps::Creature>()) {
            HitFlash::start(const_cast<dw::fps::Creature*>(animal)->object());
            if (!animal->isDead()) play("AnimalHit");
            return;
        }
    }
    const std::string& tag = report.colliderTag;
    if (tag != "Wood" && tag != "Coconut" && tag != "Stone") return;
    // The right tool bites; anything else only knocks.
    const float volume = harvests(tag, report.weaponName) ? 1.0f : 0.5f;
    play(tag == "Stone" ? "StoneHit" : "Chop", volume);
    if (target && target->activeInHierarchy()) HitShake::start(*target);
}

void SoundCues::onHealthChanged(float hitPoints) {
    const double now = world().time().unscaledTime;
    // A negative m_health counts as no earlier reading, so the first report cannot sound as a
    // loss.
    const bool lower = m_health >= 0.0f && hitPoints < m_health;
    m_health = hitPoints;
    // The new health is stored before this test, so a loss within the gap is silent but still
    // counts as the level to compare with. After a grunt at 10.0, a loss at 10.3 is silent and one
    // at 10.5 sounds.
    if (!lower || (m_lastHurt >= 0.0 && now - m_lastHurt < kHurtGap)) return;
    m_lastHurt = now;
    play("PlayerHurt");
}

void SoundCues::footsteps() {
    const dw::SceneObject* body = player.get();
    const auto* walker = body && body->activeInHierarchy() ? body->getComponent<dw::fps::Walker>() : nullptr;
    const float dt = world().time().deltaTime;
    // Speed is a distance divided by dt, so a frame in which no time passes is skipped, leaving
    // m_lastFeet as it was.
    if (!walker || dt <= 0.0f) return;
    const glm::vec3 feet = body->position();
    // The first frame has no earlier position to measure from and counts as no movement.
    glm::vec3 moved = m_haveFeet ? feet - m_lastFeet : glm::vec3(0.0f);
    m_lastFeet = feet;
    m_haveFeet = true;
    // Height is left out, so falling or rising on the spot is not walking.
    moved.y = 0.0f;
    const float speed = glm::length(moved) / dt;
    const double now = world().time().time;
    // Speeds above 50 are taken as a jump in position, not as steps. Being in the air also ends up
    // here, so landing on the move sounds a step at once.
    if (speed < kMovingSpeed || speed > 50.0f || (!walker->isGrounded() && !walker->isSwimming())) {
        // Standing still: the first stride sounds at once when walking starts.
        m_nextStep = std::min(m_nextStep, now);
        return;
    }
    if (now < m_nextStep) return;
    if (walker->isSwimming()) {
        play("SwimStroke", 0.8f);
        m_nextStep = now + kStrokeSeconds;
    } else {
        play(stepCue(feet), 0.7f);
        // The pause shrinks with speed: 4 metres a second gives a step every 0.4 seconds, 2 gives
        // one every 0.8. Swimming strokes keep a fixed pause instead.
        m_nextStep = now + kStrideMetres / speed;
    }
}

void SoundCues::onUpdate() {
    footsteps();
    for (Watch& watch : m_watches) {
        const bool now = watch.condition();
        if (now && !watch.was) play(watch.cue);
        watch.was = now;
    }
    const double now = world().time().unscaledTime;
    std::erase_if(m_lines, [now](const auto& shown) { return shown.second <= now; });
    std::string text;
    for (const auto& [line, until] : m_lines) text += (text.empty() ? "" : "   ") + line;
    // Equal values mean the panel is in the wrong state: shown with no text, or hidden with some.
    if (dw::SceneObject* panel = subtitlePanel.get(); panel && panel->activeSelf() == text.empty()) panel->setActive(!text.empty());
    if (dw::Text* shown = subtitles.get(); shown && shown->text() != text) shown->setText(text);
}

} // namespace frontend::hud
