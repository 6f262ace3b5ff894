/*
 * Exercises the interface controls in two ways: through direct setter calls, and through presses,
 * drags and clicks that the fixture's pointer sends to controls laid out on a canvas. The image
 * and slider tests pin down clamping, rounding and when a change is announced. The button, toggle
 * and dropdown tests check what a click does under groups, disabled states and selection.
 * Listeners are subscribed before the actions they record, so a missing or a doubled announcement
 * shows up. Objects are placed in canvas units and the pointer in screen pixels, 1.5 pixels to a
 * unit.
 */
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/ui/button.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/hit_test_group.h"
#include "platform/ui/slider.h"
#include "platform/ui/testing/ui_fixture.h"
#include "platform/ui/toggle.h"
#include "platform/ui/toggle_group.h"

namespace dw {
namespace {

TEST(ImageTest, FillAmountIsClampedToZeroToOne) {
    struct Case {
        float set;
        float read;
    };
    // NaN compares false with every bound, so a plain pair of range checks would let it through.
    // It has to read as empty, while infinity counts as too large and reads as full.
    const Case cases[] = {{0.6f, 0.6f}, {1.0f, 1.0f}, {1.02f, 1.0f}, {-0.15f, 0.0f}, {0.0f, 0.0f},
                          {std::numeric_limits<float>::quiet_NaN(), 0.0f}, {INFINITY, 1.0f}};
    Image image;
    for (const Case& c : cases) {
        image.setFillAmount(c.set);
        EXPECT_FLOAT_EQ(image.fillAmount(), c.read) << c.set;
    }
    // A gauge lowered step by step stops at empty: five steps of 0.35 from full.
    image.setFillAmount(1.0f);
    // The amount goes 0.65, 0.30, then 0 where the plain sum would give -0.05. The last two steps
    // start from that 0 and stay there.
    for (int i = 0; i < 5; ++i) image.setFillAmount(image.fillAmount() - 0.35f);
    EXPECT_FLOAT_EQ(image.fillAmount(), 0.0f);
}

TEST(SliderTest, ValueIsClampedRoundedAndAnnouncedOnChange) {
    struct Case {
        float min, max;
        bool whole;
        float set;
        float read;
    };
    const Case cases[] = {
        {0, 1, false, 0.7f, 0.7f},  {0, 1, false, 1.5f, 1.0f},  {0, 1, false, -2.0f, 0.0f},
        {0, 10, true, 3.4f, 3.0f},  {0, 10, true, 3.6f, 4.0f},  {0, 10, true, 12.0f, 10.0f},
        {5, 1, false, 0.0f, 1.0f},  // a range given backwards is swapped
    };
    for (const Case& c : cases) {
        Slider slider;
        slider.setRange(c.min, c.max);
        slider.setWholeNumbers(c.whole);
        std::vector<float> heard;
        // Subscribing after the range and rounding are set keeps anything those setters do to the
        // value out of the count.
        slider.onValueChanged.subscribe([&](float v) { heard.push_back(v); });
        // The range may already have moved the starting value, so it is read here. A case whose
        // result equals it, such as a set below the minimum on a slider resting there, expects no
        // announcement.
        const float before = slider.value();
        slider.setValue(c.set);
        EXPECT_FLOAT_EQ(slider.value(), c.read) << c.set;
        slider.setValue(c.set);  // same value again: no second announcement
        EXPECT_EQ(heard.size(), c.read != before ? 1u : 0u) << c.set;
    }
}

TEST(SliderTest, NaNIsRefusedAndQuietSetDoesNotAnnounce) {
    Slider slider;
    int heard = 0;
    slider.onValueChanged.subscribe([&](float) { ++heard; });
    // The quiet set must change the value without calling the listener, and the NaN after it must
    // neither change the value nor announce. The single count of 0 at the end covers both calls.
    slider.setValueWithoutNotify(0.4f);
    slider.setValue(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(slider.value(), 0.4f);
    EXPECT_EQ(heard, 0);
}

TEST(SliderTest, PressAndDragSetTheValueAlongTheRectangle) {
    UiFixture ui;
    SceneObject& track = ui.panel("Volume", {640, 360}, {200, 20});
    auto& slider = track.addComponent<Slider>();
    // The track spans canvas x 540..740, screen x 810..1110.
    auto& p = ui.pointer();
    // Screen x 885 is 75 pixels into a track 300 wide, which gives 0.25 on the default range of 0
    // to 1. The press alone sets the value, before any drag.
    p.pointerDown({810 + 300 * 0.25f, 540});
    EXPECT_NEAR(slider.value(), 0.25f, 1e-4f);
    p.pointerMove({810 + 300 * 0.9f, 540});
    EXPECT_NEAR(slider.value(), 0.9f, 1e-4f);
    // The pointer is far off the track here, yet the drag begun on it still drives the slider. The
    // position is clamped to the end of the range.
    p.pointerMove({2000, 540});  // past the end
    EXPECT_FLOAT_EQ(slider.value(), 1.0f);
    p.pointerUp({2000, 540});
}

TEST(SliderTest, ASwitchFlipsOnEveryPressWhereverItLands) {
    UiFixture ui;
    SceneObject& track = ui.panel("Mute", {640, 360}, {200, 20});
    auto& slider = track.addComponent<Slider>();
    slider.setWholeNumbers(true);
    // A switch ignores where the press lands and goes to the other end of its range. Without this
    // a whole-number slider would take the nearest end, so a second click in the middle could not
    // bring it back to 0.
    slider.setSwitch(true);
    std::vector<float> announced;
    slider.onValueChanged.subscribe([&](float v) { announced.push_back(v); });
    ui.click(track);  // its middle, which would round up on a plain slider every time
    EXPECT_FLOAT_EQ(slider.value(), 1.0f);
    ui.click(track);
    EXPECT_FLOAT_EQ(slider.value(), 0.0f);
    auto& p = ui.pointer();
    // At a tenth of the width a plain whole-number slider would round to 0. The switch stood at 0
    // and must still flip to 1, and the drag that follows must add no fourth announcement.
    p.pointerDown({810 + 300 * 0.1f, 540});
    p.pointerMove({810 + 300 * 0.05f, 540});  // dragging changes nothing
    p.pointerUp({810 + 300 * 0.05f, 540});
    EXPECT_FLOAT_EQ(slider.value(), 1.0f);
    EXPECT_EQ(announced, (std::vector<float>{1.0f, 0.0f, 1.0f}));
}

TEST(ButtonTest, ClickRaisesOnlyWhileInteractable) {
    UiFixture ui;
    SceneObject& object = ui.panel("Play", {640, 360}, {100, 40});
    auto& button = object.addComponent<Button>();
    int clicks = 0;
    button.onClick.subscribe([&] { ++clicks; });
    ui.click(object);
    EXPECT_EQ(clicks, 1);
    ui.click(object, PointerButton::Secondary);
    EXPECT_EQ(clicks, 1);
    // The button's own flag is tested first: the click is swallowed and the disabled tint shows.
    button.setInteractable(false);
    ui.click(object);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button.currentTint(), Selectable::kDefaultDisabledTint);
    button.setInteractable(true);
    // Now the button itself is interactable again and only the group on the same object forbids
    // it, so both conditions must hold before a click is raised.
    object.addComponent<HitTestGroup>().setInteractable(false);
    ui.click(object);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(ui.pointer().selected(), &object);  // pressed, even though it did nothing
}

TEST(ToggleTest, GroupKeepsOneOnAndCheckmarkFollows) {
    UiFixture ui;
    SceneObject& groupObject = ui.rect("Modes", {640, 360}, {300, 100}).object();
    auto& group = groupObject.addComponent<ToggleGroup>();
    SceneObject& a = ui.panel("First", {-100, 0}, {50, 50}, &groupObject);
    SceneObject& b = ui.panel("Third", {100, 0}, {50, 50}, &groupObject);
    SceneObject& mark = ui.panel("Check", {0, 0}, {20, 20}, &b);
    auto& ta = a.addComponent<Toggle>();
    auto& tb = b.addComponent<Toggle>();
    // The first toggle is on before it joins the group, so the group has an active member when the
    // second one joins while off.
    ta.setIsOn(true);
    ta.setGroup(&group);
    tb.setGroup(&group);
    // Assigning the checkmark brings it in line with the toggle at once: the toggle is off, so the
    // mark is hidden without waiting for a change.
    tb.setCheckmark(&mark);
    EXPECT_FALSE(mark.activeSelf());

    ui.click(b);
    EXPECT_TRUE(tb.isOn());
    EXPECT_FALSE(ta.isOn());
    EXPECT_TRUE(mark.activeSelf());
    ui.click(b);  // the one that is on stays on
    EXPECT_TRUE(tb.isOn());
    // Until this is set, a click on the active toggle leaves it on, as the group insists on one.
    // Afterwards the same click turns it off and the group has no active toggle.
    group.setAllowAllOff(true);
    ui.click(b);
    EXPECT_FALSE(tb.isOn());
    EXPECT_EQ(group.activeToggle(), nullptr);
}

// Holds a dropdown of five options with a caption, and a log of its announcements. The fixture
// member has to be declared first, because the two references after it are bound to objects it
// creates.
class DropdownTest : public ::testing::Test {
protected:
    DropdownTest() : object(ui.panel("Quality", {640, 500}, {240, 40})), dropdown(object.addComponent<Dropdown>()) {
        caption = &ui.label("Label", "", {0, 0}, {200, 30}, &object);
        // The caption lies over the middle of the control, where clicks land. Letting hits through
        // makes the control itself the target instead of its text.
        caption->setCatchesHits(false);
        dropdown.setCaptionText(caption);
        dropdown.setOptions({"Fast", "Simple", "Good", "Beautiful", "Fantastic"});
        // Each entry joins the new value with the name of the object selected at that very moment.
        // A test can thus tell that the selection had moved before the value was announced. It is
        // subscribed after the options are set, so the setup leaves no entries.
        dropdown.onValueChanged.subscribe([this](int v) {
            SceneObject* selected = ui.pointer().selected();
            heard.push_back(std::to_string(v) + " " + (selected ? selected->name() : "-"));
        });
    }

    UiFixture ui;
    SceneObject& object;
    Dropdown& dropdown;
    Text* caption = nullptr;
    std::vector<std::string> heard;
};

TEST_F(DropdownTest, ShownListNamesItsOptionElements) {
    ui.click(object);
    ASSERT_TRUE(dropdown.isShown());
    SceneObject* list = dropdown.listObject();
    ASSERT_EQ(list->childCount(), 5u);
    EXPECT_EQ(list->child(0)->name(), "Item 0: Fast");
    EXPECT_EQ(list->child(2)->name(), "Item 2: Good");
    EXPECT_EQ(list->child(4)->name(), "Item 4: Fantastic");
    EXPECT_EQ(list->child(2)->findChild("Item Label")->getComponent<Text>()->text(), "Good");
    // Nothing has been chosen yet, so the value is 0 and the first element is the one shown as on.
    EXPECT_TRUE(list->child(0)->getComponent<Toggle>()->isOn());
    EXPECT_EQ(ui.world().find("Canvas/Dropdown List"), list);
    EXPECT_EQ(Dropdown::optionElementName(3, "Beautiful"), "Item 3: Beautiful");
}

TEST_F(DropdownTest, ClickingAnOptionSelectsItsElementSetsTheValueAndCloses) {
    ui.click(object);
    SceneObject* good = dropdown.listObject()->child(2);
    ui.click(*good);
    EXPECT_THAT(heard, ::testing::ElementsAre("2 Item 2: Good"));
    EXPECT_EQ(dropdown.value(), 2);
    EXPECT_EQ(caption->text(), "Good");
    EXPECT_FALSE(dropdown.isShown());
    // The dropdown reports itself closed at once, but the list object is looked up only after a
    // frame has passed, by when it must be gone from the world.
    ui.world().step();
    EXPECT_EQ(ui.world().find("Canvas/Dropdown List"), nullptr);
}

TEST_F(DropdownTest, ClickingTheCurrentOptionClosesWithoutAChange) {
    ui.click(object);
    ui.click(*dropdown.listObject()->child(0));
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(dropdown.isShown());
}

TEST_F(DropdownTest, ClickOutsideTheListClosesIt) {
    ui.click(object);
    ui.pointer().pointerDown({10, 10});
    ui.pointer().pointerUp({10, 10});
    EXPECT_FALSE(dropdown.isShown());
    EXPECT_TRUE(heard.empty());
}

TEST_F(DropdownTest, ValueIsClampedToTheOptions) {
    // Out of range values go to the nearest option: 9 becomes 4, the last of five, and -3 becomes
    // 0. With no options left there is no valid index, so the value is -1 and the caption is
    // emptied.
    dropdown.setValue(9);
    EXPECT_EQ(dropdown.value(), 4);
    dropdown.setValue(-3);
    EXPECT_EQ(dropdown.value(), 0);
    dropdown.setOptions({"Only"});
    EXPECT_EQ(dropdown.value(), 0);
    dropdown.clearOptions();
    EXPECT_EQ(dropdown.value(), -1);
    EXPECT_EQ(caption->text(), "");
}

TEST_F(DropdownTest, ListNearTheBottomOpensAbove) {
    // The control is 40 high and centred on 30, so it spans 10 to 50. Only 10 units remain below
    // it for five items, so the list must start at its upper edge, 50, and grow upwards.
    object.getComponent<LayoutRect>()->setAnchoredPosition({0, -330});  // canvas y 30
    dropdown.show();
    const UiRect list = dropdown.listObject()->getComponent<LayoutRect>()->canvasRect();
    const UiRect own = object.getComponent<LayoutRect>()->canvasRect();
    EXPECT_NEAR(list.min.y, own.max.y, 1e-3f);
    EXPECT_NEAR(list.size().y, 5 * Dropdown::kDefaultItemHeight, 1e-3f);
}

} // namespace
} // namespace dw
