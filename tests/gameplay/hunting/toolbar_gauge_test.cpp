// The wear gauge of a tool is drawn on the toolbar button the tool landed on.
#include "hunting_fixture.h"

#include "world/harvest/harvest_steps.h"

namespace gameplay_test {
namespace {

using persistence::SlotKeys;

// Checks that the wear gauge of a tool is the fill image of the button the tool sits on, also
// after the toolbar is rebuilt. Stored use counts set the gauge when the toolbar is laid out, and
// later uses lower that same image. Comparing the controller's gauge pointers with the button's
// image shows which tool draws where.
class ToolbarGaugeTest : public HuntingTest {
protected:
    // Gives null if the button has no "Fill" child, so a pointer comparison can fail without a
    // crash.
    dw::Image* gaugeOnButton(int button) {
        dw::SceneObject* fill = gc().ToolBar_Button[static_cast<std::size_t>(button)]->findChild("Fill");
        return fill ? fill->getComponent<dw::Image>() : nullptr;
    }
    std::string spriteOn(int button) {
        return gc().ToolBar_Button[static_cast<std::size_t>(button)]->getComponent<dw::Image>()->sprite();
    }
};

TEST_F(ToolbarGaugeTest, TheKnifeOnTheFirstButtonShowsAndWearsTheFirstGauge) {
    start(13, [] {
        own({"KnifeHave", "BowHave"});
        SlotKeys::setInt("KnifeCount", 1);
    });
    ASSERT_EQ(spriteOn(0), "Knife");
    ASSERT_EQ(spriteOn(1), "Bow");
    EXPECT_EQ(gc().Knife_Fill.get(), gaugeOnButton(0));
    EXPECT_EQ(gc().Bow_Fill.get(), gaugeOnButton(1));
    // One use of the knife's three is stored, which leaves two thirds.
    EXPECT_NEAR(gaugeOnButton(0)->fillAmount(), 2.0f / 3.0f, 1e-5f);
    EXPECT_FLOAT_EQ(gaugeOnButton(1)->fillAmount(), 1.0f);

    draw("Knife");
    kill("Rabbit");
    // A kill lowers the shown amount by 0.35, giving about 0.317 and not exactly one third; the
    // bow's gauge beside it must not move.
    EXPECT_NEAR(gaugeOnButton(0)->fillAmount(), 2.0f / 3.0f - 0.35f, 1e-5f);
    EXPECT_FLOAT_EQ(gaugeOnButton(1)->fillAmount(), 1.0f);
}

TEST_F(ToolbarGaugeTest, ARebuiltToolbarMovesTheGaugeWithItsTool) {
    start(13, [] {
        own({"AxeHave", "KnifeHave"});
        SlotKeys::setInt("AxeCount", 4);
        SlotKeys::setInt("KnifeCount", 2);
    });
    ASSERT_EQ(spriteOn(1), "Knife");
    // Four of the axe's five uses are gone.
    EXPECT_NEAR(gaugeOnButton(0)->fillAmount(), 0.2f, 1e-5f);

    // The axe is gone: the knife moves to the first button and takes its gauge along.
    SlotKeys::setString("AxeHave", "No");
    // Lays the toolbar out again from the stored keys, now without the axe.
    gc().WeaponStates();
    ASSERT_EQ(spriteOn(0), "Knife");
    EXPECT_FALSE(gc().ToolBar_Button[1]->activeSelf());
    EXPECT_EQ(gc().Knife_Fill.get(), gaugeOnButton(0));
    EXPECT_NEAR(gaugeOnButton(0)->fillAmount(), 1.0f / 3.0f, 1e-5f);
}

TEST_F(ToolbarGaugeTest, AToolPushedOffAShortToolbarWearsNoOtherToolsGauge) {
    start(10, [] {
        own({"AxeHave", "PickAxeHave", "KnifeHave", "BowHave"});
        SlotKeys::setInt("BowCount", 2);
    });
    // Leaves one button fewer than the four tools need.
    gc().ToolBar_Button.pop_back();
    gc().WeaponStates();
    ASSERT_EQ(spriteOn(0), "Bow");
    EXPECT_EQ(gc().Bow_Fill.get(), gaugeOnButton(0));
    EXPECT_FLOAT_EQ(gaugeOnButton(0)->fillAmount(), 0.5f);
    // The axe has no button, so its gauge must be null and not still point at the one the bow now
    // uses.
    EXPECT_EQ(gc().Axe_Fill.get(), nullptr);

    // The use is still stored for the axe, but without a gauge of its own it must leave the bow's
    // at one half.
    world::harvest::countAxeUse();
    EXPECT_FLOAT_EQ(gaugeOnButton(0)->fillAmount(), 0.5f);
    EXPECT_EQ(SlotKeys::getInt("AxeCount"), 1);
}

} // namespace
} // namespace gameplay_test
