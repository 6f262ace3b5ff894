/*
 * Checks the HUD texts that turn a pushed vital into a percentage, fill the health bars and save
 * the value under the active slot's key. A push sets the readout's public field and then calls its
 * update method; an update with an unchanged value does nothing. Health is shown as it comes,
 * while hunger and thirst arrive as points of need and are shown as what remains of 100. Most
 * tests push by hand, and the last one lets the player component do it through its listener list.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/kits/fps/player_vitals.h"
#include "world/health_text.h"
#include "world/hunger_text.h"
#include "world/thirst_text.h"
#include "world_fixture.h"

namespace {

// Adds a ready-made health readout to the shared world fixture and keeps its two bars, so that
// tests can read or spoil their fill.
class VitalReadoutsTest : public WorldTest {
protected:
    // A health readout with two half-full bars, as the HUD has it.
    HealthText& makeHealth(bool showNegativeHP = true) {
        dw::World::ConstructionScope scope(world());
        dw::Text& text = ui.label("Health", "", {100, 700}, {120, 30});
        barA = ui.panel("HealthBar", {100, 680}, {120, 10}).getComponent<dw::Image>();
        barB = ui.panel("HealthBar2", {100, 660}, {120, 10}).getComponent<dw::Image>();
        // Half full is none of the fills the push cases expect, so a bar the update forgot would
        // show.
        barA->setFillAmount(0.5f);
        barB->setFillAmount(0.5f);
        auto& readout = text.object().addComponent<HealthText>();
        readout.showNegativeHP = showNegativeHP;
        readout.HealthBar = barA;
        readout.HealthBar2 = barB;
        return readout;
    }
    static std::string shown(const dw::Ref<dw::Text>& text) { return text->text(); }

    dw::Ref<dw::Image> barA;
    dw::Ref<dw::Image> barB;
};

TEST_F(VitalReadoutsTest, CreationTakesTheTextColoursItAndForgetsTheLastValue) {
    dw::Text* text = nullptr;
    HealthText* readout = nullptr;
    {
        dw::World::ConstructionScope scope(world());
        text = &ui.label("Health", "", {100, 700}, {120, 30});
        readout = &text->object().addComponent<HealthText>();
        readout->textColor = {1.0f, 0.0f, 0.0f, 1.0f};
        // A leftover value that setting up the readout has to overwrite. The checks wait until the
        // scope has closed, because the set-up happens there.
        readout->oldHealthGui = 42.0f;
    }
    EXPECT_EQ(readout->guiTextComponent.get(), text);
    EXPECT_EQ(text->colour(), dw::Colour(1.0f, 0.0f, 0.0f, 1.0f));
    // -512 lies far from any health pushed here, so the first push counts as a change and is not
    // skipped as a repeat.
    EXPECT_EQ(readout->oldHealthGui, -512.0f);
}

// One push and what it should leave behind: the text, the fill of both bars from 0 to 1, and the
// stored health.
struct HealthCase {
    const char* name;
    bool showNegativeHP;
    float pushed;
    const char* text;
    float fill;
    float stored;
    friend void PrintTo(const HealthCase& c, std::ostream* os) { *os << c.name; }
};

class HealthPushTest : public VitalReadoutsTest, public ::testing::WithParamInterface<HealthCase> {};

TEST_P(HealthPushTest, ShowsFillsAndStores) {
    const HealthCase& c = GetParam();
    HealthText& readout = makeHealth(c.showNegativeHP);
    readout.healthGui = c.pushed;
    // The update does its work inside this call, so no frame has to run before the checks.
    readout.HealthUpdate();
    EXPECT_EQ(shown(readout.guiTextComponent), c.text);
    EXPECT_FLOAT_EQ(barA->fillAmount(), c.fill);
    EXPECT_FLOAT_EQ(barB->fillAmount(), c.fill);
    EXPECT_FLOAT_EQ(stored("Health"), c.stored);
    EXPECT_TRUE(dw::prefs().hasKey("Health1")) << "the active slot's key";
}

// Text and store are capped at 100, so 150 gives "100%". Below zero the bars stop at 0 and
// showNegativeHP decides the rest: true shows "-5%" and stores -5, false shows a bare "0" and
// stores 100. Exactly zero is not below zero, so it keeps its percent sign and is stored as 0 even
// with the flag off.
INSTANTIATE_TEST_SUITE_P(
    Pushes, HealthPushTest,
    ::testing::Values(HealthCase{"AboveFullShowsFull", true, 150.0f, "100%", 1.0f, 100.0f},
                      HealthCase{"Partial", true, 75.0f, "75%", 0.75f, 75.0f},
                      HealthCase{"Fraction", true, 35.5f, "35.5%", 0.355f, 35.5f},
                      HealthCase{"ZeroIsNotDead", false, 0.0f, "0%", 0.0f, 0.0f},
                      HealthCase{"NegativeShownAsIs", true, -5.0f, "-5%", 0.0f, -5.0f},
                      HealthCase{"NegativeShownDead", false, -5.0f, "0", 0.0f, 100.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(VitalReadoutsTest, TheSameHealthTwiceTouchesNothing) {
    HealthText& readout = makeHealth();
    readout.healthGui = 60.0f;
    readout.HealthUpdate();
    // Text, bar and store are changed behind the readout's back, so that any write by the second
    // update would show. Setting the same values again would otherwise go unnoticed.
    readout.guiTextComponent->setText("untouched");
    barA->setFillAmount(0.1f);
    dw::prefs().setFloat("Health1", 12.0f);

    readout.healthGui = 60.0f;
    readout.HealthUpdate();
    EXPECT_EQ(shown(readout.guiTextComponent), "untouched");
    EXPECT_FLOAT_EQ(barA->fillAmount(), 0.1f);
    EXPECT_FLOAT_EQ(stored("Health"), 12.0f);
}

// The object has neither a text nor bars. The update has to skip the missing parts and still reach
// the store.
TEST_F(VitalReadoutsTest, HealthWithoutBarsOrTextStillStores) {
    dw::World::ConstructionScope scope(world());
    auto& readout = world().createObject("Bare").addComponent<HealthText>();
    readout.healthGui = 80.0f;
    readout.HealthUpdate();
    EXPECT_FLOAT_EQ(stored("Health"), 80.0f);
}

// Hunger and thirst readouts: the same rule on their own fields and keys.
struct NeedCase {
    const char* name;
    // Serves three purposes: the stored key, the name of the main label, and the choice between
    // the hunger and the thirst component.
    const char* key;
    friend void PrintTo(const NeedCase& c, std::ostream* os) { *os << c.name; }
};

// Runs the same tests on both needs. make() creates one of the two components, and the pointer it
// sets tells push() which field and method to use.
class NeedReadoutTest : public VitalReadoutsTest, public ::testing::WithParamInterface<NeedCase> {
protected:
    // The main text on the readout's object and the two inventory texts; withSecondInv false leaves
    // the last one out, as scenes may.
    void make(bool withSecondInv) {
        dw::World::ConstructionScope scope(world());
        main = &ui.label(GetParam().key, "", {100, 600}, {120, 30});
        inv = &ui.label("Inv", "", {300, 600}, {120, 30});
        // A null pointer here stays in the readout's field, which is how a scene without the
        // second inventory text looks to it.
        inv2 = withSecondInv ? &ui.label("Inv2", "", {500, 600}, {120, 30}) : nullptr;
        if (std::string(GetParam().key) == "Hunger") {
            auto& r = main->object().addComponent<HungerText>();
            r.HungerInv = inv;
            r.HungerInv2 = inv2;
            hunger = &r;
        } else {
            auto& r = main->object().addComponent<ThirstText>();
            r.ThirstInv = inv;
            r.ThirstInv2 = inv2;
            thirst = &r;
        }
    }
    // Takes points of need, not fullness: 0 is fully satisfied and 100 is empty.
    void push(float points) {
        if (hunger) {
            hunger->hungerGui = points;
            hunger->HungerUpdate();
        } else {
            thirst->thirstGui = points;
            thirst->UpdateThirst();
        }
    }

    dw::Text* main = nullptr;
    dw::Text* inv = nullptr;
    dw::Text* inv2 = nullptr;
    HungerText* hunger = nullptr;
    ThirstText* thirst = nullptr;
};

TEST_P(NeedReadoutTest, ShowsAndStoresTheFullnessOnEveryText) {
    make(true);
    // 100 - 30 gives 70 on all three texts and in the store.
    push(30.0f);
    EXPECT_EQ(main->text(), "70%");
    EXPECT_EQ(inv->text(), "70%");
    EXPECT_EQ(inv2->text(), "70%");
    EXPECT_FLOAT_EQ(stored(GetParam().key), 70.0f);

    push(100.0f);
    EXPECT_EQ(main->text(), "0%");
    EXPECT_FLOAT_EQ(stored(GetParam().key), 0.0f);
}

TEST_P(NeedReadoutTest, AMissingTextIsSkipped) {
    make(false);
    push(45.0f);
    EXPECT_EQ(main->text(), "55%");
    EXPECT_EQ(inv->text(), "55%");
    EXPECT_FLOAT_EQ(stored(GetParam().key), 55.0f);
}

TEST_P(NeedReadoutTest, TheSameValueTwiceTouchesNothing) {
    make(true);
    push(30.0f);
    main->setText("untouched");
    // Writes over the slot's stored value directly, so the repeated push would have to restore 70
    // to be noticed.
    dw::prefs().setFloat(persistence::slotKey(GetParam().key), 12.0f);
    push(30.0f);
    EXPECT_EQ(main->text(), "untouched");
    EXPECT_FLOAT_EQ(stored(GetParam().key), 12.0f);
}

INSTANTIATE_TEST_SUITE_P(Needs, NeedReadoutTest, ::testing::Values(NeedCase{"Hunger", "Hunger"}, NeedCase{"Thirst", "Thirst"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The player component of the first-person kit drives the readouts through its listener list.
TEST_F(VitalReadoutsTest, ThePlayerPushesIntoTheReadouts) {
    // Made with showNegativeHP off, which the last step of this test depends on.
    HealthText& health = makeHealth(false);
    HungerText* hungerReadout = nullptr;
    ThirstText* thirstReadout = nullptr;
    dw::fps::PlayerVitals* player = nullptr;
    {
        dw::World::ConstructionScope scope(world());
        hungerReadout = &ui.label("Hunger", "", {100, 600}, {120, 30}).object().addComponent<HungerText>();
        thirstReadout = &ui.label("Thirst", "", {100, 500}, {120, 30}).object().addComponent<ThirstText>();
        player = &world().createObject("Player").addComponent<dw::fps::PlayerVitals>();
    }
    // The readouts join before the first frame, because that is when the player sends its starting
    // values.
    player->addListener(health);
    player->addListener(*hungerReadout);
    player->addListener(*thirstReadout);
    world().step();  // play starts: the player tells every readout its values
    EXPECT_EQ(shown(health.guiTextComponent), "100%");
    EXPECT_EQ(shown(hungerReadout->uiTextComponent), "100%");

    // No frame runs between these calls and the checks, so the player has to notify its listeners
    // within each call.
    player->reduceHealth(25.0f);
    player->changeHunger(30.0f);
    // 12.4 is rounded to 12 before it is pushed, hence 88 and not 87.6.
    player->changeThirst(12.4f);
    EXPECT_EQ(shown(health.guiTextComponent), "75%");
    EXPECT_FLOAT_EQ(stored("Health"), 75.0f);
    EXPECT_EQ(shown(hungerReadout->uiTextComponent), "70%");
    EXPECT_FLOAT_EQ(stored("Hunger"), 70.0f);
    EXPECT_EQ(shown(thirstReadout->uiTextComponent), "88%") << "the player pushes rounded points";
    EXPECT_FLOAT_EQ(stored("Thirst"), 88.0f);

    // Taking 80 from 75 goes below zero, so the text is the bare "0" of a dead player and not the
    // "0%" of exactly zero.
    player->reduceHealth(80.0f);
    EXPECT_EQ(shown(health.guiTextComponent), "0");
    EXPECT_FLOAT_EQ(stored("Health"), 100.0f) << "a dead player's slot starts full";
}

} // namespace
