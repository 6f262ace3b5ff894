/*
 * Drives PointerInput with made-up pointer events and checks which handlers run, in what order and
 * with what event data. Tests feed pointerDown, pointerMove and pointerUp straight in, which act
 * at once, or post actions that wait for the next world step. Recorders on the two slots append
 * one line per event to a shared journal, so a comparison with the whole journal also proves that
 * nothing else was sent. In each line the label tells who handled the event and the last name
 * tells what lay under the pointer.
 */
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include "platform/ui/hit_test_group.h"
#include "platform/ui/testing/ui_fixture.h"
#include "pointer_recorder.h"

namespace dw {
namespace {

using ::testing::ElementsAre;
using test::PointerRecorder;

// Two slots side by side, each with an item icon; the recorder sits on the slot objects, so
// events on the icons reach the slot through the walk up the parents.
class PointerInputTest : public ::testing::Test {
protected:
    // The icons take the address of their slot as parent, so the slots have to be made first, and
    // the panels need ui before that. The recorders are added in the body, when the journal they
    // refer to exists.
    PointerInputTest()
        : left(ui.panel("Left", {400, 360}, {100, 100})),
          right(ui.panel("Right", {800, 360}, {100, 100})),
          leftIcon(ui.panel("LeftIcon", {0, 0}, {60, 60}, &left)),
          rightIcon(ui.panel("RightIcon", {0, 0}, {60, 60}, &right)) {
        left.addComponent<PointerRecorder>(journal, "L");
        right.addComponent<PointerRecorder>(journal, "R");
    }

    glm::vec2 centre(const SceneObject& o) const { return UiFixture::screenPoint(o); }

    // Members are built in this order whatever the initialiser list says. Moving ui below the
    // references, or an icon above its slot, would use objects that are not there yet.
    UiFixture ui;
    std::vector<std::string> journal;
    SceneObject& left;
    SceneObject& right;
    SceneObject& leftIcon;
    SceneObject& rightIcon;
};

TEST_F(PointerInputTest, ClickPressesAndReleasesOverTheSameObject) {
    ui.click(leftIcon);
    // The click first brings the pointer onto the icon, hence the enter line ahead of the press.
    EXPECT_THAT(journal, ElementsAre("L enter LeftIcon", "L press LeftIcon", "L release LeftIcon", "L click LeftIcon"));
    // Selection goes to the slot that handled the press, not to the icon that was hit.
    EXPECT_EQ(ui.pointer().selected(), &left);
}

TEST_F(PointerInputTest, ReleaseElsewhereWithoutDragHandlerGivesNoClick) {
    // Only the press side has handlers here: a plain press-only object.
    SceneObject& lone = ui.panel("Lone", {640, 100}, {50, 50});
    lone.addComponent<test::PressOnly>(journal);
    auto& p = ui.pointer();
    p.pointerDown(centre(lone));
    p.pointerUp(centre(right));
    // The release moves the pointer onto the right slot, which is entered but gets no release or
    // click, because the press was not its own.
    EXPECT_THAT(journal, ElementsAre("Lone press", "R enter RightIcon"));
    EXPECT_EQ(p.selected(), &lone);
}

TEST_F(PointerInputTest, DragBeginsPastTheThresholdAndEndsOverTheDropTarget) {
    auto& p = ui.pointer();
    const glm::vec2 a = centre(leftIcon);
    p.pointerDown(a);
    // One unit short of the threshold, measured from the press point, must not start a drag.
    p.pointerMove(a + glm::vec2(PointerInput::kDragThreshold - 1.0f, 0));  // still a press
    EXPECT_FALSE(p.isDragging(PointerButton::Primary));
    // The dragged icon stops catching hits, as a dragged item does, so the drop sees what lies below.
    leftIcon.addComponent<HitTestGroup>().setBlocksHits(false);
    // This one move crosses the threshold and changes the hovered slot, so it yields exit, enter,
    // begin and drag together.
    p.pointerMove(centre(rightIcon));
    EXPECT_TRUE(p.isDragging(PointerButton::Primary));
    p.pointerUp(centre(rightIcon));
    // Hover changes come before the drag starts. At the end the pressed slot gets its release,
    // then the target its drop, then the source its end, and no click follows a drag. The left
    // slot's lines name RightIcon because the left icon no longer blocks hits.
    EXPECT_THAT(journal, ElementsAre("L enter LeftIcon", "L press LeftIcon", "L exit RightIcon", "R enter RightIcon",
                                     "L begin RightIcon", "L drag RightIcon", "L release RightIcon", "R drop RightIcon",
                                     "L end RightIcon"));
    const PointerEvent& end = left.getComponent<PointerRecorder>()->last;
    // The drag belongs to the slot with the handlers, and the press position stays where the
    // button went down, however far the pointer went.
    EXPECT_EQ(end.dragTarget.get(), &left);
    EXPECT_EQ(end.pressPosition, a);
}

TEST_F(PointerInputTest, EndOfDragOverEmptySpaceHasNothingUnderThePointer) {
    auto& p = ui.pointer();
    p.pointerDown(centre(leftIcon));
    p.pointerMove({20, 20});
    p.pointerUp({20, 20});
    // The recorder writes a dash when the event has no hit object, so handlers of a drag's end
    // must expect a null hit.
    EXPECT_EQ(journal.back(), "L end -");
    EXPECT_EQ(left.getComponent<PointerRecorder>()->last.hit(), nullptr);
}

TEST_F(PointerInputTest, SecondaryButtonIsReportedAndTrackedApart) {
    ui.click(rightIcon, PointerButton::Secondary);
    EXPECT_THAT(journal, ElementsAre("R enter RightIcon", "R press RightIcon secondary", "R release RightIcon secondary",
                                     "R click RightIcon secondary"));
    EXPECT_FALSE(ui.pointer().isDown(PointerButton::Secondary));
}

TEST_F(PointerInputTest, CoveredElementGetsNothing) {
    // The cover shares the right slot's centre and has no handlers. It still takes the hit, and
    // the event does not fall through to the slot below.
    SceneObject& cover = ui.panel("Cover", {800, 360}, {300, 300});
    ui.click(rightIcon);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(ui.pointer().underPointer(), &cover);
    EXPECT_EQ(ui.pointer().selected(), nullptr);
}

TEST_F(PointerInputTest, EnterAndExitFollowTheHoveredChain) {
    auto& p = ui.pointer();
    p.pointerMove(centre(leftIcon));
    p.pointerMove(centre(left) + glm::vec2(70, 70));  // inside the left slot, off the icon
    p.pointerMove(centre(right));
    p.pointerMove({10, 10});
    // Four moves give four lines: the second stays within the left slot and adds none, while the
    // third adds both an exit and an enter. The exit already names the new object under the
    // pointer, not the one being left.
    EXPECT_THAT(journal, ElementsAre("L enter LeftIcon", "L exit RightIcon", "R enter RightIcon", "R exit -"));
}

TEST_F(PointerInputTest, PanelOpeningUnderARestingPointerIsEnteredNextFrame) {
    right.setActive(false);
    ui.pointer().pointerMove(centre(right));
    EXPECT_TRUE(journal.empty());
    right.setActive(true);
    // No pointer event is fed here, so the enter line can only come from the step testing the
    // resting position again.
    ui.world().step();
    EXPECT_THAT(journal, ElementsAre("R enter RightIcon"));
}

TEST_F(PointerInputTest, PostedEventsRunInTheNextFramesInputStep) {
    auto& p = ui.pointer();
    using Kind = PointerInput::Action::Kind;
    p.post({Kind::Down, centre(leftIcon), PointerButton::Primary});
    p.post({Kind::Up, centre(leftIcon), PointerButton::Primary});
    EXPECT_TRUE(journal.empty());
    // One step runs both queued actions in the order they were posted, otherwise the last line
    // could not be a click.
    ui.world().step();
    EXPECT_EQ(journal.back(), "L click LeftIcon");
}

TEST_F(PointerInputTest, HandlerDestroyingItsObjectMidSequenceIsSafe) {
    auto& p = ui.pointer();
    p.pointerDown(centre(leftIcon));
    // The pressed slot goes while the button is still down. From here on left and leftIcon refer
    // to destroyed objects, so the test uses only the right side.
    ui.world().destroyImmediate(left);
    p.pointerMove(centre(rightIcon));
    p.pointerUp(centre(rightIcon));
    // Nothing follows the enter: with its source gone the press ends in neither drop nor click,
    // and the selection reads as null.
    EXPECT_EQ(journal.back(), "R enter RightIcon");
    EXPECT_EQ(p.selected(), nullptr);
}

} // namespace
} // namespace dw
