/*
 * Checks the blood overlay on the main camera: how its amount moves over time and how it reaches
 * the material that is drawn. The amount and its target are static. FadeToTargetBloodAmount moves
 * only the target and lets the world's steps bring the amount closer, while ChangeBloodAmount sets
 * both. Rendering then writes the amount and the effect's own settings into the material, read
 * here from a recording pass or from the effect itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/render/camera_component.h"
#include "platform/render/headless_renderer.h"
#include "world/blood_screen_effect.h"
#include "world_fixture.h"

namespace {

// Keeps what the effect drew, as the renderer's pass would receive it.
class RecordingPass : public dw::PostPass {
public:
    // Keeps the material by value, so the test can read it after renderImage has returned.
    void draw(const dw::ShaderMaterial& material) override { drawn.push_back(material); }
    std::vector<dw::ShaderMaterial> drawn;
};

class BloodScreenEffectTest : public WorldTest {
protected:
    BloodScreenEffectTest() {
        dw::World::ConstructionScope scope(world());
        dw::SceneObject& eye = world().createObject("Main Camera");
        eye.setTag("MainCamera");
        eye.addComponent<dw::CameraComponent>();
        effect = &eye.addComponent<BloodScreenEffect>();
    }
    BloodScreenEffect* effect = nullptr;
};

TEST_F(BloodScreenEffectTest, AFadeGlidesExponentiallyToTheTarget) {
    BloodScreenEffect::FadeToTargetBloodAmount(1.0f);
    EXPECT_FLOAT_EQ(BloodScreenEffect::ms_BloodAmount, 0.0f) << "only the target moves at once";
    world().step(1.0f / 60.0f);
    // The rate is 3 per second, so one frame closes 3 / 60 = 5% of a gap of 1.
    EXPECT_NEAR(BloodScreenEffect::ms_BloodAmount, 0.05f, 1e-6f);

    // Each 1/60 s frame closes 5% of the remaining gap.
    for (int frames = 1; frames < 90; ++frames) world().step(1.0f / 60.0f);
    // With the first step that makes 90 frames. 0.95 to the power of 90 is about 0.0099, which
    // leaves the amount just above 0.99.
    EXPECT_NEAR(BloodScreenEffect::ms_BloodAmount, 1.0f - std::pow(0.95f, 90.0f), 1e-4f);
    EXPECT_GT(BloodScreenEffect::ms_BloodAmount, 0.99f) << "about a second and a half to get there";
    EXPECT_LT(BloodScreenEffect::ms_BloodAmount, 1.0f);
}

TEST_F(BloodScreenEffectTest, ALongFrameReachesTheTargetWithoutOvershooting) {
    BloodScreenEffect::FadeToTargetBloodAmount(0.8f);
    // The factor of 1.5 would give 0.8 x 1.5 = 1.2. Held at 1, it closes exactly the whole gap.
    world().step(0.5f);  // 0.5 s x 3 per second would carry the amount past the target
    EXPECT_FLOAT_EQ(BloodScreenEffect::ms_BloodAmount, 0.8f);
}

TEST_F(BloodScreenEffectTest, ChangeSetsTheAmountAndTheTargetAtOnce) {
    BloodScreenEffect::ChangeBloodAmount(0.7f);
    EXPECT_FLOAT_EQ(BloodScreenEffect::ms_BloodAmount, 0.7f);
    EXPECT_FLOAT_EQ(BloodScreenEffect::ms_BloodFadeTargetAmount, 0.7f);
    // Had the target stayed at 0, a second of steps would have faded the amount nearly away.
    stepSeconds(1.0);
    EXPECT_FLOAT_EQ(BloodScreenEffect::ms_BloodAmount, 0.7f);
}

TEST_F(BloodScreenEffectTest, EachRenderedFrameSetsTheMaterialForThePass) {
    effect->edgeSharpness = 2.5f;
    effect->distortion = 0.4f;
    BloodScreenEffect::ChangeBloodAmount(0.3f);
    RecordingPass pass;
    // No step comes before this call, so the values must be written to the material while
    // rendering and not in the frame's update.
    effect->renderImage(pass);
    ASSERT_EQ(pass.drawn.size(), 1u);
    const dw::ShaderMaterial& m = pass.drawn[0];
    EXPECT_EQ(m.shader(), dw::kBloodOverlayShader);
    EXPECT_EQ(m.getTexture("_BlendTex"), dw::kBloodOverlayTexture);
    EXPECT_EQ(m.getTexture("_BumpMap"), dw::kBloodOverlayNormalMap);
    EXPECT_FLOAT_EQ(m.getFloat("_BlendAmount", -1.0f), 0.3f);
    EXPECT_FLOAT_EQ(m.getFloat("_EdgeSharpness", -1.0f), 2.5f);
    EXPECT_FLOAT_EQ(m.getFloat("_Distortion", -1.0f), 0.4f);
    EXPECT_FLOAT_EQ(effect->material().getFloat("_BlendAmount", -1.0f), 0.3f) << "the block the renderer reads";
}

TEST_F(BloodScreenEffectTest, TheRendererLimitsTheSharedAmountAndKeepsTheLimit) {
    dw::HeadlessRenderer renderer;
    for (const float set : {1.4f, -0.3f}) {
        BloodScreenEffect::ChangeBloodAmount(set);
        renderer.render(world());
        const float limited = set > 1.0f ? 1.0f : 0.0f;
        // The limit is written back to the static amount as well: 1.4 becomes 1 and -0.3 becomes
        // 0.
        EXPECT_FLOAT_EQ(BloodScreenEffect::ms_BloodAmount, limited) << set;
        EXPECT_FLOAT_EQ(effect->material().getFloat("_BlendAmount", -1.0f), limited) << set;
    }
}

} // namespace
