#pragma once

#include <functional>
#include <limits>

#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/kits/fps/vitals_listener.h"

namespace dw::fps {

// The player's hit points, hunger points and thirst points.
//
// Hit points run from 0 to maximumHitPoints (100); hunger and thirst points count need, from 0
// (fed, watered) to their maximum (100, starving, parched). With the default rates an untouched
// player goes from fed to starving in 20 minutes of game time and from watered to parched in
// 15 minutes: hungerRate = 100 / 1200 and thirstRate = 100 / 900 points per second. While hunger
// or thirst is at its maximum the player loses starvationDamage (0.5) hit points per second, so
// a full-health player who neither eats nor drinks dies about 18 minutes after the first need
// runs out. Time here is game time: a time scale of 0 stops all of it.
//
// Death comes once, when hit points first reach 0 or less: needs stop growing, further damage
// and healing are ignored, the save-slot hook stores full vitals (so the next start begins full)
// and `died` is raised. A killing blow may leave hit points below 0; the readouts' dead state
// reads them so.
class PlayerVitals : public Component {
public:
    float maximumHitPoints = 100.0f;
    float maximumHunger = 100.0f;
    float maximumThirst = 100.0f;
    float hungerRate = 100.0f / 1200.0f;
    float thirstRate = 100.0f / 900.0f;
    float starvationDamage = 0.5f;

    // The save slot, bound by the game: restore runs once when play starts (it may set the three
    // values below through the setters), storeFull once when the player dies. Unbound, the
    // player starts with the values it was given and nothing is stored.
    std::function<void(PlayerVitals&)> restoreFromSlot;
    std::function<void()> storeFullInSlot;

    float hitPoints() const { return m_hitPoints; }
    float hungerPoints() const { return m_hunger; }
    float thirstPoints() const { return m_thirst; }
    bool isDead() const { return m_dead; }

    // Starting values and the restore step. Hit points are taken as given (a stored value above
    // the maximum is kept, as the save holds it); hunger and thirst are limited to 0..maximum.
    void setHitPoints(float value);
    void setHungerPoints(float value);
    void setThirstPoints(float value);

    // Raises hit points by amount, capped at the maximum. Negative amounts and a dead player:
    // nothing happens.
    void heal(float amount);
    // Lowers hit points by amount (negative amounts do nothing); reaching 0 or less is death.
    void reduceHealth(float amount);
    // Add a signed amount; the result stays within 0..maximum.
    void changeHunger(float amount);
    void changeThirst(float amount);

    // The readouts. Nothing is pushed before play starts: the readouts store what they are told,
    // and an early push of the starting values would overwrite the save before it is restored.
    // From then on a readout that joins is told the current values at once.
    template <class T>
    void addListener(T& readout) {
        m_listeners.add(readout);
        if (m_playing) pushAll(true);
    }
    void removeListener(const VitalsListener& readout) { m_listeners.remove(readout); }

    Event<> died;

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void pushAll(bool force);
    // Pushes what changed and, the first time hit points are 0 or less, carries out death.
    void settle();

    float m_hitPoints = 100.0f;
    float m_hunger = 0.0f;
    float m_thirst = 0.0f;
    bool m_dead = false;
    bool m_playing = false;  // the restore has run and the readouts may be told
    // What the readouts were told last; NaN until the first push.
    float m_pushedHealth = std::numeric_limits<float>::quiet_NaN();
    float m_pushedHunger = std::numeric_limits<float>::quiet_NaN();
    float m_pushedThirst = std::numeric_limits<float>::quiet_NaN();
    VitalsListeners m_listeners;
};

} // namespace dw::fps
