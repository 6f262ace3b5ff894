// Tools on the toolbar and in the kit: ownership, gauges, wear, breaking and selection.
#include "scenes/gameplay/gameplay_scene_fixture.h"

#include "gameplay/state_animator.h"
#include "platform/kits/fps/creature.h"
#include "platform/kits/fps/player_attack.h"
#include "platform/kits/fps/weapon.h"
#include "platform/kits/fps/weapon_switcher.h"
#include "platform/ui/image.h"

namespace gameplay_test {
namespace {

using persistence::SlotKeys;
namespace weapon_id = dw::fps::weapon_id;

// Stored keys are written in the lambda passed to start(), so the scene finds them when it first
// works out which tools are owned. The tests then compare the records of ownership with each
// other: the key, the weapon's owned field, the controller's flag and the toolbar.
class ToolsTest : public GamePlaySceneTest {
protected:
    // Gives nullptr when no name matches. The tests dereference the result at once, so the
    // spelling must be exact.
    dw::fps::Weapon* weapon(const std::string& name) {
        for (const auto& w : gc().weaponBehaviors) {
            if (w->weaponName() == name) return w.get();
        }
        return nullptr;
    }
    // Hidden buttons are skipped, so a position in the result equals the button's index only while
    // no hidden button comes before it.
    std::vector<std::string> toolbar() {
        std::vector<std::string> shown;
        for (const auto& button : gc().ToolBar_Button) {
            if (button->activeSelf()) shown.push_back(button->getComponent<dw::Image>()->sprite());
        }
        return shown;
    }
    // Changes the stored keys only. A scene that is already running shows the new tool after
    // WeaponStates().
    static void own(std::initializer_list<const char*> keys) {
        for (const char* key : keys) SlotKeys::setString(key, "Yes");
    }
    // Lets half a second pass first, so that a switch begun by a click or a break has settled.
    // Each call therefore also moves the scene on.
    int inHand() {
        run(0.5f);
        return gc().obj->activeWeaponId();
    }
};

TEST_F(ToolsTest, OwnedToolsFillTheToolbarInOrderWithGaugesFromTheStoredUses) {
    start(10, [] {
        own({"BowHave", "PickAxeHave", "AxeHave"});
        SlotKeys::setString("KnifeHave", "No");
        SlotKeys::setInt("PickAxeCount", 2);
        SlotKeys::setInt("BowCount", 3);
    });
    // The keys were stored as bow, pickaxe, axe, so the toolbar's order comes from the controller
    // and not from the order of writing.
    EXPECT_EQ(toolbar(), (std::vector<std::string>{"Axe", "PickAxe", "Bow"}));
    EXPECT_FLOAT_EQ(gc().Axe_Fill->fillAmount(), 1.0f);
    // A gauge shows the share of uses left: the pickaxe lasts 5, so 2 used gives 1 - 2/5 = 0.6,
    // and the bow lasts 4, so 3 used gives 1 - 3/4 = 0.25. The axe has no stored count and stays
    // full.
    EXPECT_FLOAT_EQ(gc().PickAxe_Fill->fillAmount(), 0.6f);
    EXPECT_FLOAT_EQ(gc().Bow_Fill->fillAmount(), 0.25f);
    EXPECT_TRUE(weapon("Axe")->owned);
    EXPECT_TRUE(weapon("PickAxe")->owned);
    EXPECT_TRUE(weapon("Bow")->owned);
    EXPECT_FALSE(weapon("Knife")->owned);
    EXPECT_TRUE(gc().axeflag && gc().pickaxeflag && gc().bowflag);
    EXPECT_FALSE(gc().knifflag);
}

TEST_F(ToolsTest, TheFifthFellingBreaksTheAxeAndPutsTheHandsUp) {
    start(8, [] { own({"AxeHave"}); });
    click(*gc().ToolBar_Button[0]);
    EXPECT_EQ(inHand(), weapon_id::kAxe);
    // The icons under the fire button go by position: 0 for hands, 1 for the knife, 2 for the bow
    // and 3 for the axe.
    EXPECT_TRUE(gc().Button_Fire->child(3)->activeSelf());

    // Each round sets the running counter and its stored copy together, then lets Weapons_Reset()
    // judge the wear. Rounds 1 to 4 must leave the axe owned.
    for (int felled = 1; felled <= 5; ++felled) {
        GameController::countaxe = felled;
        SlotKeys::setInt("AxeCount", felled);
        gc().Weapons_Reset();
        if (felled < 5) {
            EXPECT_EQ(SlotKeys::getString("AxeHave"), "Yes") << felled;
        }
    }
    EXPECT_EQ(SlotKeys::getString("AxeHave"), "No");
    // Both counts must return to zero with the break; a leftover 5 would give the next axe a gauge
    // of 1 - 5/5 = 0.
    EXPECT_EQ(SlotKeys::getInt("AxeCount"), 0);
    EXPECT_EQ(GameController::countaxe, 0);
    EXPECT_FALSE(gc().axeflag);
    EXPECT_FALSE(weapon("Axe")->owned);
    EXPECT_TRUE(toolbar().empty());
    EXPECT_EQ(inHand(), weapon_id::kHands);
    EXPECT_TRUE(gc().Button_Fire->child(0)->activeSelf());
    EXPECT_FALSE(gc().Button_Fire->child(3)->activeSelf());

    // Crafted again: back on the toolbar with a full gauge.
    own({"AxeHave"});
    gc().WeaponStates();
    EXPECT_EQ(toolbar(), std::vector<std::string>{"Axe"});
    EXPECT_FLOAT_EQ(gc().Axe_Fill->fillAmount(), 1.0f);
    EXPECT_TRUE(weapon("Axe")->owned);
}

TEST_F(ToolsTest, OnlyTheFirstWornToolBreaksPerCall) {
    start(10, [] { own({"AxeHave", "PickAxeHave", "KnifeHave", "BowHave"}); });
    // Only the running counters are set, each at its tool's limit, so these and not the stored
    // counts decide a break.
    GameController::countaxe = 5;
    GameController::pickaxecount = 5;
    GameController::knifecountattack = 3;
    GameController::bowcountattack = 4;
    const char* order[] = {"AxeHave", "PickAxeHave", "BowHave", "KnifeHave"};
    for (int call = 0; call < 4; ++call) {
        gc().Weapons_Reset();
        for (int i = 0; i < 4; ++i) {
            // After call 1, for example, the axe and pickaxe read "No" while the bow and knife
            // still read "Yes". The bow goes before the knife here, although the toolbar shows the
            // knife first.
            EXPECT_EQ(SlotKeys::getString(order[i]), i <= call ? "No" : "Yes") << "call " << call << " " << order[i];
        }
    }
}

TEST_F(ToolsTest, AShortToolbarReusesItsFirstButton) {
    start(10, [] { own({"AxeHave", "PickAxeHave", "KnifeHave", "BowHave"}); });
    gc().ToolBar_Button.pop_back();
    gc().WeaponStates();
    // Three buttons are left for four tools. Axe, PickAxe and Knife take them in turn, then the
    // bow finds none and is drawn over the axe on button 0.
    EXPECT_EQ(toolbar(), (std::vector<std::string>{"Bow", "PickAxe", "Knife"}));
}

TEST_F(ToolsTest, ToolbarButtonsSelectByTheirSprite) {
    start(13, [] { own({"KnifeHave", "BowHave"}); });
    click(*gc().ToolBar_Button[1]);
    EXPECT_EQ(inHand(), weapon_id::kBow);
    EXPECT_TRUE(gc().Button_Fire->child(2)->activeSelf());
    click(*gc().ToolBar_Button[0]);
    EXPECT_EQ(inHand(), weapon_id::kKnife);
    EXPECT_TRUE(gc().Button_Fire->child(1)->activeSelf());

    // A button showing something that is not a tool changes nothing.
    gc().ToolBar_Button[0]->getComponent<dw::Image>()->setSprite("Apple");
    // The knife is still in hand from the step before, so a fall back to the hands would show up
    // as a failure.
    click(*gc().ToolBar_Button[0]);
    EXPECT_EQ(inHand(), weapon_id::kKnife);
}

TEST_F(ToolsTest, TheKnifeIconStaysOffDuringTheAppleTask) {
    start(2, [] { own({"KnifeHave"}); });
    click(*gc().ToolBar_Button[0]);
    EXPECT_EQ(inHand(), weapon_id::kKnife);
    // The knife is selected as usual, but none of the fire icons may show, not just the knife's.
    for (dw::SceneObject* icon : gc().Button_Fire->children()) EXPECT_FALSE(icon->activeSelf()) << icon->name();
}

TEST_F(ToolsTest, AnimalsAreHurtOnlyWithAToolInHand) {
    start(13, [] { own({"KnifeHave"}); });
    auto* attack = gc().PlayerObj->getComponent<dw::fps::PlayerAttack>();
    // The callback is called directly below, so an unset one has to end the test here.
    ASSERT_TRUE(attack->creatureDamage);
    dw::SceneObject& rabbitObject = world.createObject("Rabbit");
    auto& rabbit = rabbitObject.addComponent<dw::fps::Creature>();
    EXPECT_FALSE(attack->creatureDamage(rabbit, *weapon("Hands")));
    // The knife is really selected before the second call, so the tool in hand and the weapon
    // passed in agree.
    click(*gc().ToolBar_Button[0]);
    EXPECT_EQ(inHand(), weapon_id::kKnife);
    EXPECT_TRUE(attack->creatureDamage(rabbit, *weapon("Knife")));
}

TEST_F(ToolsTest, ThePanelsSlideAndTheArrowMirrors) {
    start(5);
    click(*hud("Canvess/ToolBarToggle"));
    EXPECT_EQ(gc().ToolBarPannal->currentState(), "ToolDown");
    EXPECT_TRUE(gc().ToolBarFlag);
    click(*hud("Canvess/ToolBarToggle"));
    EXPECT_EQ(gc().ToolBarPannal->currentState(), "ToolUp");
    EXPECT_FALSE(gc().ToolBarFlag);

    // The side bar of the rewarded offers starts tucked away: the first press brings it in.
    dw::SceneObject* arrow = hud("Canvess/SideBar/SideBarToggle/Arrow");
    EXPECT_EQ(gc().OpenBar->currentState(), "CloseBar");
    gc().BarController();
    EXPECT_EQ(gc().OpenBar->currentState(), "OpenBar");
    // A scale of -1 on x flips the arrow while the bar is open; closing it must restore exactly 1
    // on each axis.
    EXPECT_EQ(arrow->localScale(), glm::vec3(-1.0f, 1.0f, 1.0f));
    gc().BarController();
    EXPECT_EQ(gc().OpenBar->currentState(), "CloseBar");
    EXPECT_EQ(arrow->localScale(), glm::vec3(1.0f));
}

} // namespace
} // namespace gameplay_test
