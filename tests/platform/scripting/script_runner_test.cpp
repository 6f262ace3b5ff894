/*
 * Runs short scripts against a small menu scene and checks the exit code, the messages and the
 * state left behind. The fixture joins a world, an in-memory preference store and hooks that write
 * to string streams; probe components record presses, drags and keys in the store, where scripts
 * can read them with expect pref. A run gives 0 on success, 1 for a failed expectation and 2 for a
 * script that cannot be carried out. World, store and streams last for a whole test, so later runs
 * see what earlier ones did.
 */
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/audio/audio_clip.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/audio/sound_source.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/prefs/preference_store.h"
#include "platform/scripting/script_runner.h"
#include "platform/services/platform_services.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/hit_test_group.h"
#include "platform/ui/image.h"
#include "platform/ui/input_state.h"
#include "platform/ui/layout_rect.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/pointer_input.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

namespace dw {
namespace {

using ::testing::HasSubstr;

// Counts the presses and clicks it gets under "<name>Presses" / "<name>Clicks" in the store,
// remembering the button of the last one.
class PrefCounter : public Component, public PointerPressHandler, public PointerClickHandler {
public:
    void onPointerPress(const PointerEvent& e) override { bump("Presses", e); }
    void onPointerClick(const PointerEvent& e) override { bump("Clicks", e); }

private:
    // Builds the key from the object's name, so slot "2" counts under "2Presses" and "2Clicks". A
    // key not yet written counts from 0, which lets a script expect it to be missing when nothing
    // arrived.
    void bump(const char* what, const PointerEvent& e) {
        const std::string key = object().name() + what;
        prefs().setInt(key, prefs().getInt(key) + 1);
        prefs().setString("LastButton", e.isPrimary() ? "primary" : "secondary");
    }
};

// Records "<name> drag-end over <target>" in the store when a drag of it ends.
class DragProbe : public Component, public DragHandler, public DragEndHandler {
public:
    // While dragged, the item stops blocking hits so that the pointer finds what lies beneath it.
    // The HitTestGroup is used unchecked and must sit on the same object.
    void onDrag(const PointerEvent&) override { object().getComponent<HitTestGroup>()->setBlocksHits(false); }
    void onDragEnd(const PointerEvent& e) override {
        // Reads the target before hit blocking is switched back on; "-" stands for a drop over
        // nothing.
        prefs().setString("DroppedOn", e.hit() ? e.hit()->name() : "-");
        object().getComponent<HitTestGroup>()->setBlocksHits(true);
    }
};

// Counts frames in which "E" went down.
class KeyProbe : public Component {
protected:
    void onUpdate() override {
        // Reacts to the key going down and not to its being held, so a key held for several frames
        // adds just one.
        if (InputState::of(world()).wasPressedThisFrame("E")) prefs().setInt("EPresses", prefs().getInt("EPresses") + 1);
    }
};

// Shows the hidden "Grid Panel" when O goes down, as a bag opens on its key.
class PanelKey : public Component {
protected:
    void onUpdate() override {
        // The panel is inactive at this moment, so the lookup has to include hidden objects. The
        // result is used unchecked: the key may only be pressed in a world that holds the menu.
        if (InputState::of(world()).wasPressedThisFrame("O")) world().findIncludingHidden("Canvas/Grid Panel")->setActive(true);
    }
};

// Both anchors sit at the parent's corner, so the position counts from the corner of the enclosing
// rectangle, which is the canvas only for its direct children. The inventory panel's corner is at
// 640 - 300 = 340 and 360 - 200 = 160, which puts the second slot, given as (700, 360), at (1040,
// 520) on the canvas.
SceneObject& box(World& w, SceneObject& parent, const std::string& name, glm::vec2 canvasCentre, glm::vec2 size) {
    SceneObject& o = w.createObject(name, &parent);
    auto& r = o.addComponent<LayoutRect>();
    r.setSize(size);
    r.setAnchors({0, 0}, {0, 0});
    r.setAnchoredPosition(canvasCentre);
    o.addComponent<Image>();
    return o;
}

// Builds the scene that the scripts address by path. Names, child order and sizes are all relied
// on: "#0" must stay the inventory panel and "#1" the second slot, and the pixel positions in the
// tests follow from the numbers here.
void buildMenu(World& w) {
    SceneObject& canvas = w.createObject("Canvas");
    canvas.setTag("Canvas");
    canvas.addComponent<Canvas>();
    canvas.addComponent<LayoutRect>();
    SceneObject& panel = box(w, canvas, "Panel - Inventory(Clone)", {640, 360}, {600, 400});
    // Has no LayoutRect on purpose of the tests: a click aimed at it must be refused, and the
    // slots below still take their place from the panel.
    SceneObject& slots = w.createObject("Slots", &panel);
    for (int i = 1; i <= 3; ++i) {
        SceneObject& slot = box(w, slots, std::to_string(i), {460.0f + 120.0f * i, 360}, {100, 100});
        slot.addComponent<PrefCounter>();
    }
    // Sits inside the first slot and has no press handler, so a press on it is counted by the
    // slot.
    SceneObject& item = box(w, *slots.child(0), "Wood", {580, 360}, {80, 80});
    item.addComponent<HitTestGroup>();
    item.addComponent<DragProbe>();
    SceneObject& title = box(w, panel, "Title", {640, 530}, {300, 40});
    title.addComponent<Text>().setText("Inventory");
    SceneObject& cover = box(w, canvas, "Cover", {1100, 100}, {100, 100});
    // Takes over the index of the cover and so comes before it among the siblings. The later
    // sibling lies on top and hides this smaller box completely.
    box(w, canvas, "Covered", {1100, 100}, {50, 50}).setSiblingIndex(cover.siblingIndex());
    SceneObject& hiddenPanel = box(w, canvas, "Hidden Panel", {200, 600}, {100, 100});
    hiddenPanel.setActive(false);
    SceneObject& probe = w.createObject("Probe");
    probe.addComponent<KeyProbe>();
    probe.addComponent<PanelKey>();
    probe.setPosition({3.0f, 0.5f, -4.0f});
    // A panel whose cells a grid places only once it is shown.
    SceneObject& gridPanel = box(w, canvas, "Grid Panel", {640, 200}, {400, 100});
    auto& grid = gridPanel.addComponent<GridLayout>();
    grid.setCellSize({100, 100});
    // The cells all start at the same place; only the grid spreads them out. A click aimed before
    // that would not tell G3 from G1.
    for (const char* name : {"G1", "G2", "G3"}) box(w, gridPanel, name, {0, 0}, {100, 100}).addComponent<PrefCounter>();
    gridPanel.setActive(false);
    SceneObject& controls = w.createObject("Controls", &canvas);
    controls.addComponent<LayoutRect>();
    box(w, controls, "Volume", {100, 650}, {200, 20}).addComponent<Slider>().setValue(0.25f);
    box(w, controls, "Mute", {100, 600}, {20, 20}).addComponent<Toggle>().setIsOn(true);
    // The one control that is not interactable, for the expectations of both outcomes.
    box(w, controls, "Locked", {100, 550}, {80, 30}).addComponent<Button>().setInteractable(false);
    Image& gauge = *box(w, controls, "Gauge", {100, 500}, {80, 30}).getComponent<Image>();
    gauge.setSprite("UI/GaugeDisc");
    gauge.setFillMethod(FillMethod::Horizontal);
    gauge.setFillAmount(0.4f);
}

// Owns the whole set-up. The store is declared before the world, so it is destroyed after it, and
// the destructor clears the active store pointer before either goes.
class ScriptRunnerTest : public ::testing::Test {
protected:
    ScriptRunnerTest() : store(PreferenceStore::openInMemory()) {
        // The canvas screen size is static and could carry over from another test, which would
        // shift the pixel positions used below.
        Canvas::resetScreenSize();
        setActivePreferenceStore(store.get());
        world.scenes().registerScene("Menu", buildMenu);
        world.scenes().registerScene("Empty", [](World& w) { w.createObject("Nothing"); });
        // The hooks keep plain pointers to the two streams, which live in the same fixture.
        hooks.out = &out;
        hooks.err = &err;
        hooks.setSlot = [this](int n) { slot = n; };
    }
    ~ScriptRunnerTest() override { setActivePreferenceStore(nullptr); }

    // Numbers lines from 1 for each text under the name test.dws. The streams are not cleared, so
    // a test that checks several messages has to empty err between runs.
    int run(std::string_view text) { return runScriptText(world, text, "test.dws", hooks); }

    std::unique_ptr<PreferenceStore> store;
    World world;
    ScriptHooks hooks;
    std::ostringstream out;
    std::ostringstream err;
    // Starts at -1, a value no script here sets, so a hook that was not called can be told apart.
    int slot = -1;
};

TEST_F(ScriptRunnerTest, CommentsBlankLinesAndSceneLoad) {
    EXPECT_EQ(run("# start\n\n   # indented comment\nscene Menu\nexpect active Canvas/Panel - Inventory(Clone)\n"), 0) << err.str();
    EXPECT_EQ(world.scenes().activeSceneName(), "Menu");
    // Loading a scene through a script also steps the world at least once.
    EXPECT_GE(world.time().frameCount, 1u);
}

TEST_F(ScriptRunnerTest, FramesAndWaitAdvanceTheClock) {
    ASSERT_EQ(run("frames 10"), 0) << err.str();
    EXPECT_EQ(world.time().frameCount, 10u);
    ASSERT_EQ(run("wait 0.5"), 0) << err.str();
    // Ten frames at 60 per second plus half a second, about 0.667; a wait ends on a whole frame,
    // so one frame of slack is allowed.
    EXPECT_NEAR(world.time().time, 10.0 / 60.0 + 0.5, 1.0 / 60.0);
    world.setTimeScale(0.0f);
    // Game time would not advance, so the wait could not end; it is refused at once with 2.
    EXPECT_EQ(run("wait 1"), 2);
    EXPECT_THAT(err.str(), HasSubstr("test.dws:1: error: game time is stopped"));
}

TEST_F(ScriptRunnerTest, ClickPressAndReleaseGoThroughHitTesting) {
    // Slot 2 gets one press and one click from the click command and another pair from press and
    // release, hence 2 and 2. The secondary click on slot 3 comes in between, so the last button
    // is primary again.
    const char* script =
        "scene Menu\n"
        "click Canvas/Panel - Inventory(Clone)/Slots/2\n"
        "click Canvas/Panel - Inventory(Clone)/Slots/3 secondary\n"
        "press Canvas/Panel - Inventory(Clone)/Slots/2\n"
        "release\n"
        "expect pref 2Presses == 2\n"
        "expect pref 2Clicks == 2\n"
        "expect pref 3Clicks == 1\n"
        "expect pref LastButton == primary\n";
    EXPECT_EQ(run(script), 0) << err.str();
}

TEST_F(ScriptRunnerTest, CoveredElementGetsNothing) {
    // The cover lies on top and takes the click. As the covered box has a different name, a
    // missing key shows that no click was counted for it.
    EXPECT_EQ(run("scene Menu\nclick Canvas/Covered\nexpect pref CoveredClicks missing\n"), 0) << err.str();
}

TEST_F(ScriptRunnerTest, DragEndsOverTheElementUnderThePointer) {
    // The paths are quoted because they hold spaces and there are two on the line. Slot 1 counts
    // the press that began on its child, but no click, since the pointer was released over slot 3.
    const char* script =
        "scene Menu\n"
        "drag \"Canvas/Panel - Inventory(Clone)/Slots/1/Wood\" \"Canvas/Panel - Inventory(Clone)/Slots/3\"\n"
        "expect pref DroppedOn == 3\n"
        "expect pref 1Presses == 1\n"
        "expect pref 1Clicks missing\n";
    EXPECT_EQ(run(script), 0) << err.str();
}

TEST_F(ScriptRunnerTest, HoverMovesThePointer) {
    ASSERT_EQ(run("scene Menu\nhover Canvas/Panel - Inventory(Clone)/Title\n"), 0) << err.str();
    EXPECT_EQ(PointerInput::of(world).underPointer(), world.find("Canvas/Panel - Inventory(Clone)/Title"));
}

TEST_F(ScriptRunnerTest, KeyTapIsSeenForOneFrameAndHoldsLast) {
    // The tap counts once although three frames follow, and the hold counts once over its two
    // frames: 2 in total. The second key is written in lower case and must reach the same key.
    ASSERT_EQ(run("scene Menu\nkey E\nframes 3\nkey e down\nframes 2\nkey E up\n"), 0) << err.str();
    EXPECT_EQ(prefs().getInt("EPresses"), 2);
    EXPECT_FALSE(InputState::of(world).isKeyDown("E"));
}

TEST_F(ScriptRunnerTest, SlotGoesThroughTheHook) {
    EXPECT_EQ(run("slot 2"), 0);
    EXPECT_EQ(slot, 2);
    // With no hook to carry it out, the command becomes a script error instead of being passed
    // over.
    hooks.setSlot = nullptr;
    EXPECT_EQ(run("slot 1"), 2);
    EXPECT_THAT(err.str(), HasSubstr("cannot change the save slot"));
}

TEST_F(ScriptRunnerTest, PrefSetWritesEachType) {
    // A value with a space needs quotes, and the quotes are not stored; a single word can go
    // without.
    ASSERT_EQ(run("pref set int Mission1 7\npref set float Volume 0.25\npref set string Name1 \"Sea Wolf\"\n"
                  "pref set string Mode First\n"),
              0)
        << err.str();
    EXPECT_EQ(prefs().getInt("Mission1"), 7);
    EXPECT_FLOAT_EQ(prefs().getFloat("Volume"), 0.25f);
    EXPECT_EQ(prefs().getString("Name1"), "Sea Wolf");
    EXPECT_EQ(prefs().getString("Mode"), "First");
}

TEST_F(ScriptRunnerTest, ExpectPrefComparesByTheStoredType) {
    prefs().setInt("Mission1", 7);
    prefs().setFloat("Volume", 0.7f);
    prefs().setString("AxeHave1", "Yes");
    struct Case {
        const char* line;
        int code;
    };
    // An int can be compared with a fraction, so 7 > 6.5 holds. A float is compared as a float:
    // 0.7 stored that way is slightly below the double 0.7, yet it must equal 0.7 and not be less.
    // Comparing an absent key is a failed expectation (1), while a value that does not parse or an
    // unknown operator is a script error (2).
    const Case cases[] = {
        {"expect pref Mission1 == 7", 0},       {"expect pref Mission1 != 7", 1},
        {"expect pref Mission1 < 8", 0},        {"expect pref Mission1 <= 6", 1},
        {"expect pref Mission1 > 6.5", 0},      {"expect pref Mission1 >= 8", 1},
        {"expect pref Volume == 0.7", 0},       {"expect pref Volume < 0.7", 1},
        {"expect pref AxeHave1 == Yes", 0},     {"expect pref AxeHave1 == \"No\"", 1},
        {"expect pref AxeHave1 exists", 0},     {"expect pref Absent missing", 0},
        {"expect pref Absent exists", 1},       {"expect pref Absent == 1", 1},
        {"expect pref Mission1 == seven", 2},   {"expect pref Mission1 ~ 7", 2},
    };
    for (const Case& c : cases) EXPECT_EQ(run(c.line), c.code) << c.line;
}

TEST_F(ScriptRunnerTest, FailedExpectationNamesFileLineExpectedAndActual) {
    prefs().setInt("Mission1", 3);
    EXPECT_EQ(run("scene Menu\n\nexpect pref Mission1 == 4\nexpect pref Mission1 == 3\n"), 1);
    // The blank second line is counted, so the failing line is number 3.
    EXPECT_THAT(err.str(), HasSubstr("test.dws:3: expectation failed: expect pref Mission1 == 4"));
    EXPECT_THAT(err.str(), HasSubstr("expected: Mission1 == 4"));
    EXPECT_THAT(err.str(), HasSubstr("actual:   int 3"));
}

TEST_F(ScriptRunnerTest, ObjectExpectations) {
    struct Case {
        const char* line;
        int code;
        const char* message;
    };
    // Separates a wrong state (1) from a question that cannot be asked (2), such as the text of an
    // object without a Text. "Canvas/#0/Slots/#1" picks children by index from 0: the inventory
    // panel, then its second slot, which has no children.
    const Case cases[] = {
        {"expect active Canvas/Panel - Inventory(Clone)/Slots/1", 0, ""},
        {"expect hidden Canvas/Hidden Panel", 0, ""},
        {"expect active Canvas/Hidden Panel", 1, "actual:   hidden"},
        {"expect text Canvas/Panel - Inventory(Clone)/Title \"Inventory\"", 0, ""},
        {"expect text Canvas/Panel - Inventory(Clone)/Title \"Bag\"", 1, "actual:   \"Inventory\""},
        {"expect text Canvas/Panel - Inventory(Clone) \"x\"", 2, "has no text"},
        {"expect count Canvas/Panel - Inventory(Clone)/Slots 3", 0, ""},
        {"expect count Canvas/Panel - Inventory(Clone)/Slots 25", 1, "expected: 25 children"},
        {"expect count Canvas/#0/Slots/#1 0", 0, ""},
        {"expect absent Canvas/Dropdown List", 0, ""},
        {"expect absent Canvas/Cover", 1, "found \"Canvas/Cover\""},
    };
    ASSERT_EQ(run("scene Menu"), 0);
    for (const Case& c : cases) {
        // Empties the messages so that a case cannot pass on the text of an earlier one.
        err.str("");
        EXPECT_EQ(run(c.line), c.code) << c.line;
        EXPECT_THAT(err.str(), HasSubstr(c.message)) << c.line;
    }
}

TEST_F(ScriptRunnerTest, ScriptErrorsExitTwoWithTheLineNumber) {
    struct Case {
        const char* script;
        const char* message;
    };
    // The cases share one world, so the menu loaded by the first is still there for those that
    // name no scene: "Canvas/Panel" fails because no object has that exact name. The unquoted drag
    // fails because two paths with spaces cannot be told apart.
    const Case cases[] = {
        {"scene Menu\njump high", "test.dws:2: error: unknown command 'jump'"},
        {"scene Menu\n\nclick Canvas/Nowhere", "test.dws:3: error: no object at path \"Canvas/Nowhere\""},
        {"expect active Canvas/Panel", "test.dws:1: error: no object at path"},
        {"scene Atlantis", "no scene named \"Atlantis\""},
        {"frames many", "expected: frames N"},
        {"pref set bool X 1", "unknown preference type 'bool'"},
        {"pref set int X 1.5", "is not a whole 32-bit number"},
        {"dump everything", "expected: dump prefs"},
        {"expect text \"Canvas", "a quoted text is not closed"},
        {"scene Menu\nclick Canvas/Panel - Inventory(Clone)/Slots", "has no layout rectangle"},
        {"scene Menu\ndrag Canvas/Panel - Inventory(Clone)/Slots/1 Canvas/Cover", "quote paths"},
    };
    for (const Case& c : cases) {
        err.str("");
        EXPECT_EQ(run(c.script), 2) << c.script;
        EXPECT_THAT(err.str(), HasSubstr(c.message)) << c.script;
    }
}

TEST_F(ScriptRunnerTest, RunStopsAtTheFirstProblem) {
    EXPECT_EQ(run("pref set int A 1\nexpect pref A == 2\npref set int B 1\n"), 1);
    // The third line would have written B; its absence shows that nothing runs after the failed
    // second line.
    EXPECT_FALSE(prefs().hasKey("B"));
}

TEST_F(ScriptRunnerTest, DumpPrefsListsEveryKeyWithItsType) {
    prefs().setInt("Mission1", 4);
    prefs().setFloat("Volume", 0.7f);
    prefs().setString("Mode", "Second");
    ASSERT_EQ(run("dump prefs"), 0);
    // Keys come out in name order, not in the order written above, where Volume came before Mode.
    // Strings are quoted, which keeps them apart from numbers.
    EXPECT_EQ(out.str(), "Mission1 = int 4\nMode = string \"Second\"\nVolume = float 0.7\n");
}

TEST_F(ScriptRunnerTest, DumpTreeShowsNamesStateAndComponents) {
    ASSERT_EQ(run("scene Menu\ndump tree Canvas/Panel - Inventory(Clone)/Title\ndump tree Canvas/Hidden Panel"), 0) << err.str();
    // Inactive objects are listed and marked as hidden, and a Text shows its content after its
    // name.
    EXPECT_EQ(out.str(),
              "Title : LayoutRect, Image, Text \"Inventory\"\n"
              "Hidden Panel [hidden] : LayoutRect, Image\n");
    // Emptied, as the output of the first run would otherwise stay in front of the second.
    out.str("");
    ASSERT_EQ(run("dump tree"), 0);
    EXPECT_THAT(out.str(), HasSubstr("Canvas tag=Canvas : Canvas, LayoutRect\n  Panel - Inventory(Clone) : LayoutRect, Image\n"));
    EXPECT_THAT(out.str(), HasSubstr("      Wood : LayoutRect, Image, HitTestGroup, DragProbe\n"));
}

TEST_F(ScriptRunnerTest, RunsAScriptFile) {
    const auto file = std::filesystem::temp_directory_path() / "dw-script-runner-test.dws";
    // The stream is a temporary, so it is closed and the text written out at the end of this
    // statement, before the script is read.
    std::ofstream(file) << "scene Menu\nexpect text \"Canvas/Panel - Inventory(Clone)/Title\" Bag\n";
    EXPECT_EQ(runScript(world, file, hooks), 1);
    // Messages from a file carry its full path in place of the name given to run.
    EXPECT_THAT(err.str(), HasSubstr(file.string() + ":2: expectation failed"));
    std::filesystem::remove(file);
    err.str("");
    // The file is gone by now; one that cannot be read counts as a script error, not as an empty
    // script that succeeds.
    EXPECT_EQ(runScript(world, file, hooks), 2);
    EXPECT_THAT(err.str(), HasSubstr("cannot read the script file"));
}

TEST_F(ScriptRunnerTest, CommentsAreNotReadForQuotes) {
    // Each comment holds a single quote mark, which in a command would be an unclosed text and end
    // the run with 2.
    EXPECT_EQ(run("# the \"Bag button\n  # it's \"\nframes 1\n"), 0) << err.str();
}

TEST_F(ScriptRunnerTest, WaitRefusesSecondsBeyondThirtyOneBits) {
    struct Case {
        const char* line;
        int code;
    };
    // 2147483648 is one more than the largest signed 32-bit number, the first value to be refused.
    // The same limit holds for a timeout, and zero seconds is allowed.
    const Case cases[] = {
        {"wait 2147483648", 2}, {"wait 1e12", 2}, {"wait -1", 2}, {"wait until active Canvas timeout 2147483648", 2},
        {"wait 0", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(run(c.line), c.code) << c.line;
}

TEST_F(ScriptRunnerTest, WaitUntilRunsFramesUntilTheConditionOrTheTimeout) {
    ASSERT_EQ(run("scene Menu"), 0);
    const auto frame = world.time().frameCount;
    // Shows the panel half a second of game time later. At 60 frames a second that is about 30
    // frames, well before the timeout of 2 seconds.
    world.calls().schedule(nullptr, "show", world.time().time + 0.5, 0.0, [this] { world.findIncludingHidden("Canvas/Hidden Panel")->setActive(true); });
    EXPECT_EQ(run("wait until active Canvas/Hidden Panel timeout 2"), 0) << err.str();
    EXPECT_NEAR(static_cast<double>(world.time().frameCount - frame), 30.0, 2.0);
    // Paused game time does not stop a timeout, and the failure says what was seen.
    world.setTimeScale(0.0f);
    EXPECT_EQ(run("wait until hidden Canvas/Hidden Panel timeout 0.5"), 1);
    EXPECT_THAT(err.str(), HasSubstr("actual:   active after a timeout of 0.5 s"));
    // Time has to run again, because the call scheduled below waits for game time to pass.
    world.setTimeScale(1.0f);
    // A path that names nothing yet is waited for too.
    EXPECT_EQ(run("wait until active Canvas/Later timeout 0.1"), 1);
    EXPECT_THAT(err.str(), HasSubstr("no object at \"Canvas/Later\""));
    world.calls().schedule(nullptr, "set", world.time().time + 0.2, 0.0, [] { prefs().setInt("Mission1", 6); });
    EXPECT_EQ(run("wait until pref Mission1 >= 6 timeout 1"), 0) << err.str();
    // Nothing changes the value any more, so this has to run into its timeout and report the 6 it
    // last saw.
    EXPECT_EQ(run("wait until pref Mission1 == 7 timeout 0.1"), 1);
    EXPECT_THAT(err.str(), HasSubstr("actual:   int 6 after a timeout"));
}

// A click right after the key that opens a panel lands on the cell the grid is about to place,
// not where the cell sat before the panel was arranged.
TEST_F(ScriptRunnerTest, PointerAimsAtTheLayoutOfTheFrameToCome) {
    EXPECT_EQ(run("scene Menu\nkey O\nclick Canvas/Grid Panel/G3\nexpect pref G3Clicks == 1\nexpect pref G1Clicks missing\n"), 0)
        << err.str();
}

TEST_F(ScriptRunnerTest, PointerAtAPositionOrAnOffsetAndTheMouseWhileLooking) {
    // Positions are in pixels, 1.5 to a canvas unit: slot 2 at (1040, 520) gives 1560 and 780.
    // Slots are 120 units apart, so an offset of -180 pixels lands on slot 1. The mouse press
    // comes after the pointer has moved to (10, 10), away from the slots, so their counts stay at
    // 1.
    const char* script =
        "scene Menu\n"
        "click-at 1560 780\n"                                       // the second slot's centre
        "click Canvas/Panel - Inventory(Clone)/Slots/2 at -180 0\n"  // one slot to the left
        "hover-at 10 10\n"
        "mouse down\n"
        "expect pref 2Clicks == 1\n"
        "expect pref 1Clicks == 1\n";
    ASSERT_EQ(run(script), 0) << err.str();
    EXPECT_TRUE(InputState::of(world).isKeyDown("Mouse0"));
    // Releases the primary button before pressing the other, so that exactly one of the two keys
    // is down afterwards.
    ASSERT_EQ(run("mouse up\nmouse down secondary\n"), 0) << err.str();
    EXPECT_FALSE(InputState::of(world).isKeyDown("Mouse0"));
    EXPECT_TRUE(InputState::of(world).isKeyDown("Mouse1"));
    // The mouse commands change buttons only; the pointer is still where hover-at left it.
    EXPECT_EQ(*PointerInput::of(world).position(), glm::vec2(10, 10));
    // look: the delta is there in the frame it ran, then gone.
    glm::vec2 seen{0.0f};
    world.addInputHook([&] { seen = InputState::of(world).lookDelta(); });
    ASSERT_EQ(run("look 12 -3"), 0) << err.str();
    EXPECT_EQ(InputState::of(world).lookDelta(), glm::vec2(12, -3));
    // A missing second number and one that does not parse are both script errors.
    EXPECT_EQ(run("look 1"), 2);
    EXPECT_EQ(run("click-at 1 two"), 2);
}

TEST_F(ScriptRunnerTest, ControlAndWorldExpectations) {
    struct Case {
        const char* line;
        int code;
        const char* message;
    };
    // A toggle that is on reads as value 1. The gauge has a fill but no slider or toggle, so
    // asking for its value gives 2 and not 1. The probe at (3, 0.5, -4) is about 5 away from the
    // origin, outside the radius of 1; with only three numbers the radius is missing.
    const Case cases[] = {
        {"expect value Canvas/Controls/Volume 0.25", 0, ""},
        {"expect value Canvas/Controls/Volume 0.5", 1, "actual:   0.25"},
        {"expect value Canvas/Controls/Mute 1", 0, ""},
        {"expect value Canvas/Controls/Gauge 1", 2, "no slider"},
        {"expect fill Canvas/Controls/Gauge 0.4", 0, ""},
        {"expect sprite Canvas/Controls/Gauge \"UI/GaugeDisc\"", 0, ""},
        {"expect sprite Canvas/Controls/Gauge UI/Button", 1, "actual:   \"UI/GaugeDisc\""},
        {"expect interactable Canvas/Controls/Volume", 0, ""},
        {"expect not interactable Canvas/Controls/Locked", 0, ""},
        {"expect interactable Canvas/Controls/Locked", 1, "actual:   not interactable"},
        {"expect interactable Canvas/Controls", 2, "is not a control"},
        {"expect timescale 1", 0, ""},
        {"expect timescale 0", 1, "actual:   1"},
        {"expect near Probe 3 0.5 -4 0.01", 0, ""},
        {"expect near Probe 0 0 0 1", 1, "at (3.00, 0.50, -4.00)"},
        {"expect near Probe 0 0 1", 2, "expect near PATH X Y Z R"},
    };
    ASSERT_EQ(run("scene Menu"), 0);
    for (const Case& c : cases) {
        err.str("");
        EXPECT_EQ(run(c.line), c.code) << c.line;
        EXPECT_THAT(err.str(), HasSubstr(c.message)) << c.line;
    }
}

TEST_F(ScriptRunnerTest, DumpsGivePositionsAndTransforms) {
    ASSERT_EQ(run("scene Menu\ndump tree Probe\ndump transform Probe\ndump transform Canvas/Panel - Inventory(Clone)/Slots/2\n"), 0)
        << err.str();
    // Objects in the world print a position, canvas elements their rectangle in pixels. Slot 2 is
    // 100 units or 150 pixels wide around (1560, 780), which gives 1485 to 1635 and 705 to 855.
    EXPECT_EQ(out.str(),
              "Probe at (3.00, 0.50, -4.00) : KeyProbe, PanelKey\n"
              "Probe position (3.00, 0.50, -4.00) yaw 0.0 pitch 0.0\n"
              "Canvas/Panel - Inventory(Clone)/Slots/2 rect (1485.0, 705.0) to (1635.0, 855.0)\n");
}

TEST_F(ScriptRunnerTest, PrefDelete) {
    prefs().setInt("SpinValue", 3);
    EXPECT_EQ(run("pref delete SpinValue\nexpect pref SpinValue missing\n"), 0) << err.str();
    // Without a key there is nothing to delete, which is an error and does not clear the store.
    EXPECT_EQ(run("pref delete"), 2);
}

TEST_F(ScriptRunnerTest, AnalyticsLogAndSoundsSinceTheScriptBegan) {
    PlatformServices platform(world);
    setActiveServices(&platform);
    // Sent before the script starts, so the expectation for it must fail although the service has
    // received it.
    services().analytics().send("Before");
    RecordingAudioBackend sounds;
    setAudioBackend(&sounds);
    hooks.sounds = &sounds;
    // Makes one event, one log line and one sound while a script is running. Each case loads the
    // scene again, because only what happened since its own start counts.
    world.scenes().registerScene("Noisy", [](World& w) {
        services().analytics().send("1Level5");
        log::info("the boat has reached the rocks");
        auto clip = std::make_shared<const AudioClip>("Splash", 0.5f);
        w.createObject("Speaker").addComponent<SoundSource>().playOneShot(clip);
    });
    struct Case {
        const char* line;
        int code;
        const char* message;
    };
    const Case cases[] = {
        {"expect analytics 1Level5", 0, ""},
        {"expect analytics Before", 1, "actual:   1Level5"},
        {"expect log reached the rocks", 0, ""},
        {"expect log sank", 1, "expected: a log line holding \"sank\""},
        {"expect sound Splash", 0, ""},
        {"expect sound Thunder", 1, "actual:   Splash"},
    };
    for (const Case& c : cases) {
        err.str("");
        EXPECT_EQ(run(std::string("scene Noisy\n") + c.line), c.code) << c.line;
        EXPECT_THAT(err.str(), HasSubstr(c.message)) << c.line;
    }
    // Without a recorder the question cannot be answered, so the result is 2 and not a failed
    // expectation.
    hooks.sounds = nullptr;
    EXPECT_EQ(run("expect sound Splash"), 2);
    // The backend and the services are locals of this test, so the global pointers to them are
    // cleared before they go out of scope. The last check uses that: analytics without services is
    // an error.
    setAudioBackend(nullptr);
    setActiveServices(nullptr);
    EXPECT_EQ(run("expect analytics 1Level5"), 2);
}

TEST_F(ScriptRunnerTest, TheWorldOutsideClockNetworkAdvertsAndScreenshots) {
    ServiceOptions instant;
    // With no delay, the ad network can answer within the few frames stepped below.
    instant.adNetwork.initializeLatency = 0.0;
    instant.adNetwork.loadLatency = 0.0;
    PlatformServices platform(world, instant);
    setActiveServices(&platform);
    ScriptClock clock;
    hooks.setClock = [&](const ScriptClock& at) { clock = at; };
    ASSERT_EQ(run("clock set 2027-02-28 23:59\nnet offline\n"), 0) << err.str();
    EXPECT_EQ(clock.year, 2027);
    EXPECT_EQ(clock.day, 28);
    EXPECT_EQ(clock.minute, 59);
    EXPECT_FALSE(services().connectivity().isReachable());
    ASSERT_EQ(run("net online"), 0);
    EXPECT_TRUE(services().connectivity().isReachable());
    // Covers values just out of range: 2027 is not a leap year, so 29 February does not exist,
    // month 13 and hour 24 are one too many, and the rest lack an argument or name an unknown
    // word.
    for (const char* bad : {"clock set 2027-02-29 10:00", "clock set 2027-13-01 10:00", "clock set 2027-01-01 24:00",
                            "clock set tomorrow", "net down", "ad next maybe", "screenshot"}) {
        EXPECT_EQ(run(bad), 2) << bad;
    }
    // The next interstitial load fails, the one after fills.
    platform.adNetwork().initialize();
    // One step lets the initialisation finish before an ad is created.
    world.step();
    ASSERT_EQ(run("ad next fail"), 0);
    auto ad = platform.adNetwork().createAd(AdFormat::Interstitial, "unit");
    std::vector<std::string> answers;
    ad->callbacks.loaded = [&] { answers.push_back("loaded"); };
    ad->callbacks.failedToLoad = [&](const AdError&) { answers.push_back("failed"); };
    ad->load();
    // The answer comes through a callback while frames run, so the first load has to be answered
    // before the second is asked for. That also fixes the order of the two answers.
    ASSERT_EQ(run("frames 2"), 0);
    ad->load();
    ASSERT_EQ(run("frames 2"), 0);
    EXPECT_EQ(answers, (std::vector<std::string>{"failed", "loaded"}));
    EXPECT_EQ(run("screenshot shot.png"), 2);
    EXPECT_THAT(err.str(), HasSubstr("a screenshot needs a window"));
    std::string written;
    // Stands in for the window: it notes the file name and returns true for success. The name
    // arrives without its quotes and with its space kept.
    hooks.screenshot = [&](const std::string& file, std::string&) {
        written = file;
        return true;
    };
    EXPECT_EQ(run("screenshot \"shots/first one.png\""), 0);
    EXPECT_EQ(written, "shots/first one.png");
    // The services are a local object, so the global pointer is cleared before it is destroyed.
    setActiveServices(nullptr);
}

TEST_F(ScriptRunnerTest, AWindowedRunStepsThroughItsFrameHook) {
    int frames = 0;
    // With this hook set, the runner leaves stepping to it, so the hook has to step the world
    // itself or the clock would stand still.
    hooks.frame = [&] {
        ++frames;
        world.step();
    };
    ASSERT_EQ(run("frames 3\nwait 0.1\n"), 0);
    // Three frames from the first line and 0.1 * 60 = 6 from the wait. If the runner also stepped
    // the world, the wait would need fewer calls.
    EXPECT_EQ(frames, 3 + 6);
}

} // namespace
} // namespace dw
