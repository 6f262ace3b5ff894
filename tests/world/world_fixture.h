/*
 * Gives world tests an interface tree to step, with SetUp making the store active before it resets
 * the class values and TearDown undoing these steps in reverse.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "persistence/class_values.h"
#include "persistence/main_menu_slot.h"
#include "persistence/slot_keys.h"
#include "platform/prefs/preference_store.h"
#include "platform/ui/testing/ui_fixture.h"
#include "world/class_values.h"

// An interface tree on a fresh in-memory store, slot 1 active, and the class-wide values of the
// subsystems back at their start state.
class WorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_store = dw::PreferenceStore::openInMemory();
        dw::setActivePreferenceStore(m_store.get());
        persistence::resetClassValues();
        world::resetClassValues();
        MainMenuController::slotvalue = 1;
    }
    void TearDown() override {
        world::resetClassValues();
        persistence::resetClassValues();
        // The active store is a raw pointer to what m_store owns, so it is cleared before the
        // fixture frees the store.
        dw::setActivePreferenceStore(nullptr);
    }

    dw::World& world() { return ui.world(); }
    static float stored(const std::string& base) { return dw::prefs().getFloat(persistence::slotKey(base), -1000.0f); }
    void stepSeconds(double seconds, float frame = dw::World::kHeadlessFrameTime) {
        // Adding 0.5 rounds to the nearest frame: 1 second at 0.1f divides to just under 10 and
        // still gives 10 frames, not 9.
        const int frames = static_cast<int>(seconds / frame + 0.5);
        for (int i = 0; i < frames; ++i) world().step(frame);
    }

    dw::UiFixture ui;

private:
    std::unique_ptr<dw::PreferenceStore> m_store;
};
