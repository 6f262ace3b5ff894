// Scene start, the notification panels and leaving the scene.
#include "gameplay/game_controller.h"

#include "gameplay/ads_interface.h"
#include "gameplay/end_points_controller.h"
#include "gameplay/game_controller_constants.h"
#include "inventory/player/player_inventory.h"
#include "persistence/slot_keys.h"
#include "platform/engine/log.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/kits/fps/camera_rig.h"
#include "platform/kits/fps/player_vitals.h"
#include "platform/kits/fps/weapon.h"
#include "platform/kits/fps/weapon_switcher.h"
#include "platform/prefs/preference_store.h"
#include "platform/render/mesh_component.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_refs.h"

#include <algorithm>
#include <string>

using persistence::GlobalKeys;
using persistence::SlotKeys;

namespace {
// Brings the play scene up from the stored keys, shows short notices and leads out to the next
// scene. createSteps fills the settings widgets, picks the bag panel and shows the mission's
// child; onStart restores what lay on the ground, the built structures, the tool counts and the
// player's look. Both read the current mission from the slot store, and it decides the start
// position, the birds and the character. Notices are closed by a scheduled ErrorDlg. loadscene
// chooses a destination and hands it to LoadingFun, a routine that waits in real seconds, shows an
// ad if a provider is active and follows the load until it is done.
constexpr float kNotificationSeconds = 2.0f;
constexpr float kStartupVideoDelay = 1.2f;
constexpr float kTutorialDelay = 1.0f;
constexpr std::int32_t kAppleItem = 36;
constexpr float kThirdPersonZoom = 1.0f;
constexpr dw::Colour kGreen{0.0f, 1.0f, 0.0f, 1.0f};

// Either image may be null and is then skipped. An index past the list changes neither image:
// picture 3 needs a list of at least four sprites.
void setBothPictures(dw::Image* first, dw::Image* second, const std::vector<std::string>& sprites, std::size_t index) {
    if (index >= sprites.size()) {
        dw::log::error("GameController: no character picture {} (the scene gives {})", index, sprites.size());
        return;
    }
    if (first) first->setSprite(sprites[index]);
    if (second) second->setSprite(sprites[index]);
}

// The missions played with the second model. applyPlayerLook uses the answer both for the active
// model and for the first picture it sets.
bool secondCharacterMission(std::int32_t mission) {
    switch (mission) {
    case 6: case 9: case 11: case 12: case 15: case 20: case 21: case 23: return true;
    default: return false;
    }
}
} // namespace

// --- Creation ---

void GameController::createSteps() {
    if (!itemDatabase) {
        itemDatabase = world().resources().load<ItemDataBaseList>("ItemDatabase");
    }
    selectInventoryPanel();
    dw::show(Env, true);

    // Read without a default: a camera mode never chosen leaves the kit's own.
    const std::string mode = dw::prefs().getString("Mode");
    if (dw::fps::CameraRig* camera = ChangeMode.get()) {
        if (mode == "First") {
            camera->setThirdPerson(false);
        } else if (mode == "Second") {
            camera->setThirdPerson(true);
            camera->setZoomDistance(kThirdPersonZoom);
        }
    }

    const std::int32_t mission = SlotKeys::getInt("Mission");
    showMissionChild(mission);

    // Cleared first, so that running these steps again would not list the same weapons twice.
    weaponBehaviors.clear();
    if (dw::fps::WeaponSwitcher* switcher = obj.get()) {
        for (dw::fps::Weapon* weapon : switcher->weapons()) {
            weaponBehaviors.emplace_back(weapon);
        }
    }

    // The widgets are filled without notifying, so that showing a stored value is not taken for a
    // change made by the player.
    if (dw::Slider* volume = Volumeslider.get()) {
        volume->setValueWithoutNotify(GlobalKeys::getFloat("Volume"));
    }
    if (dw::Dropdown* quality = dropdwn.get()) {
        // Graphic is stored counting from 1 while the dropdown counts from 0: a stored 3 selects
        // entry 2.
        quality->setValueWithoutNotify(GlobalKeys::getInt("Graphic") - 1);
    }
    if (dw::Slider* control = ControlHandler.get()) {
        // The camera as it is: a mode never chosen is the kit's own, not the key's default.
        const dw::fps::CameraRig* camera = ChangeMode.get();
        const bool third = camera ? camera->thirdPerson() : GlobalKeys::getString("Mode") == "Second";
        // 0 stands for third person and 1 for first person, the same two ends that
        // OnControlSetting reads back.
        control->setValueWithoutNotify(third ? 0.0f : 1.0f);
    }
}

// BagPack counts the panels from 1: with three panels, a stored 2 picks index 1, while 0 or 4
// falls back to index 0. An empty list has to return early, as there would be no element 0 to fall
// back to.
void GameController::selectInventoryPanel() {
    if (Inventories.empty()) {
        dw::log::error("GameController: the scene gives no inventory panels; the bag stays unset");
        return;
    }
    const std::int32_t bagPack = SlotKeys::getInt("BagPack");
    std::size_t index = 0;
    if (bagPack >= 1 && static_cast<std::size_t>(bagPack) <= Inventories.size()) {
        index = static_cast<std::size_t>(bagPack - 1);
    } else {
        // Only the store's own values select a panel; anything else keeps the player's items
        // reachable in the small bag.
        dw::log::error("GameController: stored BagPack {} has no panel; using the first", bagPack);
    }
    InventoryPannel = Inventories[index];
    if (dw::SceneObject* panel = InventoryPannel.get()) {
        _inventory = panel->getComponent<Inventory>();
    }
    dw::show(InventoryPannel, true);
}

// The mission number is itself the index of the child to show, so the order of the children under
// Missions matters. With no matching child, a mission other than 0 still activates the player and
// opens the story panels; what is dropped is the move to a start position.
void GameController::showMissionChild(std::int32_t mission) {
    dw::SceneObject* missions = Missions.get();
    dw::SceneObject* child = nullptr;
    if (missions && mission >= 0 && static_cast<std::size_t>(mission) < missions->childCount()) {
        child = missions->child(static_cast<std::size_t>(mission));
    } else {
        dw::log::error("GameController: mission {} has no Missions child; none is shown", mission);
    }
    if (child) {
        child->setActive(true);
    }
    // Mission 0 stops here: this method then neither activates or moves the player nor opens the
    // story panel and canvas.
    if (mission == 0) {
        return;
    }
    if (dw::SceneObject* player = PlayerObj.get()) {
        player->setActive(true);
        // The first child of the mission's own object marks where the player starts.
        dw::SceneObject* start = child ? child->child(0) : nullptr;
        if (start) {
            player->setPosition(start->position());
        }
    }
    dw::show(StoryPannel, true);
    dw::show(Canvess, true);
}

// --- First enable ---

void GameController::onStart() {
    world().display().neverSleep = true;
    // What the player left on the ground lies where it was, before anything new is put down.
    restoreTheGround();
    if (dw::SceneObject* player = PlayerObj.get()) {
        // The player's inventory owner chose the bag panel from the same key when it was created.
        const PlayerInventory* owner = player->getComponent<PlayerInventory>();
        dw::SceneObject* panel = owner ? owner->inventory.get() : nullptr;
        // Taking the grid from the player's own component keeps the controller and the player on
        // the same bag. If a link in this chain is null, _inventory keeps its earlier value until
        // bag() is asked below.
        if (Inventory* grid = panel ? panel->getComponent<Inventory>() : nullptr) {
            _inventory = grid;
        }
        fps = player->getComponentInChildren<dw::fps::PlayerVitals>(true);
    }
    _inventory = bag();
    dailyrewardflg = false;

    // The presence of the key is what counts, not its text, so a structure is shown whatever value
    // was stored for it.
    dw::show(Shelter, SlotKeys::has("Shelter"));
    dw::show(Campfire, SlotKeys::has("Campfire"));
    dw::show(TanningRack, SlotKeys::has("Tanningrack"));
    dw::show(Boat, SlotKeys::has("Boat"));
    dw::show(StorageBox, SlotKeys::has("Storagebox"));

    if (!SlotKeys::has("Tutorial2")) {
        additeminventory(kAppleItem, 1);
    }
    TasklistHandler();
    WeaponStates();
    bindKitHooks();
    if (GlobalKeys::has("SpinValue")) {
        SpinItemsAdd();
        GlobalKeys::setString("SpinTemp", "Yes");
    }

    const std::int32_t mission = SlotKeys::getInt("Mission");
    if (mission == 0) {
        scheduleCall("startupvideo", kStartupVideoDelay, [this] { startupvideo(); });
    }
    // The comparison is strict: with the constant at 4, mission 5 is the first with birds.
    // setGamePlaySound, called further down, hides them again when the stored setting has sound
    // off.
    if (mission > gameplay::kBirdsFromMission) {
        dw::show(AudioBirdVoice, true);
    }

    // With several models active the highest index wins; with none active the index stays 0.
    IndexofModel = 0;
    for (std::size_t i = 0; i < PlayerModels.size(); ++i) {
        if (dw::SceneObject* model = PlayerModels[i].get(); model && model->activeSelf()) {
            IndexofModel = static_cast<std::int32_t>(i);
        }
    }

    if (dw::Image* indicator = AutoImage.get()) {
        const std::string pickMode = GlobalKeys::getString("PickItemMode");
        // The spelling has to match the stored text exactly. A value other than these two leaves
        // the indicator in its present colour.
        if (pickMode == "Mannual") {
            indicator->setColour(dw::kWhite);
        } else if (pickMode == "Auto") {
            indicator->setColour(kGreen);
        }
    }

    // The four tool counts resume from the slot, whereas the two mission counts start again from
    // zero.
    countaxe = SlotKeys::getInt("AxeCount");
    pickaxecount = SlotKeys::getInt("PickAxeCount");
    bowcountattack = SlotKeys::getInt("BowCount");
    knifecountattack = SlotKeys::getInt("KnifeCount");
    MissionCountTree = 0;
    MissionCountStone = 0;

    setGamePlaySound();
    scheduleCall("TutorialSystemHandleFunction", kTutorialDelay, [this] { TutorialSystemHandleFunction(); });
    applyPlayerLook(mission);
}

// Sets a base look from the mission, then lets the stored clothes replace the picture, so the
// order of the steps matters. At mission 24 with both clothes keys stored, the picture goes from 0
// to 3 and ends on 2.
void GameController::applyPlayerLook(std::int32_t mission) {
    dw::SceneObject* first = PlayerModels.size() > 0 ? PlayerModels[0].get() : nullptr;
    dw::SceneObject* second = PlayerModels.size() > 1 ? PlayerModels[1].get() : nullptr;
    const bool partnerPlays = secondCharacterMission(mission);
    if (first) first->setActive(!partnerPlays);
    if (second) second->setActive(partnerPlays);
    setBothPictures(CharacterImage.get(), CharacterImage1.get(), _CharacterImages, partnerPlays ? 1 : 0);

    // Does nothing when the mesh is null or either list is too short for the index, so the two
    // lists may differ in length.
    auto dress = [this](std::size_t index) {
        dw::MeshComponent* mesh = index < PlayerModels_Material.size() ? PlayerModels_Material[index].get() : nullptr;
        if (mesh && index < PlayerModels_Texture.size()) {
            mesh->material().texture = PlayerModels_Texture[index];
        }
    };
    // Strict comparisons again: mission 22 is the first to pass this test, and mission 24 the
    // first to pass the one below.
    if (SlotKeys::has("Clothes1") && mission > 21) {
        dress(0);
        setBothPictures(CharacterImage.get(), CharacterImage1.get(), _CharacterImages, 3);
    }
    if (SlotKeys::has("Clothes") && mission > 23) {
        dress(1);
        setBothPictures(CharacterImage.get(), CharacterImage1.get(), _CharacterImages, 2);
    }
}

void GameController::startupvideo() {
    // The mission is read again instead of being carried over from the time of scheduling: if it
    // has moved on from 0 during the delay, the panels are left alone.
    if (SlotKeys::getInt("Mission") == 0) {
        dw::show(Canvess, false);
        dw::show(StoryPannel, false);
    }
}

// --- Notifications ---

void GameController::Custome_Notification_Pannel(std::string_view title, std::string_view text) {
    dw::show(ItemCraftNotificationdlg, true);
    if (dw::Text* heading = NotifcationTitleText.get()) {
        heading->setText(std::string(title));
    }
    if (dw::Text* message = NotifcationText.get()) {
        message->setText(std::string(text));
    }
    // A second notice within the two seconds replaces the texts; the first timer still closes it.
    scheduleCall("ErrorDlg", kNotificationSeconds, [this] { ErrorDlg(); });
}

void GameController::Custome_Notification_Pannel2(std::string_view text) {
    dw::show(Tanning_Fire_Pannel_Noti, true);
    if (dw::Text* message = Tanning_Fire_TextDes.get()) {
        message->setText(std::string(text));
    }
    // Uses the same call name as the other panel, and ErrorDlg hides both, so a timer started by
    // either notice closes whichever panels are open.
    scheduleCall("ErrorDlg", kNotificationSeconds, [this] { ErrorDlg(); });
}

void GameController::ErrorDlg() {
    dw::show(ItemCraftNotificationdlg, false);
    dw::show(Tanning_Fire_Pannel_Noti, false);
}

// --- Leaving the scene ---

void GameController::loadscene() {
    std::string next = "GamePlay";
    // This test comes first, so a LastMission of 25 leads to the menu even when the tutorial scene
    // has been asked for.
    if (SlotKeys::getInt("LastMission") == 25) {
        next = "MainMenu";
    } else if (EndPointsController::tutorialscenefor == 1 && SlotKeys::getString("TutorialScene") == "Yes") {
        // Reset before leaving, so that one request opens the tutorial once; otherwise the next
        // call could choose it again.
        SlotKeys::setString("TutorialScene", "No");
        next = "TutorialScene";
    }
    startRoutine(LoadingFun(next));
}

// The name is taken by value because the routine goes on after its caller has returned: a
// reference to loadscene's local string would dangle after the first wait.
dw::Routine GameController::LoadingFun(std::string SceneName) {
    // One number picks both the hint and the picture, so the two belong together.
    const int picture = world().random().range(1, 5);
    HintsLoading(picture);
    if (dw::Image* image = LoadingImage.get()) {
        image->setSprite("Loading/" + std::to_string(picture));
        image->object().setActive(true);
    }
    // Real seconds: the way out from the pause menu starts with game time stopped.
    co_await dw::wait::realSeconds(1.0);
    if (gameplay::AdsInterface* ads = gameplay::activeAds()) {
        ads->ShowInterstitial();
    }
    co_await dw::wait::realSeconds(2.0);
    std::shared_ptr<dw::SceneLoad> load = world().scenes().loadSceneAsync(SceneName);
    if (!load) {
        dw::log::error("GameController: scene \"{}\" is not registered; staying here", SceneName);
        co_return;
    }
    while (!load->isDone()) {
        if (dw::Image* fill = LoadingFill.get()) {
            // Scaled so that a progress of 0.9 already fills the bar: 0.45 gives one half, and
            // anything above 0.9 is held at 1.
            fill->setFillAmount(std::clamp(load->progress() / 0.9f, 0.0f, 1.0f));
        }
        co_await dw::wait::nextFrame();
    }
}
