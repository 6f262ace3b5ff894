// The smaller pieces of play, each met where a player meets it.
#include "scenes/gameplay/gameplay_scene_fixture.h"

#include "ads/ads_controller.h"
#include "inventory/inventory.h"
#include "inventory/item_on_object.h"
#include "inventory/storage_inventory.h"
#include "platform/kits/fps/camera_rig.h"
#include "platform/render/mesh_component.h"
#include "platform/kits/fps/camera_rig.h"
#include "platform/kits/fps/creature.h"
#include "platform/kits/fps/player_vitals.h"
#include "platform/kits/fps/weapon.h"
#include "platform/physics/joints.h"
#include "platform/render/camera_component.h"
#include "platform/ui/cursor_state.h"
#include "platform/ui/input_state.h"
#include "platform/ui/touch_input.h"
#include "platform/kits/fps/weapon_switcher.h"
#include "world/blood_screen_effect.h"
#include "world/scripted/move_board.h"

#include <glm/geometric.hpp>

#include <set>
#include <string>

namespace gameplay_test {
namespace {

using persistence::SlotKeys;

// Starts the scene in a state ready for play and gives short ways to the player's vitals, to key
// presses and to the speed of game time.
class GamePlayPiecesTest : public GamePlaySceneTest {
protected:
    // The tutorial key is set before the caller's own preparation, which may therefore override
    // it. An empty function is allowed. The story panel is closed once the scene stands, so that
    // tests begin in open play.
    void startPlaying(int mission, const std::function<void()>& prepare = {}) {
        start(mission, [prepare] {
            SlotKeys::setString("Tutorial2", "Yes");
            if (prepare) prepare();
        });
        gc().StoryPannel->setActive(false);
    }
    dw::fps::PlayerVitals& vitals() { return *gc().PlayerObj->getComponent<dw::fps::PlayerVitals>(); }
    // Down and up both arrive before the same step, so a key pressed and let go within a single
    // frame still has to count.
    void tap(const std::string& key) {
        dw::InputState::of(world).keyDown(key);
        dw::InputState::of(world).keyUp(key);
        world.step();
    }
    float timeScale() { return world.time().timeScale; }
};

TEST_F(GamePlayPiecesTest, ThePauseStopsGameTimeAndItsLoadingPictureStillGoes) {
    // Offline here, while the next test pauses with the ad controller running.
    services().connectivity().setReachable(false);
    startPlaying(6);
    click(*hud("Canvess/PauseButton"));
    ASSERT_TRUE(shown(gc().PasueDlg));
    // Game time is checked about two seconds after the click, not at once. The run goes on
    // stepping frames at a time scale of 0, which lets things that wait in real seconds finish.
    run(2.1f);
    EXPECT_EQ(timeScale(), 0.0f) << "the pause dialog stopped game time";
    // Read only after game time has stopped, since hunger may still grow between the click and the
    // stop.
    const float hunger = vitals().hungerPoints();
    run(1.0f);
    EXPECT_FALSE(gc().LoadingImage->object().activeSelf()) << "the loading picture waits in real seconds";
    EXPECT_EQ(vitals().hungerPoints(), hunger) << "no need grows while paused";
    // Its sliders show where they stand: the stored volume, the camera in use.
    EXPECT_FLOAT_EQ(hud("PasueDlg/Volumeslider/Fill")->getComponent<dw::Image>()->fillAmount(), 0.7f);
    EXPECT_EQ(hud("PasueDlg/ControlHandler/State")->getComponent<dw::Text>()->text(), "First person");
    // One click has to change both the stored mode and the camera rig, or the next start would
    // disagree with what the player sees now.
    click(*hud("PasueDlg/ControlHandler"));
    EXPECT_EQ(persistence::GlobalKeys::getString("Mode"), "Second");
    EXPECT_TRUE(gc().ChangeMode->thirdPerson());
    click(*hud("PasueDlg/Resume"));
    EXPECT_EQ(timeScale(), 1.0f);
}

TEST_F(GamePlayPiecesTest, ThePauseStaysPausedWhenItsAdvertEnds) {
    startPlaying(6);
    // Has to come before the pause, with time to get going, so that an advert can play over the
    // dialog.
    AdsController::Instance(world);  // online, with the networks ready, as after the start-up
    run(1.5f);
    click(*hud("Canvess/PauseButton"));
    run(2.2f);
    ASSERT_EQ(timeScale(), 0.0f);
    const float hunger = vitals().hungerPoints();
    // Checks all 600 frames one by one, because a short return of game time in the middle would
    // not show at the end. The assertion stops at the first bad frame.
    for (int frame = 0; frame < 10 * 60; ++frame) {
        world.step();
        ASSERT_EQ(timeScale(), 0.0f) << "frame " << frame << ": the advert gave game time back under the pause";
    }
    EXPECT_EQ(vitals().hungerPoints(), hunger);
    click(*hud("PasueDlg/Resume"));
    EXPECT_EQ(timeScale(), 1.0f);
}

TEST_F(GamePlayPiecesTest, RatingIsOfferedFromThePauseBackInPlay) {
    services().connectivity().setReachable(false);
    startPlaying(6);
    click(*hud("Canvess/PauseButton"));
    run(2.5f);
    click(*hud("PasueDlg/RateUs"));
    // The pause has to close and give game time back before the rating dialog is up, so that
    // rating does not leave the game stopped.
    EXPECT_FALSE(shown(gc().PasueDlg));
    EXPECT_EQ(timeScale(), 1.0f);
    ASSERT_TRUE(shown(gc().RateUsDialoug));
    click(*hud("RateUsDialoug/Star4"));
    // The fourth star fills the picture to 0.79, a little short of 4 / 5 = 0.8, and the check
    // holds to that value.
    EXPECT_FLOAT_EQ(gc().RateusFill->fillAmount(), 0.79f);
    // No button closes the dialog here: it goes by itself soon after a star is chosen.
    run(0.3f);
    EXPECT_FALSE(shown(gc().RateUsDialoug));

    click(*hud("Canvess/PauseButton"));
    run(3.1f);  // the loading picture covers the dialog until then
    click(*hud("PasueDlg/Share"));
    // Exactly one request, so a single click must not share twice.
    ASSERT_EQ(services().sharing().requests().size(), 1u);
    EXPECT_EQ(services().sharing().requests()[0].text, gc().StorePageLink);
}

TEST_F(GamePlayPiecesTest, DeathBringsTheFailureDialogAndAnotherTryStartsWhole) {
    services().connectivity().setReachable(false);
    startPlaying(13);
    // The device is set because the cursor is held for mouse look only with a mouse in use. The
    // step further down lets that take effect.
    dw::InputState::of(world).setDevice(dw::InputDevice::KeyboardMouse);
    dw::SceneObject* failed = hud("FailedDlg");
    ASSERT_NE(failed, nullptr);
    EXPECT_FALSE(shown(failed));
    world.step();
    // Asserted first, since finding the cursor free later would prove nothing if it had never been
    // held.
    ASSERT_TRUE(dw::CursorState::of(world).locked()) << "held for mouse look in play";
    // Far more than the 100 points of a whole player, so the blow kills whatever was lost before.
    vitals().reduceHealth(500.0f);
    world.step();
    ASSERT_TRUE(shown(failed));
    EXPECT_FALSE(dw::CursorState::of(world).locked()) << "a mouse player can click the dialog's buttons";
    // Taken in the frame the dialog appears. A lower y after the run shows that it moved down the
    // screen.
    const float arriving = failed->getComponent<dw::LayoutRect>()->anchoredPosition().y;
    run(2.2f);
    EXPECT_LT(failed->getComponent<dw::LayoutRect>()->anchoredPosition().y, arriving) << "it slides in from the top";
    EXPECT_EQ(timeScale(), 0.0f);
    tap("Escape");
    EXPECT_FALSE(shown(gc().PasueDlg)) << "Escape answers the failure dialog, it does not pause over it";
    EXPECT_EQ(timeScale(), 1.0f) << "Escape tries again, as the Try again button does";
    // Time for the scene to load again. The failed pointer belongs to the old scene and is not
    // used past this point, while gc() and vitals() look their objects up anew.
    run(4.0f);
    ASSERT_NE(GameController::_instance.get(), nullptr);
    EXPECT_EQ(world.scenes().activeSceneName(), "GamePlay");
    EXPECT_FLOAT_EQ(vitals().hitPoints(), 100.0f);
    // Dying costs no progress: the same mission is tried again.
    EXPECT_EQ(SlotKeys::getInt("Mission"), 13);
}

TEST_F(GamePlayPiecesTest, ABlowToThePlayerSplashesBloodThatFadesAgain) {
    startPlaying(6);
    // The amount is a static value, not tied to one scene, so the test first makes sure that it
    // starts from nothing.
    EXPECT_EQ(BloodScreenEffect::ms_BloodAmount, 0.0f);
    vitals().reduceHealth(20.0f);
    world.step();
    // The splash shows within one step of the blow and has to fade from over 0.5 to under 0.05 in
    // two seconds.
    EXPECT_GT(BloodScreenEffect::ms_BloodAmount, 0.5f);
    run(2.0f);
    EXPECT_LT(BloodScreenEffect::ms_BloodAmount, 0.05f);
    // Healing changes the health as well, so an effect that answered any change, and not just a
    // loss, would fail here.
    vitals().heal(10.0f);
    world.step();
    EXPECT_LT(BloodScreenEffect::ms_BloodAmount, 0.05f) << "healing shows no blood";
    EXPECT_NE(world.findWithTag("MainCamera")->getComponent<BloodScreenEffect>(), nullptr);
}

TEST_F(GamePlayPiecesTest, TheSideBarsVideoOffersPayARawhideAndTheBiggerBag) {
    startPlaying(6);
    AdsController::Instance(world);  // as the start-up scene leaves it
    run(1.5f);
    dw::SceneObject* rawhide = hud("Canvess/SideBar/Panel/VideoRawhide");
    ASSERT_NE(rawhide, nullptr);
    // A centre past the screen's width means that the button lies off the right edge, where no
    // click can reach it.
    EXPECT_GT(centre(*rawhide).x, dw::Canvas::screenSize().x) << "the bar starts tucked away";
    click(*hud("Canvess/SideBar/SideBarToggle"));
    // Proves that the bar has slid in and that nothing covers the button. Otherwise the click
    // might land on something else and the missing reward would be hard to explain.
    ASSERT_EQ(dw::PointerInput::of(world).hitAt(centre(*rawhide)), rawhide);
    click(*rawhide);
    // Long enough for the video to play through, as the reward is checked only after it.
    run(7.0f);
    EXPECT_EQ(unitsInBag("Rawhide"), 1);
    click(*hud("Canvess/SideBar/Panel/VideoBag"));
    run(7.0f);
    EXPECT_EQ(SlotKeys::getInt("BagPack"), 2);
}

TEST_F(GamePlayPiecesTest, SavingIntoASlotSaysSoInAToast) {
    startPlaying(6);
    click(*hud("Canvess/PauseButton"));
    run(3.1f);
    // The panel is opened directly, since this test is about the saving and not about the way to
    // it.
    hud("SavePanel")->setActive(true);
    world.step();
    click(*hud("SavePanel/SaveSlot2"));
    dw::SceneObject* notice = hud("Toast/Notice");
    ASSERT_TRUE(shown(notice));
    EXPECT_EQ(hud("Toast/Notice/Text")->getComponent<dw::Text>()->text(), "Game saved in slot 2");
    // The game is still paused from the first click, so the toast can only go if it counts time
    // that the pause does not stop.
    run(3.0f);
    EXPECT_FALSE(shown(notice)) << "gone after a short while, paused or not";
}

TEST_F(GamePlayPiecesTest, APickupPictureFliesUpAndGoes) {
    startPlaying(6);
    // Pointers to members let one body serve both pictures, and each is read from the controller
    // of the running scene.
    for (auto field : {&GameController::Fiber_Pickup_Animated, &GameController::Meat_Animated}) {
        dw::SceneObject& picture = *(gc().*field);
        SCOPED_TRACE(picture.name());
        // The resting height, against which both the rise and the later reset are measured.
        const float from = picture.getComponent<dw::LayoutRect>()->anchoredPosition().y;
        picture.setActive(true);
        // Half a second is partway through the flight: risen, but still shown. After 1.1 seconds
        // in all it has to be hidden.
        run(0.5f);
        EXPECT_GT(picture.getComponent<dw::LayoutRect>()->anchoredPosition().y, from);
        EXPECT_TRUE(shown(&picture));
        run(0.6f);
        EXPECT_FALSE(shown(&picture)) << "gone after its flight";
        picture.setActive(true);
        // No step lies between switching on and this check, so the reset has to happen in the
        // activation itself. Without it each flight would begin where the last one ended.
        EXPECT_FLOAT_EQ(picture.getComponent<dw::LayoutRect>()->anchoredPosition().y, from) << "each flight starts anew";
        picture.setActive(false);
    }
}

TEST_F(GamePlayPiecesTest, F3ShowsTheFrameTimeReadout) {
    startPlaying(6);
    dw::SceneObject* readout = hud("FPSDisplay");
    ASSERT_NE(readout, nullptr);
    EXPECT_FALSE(shown(readout));
    tap("F3");
    // One more step after the tap before the readout is looked at, so the switch need not show in
    // the very frame of the key.
    world.step();
    ASSERT_TRUE(shown(readout));
    // The text is an object found by its own name, so the end of the test checks that it is hidden
    // along with the readout.
    dw::SceneObject* label = hud("FPSDisplay Text");
    ASSERT_NE(label, nullptr);
    EXPECT_NE(label->getComponent<dw::Text>()->text().find("fps"), std::string::npos);
    tap("F3");
    EXPECT_FALSE(shown(readout));
    EXPECT_FALSE(shown(label));
}

TEST_F(GamePlayPiecesTest, AnAimedShotGoesThroughTheHuntingRule) {
    // The player owns a knife and no axe, so the bare-handed try and the later one differ only in
    // the knife being selected.
    startPlaying(13, [] {
        SlotKeys::setString("KnifeHave", "Yes");
        SlotKeys::setString("AxeHave", "No");
    });
    dw::SceneObject& player = *gc().PlayerObj;
    dw::fps::Creature* rabbit = nullptr;
    // There is no break, so the last rabbit found is the one used.
    for (auto* creature : world.findComponents<dw::fps::Creature>()) {
        if (creature->object().name() == "Rabbit") rabbit = creature;
    }
    ASSERT_NE(rabbit, nullptr);
    rabbit->senseRange = 0.0f;  // a sleeping rabbit, so it stays where the test puts it
    auto place = [&] {
        // The height is dropped and the rest brought back to length 1, so the rabbit stands 1.9
        // units away over the ground even when the player looks up or down. A look straight up or
        // down would leave no direction to normalise.
        const glm::vec3 ahead = glm::normalize(glm::vec3(player.forward().x, 0.0f, player.forward().z));
        // Within the knife's reach and inside the aiming cone below the eyes.
        rabbit->revive(player.position().x + ahead.x * 1.9f, player.position().z + ahead.z * 1.9f);
    };
    // Bare hands: the rig aims, the hunting rule refuses the blow.
    place();
    run(0.3f);
    tap("LeftControl");
    EXPECT_FALSE(rabbit->isDead());

    gc().obj->select(dw::fps::weapon_id::kKnife);
    run(0.5f);
    // The rabbit is set in front again, as either of them may have moved since the first try. The
    // pauses let the rig take up its aim.
    place();
    run(0.3f);
    tap("LeftControl");
    EXPECT_TRUE(rabbit->isDead());
    // Exactly one, so the refused blow with bare hands was not counted either.
    EXPECT_EQ(SlotKeys::getInt("AllCounter"), 1) << "the kill counts for the mission";
    EXPECT_EQ(unitsInBag("Meat"), 1);
    EXPECT_EQ(GameController::knifecountattack, 1) << "and wears the knife";
}

TEST_F(GamePlayPiecesTest, TheToolInHandShowsBeforeTheEyesInFirstPerson) {
    startPlaying(6, [] { SlotKeys::setString("AxeHave", "Yes"); });
    dw::SceneObject* held = world.find("Main Camera/HeldTool");
    ASSERT_NE(held, nullptr);
    // Joins the names of all tools that are switched on, each with a space after it. One
    // comparison thus shows both that the axe is out, as "Axe ", and that no other tool is.
    auto shownTools = [held] {
        std::string names;
        for (dw::SceneObject* tool : held->children()) names += tool->activeSelf() ? tool->name() + " " : "";
        return names;
    };
    // Set outright, so the test does not depend on the camera mode the scene starts in.
    gc().ChangeMode->setThirdPerson(false);
    world.step();
    EXPECT_EQ(shownTools(), "") << "bare hands";
    gc().obj->select(dw::fps::weapon_id::kAxe);
    run(0.5f);
    EXPECT_EQ(shownTools(), "Axe ");
    ASSERT_NE(held->findChild("Axe")->getComponent<dw::MeshComponent>(), nullptr);
    // The axe stays selected, so only the change of view can hide it.
    gc().ChangeMode->setThirdPerson(true);
    world.step();
    EXPECT_EQ(shownTools(), "") << "the body shows it in third person";
}

TEST_F(GamePlayPiecesTest, FarAnimalsAreCulledAndTheDeadStayGone) {
    startPlaying(6);
    // The list is taken while the animals are still shown. Culling switches objects off without
    // destroying them, so the references below stay good through the run.
    std::vector<dw::fps::Creature*> shownAnimals = world.findComponents<dw::fps::Creature>();
    ASSERT_GE(shownAnimals.size(), 2u);
    dw::fps::Creature& far = *shownAnimals[0];
    dw::fps::Creature& dead = *shownAnimals[1];
    const glm::vec3 eye = world.findWithTag("MainCamera")->position();
    // 250 units from the camera, along one axis only, puts this animal beyond the culling
    // distance.
    far.object().setPosition(eye + glm::vec3(250.0f, 0.0f, 0.0f));
    ASSERT_TRUE(dead.takeDamage(1000.0f));
    dead.object().setActive(false);  // its body vanished
    // Long enough for culling to act. The dead animal is already off, and code that switches near
    // animals back on must pass it over.
    run(10.1f);
    EXPECT_FALSE(far.object().activeSelf());
    EXPECT_FALSE(dead.object().activeSelf()) << "culling raises no dead";
}

TEST_F(GamePlayPiecesTest, TheWrecksRopeSwingsOnSprungHingesAndItsPlankSlidesAway) {
    startPlaying(1);
    // Children are counted from 0, so child(1) is the second one under Missions.
    dw::SceneObject* wreck = gc().Missions->child(1)->findChild("Shipwreck");
    ASSERT_NE(wreck, nullptr);
    dw::SceneObject* rope = wreck->findChild("Rope");
    ASSERT_NE(rope, nullptr);
    // A fixed count, so the loop below cannot pass by finding an empty rope.
    ASSERT_EQ(rope->childCount(), 6u);
    for (dw::SceneObject* segment : rope->children()) {
        auto* hinge = segment->getComponent<dw::HingeJoint>();
        ASSERT_NE(hinge, nullptr);
        EXPECT_TRUE(hinge->useSpring());
    }
    auto* slide = wreck->getComponent<MoveBoard>();
    ASSERT_NE(slide, nullptr);
    // A copy of the start, taken before the player comes near, because the approach sets the board
    // moving.
    const glm::vec3 before = slide->Board->position();
    // Two units from the wreck is close enough to set off the slide, and no key is pressed.
    gc().PlayerObj->setPosition(wreck->position() + glm::vec3(0.0f, 0.0f, -2.0f));
    run(0.5f);
    EXPECT_TRUE(slide->KeyHit) << "the swimmer came close";
    run(3.5f);
    // Measures how far the board went, not in which direction. After four seconds in all it has to
    // have stopped at its set distance, give or take 0.05.
    EXPECT_NEAR(glm::distance(slide->Board->position(), before), slide->distance, 0.05f);
}

TEST_F(GamePlayPiecesTest, APinchZoomsTheCameraAndTheBeaconsCrownTurns) {
    startPlaying(4);
    auto* camera = world.findWithTag("MainCamera")->getComponent<dw::CameraComponent>();
    // A value with room on both sides, so neither zoom is held back by a limit.
    camera->fieldOfView = 55.0f;  // within the pinch's own range
    const float wide = camera->fieldOfView;
    auto& touch = dw::TouchInput::of(world);
    touch.fingerDown(1, {800.0f, 500.0f});
    touch.fingerDown(2, {1100.0f, 500.0f});
    // The fingers need a frame on the screen before they move, or the first positions would never
    // be seen as the start of the pinch.
    world.step();
    // The gap shrinks from 300 to 1080 - 820 = 260, which widens the view.
    touch.fingerMove(1, {820.0f, 500.0f});
    touch.fingerMove(2, {1080.0f, 500.0f});
    world.step();
    EXPECT_GT(camera->fieldOfView, wide) << "fingers together zoom out";
    // The gap grows from 260 to 500. That is more than the first move took away, so the view ends
    // narrower than it began and not just narrower than before.
    touch.fingerMove(1, {700.0f, 500.0f});
    touch.fingerMove(2, {1200.0f, 500.0f});
    world.step();
    EXPECT_LT(camera->fieldOfView, wide) << "fingers apart zoom in";
    // Lifts both fingers so that the frame stepped below is no longer part of a pinch.
    touch.fingerUp(1, {700.0f, 500.0f});
    touch.fingerUp(2, {1200.0f, 500.0f});

    dw::SceneObject* crown = world.find("Missions/Mission4/EndPoint/Beacon/Crown");
    ASSERT_NE(crown, nullptr);
    const glm::quat was = crown->localRotation();
    // The crown turns all the time, so one step has to be enough to change its rotation.
    world.step();
    EXPECT_NE(crown->localRotation(), was);
}

TEST_F(GamePlayPiecesTest, StartedStraightAtAMissionTheSceneMakesItsAdController) {
    // Takes away the ads set up before the scene starts, leaving the scene to provide its own.
    gameplay::setActiveAds(nullptr);
    startPlaying(6);
    EXPECT_NE(AdsController::registered(), nullptr);
    EXPECT_NE(world.find("InitializeAds"), nullptr);
}

TEST_F(GamePlayPiecesTest, EachLootChestKeepsItsOwnStacksAndLeavesTheStorageBoxAlone) {
    // Gives the storage box a known empty content. The same text is compared at the end, so a
    // single stack that strayed from a chest into the box would show.
    startPlaying(11, [] {
        SlotKeys::setString("Storagebox", "Done");
        SlotKeys::setString("DataStorage", R"({"Items":[]})");
    });
    run(0.1f);
    std::vector<StorageInventory*> chests;
    for (auto* box : world.findComponents<StorageInventory>(true)) {
        // rfind with position 0 looks only at the start of the key, so this picks the keys that
        // begin with "Chest" and leaves out the storage box.
        if (box->saveKey.rfind("Chest", 0) == 0) chests.push_back(box);
    }
    ASSERT_EQ(chests.size(), 10u);
    std::set<std::string> keys;
    for (StorageInventory* chest : chests) {
        // A set drops duplicates: if two chests shared a key, ten chests would leave only nine
        // entries.
        keys.insert(chest->saveKey);
        // No chest has been opened yet, so the contents are drawn and stored as the scene starts,
        // not at the first look inside.
        EXPECT_TRUE(SlotKeys::has(chest->saveKey)) << "its draw is stored";
        EXPECT_GE(chest->storageItems.size(), 2u);
        for (const auto& stack : chest->storageItems) EXPECT_LE(stack->itemValue, 40) << stack->itemName;
        EXPECT_NE(chest->object().findChild("Model")->getComponent<dw::MeshComponent>(), nullptr);
    }
    EXPECT_EQ(keys.size(), 10u) << "a key of its own each";

    // Open one: its own button shows by it, and what the panel shows is the chest's.
    StorageInventory& chest = *chests[3];
    gc().PlayerObj->setPosition(chest.object().position() + glm::vec3(1.0f, -2.0f, 0.0f));
    run(0.2f);
    dw::SceneObject* button = chest.StorageButton.get();
    ASSERT_TRUE(shown(button));
    EXPECT_FALSE(shown(hud("StorageButton"))) << "the storage box is far away";
    const std::string key = chest.saveKey;
    // Both the key and its stored contents are copied as strings before the chest is opened. The
    // second visit can then compare them without touching objects of the first.
    const std::string drawn = SlotKeys::getString(key);
    dw::SceneObject* hit = dw::PointerInput::of(world).hitAt(centre(*button));
    // Compares names and not pointers, so a failure says what covers the button. An empty name
    // stands for no hit.
    EXPECT_EQ(hit ? hit->name() : "", button->name());
    click(*button);
    EXPECT_TRUE(chest.showStorage);
    run(1.0f);
    EXPECT_TRUE(shown(chest.inventory)) << (chest.inventory ? chest.inventory->name() : "none");
    // The same button serves to close the chest again, before the stored contents are compared.
    click(*button);
    run(0.5f);
    EXPECT_EQ(SlotKeys::getString("DataStorage"), R"({"Items":[]})") << "the storage box keeps its own stacks";

    // The next visit finds the same chest contents, not a new draw.
    startPlaying(11);
    // This start gets no preparation, so the slot keeps what the first visit stored, and a chest
    // that drew again would no longer match.
    run(0.1f);
    EXPECT_EQ(SlotKeys::getString(key), drawn);
    int found = 0;
    // Counts the chests with this key in the new scene. One is right: none would mean that the key
    // changed between visits, and two that it is shared.
    for (auto* box : world.findComponents<StorageInventory>(true)) found += box->saveKey == key ? 1 : 0;
    EXPECT_EQ(found, 1);
}

} // namespace
} // namespace gameplay_test
