// "TutorialScene" as the game builds it: six captions in 13.3 s, the loading picture, then the
// gameplay scene.
#include "gameplay/tutorial/tutorial_scene_handler.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/world.h"
#include "platform/render/mesh_component.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "scenes/tutorial/tutorial_scene.h"
#include "support/sprite_check.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Loads the real tutorial scene in front of a gameplay scene made of one empty object, so the end
// of the tour can be seen without building the island. The tests move through it by time alone;
// there is no input.
class TutorialSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        dw::Canvas::resetScreenSize();
        registerTutorialScene(world.scenes());
        world.scenes().registerScene("GamePlay", [](dw::World& w) { w.createObject("GamePlayRoot"); });
        world.scenes().loadScene("TutorialScene");
        world.step();
        // Taken after the first step, so the times in the tests count from the scene's first frame
        // and not from the world's start.
        m_start = world.time().time;
    }
    // Runs frames until t seconds have passed since the scene's first frame.
    void runTo(double t) {
        while (world.time().time - m_start < t) world.step();
    }
    std::string caption() { return world.find("Canvas/CaptionBand/Descripatons")->getComponent<dw::Text>()->text(); }
    // The picture is inactive until the captions are over, so the lookup has to include hidden
    // objects.
    dw::SceneObject* loadingScreen() { return world.findIncludingHidden("Canvas/LoadingImage"); }

    dw::World world{7};

private:
    double m_start = 0.0;
};

TEST_F(TutorialSceneTest, EverySpriteTheSceneNamesHasAPicture) {
    EXPECT_EQ(test_support::spritesWithoutPicture(world), std::vector<std::string>{});
}

TEST_F(TutorialSceneTest, TheTourStandsOnGroundByTheSea) {
    dw::SceneObject* ground = world.find("Env/Ground");
    dw::SceneObject* sea = world.find("Env/Sea");
    ASSERT_NE(ground, nullptr);
    ASSERT_NE(sea, nullptr);
    const auto* land = ground->getComponent<dw::MeshComponent>();
    ASSERT_NE(land, nullptr);
    for (const char* piece : {"Fiber", "Wood", "Stone", "Metal", "Rock", "Coconut"}) {
        const glm::vec3 at = world.find(std::string("Env/") + piece)->position();
        // Being within the ground's smallest and largest x, and not past its largest z, keeps each
        // piece from standing out over the sea.
        EXPECT_GE(at.x, land->mesh()->bounds().min.x) << piece;
        EXPECT_LE(at.x, land->mesh()->bounds().max.x) << piece;
        EXPECT_LE(at.z, land->mesh()->bounds().max.z) << piece << " stands on the land";
    }
    EXPECT_EQ(world.find("Env/Fiber")->getComponent<dw::MeshComponent>()->mesh()->name(), "FiberPlant");
}

TEST_F(TutorialSceneTest, TheCaptionsFollowOneAnotherForTheirTimes) {
    runTo(0.2);
    EXPECT_EQ(caption(), "");
    // Each time falls inside its caption's turn and not on a change, so a frame more or less does
    // not matter. They must rise, because runTo can only go forward.
    const std::pair<double, const char*> timeline[] = {
        {1.5, "Fiber"}, {4.0, "Wood"}, {6.5, "Stone"}, {8.8, "Metal"}, {10.7, "Rock"}, {12.6, "Coconut"},
    };
    for (const auto& [at, expected] : timeline) {
        runTo(at);
        EXPECT_EQ(caption(), expected) << "at " << at << " s";
        EXPECT_FALSE(loadingScreen()->activeSelf());
    }
}

TEST_F(TutorialSceneTest, AfterTheCaptionsTheLoadingPictureShowsThenTheGamePlaySceneLoads) {
    // Checked shortly before and shortly after the picture is due, which pins its start to between
    // 13.5 and 13.7 s.
    runTo(13.5);
    EXPECT_FALSE(loadingScreen()->activeSelf());
    runTo(13.7);
    ASSERT_TRUE(loadingScreen()->activeSelf());
    const std::string picture = loadingScreen()->getComponent<dw::Image>()->sprite();
    // Which of the four pictures comes up is left open, so each is accepted.
    EXPECT_TRUE(picture == "Loading/1" || picture == "Loading/2" || picture == "Loading/3" || picture == "Loading/4")
        << picture;
    EXPECT_EQ(world.scenes().activeSceneName(), "TutorialScene");

    // The load starts 0.5 s after the picture; the bar follows it until the switch.
    runTo(14.05);
    EXPECT_EQ(world.scenes().activeSceneName(), "TutorialScene");
    float lastFill = 0.0f;
    // The bar belongs to this scene and cannot be looked up after the switch, so the loop ends
    // when the scene's name changes. The limit of 60 frames makes a load that never finishes fail
    // below instead of hanging the test.
    for (int frame = 0; frame < 60 && world.scenes().activeSceneName() == "TutorialScene"; ++frame) {
        const float fill = world.find("Canvas/LoadingImage/LoadingFill")->getComponent<dw::Image>()->fillAmount();
        // The bar may stand still between frames but must not go back.
        EXPECT_GE(fill, lastFill);
        EXPECT_LE(fill, 1.0f);
        lastFill = fill;
        world.step();
    }
    // A bar that stayed at 0 would pass every check in the loop, so it must also have got past the
    // half.
    EXPECT_GT(lastFill, 0.5f);
    EXPECT_EQ(world.scenes().activeSceneName(), "GamePlay");
    EXPECT_NE(world.find("GamePlayRoot"), nullptr);
}

TEST_F(TutorialSceneTest, TheCameraFacesEachResourceWhileItsCaptionIsUp) {
    const dw::SceneObject* env = world.find("Env");
    const dw::SceneObject* eye = world.find("Main Camera");
    ASSERT_NE(env, nullptr);
    ASSERT_NE(eye, nullptr);
    // Late in each caption's time, once the glide from the last piece is over.
    double end = TutorialSceneHandler::kLeadIn;
    for (const auto& [text, seconds] : TutorialSceneHandler::kCaptions) {
        // end adds up the lead-in and the captions' own lengths, so the test follows the table if
        // its times change. With a lead-in of 1 s and captions of 2 s and 3 s, the looks would
        // come at 2.8 s and 5.8 s.
        end += seconds;
        runTo(end - 0.2);
        // The caption's text is also the name of the piece under Env, so a caption that is renamed
        // needs its piece renamed too.
        const dw::SceneObject* piece = env->findChild(text);
        ASSERT_NE(piece, nullptr) << text;
        EXPECT_EQ(caption(), text);
        EXPECT_NEAR(eye->position().x, piece->position().x, 0.01f) << text;
        // The camera is level with the piece in x and stands at a smaller z, so it looks at the
        // piece from that side.
        EXPECT_LT(eye->position().z, piece->position().z);
    }
}

} // namespace
