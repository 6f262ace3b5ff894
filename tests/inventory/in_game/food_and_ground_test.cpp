// What players reported: food eaten without the consume button that did not feed, and stacks put
// on the ground that were gone when the scene loaded again.
#include "in_game_fixture.h"

#include "platform/kits/fps/player_vitals.h"

using persistence::SlotKeys;

namespace in_game {
namespace {

class FoodAndGround : public InGameTest {
protected:
    void start(const std::string& bag) {
        launch(kPastTheTutorial, [bag] {
            SlotKeys::setString("Tutorial1", "Yes");
            SlotKeys::setString("Tutorial2", "Yes");
            SlotKeys::setString("DataInventory", bag);
        });
        skipTheStory();
        run(0.6f);  // past the bag's rebuild
    }
    dw::fps::PlayerVitals& vitals() { return *gc().fps; }
    std::size_t sounds(const char* clip) { return audio.starts(clip, dw::VoiceKind::OneShot).size(); }
};

// A hotbar key and a secondary click in the bag eat by the consume button's rules: the unit is
// used only while it does something, it feeds or quenches, and it is heard.
TEST_F(FoodAndGround, FoodByAKeyOrAClickFeedsAsTheConsumeButtonDoes) {
    enum class Way { HotbarKey, ClickInTheBag, ConsumeButton };
    struct Case {
        const char* what;
        Way way;
        std::int32_t id;
        float hunger, thirst;
        std::int32_t left;  // of 4
        float hungerAfter, thirstAfter;
        const char* sound;  // heard once, or nullptr for silence
    };
    const Case cases[] = {
        {"an apple by key 1, hungry", Way::HotbarKey, kApple, 50.0f, 0.0f, 3, 45.0f, 0.0f, "sounds/Eating"},
        {"an apple by a click, hungry", Way::ClickInTheBag, kApple, 50.0f, 0.0f, 3, 45.0f, 0.0f, "sounds/Eating"},
        {"an apple by the button, hungry", Way::ConsumeButton, kApple, 50.0f, 0.0f, 3, 45.0f, 0.0f, "sounds/Eating"},
        {"an apple by a click, nearly fed", Way::ClickInTheBag, kApple, 1.5f, 0.0f, 4, 0.0f, 0.0f, nullptr},
        {"an apple by key 1, fed", Way::HotbarKey, kApple, 0.0f, 30.0f, 4, 0.0f, 30.0f, nullptr},
        {"a coconut by a click, thirsty", Way::ClickInTheBag, kCoconut, 0.0f, 30.0f, 3, 0.0f, 25.0f, "sounds/Drinking"},
        {"wood by a click", Way::ClickInTheBag, kWood, 50.0f, 30.0f, 4, 50.0f, 30.0f, nullptr},
        {"wood by key 1", Way::HotbarKey, kWood, 50.0f, 30.0f, 4, 50.0f, 30.0f, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        start(savedList({saved(c.id, 4)}));
        vitals().hungerRate = 0.0f;
        vitals().thirstRate = 0.0f;
        vitals().setHungerPoints(c.hunger);
        vitals().setThirstPoints(c.thirst);
        gc().ActiveInventoryDlg();
        run(0.1f);
        const std::size_t eatingBefore = sounds("sounds/Eating"), drinkingBefore = sounds("sounds/Drinking");
        switch (c.way) {
        case Way::HotbarKey:
            drag(item(bag(), 0), slot(hotbar(), 0));
            press("I");
            press("1");
            break;
        case Way::ClickInTheBag: click(*item(bag(), 0), dw::PointerButton::Secondary); break;
        case Way::ConsumeButton:
            click(*item(bag(), 0));
            click(*bag().object().child(3));
            break;
        }
        run(0.1f);
        EXPECT_EQ(units(bag(), c.id == kWood ? "Wood" : c.id == kApple ? "Apple" : "Coconut"), c.left);
        EXPECT_FLOAT_EQ(vitals().hungerPoints(), c.hungerAfter);
        EXPECT_FLOAT_EQ(vitals().thirstPoints(), c.thirstAfter);
        const std::size_t eaten = sounds("sounds/Eating") - eatingBefore;
        const std::size_t drunk = sounds("sounds/Drinking") - drinkingBefore;
        EXPECT_EQ(eaten, c.sound && std::string(c.sound) == "sounds/Eating" ? 1u : 0u);
        EXPECT_EQ(drunk, c.sound && std::string(c.sound) == "sounds/Drinking" ? 1u : 0u);
    }
}

} // namespace
} // namespace in_game
