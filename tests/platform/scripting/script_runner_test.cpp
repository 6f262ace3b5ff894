#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/engine/world.h"
#include "platform/prefs/preference_store.h"
#include "platform/scripting/script_runner.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/hit_test_group.h"
#include "platform/ui/image.h"
#include "platform/ui/input_state.h"
#include "platform/ui/layout_rect.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/pointer_input.h"
#include "platform/ui/text.h"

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
    void bump(const char* what, const PointerEvent& e) {
        const std::string key = object().name() + what;
        prefs().setInt(key, prefs().getInt(key) + 1);
        prefs().setString("LastButton", e.isPrimary() ? "primary" : "secondary");
    }
};

// Records "<name> drag-end over <target>" in the store when a drag of it ends.
class DragProbe : public Component, public DragHandler, public DragEndHandler {
public:
    void onDrag(const PointerEvent&) override { object().getComponent<HitTestGroup>()->setBlocksHits(false); }
    void onDragEnd(const PointerEvent& e) override {
        prefs().setString("DroppedOn", e.hit() ? e.hit()->name() : "-");
        object().getComponent<HitTestGroup>()->setBlocksHits(true);
    }
};

// Counts frames in which "E" went down.
class KeyProbe : public Component {
protected:
    void onUpdate() override {
        if (InputState::of(world()).wasPressedThisFrame("E")) prefs().setInt("EPresses", prefs().getInt("EPresses") + 1);
    }
};

SceneObject& box(World& w, SceneObject& parent, const std::string& name, glm::vec2 canvasCentre, glm::vec2 size) {
    SceneObject& o = w.createObject(name, &parent);
    auto& r = o.addComponent<LayoutRect>();
    r.setSize(size);
    r.setAnchors({0, 0}, {0, 0});
    r.setAnchoredPosition(canvasCentre);
    o.addComponent<Image>();
    return o;
}

void buildMenu(World& w) {
    SceneObject& canvas = w.createObject("Canvas");
    canvas.setTag("Canvas");
    canvas.addComponent<Canvas>();
    canvas.addComponent<LayoutRect>();
    SceneObject& panel = box(w, canvas, "Panel - Inventory(Clone)", {640, 360}, {600, 400});
    SceneObject& slots = w.createObject("Slots", &panel);
    for (int i = 1; i <= 3; ++i) {
        SceneObject& slot = box(w, slots, std::to_string(i), {460.0f + 120.0f * i, 360}, {100, 100});
        slot.addComponent<PrefCounter>();
    }
    SceneObject& item = box(w, *slots.child(0), "Wood", {580, 360}, {80, 80});
    item.addComponent<HitTestGroup>();
    item.addComponent<DragProbe>();
    SceneObject& title = box(w, panel, "Title", {640, 530}, {300, 40});
    title.addComponent<Text>().setText("Inventory");
    SceneObject& cover = box(w, canvas, "Cover", {1100, 100}, {100, 100});
    box(w, canvas, "Covered", {1100, 100}, {50, 50}).setSiblingIndex(cover.siblingIndex());
    SceneObject& hiddenPanel = box(w, canvas, "Hidden Panel", {200, 600}, {100, 100});
    hiddenPanel.setActive(false);
    w.createObject("Probe").addComponent<KeyProbe>();
}

class ScriptRunnerTest : public ::testing::Test {
protected:
    ScriptRunnerTest() : store(PreferenceStore::openInMemory()) {
        Canvas::resetScreenSize();
        setActivePreferenceStore(store.get());
        world.scenes().registerScene("Menu", buildMenu);
        world.scenes().registerScene("Empty", [](World& w) { w.createObject("Nothing"); });
        hooks.out = &out;
        hooks.err = &err;
        hooks.setSlot = [this](int n) { slot = n; };
    }
    ~ScriptRunnerTest() override { setActivePreferenceStore(nullptr); }

    int run(std::string_view text) { return runScriptText(world, text, "test.dws", hooks); }

    std::unique_ptr<PreferenceStore> store;
    World world;
    ScriptHooks hooks;
    std::ostringstream out;
    std::ostringstream err;
    int slot = -1;
};

TEST_F(ScriptRunnerTest, CommentsBlankLinesAndSceneLoad) {
    EXPECT_EQ(run("# start\n\n   # indented comment\nscene Menu\nexpect active Canvas/Panel - Inventory(Clone)\n"), 0) << err.str();
    EXPECT_EQ(world.scenes().activeSceneName(), "Menu");
    EXPECT_GE(world.time().frameCount, 1u);
}

TEST_F(ScriptRunnerTest, FramesAndWaitAdvanceTheClock) {
    ASSERT_EQ(run("frames 10"), 0) << err.str();
    EXPECT_EQ(world.time().frameCount, 10u);
    ASSERT_EQ(run("wait 0.5"), 0) << err.str();
    EXPECT_NEAR(world.time().time, 10.0 / 60.0 + 0.5, 1.0 / 60.0);
    world.setTimeScale(0.0f);
    EXPECT_EQ(run("wait 1"), 2);
    EXPECT_THAT(err.str(), HasSubstr("test.dws:1: error: game time is stopped"));
}

TEST_F(ScriptRunnerTest, ClickPressAndReleaseGoThroughHitTesting) {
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
    EXPECT_EQ(run("scene Menu\nclick Canvas/Covered\nexpect pref CoveredClicks missing\n"), 0) << err.str();
}

TEST_F(ScriptRunnerTest, DragEndsOverTheElementUnderThePointer) {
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
    ASSERT_EQ(run("scene Menu\nkey E\nframes 3\nkey e down\nframes 2\nkey E up\n"), 0) << err.str();
    EXPECT_EQ(prefs().getInt("EPresses"), 2);
    EXPECT_FALSE(InputState::of(world).isKeyDown("E"));
}

TEST_F(ScriptRunnerTest, SlotGoesThroughTheHook) {
    EXPECT_EQ(run("slot 2"), 0);
    EXPECT_EQ(slot, 2);
    hooks.setSlot = nullptr;
    EXPECT_EQ(run("slot 1"), 2);
    EXPECT_THAT(err.str(), HasSubstr("cannot change the save slot"));
}

TEST_F(ScriptRunnerTest, PrefSetWritesEachType) {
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
    EXPECT_FALSE(prefs().hasKey("B"));
}

TEST_F(ScriptRunnerTest, DumpPrefsListsEveryKeyWithItsType) {
    prefs().setInt("Mission1", 4);
    prefs().setFloat("Volume", 0.7f);
    prefs().setString("Mode", "Second");
    ASSERT_EQ(run("dump prefs"), 0);
    EXPECT_EQ(out.str(), "Mission1 = int 4\nMode = string \"Second\"\nVolume = float 0.7\n");
}

TEST_F(ScriptRunnerTest, DumpTreeShowsNamesStateAndComponents) {
    ASSERT_EQ(run("scene Menu\ndump tree Canvas/Panel - Inventory(Clone)/Title\ndump tree Canvas/Hidden Panel"), 0) << err.str();
    EXPECT_EQ(out.str(),
              "Title : LayoutRect, Image, Text \"Inventory\"\n"
              "Hidden Panel [hidden] : LayoutRect, Image\n");
    out.str("");
    ASSERT_EQ(run("dump tree"), 0);
    EXPECT_THAT(out.str(), HasSubstr("Canvas tag=Canvas : Canvas, LayoutRect\n  Panel - Inventory(Clone) : LayoutRect, Image\n"));
    EXPECT_THAT(out.str(), HasSubstr("      Wood : LayoutRect, Image, HitTestGroup, DragProbe\n"));
}

TEST_F(ScriptRunnerTest, RunsAScriptFile) {
    const auto file = std::filesystem::temp_directory_path() / "dw-script-runner-test.dws";
    std::ofstream(file) << "scene Menu\nexpect text \"Canvas/Panel - Inventory(Clone)/Title\" Bag\n";
    EXPECT_EQ(runScript(world, file, hooks), 1);
    EXPECT_THAT(err.str(), HasSubstr(file.string() + ":2: expectation failed"));
    std::filesystem::remove(file);
    err.str("");
    EXPECT_EQ(runScript(world, file, hooks), 2);
    EXPECT_THAT(err.str(), HasSubstr("cannot read the script file"));
}

} // namespace
} // namespace dw
