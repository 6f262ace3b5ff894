/*
 * Renders small hand-built worlds with a headless renderer and checks the resulting queue and
 * per-frame statistics: how meshes group into batches, what is skipped, and when camera effects
 * and GUI layers run. The fixture supplies a camera at z = -20 and a helper that places a model,
 * so a test adds objects, renders, then reads what the last frame left behind. The screen
 * resolution is one shared instance, so it is reset before rendering. Two tests stand apart: one
 * checks shader parameters without rendering, the other GUI layers in a world without a camera.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <tuple>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "platform/engine/random.h"
#include "platform/engine/world.h"
#include "platform/render/camera_component.h"
#include "platform/render/gui_layer.h"
#include "platform/render/headless_renderer.h"
#include "platform/render/mesh_component.h"
#include "world/models/models.h"
#include "platform/render/post_process_effect.h"
#include "platform/render/screen_resolution.h"

namespace dw {
namespace {

class RenderQueueTest : public ::testing::Test {
protected:
    // The resolution outlives a single test, so it is put back first; the camera's aspect and the
    // culling depend on it. The eye looks towards positive z, so objects beyond z = -20 near the
    // axis are in view.
    void SetUp() override {
        ScreenResolution::instance().reset();
        SceneObject& eye = world.createObject("Camera");
        eye.setPosition({0, 3, -20});
        eye.addComponent<CameraComponent>();
    }

    // Takes the mesh from the shared model lookup, so two objects of the same model and an equal
    // material can land in one batch. The object is a root, which makes its position its world
    // position.
    SceneObject& add(const char* model, glm::vec3 at, Material material = {}) {
        SceneObject& o = world.createObject(model);
        o.setPosition(at);
        o.addComponent<MeshComponent>(world::models::shared(model), material);
        return o;
    }

    World world;
    HeadlessRenderer renderer;
};

TEST_F(RenderQueueTest, HundredsOfTreesAreOneBatch) {
    // Lays out 15 rows of 20: x runs from -30 to 27 and z from 10 to 52. The whole grid has to
    // stay in view, or the batch would hold fewer than 300 transforms.
    for (int i = 0; i < 300; ++i) add("Tree", {static_cast<float>(i % 20) * 3.0f - 30.0f, 0, 10.0f + static_cast<float>(i / 20) * 3.0f});
    add("Rock", {0, 0, 5});
    renderer.render(world);
    // An ASSERT, because the next line indexes the queue and must not run on an empty one.
    ASSERT_EQ(renderer.queue().opaque().size(), 2u);
    EXPECT_EQ(renderer.queue().opaque()[0].transforms.size(), 300u);
    EXPECT_EQ(renderer.lastStats().instances, 301u);
    EXPECT_EQ(renderer.lastStats().drawCalls, 3);  // sky + two batches
}

TEST_F(RenderQueueTest, DifferentMaterialsSplitBatchesAndSeeThroughOnesDrawLast) {
    // This tree and the red one share a mesh and differ only in colour, which is enough to give
    // two opaque batches. The water bush goes to the blended list instead, so it does not raise
    // the opaque count to three.
    add("Tree", {0, 0, 5});
    Material red;
    red.colour = {1, 0, 0, 1};
    add("Tree", {2, 0, 5}, red);
    Material water;
    water.kind = SurfaceKind::Water;
    add("Bush", {0, 0, 8}, water);
    renderer.render(world);
    EXPECT_EQ(renderer.queue().opaque().size(), 2u);
    ASSERT_EQ(renderer.queue().blended().size(), 1u);
    EXPECT_EQ(renderer.queue().blended()[0].material.kind, SurfaceKind::Water);
}

TEST_F(RenderQueueTest, HiddenDisabledAndOutOfViewObjectsAreNotDrawn) {
    SceneObject& parent = world.createObject("Group");
    // The child has no position of its own set, and is expected in view once its group is active
    // again.
    SceneObject& child = world.createObject("Tree", &parent);
    child.addComponent<MeshComponent>(world::models::shared("Tree"), Material{});
    SceneObject& switchedOff = add("Tree", {0, 0, 6});
    add("Tree", {0, 0, -60});  // behind the camera
    add("Tree", {0, 0, 10});
    // Only the group is switched off here; the child itself stays active and must vanish through
    // its parent.
    parent.setActive(false);
    switchedOff.getComponent<MeshComponent>()->setEnabled(false);
    renderer.render(world);
    ASSERT_EQ(renderer.queue().opaque().size(), 1u);
    EXPECT_EQ(renderer.queue().opaque()[0].transforms.size(), 1u);
    // Counts just the tree behind the camera. The hidden child and the disabled mesh are left out
    // before culling and so do not show up in this number.
    EXPECT_EQ(renderer.lastStats().culledObjects, 1u);
    parent.setActive(true);
    renderer.render(world);
    // The tree at z = 10 and the child of the reactivated group now share one batch. The disabled
    // mesh stays out.
    EXPECT_EQ(renderer.queue().opaque()[0].transforms.size(), 2u);
}

TEST_F(RenderQueueTest, FarObjectsDrawTheirFarMesh) {
    // The camera stands at z = -20: one tree 30 m away, one 150 m away.
    for (float z : {10.0f, 130.0f}) {
        // The switching distance of 100 lies between the two trees' distances, so one keeps its
        // own mesh and the other takes the far one. Two meshes mean two batches of one transform.
        add("Tree", {0, 0, z}).getComponent<MeshComponent>()->setFarMesh(world::models::sharedFar("Tree"), 100.0f);
    }
    renderer.render(world);
    ASSERT_EQ(renderer.queue().opaque().size(), 2u);
    for (const DrawBatch& batch : renderer.queue().opaque()) EXPECT_EQ(batch.transforms.size(), 1u);
    // The order of the two batches is not part of the check, so the near one is looked up by its
    // mesh and the other index is taken for the far one.
    const bool nearFirst = renderer.queue().opaque()[0].mesh == world::models::shared("Tree");
    EXPECT_EQ(renderer.queue().opaque()[nearFirst ? 1 : 0].mesh, world::models::sharedFar("Tree"));
    // Column 3 of a glm matrix holds the translation, so this reads the tree's world z.
    EXPECT_FLOAT_EQ(renderer.queue().opaque()[nearFirst ? 1 : 0].transforms[0][3].z, 130.0f);
}

// An object any corner of whose box projects inside the view is kept, whatever its size, turn
// and place; the culling may keep more, never less.
TEST_F(RenderQueueTest, CullingNeverDropsAnObjectThatReachesIntoTheView) {
    CameraComponent& camera = *world.findComponent<CameraComponent>();
    const char* models[] = {"Tree", "Rock", "Bush", "Deer"};
    // A fixed seed gives the same scatter on each run, which the two minimum counts at the end
    // rely on.
    Random random(3);
    std::vector<SceneObject*> objects;
    for (int i = 0; i < 400; ++i) {
        // The ranges reach well past the view on the sides and behind the eye (z from -60 while
        // the camera is at -20), so that both kept and culled objects occur in numbers.
        SceneObject& o = add(models[i % 4], {random.range(-80.0f, 80.0f), random.range(-20.0f, 20.0f), random.range(-60.0f, 120.0f)});
        // The axis has a fixed y of 1, so it cannot have zero length and normalising it is well
        // defined.
        o.setRotation(glm::angleAxis(random.range(0.0f, 6.28f), glm::normalize(glm::vec3(random.range(-1.0f, 1.0f), 1.0f, 0.3f))));
        o.setLocalScale(glm::vec3(random.range(0.2f, 6.0f)));
        objects.push_back(&o);
    }
    renderer.render(world);
    // Identifies a drawn object by its mesh and world position, as a batch keeps only transforms
    // and not the objects they came from. The comparator is spelled out because glm vectors have
    // no operator<, which std::set would otherwise need.
    std::set<std::pair<const Mesh*, glm::vec3>, bool (*)(const std::pair<const Mesh*, glm::vec3>&, const std::pair<const Mesh*, glm::vec3>&)> kept(
        [](const auto& a, const auto& b) {
            if (a.first != b.first) return a.first < b.first;
            return std::tie(a.second.x, a.second.y, a.second.z) < std::tie(b.second.x, b.second.y, b.second.z);
        });
    for (const DrawBatch& batch : renderer.queue().opaque()) {
        // The position is compared exactly later on, without a tolerance. That works because these
        // are root objects, whose translation column is the position they were given.
        for (const glm::mat4& m : batch.transforms) kept.insert({batch.mesh.get(), glm::vec3(m[3])});
    }
    const glm::ivec2 size = renderer.renderSize();
    // Uses the aspect ratio of the size actually rendered; another ratio would test against a
    // different view from the one the renderer culled with.
    const glm::mat4 viewProjection = camera.projectionMatrix(static_cast<float>(size.x) / static_cast<float>(size.y)) * camera.viewMatrix();
    int visible = 0;
    for (SceneObject* o : objects) {
        const MeshComponent& mc = *o->getComponent<MeshComponent>();
        const Bounds& b = mc.mesh()->bounds();
        bool inside = false;
        // Each bit of the index picks the maximum or minimum on one axis: corner 5 is binary 101,
        // so it takes max x, min y and max z. The loop ends at the first corner found inside.
        for (int corner = 0; corner < 8 && !inside; ++corner) {
            const glm::vec3 local((corner & 1) ? b.max.x : b.min.x, (corner & 2) ? b.max.y : b.min.y, (corner & 4) ? b.max.z : b.min.z);
            const glm::vec4 clip = viewProjection * o->localToWorld() * glm::vec4(local, 1.0f);
            // Compares with w instead of dividing by it. With w = 10, x = -8 is inside and x = 11
            // is not; the test for w > 0 rejects points behind the eye.
            inside = clip.w > 0.0f && std::abs(clip.x) <= clip.w && std::abs(clip.y) <= clip.w && std::abs(clip.z) <= clip.w;
        }
        // An object with no corner in view may be kept or dropped, so nothing is demanded of it.
        if (!inside) continue;
        ++visible;
        EXPECT_TRUE(kept.count({mc.mesh().get(), o->position()})) << o->name() << " at " << o->position().x << "," << o->position().z;
    }
    // Guards against a pass that proves nothing: enough objects must really be in view, and the
    // renderer must really have culled some.
    EXPECT_GT(visible, 50);
    EXPECT_GT(renderer.lastStats().culledObjects, 50u);
}

TEST_F(RenderQueueTest, FrontToBackPutsTheNearestBatchAndInstanceFirst) {
    for (float z : {40.0f, 10.0f, 25.0f, 5.0f}) add("Tree", {0, 0, z});
    add("Rock", {0, 0, -10});  // 10 m from the eye: nearer than the nearest tree (25 m)
    renderer.render(world);
    // Sorting works on a copy, so the renderer's own queue keeps its order.
    RenderQueue queue = renderer.queue();
    queue.sortFrontToBack({0, 3, -20});
    ASSERT_EQ(queue.opaque().size(), 2u);
    // The rock was added last, so it can only come first through the sort.
    EXPECT_EQ(queue.opaque()[0].mesh->name(), "Rock");
    std::vector<float> order;
    // The trees were added as 40, 10, 25, 5; reading back their z values shows that instances
    // inside a batch are sorted too.
    for (const glm::mat4& m : queue.opaque()[1].transforms) order.push_back(m[3].z);
    EXPECT_EQ(order, (std::vector<float>{5, 10, 25, 40}));
}

TEST_F(RenderQueueTest, NoCameraDrawsNothing) {
    world.find("Camera")->setActive(false);
    add("Tree", {0, 0, 10});
    renderer.render(world);
    // Without an active camera even the sky is skipped, hence 0 and not 1.
    EXPECT_EQ(renderer.lastStats().drawCalls, 0);
}

// Counts how often the renderer calls it and issues exactly one draw per call, so its share of the
// draw calls is known.
class CountingEffect : public PostProcessEffect {
public:
    int frames = 0;
    ShaderMaterial material{kBloodOverlayShader};
    void renderImage(PostPass& pass) override {
        ++frames;
        material.setFloat("_BlendAmount", 0.5f);
        pass.draw(material);
    }
};

TEST_F(RenderQueueTest, CameraEffectsRunOncePerRenderedFrame) {
    auto& effect = world.find("Camera")->addComponent<CountingEffect>();
    renderer.render(world);
    renderer.render(world);
    EXPECT_EQ(effect.frames, 2);
    // The statistics cover the last frame only; two frames added up would give 4.
    EXPECT_EQ(renderer.lastStats().drawCalls, 2);  // sky + the effect's pass
    effect.setEnabled(false);
    renderer.render(world);
    // A disabled effect is not called, so the count stays where the second frame left it.
    EXPECT_EQ(effect.frames, 2);
}

// Unset names do not fail: a texture reads as empty and a float gives back the fallback passed in,
// here 0.2.
TEST(ShaderMaterial, KeepsNamedParametersWithFallbacks) {
    ShaderMaterial m(kBloodOverlayShader);
    m.setTexture("_BlendTex", kBloodOverlayTexture);
    m.setFloat("_EdgeSharpness", 1.0f);
    EXPECT_EQ(m.getTexture("_BlendTex"), kBloodOverlayTexture);
    EXPECT_EQ(m.getTexture("_BumpMap"), "");
    EXPECT_FLOAT_EQ(m.getFloat("_EdgeSharpness"), 1.0f);
    EXPECT_FLOAT_EQ(m.getFloat("_Distortion", 0.2f), 0.2f);
}

} // namespace
} // namespace dw

namespace dw {
namespace {

class FrameReadout : public GuiLayer {
public:
    int draws = 0;
    glm::ivec2 lastScreen{0};
    // Sizes follow the screen height in whole numbers, so fractions are cut off: at 1080 the bar
    // is 1080 * 2 / 100 = 21 high and the font 1080 * 5 / 100 = 54.
    void onGui(GuiCanvas& gui) override {
        ++draws;
        lastScreen = gui.screenSize();
        const int h = gui.screenSize().y;
        gui.box({{0, 0}, {static_cast<float>(gui.screenSize().x), static_cast<float>(h * 2 / 100)}}, {0, 0, 0, 0.5f});
        gui.label({{0, 0}, {400, 40}}, "16.7 ms (60 fps)", h * 5 / 100, {1, 1, 1, 1});
    }
};

TEST(GuiLayer, DrawsOncePerRenderedFrameWhileActiveAndKeepsItsCommandsInOrder) {
    // No fixture here, so the shared resolution has to be reset by hand for the 1920 by 1080 check
    // to hold.
    ScreenResolution::instance().reset();
    World world;
    auto& readout = world.createObject("Readout").addComponent<FrameReadout>();
    HeadlessRenderer renderer;
    renderer.render(world);
    renderer.render(world);
    EXPECT_EQ(readout.draws, 2);
    EXPECT_EQ(readout.lastScreen, glm::ivec2(1920, 1080));
    // The renderer's canvas is not at hand, so the layers are drawn once more into one the test
    // owns and can inspect. That call raises the count from 2 to 3.
    GuiCanvas gui({1920, 1080});
    GuiLayer::drawAll(world, gui);
    ASSERT_EQ(gui.commands().size(), 2u);
    EXPECT_EQ(gui.commands()[0].kind, GuiCommand::Kind::Box);
    // 21.6 cut down to 21, as the height is worked out in integers before it becomes a float.
    EXPECT_FLOAT_EQ(gui.commands()[0].rect.max.y, 21.0f);
    EXPECT_EQ(gui.commands()[1].fontSize, 54);
    readout.object().setActive(false);
    renderer.render(world);
    EXPECT_EQ(readout.draws, 3);  // the drawAll above counted one
}

} // namespace
} // namespace dw
