#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "persistence/class_values.h"
#include "persistence/main_menu_slot.h"
#include "persistence/vitals.h"
#include "platform/engine/world.h"
#include "platform/kits/fps/player_vitals.h"
#include "platform/kits/fps/vitals_listener.h"
#include "platform/prefs/preference_store.h"

namespace dw::fps::test {

// The game's binding of the player to the active save slot, as the scene builder makes it.
inline void bindToSaveSlot(PlayerVitals& player) {
    player.restoreFromSlot = [](PlayerVitals& p) {
        struct Target : persistence::VitalsTarget {
            PlayerVitals& player;
            explicit Target(PlayerVitals& v) : player(v) {}
            void setHitPoints(float value) override { player.setHitPoints(value); }
            void setHungerPoints(float value) override { player.setHungerPoints(value); }
            void setThirstPoints(float value) override { player.setThirstPoints(value); }
        } target(p);
        persistence::restoreVitals(target);
    };
    player.storeFullInSlot = [] { persistence::storeFullVitals(); };
}

// A readout that writes down every push it hears.
class RecordingReadout : public Component, public VitalsListener {
public:
    std::vector<float> health, hunger, thirst, stamina;
    void onHealthChanged(float v) override { health.push_back(v); }
    void onHungerChanged(float v) override { hunger.push_back(v); }
    void onThirstChanged(float v) override { thirst.push_back(v); }
    void onStaminaChanged(float v) override { stamina.push_back(v); }
};

// A world with a fixed seed, an in-memory preference store and slot 1 active.
class KitTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_store = PreferenceStore::openInMemory();
        setActivePreferenceStore(m_store.get());
        persistence::resetClassValues();
        MainMenuController::slotvalue = 1;
    }
    void TearDown() override {
        persistence::resetClassValues();
        setActivePreferenceStore(nullptr);
    }

    PreferenceStore& store() { return *m_store; }

    // Runs whole frames of 1/60 s for the given game seconds.
    void run(float seconds) {
        const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
        for (int i = 0; i < frames; ++i) world.step();
    }

    World world{1234};

private:
    std::unique_ptr<PreferenceStore> m_store;
};

} // namespace dw::fps::test
