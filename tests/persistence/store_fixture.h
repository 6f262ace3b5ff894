/*
 * Gives each test its own preference store and returns the game's static values to their defaults
 * before and after it, so tests cannot affect one another.
 */
#pragma once

#include "persistence/class_values.h"
#include "persistence/main_menu_slot.h"
#include "platform/prefs/preference_store.h"

#include <gtest/gtest.h>

#include <memory>

// A fresh in-memory preference store installed as the game's store, and slot 0 active.
class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_store = dw::PreferenceStore::openInMemory();
        dw::setActivePreferenceStore(m_store.get());
        persistence::resetClassValues();
    }
    void TearDown() override {
        persistence::resetClassValues();
        // Clears the global pointer before m_store is freed along with the fixture.
        dw::setActivePreferenceStore(nullptr);
    }

    dw::PreferenceStore& store() { return *m_store; }
    static void useSlot(int slot) { MainMenuController::slotvalue = slot; }

private:
    std::unique_ptr<dw::PreferenceStore> m_store;
};
