/*
 * Drives the save problem notice through a world whose active store reports a problem on demand.
 * The notice is installed once, before the scene load, so finding its line afterwards shows that
 * it survived the load.
 */
#include "app/save_notice.h"

#include <gtest/gtest.h>

#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/prefs/memory_preference_store.h"
#include "platform/ui/text.h"

namespace {

// A store whose saving can be made to fail.
class FailingStore : public dw::MemoryPreferenceStore {
public:
    // Empty means saving works. Only the report changes; the store's other calls behave as in the
    // base class.
    std::string problem;
    std::string savingProblem() const override { return problem; }
};

TEST(SaveProblemNotice, ShowsWhileTheStoreCannotSaveAndOutlivesSceneLoads) {
    FailingStore store;
    dw::setActivePreferenceStore(&store);
    dw::World world;
    world.scenes().registerScene("Empty", [](dw::World&) {});
    app::installSaveProblemNotice(world);
    world.step();
    EXPECT_EQ(world.find("SaveProblemNotice/Band"), nullptr) << "hidden while saving works";

    store.problem = "the disk is full";
    world.scenes().loadScene("Empty");
    for (int frame = 0; frame < 10; ++frame) world.step();
    dw::SceneObject* line = world.find("SaveProblemNotice/Band/Line");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->getComponent<dw::Text>()->text(), "Progress is not being saved: the disk is full.");

    store.problem.clear();
    // One frame is enough for the band to go once the problem clears.
    world.step();
    EXPECT_EQ(world.find("SaveProblemNotice/Band"), nullptr);
    dw::setActivePreferenceStore(nullptr);
}

} // namespace
