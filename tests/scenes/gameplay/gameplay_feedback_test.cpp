// Every action of play answers: the tool's sound on a tree and a rock with the struck thing
// shaking, an animal's cry and flash, the player's grunt when hurt, steps that sound like the
// ground, and the captions of all of them when subtitles are on.
#include "gameplay_scene_fixture.h"

#include "frontend/hud/hit_feedback.h"
#include "frontend/hud/sound_cues.h"
#include "platform/kits/fps/creature.h"
#include "platform/kits/fps/player_attack.h"
#include "platform/kits/fps/player_vitals.h"
#include "platform/kits/fps/weapon.h"
#include "platform/kits/fps/weapon_switcher.h"
#include "platform/render/mesh_component.h"
#include "platform/ui/input_state.h"
#include "world/harvest/stone_cut.h"
#include "world/harvest/tree_cut.h"

namespace gameplay_test {
namespace {

// Plays actions in the loaded scene and looks for their answers in the recorded sounds, the struck
// objects and the subtitle text. Blows are handed straight to the player's attack component, so
// these tests need no aiming and say nothing about range.
class GamePlayFeedbackTest : public GamePlaySceneTest {
protected:
    dw::SceneObject& player() { return *gc().PlayerObj; }
    // The count runs on through a test. An unchanged number after a further action therefore shows
    // that the action made no such sound.
    std::size_t oneShots(const char* clip) const { return audio.starts(clip, dw::VoiceKind::OneShot).size(); }
    const dw::fps::Weapon& weapon(const char* name) {
        for (auto* w : player().getComponentsInChildren<dw::fps::Weapon>(true)) {
            if (w->weaponName() == name) return *w;
        }
        ADD_FAILURE() << "no weapon " << name;
        // A reference has to be returned, so a missing name is reported as a failure and some
        // other weapon stands in until the test ends.
        return *player().getComponentInChildren<dw::fps::Weapon>(true);
    }
    void hit(dw::SceneObject& target, const char* with) {
        // The blow lands at the target's own position. The step after it gives the scene a frame
        // to answer, so callers can check at once.
        player().getComponent<dw::fps::PlayerAttack>()->reportHit(target, target.position(), weapon(with));
        world.step();
    }
    std::string subtitles() { return hud("Subtitles/Panel/Text")->getComponent<dw::Text>()->text(); }
};

TEST_F(GamePlayFeedbackTest, ToolsOnTreesAndRocksSoundAndShakeWhatTheyStrike) {
    // Subtitles are switched on in the callback passed to start. The last test leaves this out and
    // expects no caption.
    start(6, [] { dw::prefs().setInt("Subtitles", 1); });
    dw::SceneObject& tree = world.findComponent<TreeCut>()->object();
    dw::SceneObject& rock = world.findComponent<StoneCut>()->object();
    // Taken before the first blow, to compare with both during and after the shake.
    const glm::quat standing = tree.localRotation();

    hit(tree, "Axe");
    EXPECT_EQ(oneShots("sounds/Chop"), 1u);
    ASSERT_NE(tree.getComponent<frontend::hud::HitShake>(), nullptr);
    EXPECT_TRUE(tree.getComponent<frontend::hud::HitShake>()->shaking());
    // A tenth of a second falls within the shake, and half a second more is past it. The later
    // check asks for the exact old rotation, so a shake that left even a small tilt behind would
    // fail.
    run(0.1f);
    EXPECT_NE(tree.localRotation(), standing) << "it shivers";
    EXPECT_EQ(subtitles(), "[axe chops]");
    run(0.5f);
    EXPECT_EQ(tree.localRotation(), standing) << "and stands as it stood";

    hit(rock, "PickAxe");
    EXPECT_EQ(oneShots("sounds/StoneHit"), 1u);
    EXPECT_TRUE(rock.getComponent<frontend::hud::HitShake>()->shaking());
    run(3.0f);
    EXPECT_EQ(subtitles(), "") << "captions go after a moment";
}

TEST_F(GamePlayFeedbackTest, AnimalsCryAndFlashWhenStruckAndTheDeathIsHeard) {
    start(13, [] { persistence::SlotKeys::setString("KnifeHave", "Yes"); });
    // The knife in hand: animals are hurt only by a tool.
    gc().knifflag = true;
    // The flag comes before setweapons and the choice of the knife comes last, with a second for
    // the change of tool to finish before any blow.
    gc().setweapons();
    gc().obj->select(dw::fps::weapon_id::kKnife);
    run(1.0f);
    // Gives the first creature of that name, or null, which the assertion on both animals catches
    // before either is used.
    auto animal = [this](const char* name) -> dw::fps::Creature* {
        for (auto* creature : world.findComponents<dw::fps::Creature>()) {
            if (creature->object().name() == name) return creature;
        }
        return nullptr;
    };
    dw::fps::Creature* stag = animal("Stag");
    dw::fps::Creature* rabbit = animal("Rabbit");
    ASSERT_TRUE(stag && rabbit);
    auto* mesh = stag->object().getComponentInChildren<dw::MeshComponent>(true);
    ASSERT_NE(mesh, nullptr);
    // A copy, not a reference, because the flash changes the material's colour in place.
    const glm::vec4 colour = mesh->material().colour;
    hit(stag->object(), "Knife");
    // The stag has to survive, or the sound checked next would be that of a death.
    ASSERT_FALSE(stag->isDead()) << "a deer takes more than one cut";
    EXPECT_EQ(oneShots("sounds/AnimalHit"), 1u);
    EXPECT_EQ(mesh->material().colour, frontend::hud::HitFlash::kTint) << "struck: it flashes";
    run(0.3f);
    EXPECT_EQ(mesh->material().colour, colour) << "then has its own colour back";

    hit(rabbit->object(), "Knife");
    ASSERT_TRUE(rabbit->isDead()) << "the knife kills a rabbit in one cut";
    EXPECT_EQ(oneShots("sounds/AnimalDeath"), 1u);
    // Still the one cry from the stag: the rabbit's death added nothing to this count.
    EXPECT_EQ(oneShots("sounds/AnimalHit"), 1u) << "a killing blow is heard as the death alone";
}

TEST_F(GamePlayFeedbackTest, ThePlayerIsHeardWhenHurtAndStepsSoundLikeTheGround) {
    start(6, [] { dw::prefs().setInt("Subtitles", 1); });
    player().getComponent<dw::fps::PlayerVitals>()->reduceHealth(10.0f);
    run(0.1f);
    EXPECT_EQ(oneShots("sounds/PlayerHurt"), 1u);
    EXPECT_EQ(subtitles(), "[you grunt in pain]");

    auto& cues = *world.findComponent<frontend::hud::SoundCues>();
    // Only the height against seaLevel differs between these three: 0.2 below is water, 0.3 above
    // is sand and 5 above is grass.
    EXPECT_EQ(cues.stepCue({0.0f, cues.seaLevel - 0.2f, 0.0f}), "StepWater");
    EXPECT_EQ(cues.stepCue({0.0f, cues.seaLevel + 0.3f, 0.0f}), "StepSand");
    EXPECT_EQ(cues.stepCue({0.0f, cues.seaLevel + 5.0f, 0.0f}), "StepGrass");
    // The walk may cross from one ground to another, so the three sounds are added up, and the sum
    // so far is taken off later to leave only the steps of this walk.
    const std::size_t before = oneShots("sounds/StepGrass") + oneShots("sounds/StepSand") + oneShots("sounds/StepWater");
    dw::InputState::of(world).keyDown("W");
    run(2.0f);
    dw::InputState::of(world).keyUp("W");
    const std::size_t steps = oneShots("sounds/StepGrass") + oneShots("sounds/StepSand") + oneShots("sounds/StepWater") - before;
    EXPECT_GE(steps, 3u) << "two seconds of walking";
    EXPECT_LE(steps, 8u) << "a step a stride, not a step a frame";
    // A second to come to rest. A last step that sounds after the key is let go is then part of
    // the count the final check compares with.
    run(1.0f);
    const std::size_t still = oneShots("sounds/StepGrass") + oneShots("sounds/StepSand") + oneShots("sounds/StepWater");
    run(1.0f);
    EXPECT_EQ(oneShots("sounds/StepGrass") + oneShots("sounds/StepSand") + oneShots("sounds/StepWater"), still)
        << "standing still makes no steps";
}

TEST_F(GamePlayFeedbackTest, FinishingACraftAndTheMissionAreHeard) {
    start(5);
    // This notice and the refusal below go through the same call and differ only in their words,
    // yet only the first may sound. The count has to stay at 1 after the second.
    gc().Custome_Notification_Pannel("WELL DONE", "Your Crafting is Complete.");
    run(0.1f);
    EXPECT_EQ(oneShots("sounds/CraftDone"), 1u);
    gc().Custome_Notification_Pannel("Sorry", "Not enough resources to craft ");
    run(0.1f);
    EXPECT_EQ(oneShots("sounds/CraftDone"), 1u) << "a refusal is no success";
    gc().OpenTaskDone();
    run(0.1f);
    EXPECT_EQ(oneShots("sounds/MissionDone"), 1u);
    EXPECT_EQ(subtitles(), "") << "subtitles are off unless asked for";
}

} // namespace
} // namespace gameplay_test
