// The inventory's panels as a player sees them in the window: every button a tinted face with
// its caption dark and centred on it, titles inside their panels, and the selected stack's
// buttons in the bag's free lower part, none over another or over a slot.
#include "in_game_fixture.h"

#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "scenes/gameplay/gameplay_hud_maker.h"

using persistence::SlotKeys;

namespace in_game {
namespace {

namespace look = scenes::gameplay_parts;

bool isUnder(const dw::SceneObject* object, const dw::SceneObject& root) {
    for (; object; object = object->parent()) {
        if (object == &root) return true;
    }
    return false;
}

bool overlap(const dw::UiRect& a, const dw::UiRect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

bool inside(const dw::UiRect& inner, const dw::UiRect& outer) {
    return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
           inner.max.y <= outer.max.y;
}

class PanelLook : public InGameTest {
protected:
    void start(int bagLevel) {
        launch(kPastTheTutorial, [bagLevel] {
            SlotKeys::setString("Tutorial1", "Yes");
            SlotKeys::setString("Tutorial2", "Yes");
            SlotKeys::setInt("BagPack", bagLevel);
            SlotKeys::setString("DataInventory", savedList({saved(kApple, 4), saved(kWood, 6)}));
        });
        skipTheStory();
        run(0.6f);
        if (dw::SceneObject* canvas = world().find("Canvas")) dw::LayoutGroup::arrangeAll(*canvas);
    }
    dw::UiRect rectOf(const dw::SceneObject& object) { return object.getComponent<dw::LayoutRect>()->screenRect(); }
    // What the inventory built: its panels and the buttons of the selected stack.
    std::vector<dw::SceneObject*> inventoryParts() {
        std::vector<dw::SceneObject*> parts;
        for (const char* name : {"Panel - Inventory(Clone)", "Panel - Inventory Large", "Panel - Storage", "Panel - Crafting",
                                 "Panel - Equipment", "Hotbar", "SplitItem_Button", "DropItem_Button", "StorageButton"}) {
            if (dw::SceneObject* part = canvasChild(name)) parts.push_back(part);
        }
        return parts;
    }
};

TEST_F(PanelLook, EveryButtonHasATintedFaceAndADarkCaptionCentredOnIt) {
    start(1);
    const std::vector<dw::SceneObject*> parts = inventoryParts();
    ASSERT_EQ(parts.size(), 9u);
    std::size_t buttons = 0;
    for (dw::Button* button : world().findComponents<dw::Button>(true)) {
        dw::SceneObject& object = button->object();
        if (std::none_of(parts.begin(), parts.end(), [&](dw::SceneObject* part) { return isUnder(&object, *part); })) {
            continue;
        }
        SCOPED_TRACE(object.name());
        ++buttons;
        EXPECT_EQ(object.getComponent<dw::Image>()->colour(), look::kHudButton);
        dw::Text* caption = object.getComponentInChildren<dw::Text>(true);
        ASSERT_TRUE(caption);
        EXPECT_FALSE(caption->text().empty());
        EXPECT_EQ(caption->colour(), look::kHudInk);
        EXPECT_EQ(caption->alignment(), dw::Alignment::MiddleCenter);
        EXPECT_EQ(rectOf(caption->object()), rectOf(object)) << "the caption lies on the button's face";
    }
    // Close on each of the six panels, consume and delete on both bags, the two arrows, split,
    // plus, minus, drop and open.
    EXPECT_EQ(buttons, 6u + 4u + 2u + 3u + 1u + 1u);
    for (dw::SceneObject* part : parts) {
        if (!part->getComponent<Inventory>() || part->name() == "Hotbar") continue;
        SCOPED_TRACE(part->name());
        dw::SceneObject& title = *part->child(0)->child(1);
        auto* heading = title.getComponent<dw::Text>();
        EXPECT_EQ(heading->alignment(), dw::Alignment::MiddleCenter);
        EXPECT_EQ(heading->colour(), look::kHudText);
        EXPECT_TRUE(inside(rectOf(title), rectOf(*part)));
    }
}

TEST_F(PanelLook, TheSelectedStacksButtonsLieInTheBagClearOfEachOtherAndOfItsSlots) {
    for (int level : {1, 2}) {
        SCOPED_TRACE(level == 1 ? "the small bag" : "the large bag");
        TearDown();
        SetUp();
        start(level);
        gc().ActiveInventoryDlg();
        run(0.1f);
        click(*item(bag(), 0));  // the apples: every button shows
        dw::SceneObject& panel = bag().object();
        std::vector<dw::SceneObject*> shown = {panel.child(3), panel.child(4), canvasChild("DropItem_Button"),
                                               canvasChild("SplitItem_Button")};
        for (dw::SceneObject* child : canvasChild("SplitItem_Button")->children()) shown.push_back(child);
        for (dw::SceneObject* part : shown) {
            SCOPED_TRACE(part->name());
            EXPECT_TRUE(part->activeInHierarchy());
            EXPECT_TRUE(inside(rectOf(*part), rectOf(panel)));
            for (dw::SceneObject* slot : bag().slots()) EXPECT_FALSE(overlap(rectOf(*part), rectOf(*slot)));
            for (dw::SceneObject* other : shown) {
                if (other != part && other->parent() != part && part->parent() != other) {
                    EXPECT_FALSE(overlap(rectOf(*part), rectOf(*other))) << "over " << other->name();
                }
            }
        }
        // Closed by its key, the bag takes them along rather than leaving them over the world.
        press("I");
        for (dw::SceneObject* part : shown) EXPECT_FALSE(part->activeInHierarchy()) << part->name();
    }
}

} // namespace
} // namespace in_game
