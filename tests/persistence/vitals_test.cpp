#include "persistence/vitals.h"

#include "store_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

namespace {

// The kit's player as restoreVitals sees it; every value starts as the kit's own.
struct FakePlayer : persistence::VitalsTarget {
    float hitPoints = 100.0f;
    float hungerPoints = 0.0f;
    float thirstPoints = 0.0f;
    void setHitPoints(float value) override { hitPoints = value; }
    void setHungerPoints(float value) override { hungerPoints = value; }
    void setThirstPoints(float value) override { thirstPoints = value; }
};

using VitalsTest = StoreTest;

TEST_F(VitalsTest, StoredValuesAboveZeroAreRestored) {
    struct Case {
        std::optional<float> stored; // nullopt: key missing
        float hitPoints;             // expected after restore, with the same value in all three keys
        float hungerAndThirstPoints;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {std::nullopt, 100.0f, 0.0f},  // fresh slot keeps the kit's values
        {0.0f, 100.0f, 0.0f},          // 0 means never written
        {-5.0f, 100.0f, 0.0f},         // negative treated as missing
        {nan, 100.0f, 0.0f},
        {35.5f, 35.5f, 64.5f},
        {100.0f, 100.0f, 0.0f},        // fully fed and watered
        {0.5f, 0.5f, 99.5f},
        {150.0f, 150.0f, -50.0f},      // out of range is used unchanged
    };
    for (const auto& c : cases) {
        store().deleteAll();
        useSlot(1);
        if (c.stored) {
            store().setFloat("Health1", *c.stored);
            store().setFloat("Hunger1", *c.stored);
            store().setFloat("Thirst1", *c.stored);
        }
        FakePlayer player;
        persistence::restoreVitals(player);
        const float stored = c.stored.value_or(-1.0f);
        EXPECT_EQ(player.hitPoints, c.hitPoints) << stored;
        EXPECT_EQ(player.hungerPoints, c.hungerAndThirstPoints) << stored;
        EXPECT_EQ(player.thirstPoints, c.hungerAndThirstPoints) << stored;
    }
}

TEST_F(VitalsTest, EachVitalIsRestoredOnItsOwn) {
    useSlot(2);
    store().setFloat("Hunger2", 100.0f);
    store().setFloat("Thirst2", 20.0f);
    store().setFloat("Health1", 10.0f); // another slot's health is not read
    FakePlayer player;
    player.hitPoints = 80.0f;
    player.hungerPoints = 12.0f;
    persistence::restoreVitals(player);
    EXPECT_EQ(player.hitPoints, 80.0f);
    EXPECT_EQ(player.hungerPoints, 0.0f);
    EXPECT_EQ(player.thirstPoints, 80.0f);
}

TEST_F(VitalsTest, DeathStoresFullVitalsSoTheNextStartIsFull) {
    useSlot(1);
    store().setFloat("Health1", 3.0f);
    store().setFloat("Hunger1", 10.0f);
    persistence::storeFullVitals();
    EXPECT_EQ(store().getFloat("Health1"), 100.0f);
    EXPECT_EQ(store().getFloat("Hunger1"), 100.0f);
    EXPECT_EQ(store().getFloat("Thirst1"), 100.0f);

    FakePlayer player;
    player.hitPoints = 1.0f;
    player.hungerPoints = 40.0f;
    player.thirstPoints = 40.0f;
    persistence::restoreVitals(player);
    EXPECT_EQ(player.hitPoints, 100.0f);
    EXPECT_EQ(player.hungerPoints, 0.0f);
    EXPECT_EQ(player.thirstPoints, 0.0f);
}

} // namespace
