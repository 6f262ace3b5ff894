/*
 * Checks the built main menu scene as a player meets it: its object references, its layout, its
 * dialogs and what its buttons store. Most tests open the menu, click objects by their path and
 * then read the objects, the controller or the preference store. The later ones follow a choice
 * further, the render scale into a second opening of the menu and the spin prize into the gameplay
 * scene. For that last step a derived fixture registers the real gameplay scene.
 */
#include "tests/frontend/main_menu/menu_fixture.h"

#include "gameplay/game_controller.h"
#include "platform/ui/cursor_state.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/input_state.h"
#include "platform/ui/layout_rect.h"
#include "scenes/gameplay/gameplay_scene.h"
#include "support/inventory_text.h"
#include "support/sprite_check.h"
#include "world/stations/time_counter.h"

#include <string>
#include <vector>

namespace menu_test {
namespace {

using persistence::GlobalKeys;

dw::UiRect canvasRectOf(const dw::SceneObject& object) { return object.getComponent<dw::LayoutRect>()->canvasRect(); }

// The comparisons are strict, so rectangles that share just an edge do not overlap: one ending at
// x = 10 and one starting at x = 10 are apart.
bool overlaps(const dw::UiRect& a, const dw::UiRect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

TEST_F(MainMenuTest, EveryReferenceOfTheControllerIsTheObjectOfItsName) {
    open();
    MainMenuControllerComponent& m = menu();
    // Component references are turned into the object they sit on, so that they compare with what
    // find returns. An unset one becomes nullptr and fails under its path in the loop below, where
    // following it would crash the test.
    const std::vector<std::pair<std::string, const dw::SceneObject*>> named = {
        {"Canvas/LoadingImage", m.LoadingImage ? &m.LoadingImage->object() : nullptr},
        {"Canvas/LoadingImage/LoadingFill", m.LoadingFill ? &m.LoadingFill->object() : nullptr},
        {"Canvas/LoadingImage/HintTextLoading", m.HintTextLoading ? &m.HintTextLoading->object() : nullptr},
        {"Canvas/Graphicdlg/dropdwn", m.dropdwn ? &m.dropdwn->object() : nullptr},
        {"Canvas/Graphicdlg", m.Graphicdlg.get()},
        {"Canvas/ExitDlg", m.ExitDlg.get()},
        {"Canvas/SlotsPannel", m.SlotsPannel.get()},
        {"Canvas/SlotsPannel/Slot1/Label", m.Slot1_Text ? &m.Slot1_Text->object() : nullptr},
        {"Canvas/SlotsPannel/Slot2/Label", m.Slot2_Text ? &m.Slot2_Text->object() : nullptr},
        {"Canvas/CloseThings", m.CloseThings.get()},
        {"Canvas/Graphicdlg/SoundHandler", m.SoundHandler ? &m.SoundHandler->object() : nullptr},
        {"Canvas/Graphicdlg/Volumeslider", m.Volumeslider ? &m.Volumeslider->object() : nullptr},
        {"BirdSound", m.BirdSound.get()},
        {"Canvas/Graphicdlg/ControlHandler", m.ControlHandler ? &m.ControlHandler->object() : nullptr},
        {"Canvas/Graphicdlg/FPSbutton", m.FPSbutton.get()},
        {"Canvas/Graphicdlg/TPSbutton", m.TPSbutton.get()},
        {"Canvas/Graphicdlg/PickItemHandler", m.PickItemHandler ? &m.PickItemHandler->object() : nullptr},
        {"Canvas/SpinDlg", m.SpinDlg.get()},
        {"Canvas/SpinDlg/SpinChangeImage", m.SpinChangeImage ? &m.SpinChangeImage->object() : nullptr},
        {"Canvas/SpinDlg/DailyRewardButton", m.DailyRewardButton ? &m.DailyRewardButton->object() : nullptr},
        {"ModelDaily", m.ModelDaily.get()},
        {"MainMenuController/SpinCountdown", m.Timeobj ? &m.Timeobj->object() : nullptr},
    };
    for (const auto& [path, object] : named) {
        EXPECT_EQ(find(path), object) << path;
        // Needed beside the comparison above, which also holds when the path finds nothing and the
        // reference is unset.
        EXPECT_NE(object, nullptr) << path;
    }
    EXPECT_EQ(m.SpinSprites, (std::vector<std::string>{"Spin/1", "Spin/2", "Spin/3", "Spin/4", "Spin/5", "Spin/6"}));
    EXPECT_EQ(m.dropdwn->options(), (std::vector<std::string>{"Fast", "Simple", "Good", "Beautiful", "Fantastic"}));
    EXPECT_EQ(m.Timeobj->TimerText.get(), find("Canvas/SpinDlg/TimerText")->getComponent<dw::Text>());
    for (const char* dialog : {"SlotsPannel", "Graphicdlg", "SpinDlg", "ExitDlg", "LoadingImage"}) {
        // The dialogs are looked up while inactive, so find has to return hidden objects too.
        EXPECT_FALSE(find(std::string("Canvas/") + dialog)->activeSelf()) << dialog;
    }
    EXPECT_EQ(find("Canvas")->compareTag("Canvas"), true);
}

TEST_F(MainMenuTest, EverySpriteTheMenuNamesHasAPicture) {
    open();
    // Comparing with an empty list, and not just its size, makes a failure print the sprites that
    // lack a picture.
    EXPECT_EQ(test_support::spritesWithoutPicture(world), std::vector<std::string>{});
}

TEST_F(MainMenuTest, TheMainButtonsAreLabelledOnScreenAndApart) {
    open();
    const dw::UiRect screen = canvasRectOf(*find("Canvas"));
    const dw::SceneObject* group = find("Canvas/CloseThings");
    std::vector<dw::UiRect> placed;
    for (const dw::SceneObject* button : group->children()) {
        ASSERT_NE(button->getComponent<dw::Button>(), nullptr) << button->name();
        const dw::Text* label = button->findChild("Label")->getComponent<dw::Text>();
        EXPECT_FALSE(label->text().empty()) << button->name();
        const dw::UiRect area = canvasRectOf(*button);
        // The rectangles are upright, so the two opposite corners inside the screen put the whole
        // button inside.
        EXPECT_TRUE(screen.contains(area.min) && screen.contains(area.max)) << button->name();
        // Each button is held against those placed before it, which covers every pair once: 15
        // pairs for six buttons.
        for (const dw::UiRect& other : placed) EXPECT_FALSE(overlaps(area, other)) << button->name();
        placed.push_back(area);
    }
    // Without the count, a group with no children would pass the loop with nothing checked.
    EXPECT_EQ(placed.size(), 6u);
}

TEST_F(MainMenuTest, TheLoadingScreenCoversTheMenuAndTakesItsClicks) {
    open();
    click("Canvas/CloseThings/Play");
    click("Canvas/SlotsPannel/Slot1");
    const dw::UiRect cover = canvasRectOf(*find("Canvas/LoadingImage"));
    const dw::UiRect screen = canvasRectOf(*find("Canvas"));
    EXPECT_TRUE(cover == screen);
    // Slot 2 lies under the loading picture by now. A click that got through would change
    // slotvalue from 1 or write the second slot's key.
    click("Canvas/SlotsPannel/Slot2");
    EXPECT_EQ(MainMenuController::slotvalue, 1);
    EXPECT_FALSE(store().hasKey("Solt2"));
}

// Escape (a pad's B) steps back out of every dialog, and with none open asks whether to quit.
TEST_F(MainMenuTest, EscapeClosesTheDialogOnTopOrAsksWhetherToQuit) {
    open();
    // The device is set by hand so that the test does not depend on which one the menu starts
    // with.
    dw::InputState::of(world).setDevice(dw::InputDevice::KeyboardMouse);
    // Press and release both come before the step, so the menu has to notice a key that is already
    // up again when the frame runs.
    auto escape = [this] {
        dw::InputState::of(world).keyDown("Escape");
        dw::InputState::of(world).keyUp("Escape");
        world.step();
    };
    const struct {
        const char* opener;
        const char* dialog;
    } cases[] = {
        {"Canvas/CloseThings/Settings", "Canvas/Graphicdlg"},
        {"Canvas/CloseThings/Play", "Canvas/SlotsPannel"},
        {"Canvas/CloseThings/DailySpin", "Canvas/SpinDlg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialog);
        click(c.opener);
        ASSERT_TRUE(find(c.dialog)->activeSelf());
        escape();
        EXPECT_FALSE(find(c.dialog)->activeSelf());
        // The main buttons must be back after each dialog, as the next round clicks one of them.
        EXPECT_TRUE(shown(menu().CloseThings));
    }
    // The controls panel over the settings goes first, then the settings.
    click("Canvas/CloseThings/Settings");
    click("Canvas/Graphicdlg/Controls");
    ASSERT_TRUE(find("Canvas/ControlsDlg")->activeSelf());
    escape();
    EXPECT_FALSE(find("Canvas/ControlsDlg")->activeSelf());
    EXPECT_TRUE(find("Canvas/Graphicdlg")->activeSelf());
    escape();
    EXPECT_FALSE(find("Canvas/Graphicdlg")->activeSelf());

    // Every dialog is closed at this point, so this Escape opens the quit question and the next
    // one closes it.
    escape();
    EXPECT_TRUE(shown(menu().ExitDlg)) << "nothing open: the question whether to quit";
    escape();
    EXPECT_FALSE(shown(menu().ExitDlg)) << "a second Escape stays";
    EXPECT_TRUE(shown(menu().CloseThings));
    EXPECT_FALSE(world.quitRequested());
    EXPECT_FALSE(dw::CursorState::of(world).locked()) << "the menu never takes the pointer";
}

// The render scale for slow machines: a click on the choice stores it and the window draws at it.
TEST_F(MainMenuTest, TheRenderScaleIsChosenStoredAndShown) {
    open();
    click("Canvas/CloseThings/Settings");
    dw::SceneObject* control = find("Canvas/Graphicdlg/RenderScale");
    ASSERT_NE(control, nullptr);
    const dw::Text* words = control->findChild("State")->getComponent<dw::Text>();
    world.step();
    EXPECT_EQ(words->text(), "100 %");
    const dw::UiRect r = control->getComponent<dw::LayoutRect>()->screenRect();
    // Two units in from the left edge is inside the control and picks its lowest choice. The value
    // is expected to be exactly 0.5, not a little more for the two units.
    dw::PointerInput::of(world).pointerDown({r.min.x + 2.0f, r.center().y});
    dw::PointerInput::of(world).pointerUp({r.min.x + 2.0f, r.center().y});
    world.step();
    EXPECT_FLOAT_EQ(store().getFloat("RenderScale", 0.0f), 0.5f);
    EXPECT_FLOAT_EQ(world.display().renderScale, 0.5f);
    EXPECT_EQ(words->text(), "50 %");
    click("Canvas/Graphicdlg/RenderScale");  // its middle
    EXPECT_FLOAT_EQ(world.display().renderScale, 0.75f);

    // Put back to full scale by hand, so the 0.75 below can come only from the stored value that
    // the second opening reads.
    world.display().renderScale = 1.0f;
    open();  // the next start: read back and applied
    EXPECT_FLOAT_EQ(world.display().renderScale, 0.75f);
    click("Canvas/CloseThings/Settings");
    // The slider's value is not the scale itself: a scale of 0.75 goes with the value 1.
    EXPECT_FLOAT_EQ(find("Canvas/Graphicdlg/RenderScale")->getComponent<dw::Slider>()->value(), 1.0f);
    EXPECT_FLOAT_EQ(store().getFloat("RenderScale", 0.0f), 0.75f) << "showing it stores nothing new";
}

// The menu in front of the real island.
class MenuIntoPlay : public MainMenuTest {
protected:
    // Replaces the play scene the base fixture would register, because the spin test needs a real
    // GameController with an inventory.
    void registerPlayScene(dw::SceneManager& scenes) override { registerGamePlayScene(scenes); }
};

TEST_F(MenuIntoPlay, TheSpinPrizeIsInTheBagOfTheSlotStartedNext) {
    open();
    click("Canvas/CloseThings/DailySpin");
    click("Canvas/SpinDlg/DailyRewardButton");
    // Long enough for the spin to end and its prize to be stored as SpinValue.
    run(2.1);
    const int prize = GlobalKeys::getInt("SpinValue");
    // Prizes count from 1, so 1 reads names[0], Apple, and 6 reads names[5], Metal. Stopping at 0
    // keeps the index below from going negative.
    ASSERT_GE(prize, 1);
    const char* const names[] = {"Apple", "Meat", "Coconut", "Wood", "Stone", "Metal"};
    click("Canvas/SpinDlg/Close");
    click("Canvas/CloseThings/Play");
    click("Canvas/SlotsPannel/Slot2");
    // Time for the loading screen to run and the scene to change; the name check after it stops
    // the test if that has not happened.
    run(3.5);
    ASSERT_EQ(world.scenes().activeSceneName(), "GamePlay");
    GameController* controller = GameController::_instance.get();
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(controller->_inventory.get(), nullptr);
    const std::string bag = test_support::slotText(*controller->_inventory);
    EXPECT_NE(bag.find(names[prize - 1]), std::string::npos) << bag;
    // The prize is used up when it is handed over, so a later start cannot give it again.
    EXPECT_FALSE(store().hasKey("SpinValue"));
    EXPECT_TRUE(store().hasKey("DataInventory2")) << "saved with the frame that changed the bag";
    // The prize was won before a slot was chosen; slot 1 must get no bag from it.
    EXPECT_FALSE(store().hasKey("DataInventory1"));
}

} // namespace
} // namespace menu_test
