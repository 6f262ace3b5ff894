/*
 * Checks how a player's hit points, hunger and thirst change, are reported and are stored. Tests
 * of behaviour in play build a player with makePlayer, step the world so that stored vitals are
 * restored, then change them directly or by letting time run. Results are read from the
 * component's getters, from the rounded values pushed to a readout, and from the save store, whose
 * keys end in the slot number. Hunger and thirst count up towards 100 as needs, while the store
 * holds the opposite: 100 there means no need at all.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "kit_fixture.h"
#include "persistence/slot_keys.h"

namespace dw::fps::test {
namespace {

class PlayerVitalsTest : public KitTest {
protected:
    // Builds the player inside a construction scope, so nothing is restored or pushed until the
    // world is next stepped. The readout member points at a component of the player's own object
    // and is replaced on each call.
    PlayerVitals& makePlayer(bool boundToSlot = true) {
        World::ConstructionScope scope(world);
        SceneObject& obj = world.createObject("Player");
        obj.setTag("Player");
        PlayerVitals& p = obj.addComponent<PlayerVitals>();
        if (boundToSlot) bindToSaveSlot(p);
        readout = &obj.addComponent<RecordingReadout>();
        p.addListener(*readout);
        return p;
    }
    RecordingReadout* readout = nullptr;
};

// One row: the starting vitals, one operation and the vitals wanted afterwards. The starting
// values pass through the component's own setters, so a hunger or thirst outside 0 to 100 would be
// limited before act runs, whereas hit points of 120 are kept.
struct LimitCase {
    const char* what;
    float hit, hunger, thirst;          // starting values
    std::function<void(PlayerVitals&)> act;
    float wantHit, wantHunger, wantThirst;
};

TEST_F(PlayerVitalsTest, OperationsKeepTheirLimits) {
    // The row that starts at 120 guards against a heal written as a plain minimum: min(120 + 5,
    // 100) would lower the player to 100, and a heal must not take health away.
    const LimitCase cases[] = {
        {"heal caps at the maximum", 90, 0, 0, [](PlayerVitals& p) { p.heal(50); }, 100, 0, 0},
        {"heal below the maximum", 40, 0, 0, [](PlayerVitals& p) { p.heal(5); }, 45, 0, 0},
        {"negative heal does nothing", 40, 0, 0, [](PlayerVitals& p) { p.heal(-10); }, 40, 0, 0},
        {"heal keeps a stored value above the maximum", 120, 0, 0, [](PlayerVitals& p) { p.heal(5); }, 120, 0, 0},
        {"reduce lowers", 80, 0, 0, [](PlayerVitals& p) { p.reduceHealth(30); }, 50, 0, 0},
        {"negative reduce does nothing", 80, 0, 0, [](PlayerVitals& p) { p.reduceHealth(-30); }, 80, 0, 0},
        {"hunger falls to 0, not below", 100, 3, 0, [](PlayerVitals& p) { p.changeHunger(-5); }, 100, 0, 0},
        {"hunger rises to the maximum, not above", 100, 90, 0, [](PlayerVitals& p) { p.changeHunger(50); }, 100, 100, 0},
        {"thirst falls to 0, not below", 100, 0, 10, [](PlayerVitals& p) { p.changeThirst(-20); }, 100, 0, 0},
        {"thirst rises", 100, 0, 10, [](PlayerVitals& p) { p.changeThirst(15); }, 100, 0, 25},
        {"starting hunger is limited", 100, 0, 0, [](PlayerVitals& p) { p.setHungerPoints(150); }, 100, 100, 0},
        {"starting thirst is limited", 100, 0, 0, [](PlayerVitals& p) { p.setThirstPoints(-4); }, 100, 0, 0},
        {"NaN changes nothing", 70, 20, 30,
         [](PlayerVitals& p) {
             // Comparisons with NaN are false, so a limit built from them can let it through, and
             // one stored NaN would spoil every later sum. Adding to a need, setting hit points
             // and healing are each tried.
             p.changeHunger(NAN);
             p.setHitPoints(NAN);
             p.heal(NAN);
         },
         70, 20, 30},
    };
    for (const LimitCase& c : cases) {
        // A world of its own, which is never stepped, leaves the operation as the only thing that
        // can move the vitals.
        World w;
        PlayerVitals& p = w.createObject("Player").addComponent<PlayerVitals>();
        p.setHitPoints(c.hit);
        p.setHungerPoints(c.hunger);
        p.setThirstPoints(c.thirst);
        c.act(p);
        EXPECT_FLOAT_EQ(p.hitPoints(), c.wantHit) << c.what;
        EXPECT_FLOAT_EQ(p.hungerPoints(), c.wantHunger) << c.what;
        EXPECT_FLOAT_EQ(p.thirstPoints(), c.wantThirst) << c.what;
    }
}

TEST_F(PlayerVitalsTest, NeedsGrowAtTheDocumentedRatesAndStopAtTheMaximum) {
    PlayerVitals& p = makePlayer();
    // Hunger fills in 1200 s and thirst in 900 s, so a minute gives 5 and about 6.67 points.
    run(60.0f);
    EXPECT_NEAR(p.hungerPoints(), 60.0f * 100.0f / 1200.0f, 0.01f);
    EXPECT_NEAR(p.thirstPoints(), 60.0f * 100.0f / 900.0f, 0.01f);
    EXPECT_FLOAT_EQ(p.hitPoints(), 100.0f) << "no damage while neither need is full";

    world.setTimeScale(0.0f);
    run(30.0f);
    EXPECT_NEAR(p.hungerPoints(), 5.0f, 0.01f) << "a stopped clock stops hunger";
}

TEST_F(PlayerVitalsTest, HealthFallsWhileEitherNeedIsFull) {
    PlayerVitals& p = makePlayer();
    world.step();
    p.setThirstPoints(100.0f);
    // One full need costs 0.5 hit points a second: 10 s take 100 to 95. The tolerance of 0.05
    // equals a tenth of a second of damage.
    run(10.0f);
    EXPECT_NEAR(p.hitPoints(), 100.0f - 10.0f * 0.5f, 0.05f);
    EXPECT_FLOAT_EQ(p.thirstPoints(), 100.0f);

    // Thirst drops to 50 and regains only about 0.56 in the next 5 s, so it stays far from full
    // and health must hold still.
    p.changeThirst(-50.0f);
    const float before = p.hitPoints();
    run(5.0f);
    EXPECT_FLOAT_EQ(p.hitPoints(), before) << "drinking stops the damage";
}

TEST_F(PlayerVitalsTest, ReadoutsHearRoundedValuesOnlyWhenTheyChange) {
    PlayerVitals& p = makePlayer();
    world.step();
    // Stops the test here if nothing was pushed at the start of play, since back() on an empty
    // list is undefined.
    ASSERT_FALSE(readout->health.empty());
    EXPECT_FLOAT_EQ(readout->health.back(), 100.0f);
    EXPECT_FLOAT_EQ(readout->hunger.back(), 0.0f);
    const std::size_t pushes = readout->health.size();

    p.reduceHealth(0.3f);
    EXPECT_EQ(readout->health.size(), pushes) << "99.7 still shows as 100";
    // 99.7 - 24.4 = 75.3, which rounds to 75. The readout compares by the shown value, so this
    // change is pushed and the one before it is not.
    p.reduceHealth(24.4f);
    EXPECT_FLOAT_EQ(readout->health.back(), 75.0f);

    // Thirst reaches 1 point after 4.5 s (rounded from 0.5): one push per whole point.
    const std::size_t thirstPushes = readout->thirst.size();
    // Nine seconds bring thirst to about 1.0. The next push would need 1.5 points, after 13.5 s,
    // so exactly one is due.
    run(9.0f);
    EXPECT_EQ(readout->thirst.size(), thirstPushes + 1);
    EXPECT_FLOAT_EQ(readout->thirst.back(), 1.0f);
}

TEST_F(PlayerVitalsTest, DestroyedReadoutDropsOut) {
    PlayerVitals& p = makePlayer();
    world.step();
    // The second readout sits on an object of its own, so it can be destroyed while the player
    // lives on.
    SceneObject& other = world.createObject("Hud");
    RecordingReadout& late = other.addComponent<RecordingReadout>();
    p.addListener(late);
    EXPECT_FLOAT_EQ(late.health.back(), 100.0f) << "a readout that joins hears the values at once";
    // From here the reference late dangles and must not be used again.
    world.destroyImmediate(other);
    p.reduceHealth(10.0f);  // must not reach the destroyed readout
    EXPECT_FLOAT_EQ(readout->health.back(), 90.0f);
}

TEST_F(PlayerVitalsTest, DeathComesOnceAndStoresFullVitals) {
    PlayerVitals& p = makePlayer();
    world.step();
    int deaths = 0;
    p.died.subscribe([&] {
        ++deaths;
        // The readout heard the fatal value before the death was announced.
        EXPECT_FLOAT_EQ(readout->health.back(), -5.0f);
    });
    // Values other than 100 are stored first, so the 100s read after the death can only have been
    // written by it. SlotKeys adds the slot number: "Health" becomes "Health1".
    persistence::SlotKeys::setFloat("Health", 35.0f);
    persistence::SlotKeys::setFloat("Hunger", 10.0f);
    persistence::SlotKeys::setFloat("Thirst", 20.0f);

    // 100 - 105 = -5: hit points are not stopped at 0, and the readout hears the negative value.
    p.reduceHealth(105.0f);
    EXPECT_TRUE(p.isDead());
    EXPECT_EQ(deaths, 1);
    EXPECT_FLOAT_EQ(store().getFloat("Health1"), 100.0f);
    EXPECT_FLOAT_EQ(store().getFloat("Hunger1"), 100.0f);
    EXPECT_FLOAT_EQ(store().getFloat("Thirst1"), 100.0f);

    p.reduceHealth(10.0f);
    p.heal(50.0f);
    p.changeHunger(10.0f);
    // Read after changeHunger, so the check below is about time alone: it does not settle whether
    // that call acts on a dead player.
    const float hunger = p.hungerPoints();
    run(5.0f);
    EXPECT_EQ(deaths, 1);
    EXPECT_FLOAT_EQ(p.hitPoints(), -5.0f) << "a dead player is neither hurt nor healed";
    EXPECT_FLOAT_EQ(p.hungerPoints(), hunger) << "needs stop growing";
}

TEST_F(PlayerVitalsTest, StarvingToDeathAlsoStoresFullVitals) {
    PlayerVitals& p = makePlayer();
    world.step();
    p.setHitPoints(1.0f);
    p.setHungerPoints(100.0f);
    // One hit point lasts 2 s at 0.5 a second, so death by hunger falls well inside the 3 s.
    run(3.0f);
    EXPECT_TRUE(p.isDead());
    EXPECT_FLOAT_EQ(store().getFloat("Health1"), 100.0f);
}

struct RestoreCase {
    const char* what;
    const char* key;  // nullptr: nothing stored
    float stored;
    float wantHit, wantHunger, wantThirst;
};

TEST_F(PlayerVitalsTest, StartOfPlayRestoresStoredVitals) {
    const RestoreCase cases[] = {
        {"fresh slot keeps the starting values", nullptr, 0, 100, 0, 0},
        {"stored health 0 is missing", "Health", 0.0f, 100, 0, 0},
        {"stored health below 0 is missing", "Health", -5.0f, 100, 0, 0},
        {"stored health", "Health", 35.5f, 35.5f, 0, 0},
        {"stored hunger 100 is fully fed", "Hunger", 100.0f, 100, 0, 0},
        {"stored hunger 70 is 30 points", "Hunger", 70.0f, 100, 30, 0},
        {"stored thirst 25 is 75 points", "Thirst", 25.0f, 100, 0, 75},
    };
    for (const RestoreCase& c : cases) {
        // The store outlives the world of each case, so a value left by the row before would be
        // restored here.
        store().deleteAll();
        // The key is tested first because building a std::string from a null pointer is undefined.
        if (c.key) store().setFloat(std::string(c.key) + "1", c.stored);
        World w;
        PlayerVitals* p = nullptr;
        {
            World::ConstructionScope scope(w);
            p = &w.createObject("Player").addComponent<PlayerVitals>();
            bindToSaveSlot(*p);
        }
        // Restoring happens in this step. A stored need is turned round, so 70 gives 30 points,
        // and the tolerances below leave room for a frame of growth.
        w.step();
        EXPECT_FLOAT_EQ(p->hitPoints(), c.wantHit) << c.what;
        EXPECT_NEAR(p->hungerPoints(), c.wantHunger, 0.01f) << c.what;
        EXPECT_NEAR(p->thirstPoints(), c.wantThirst, 0.02f) << c.what;
    }
}

TEST_F(PlayerVitalsTest, RestoreReadsTheActiveSlotAndPushesTheRestoredValues) {
    // The slots hold different values, so reading the wrong one would show 80 instead of 42.
    store().setFloat("Health2", 42.0f);
    store().setFloat("Health1", 80.0f);
    MainMenuController::slotvalue = 2;
    PlayerVitals& p = makePlayer();
    world.step();
    EXPECT_FLOAT_EQ(p.hitPoints(), 42.0f);
    EXPECT_FLOAT_EQ(readout->health.back(), 42.0f);
}

// Stores what it is told, as the game's health readout does.
class StoringReadout : public Component, public VitalsListener {
public:
    void onHealthChanged(float v) override { persistence::SlotKeys::setFloat("Health", v); }
    void onHungerChanged(float v) override { persistence::SlotKeys::setFloat("Hunger", 100.0f - v); }
};

TEST_F(PlayerVitalsTest, ReadoutJoiningBeforePlayCannotOverwriteTheSave) {
    store().setFloat("Health1", 35.5f);
    store().setFloat("Hunger1", 60.0f);
    PlayerVitals* p = nullptr;
    {
        World::ConstructionScope scope(world);
        SceneObject& obj = world.createObject("Player");
        p = &obj.addComponent<PlayerVitals>();
        bindToSaveSlot(*p);
        // A listener that joins during play hears the values at once. Here that would write the
        // starting 100 over the stored 35.5 before it had been read, so the pushes must wait until
        // the restore is done.
        p->addListener(obj.addComponent<StoringReadout>());
        p->setThirstPoints(10.0f);  // a builder's starting value: no push yet either
    }
    EXPECT_FLOAT_EQ(store().getFloat("Health1"), 35.5f);
    world.step();
    EXPECT_FLOAT_EQ(p->hitPoints(), 35.5f);
    EXPECT_NEAR(p->hungerPoints(), 40.0f, 0.01f);
    EXPECT_FLOAT_EQ(store().getFloat("Health1"), 36.0f) << "the readout stores the shown, rounded value";
}

TEST_F(PlayerVitalsTest, UnboundPlayerStoresNothing) {
    PlayerVitals& p = makePlayer(false);
    world.step();
    // More than enough to kill. A bound player would store full vitals at this point, so the
    // missing key shows that the binding decides.
    p.reduceHealth(200.0f);
    EXPECT_TRUE(p.isDead());
    EXPECT_FALSE(store().hasKey("Health1"));
}

} // namespace
} // namespace dw::fps::test
