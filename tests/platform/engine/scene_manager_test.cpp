/*
 * Checks how scenes replace one another in a World. Scenes are registered as builder functions,
 * and the tests look at the objects, the active scene name and the journal left after a load. A
 * load asked for between frames is done when the call returns, one asked for during a frame waits
 * for its end, and a background load advances with world.step(). The build indices follow the
 * order of registration in SetUp.
 */
#include <gtest/gtest.h>

#include "platform/engine/world.h"
#include "recorder.h"

using dw::test::Recorder;

namespace {

struct SceneManagerTest : ::testing::Test {
    // Declared before world and so destroyed after it: the recorders living in the world hold a
    // reference to this journal.
    std::vector<std::string> journal;
    dw::World world;

    void SetUp() override {
        world.scenes().registerScene("StartUp", [](dw::World& w) { w.createObject("Splash"); });
        world.scenes().registerScene("MainMenu", [this](dw::World& w) {
            w.createObject("Menu").addComponent<Recorder>(journal, "menu");
        });
        world.scenes().registerScene("GamePlay", [](dw::World& w) { w.createObject("Player").setTag("Player"); });
    }
};

TEST_F(SceneManagerTest, BuildIndicesFollowRegistrationAndIndexZeroIsStartUp) {
    EXPECT_EQ(world.scenes().sceneNameAt(0), "StartUp");
    EXPECT_EQ(world.scenes().buildIndexOf("GamePlay"), 2);
    EXPECT_EQ(world.scenes().buildIndexOf("Nowhere"), -1);
    EXPECT_EQ(world.scenes().sceneNameAt(7), "");
    ASSERT_TRUE(world.scenes().loadScene(0));
    EXPECT_EQ(world.scenes().activeSceneName(), "StartUp");
    EXPECT_NE(world.find("Splash"), nullptr);
}

TEST_F(SceneManagerTest, LoadReplacesTheSceneButKeepsObjectsMarkedToSurvive) {
    world.scenes().loadScene("StartUp");
    auto& music = world.createObject("SoundManager");
    world.scenes().keepAcrossLoads(music);
    world.scenes().loadScene("GamePlay");
    EXPECT_EQ(world.find("Splash"), nullptr);
    // Compares addresses: the very same object has to survive, not a new one with the same name.
    EXPECT_EQ(world.find("SoundManager"), &music);
    EXPECT_NE(world.findWithTag("Player"), nullptr);
}

TEST_F(SceneManagerTest, BackgroundLoadRisesToPointNineThenActivates) {
    world.scenes().loadScene("StartUp");
    auto load = world.scenes().loadSceneAsync("MainMenu");
    ASSERT_TRUE(load);
    std::vector<float> seen;
    // The limit of 10 stops a load that never finishes from hanging the test. Progress is read
    // before each step, so the last value seen is 0.9 and the final 1.0 is checked separately.
    while (!load->isDone() && seen.size() < 10) {
        seen.push_back(load->progress());
        world.step();
    }
    ASSERT_TRUE(load->isDone());
    EXPECT_FLOAT_EQ(load->progress(), 1.0f);
    EXPECT_EQ(seen.front(), 0.0f);
    EXPECT_FLOAT_EQ(seen.back(), 0.9f);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_EQ(world.scenes().activeSceneName(), "MainMenu");
    EXPECT_EQ(world.find("Splash"), nullptr);
}

TEST_F(SceneManagerTest, HeldActivationStopsAtPointNineUntilAllowed) {
    world.scenes().loadScene("StartUp");
    auto load = world.scenes().loadSceneAsync("GamePlay");
    // Set before the first step, so the load has no chance to activate on its own.
    load->allowActivation = false;
    for (int i = 0; i < 10; ++i) world.step();
    EXPECT_FLOAT_EQ(load->progress(), 0.9f);
    EXPECT_EQ(world.scenes().activeSceneName(), "StartUp");
    load->allowActivation = true;
    world.step();
    EXPECT_TRUE(load->isDone());
    EXPECT_EQ(world.scenes().activeSceneName(), "GamePlay");
}

TEST_F(SceneManagerTest, LoadRequestedDuringAFrameSwitchesAtTheFrameEnd) {
    world.scenes().loadScene("MainMenu");
    // Drops the entries from loading the menu, leaving only those of the frame below.
    journal.clear();
    auto* menu = world.find("Menu")->getComponent<Recorder>();
    // The callback belongs to an object that the load destroys. The "menu:late" entry ahead of
    // "menu:disable" shows that the frame runs to its end first.
    menu->onUpdateDo = [this] { world.scenes().loadScene("GamePlay"); };
    world.step();
    EXPECT_EQ(world.scenes().activeSceneName(), "GamePlay");
    EXPECT_EQ(journal, (std::vector<std::string>{"menu:start", "menu:update", "menu:late", "menu:disable",
                                                 "menu:destroy"}));
}

TEST_F(SceneManagerTest, UnknownScenesAreRefusedAndTheCurrentSceneStays) {
    world.scenes().loadScene("StartUp");
    EXPECT_FALSE(world.scenes().loadScene("Nowhere"));
    EXPECT_FALSE(world.scenes().loadScene(42));
    EXPECT_EQ(world.scenes().loadSceneAsync("Nowhere"), nullptr);
    EXPECT_EQ(world.scenes().activeSceneName(), "StartUp");
}

} // namespace
