// The smaller pieces of play, each where a player meets it: the pause dialog's opening and its
// rating and share buttons, the failure dialog when the player dies, the rewarded offers of the
// side bar, toasts, the developer's frame-time readout, the blood overlay on damage, the aim
// assist of the hunt, the culling of far animals, the shipwreck's rope and loose plank, and the
// loot chests.
// After the island, the player, the HUD and the stations; before the desktop's panel stack,
// which takes the failure dialog in.
#include "ads/initialize_ads.h"
#include "ads/watch_video.h"
#include "frontend/ui/failed_dlg.h"
#include "frontend/ui/pause_complete_dlg.h"
#include "frontend/ui/show_toast.h"
#include "frontend/ui/social_media_sharing.h"
#include "frontend/ui/toast_view.h"
#include "frontend/ui/ui_slide_in.h"
#include "gameplay/ads_interface.h"
#include "gameplay/game_controller.h"
#include "gameplay/state_animator.h"
#include "inventory/item_database_list.h"
#include "inventory/storage_inventory.h"
#include "persistence/slot_keys.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/kits/fps/creature.h"
#include "platform/kits/fps/player_attack.h"
#include "platform/kits/fps/player_vitals.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/render/camera_component.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_rect.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_refs.h"
#include "scenes/gameplay/gameplay_hud_maker.h"
#include "scenes/gameplay/gameplay_parts.h"
#include "scenes/layout/island_layout.h"
#include "world/aim/aim_manager.h"
#include "world/aim/aim_placement.h"
#include "world/aim/enemy.h"
#include "world/blood_on_damage.h"
#include "world/blood_screen_effect.h"
#include "world/fps_display.h"
#include "world/held_tool_view.h"
#include "world/loot/loot_placement.h"
#include "world/loot/random_chest_loot_system.h"
#include "world/scripted/edge_climb_trigger_activate.h"
#include "world/scripted/move_board.h"
#include "world/scripted/pinch_zoom.h"
#include "world/scripted/release_board_trigger.h"
#include "world/scripted/reset.h"
#include "world/scripted/ropes.h"
#include "world/scripted/scripted_placement.h"
#include "world/toggle_on_key.h"

#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <string>
#include <vector>

namespace scenes::gameplay_parts {
namespace {

constexpr const char* kGameName = "Driftwood";
constexpr int kRopeSegments = 6;
constexpr float kRopeSegmentLength = 0.45f;
constexpr float kAimRange = 40.0f;
constexpr int kChests = 10;  // the slot keys Chest0 to Chest9
// Units in one chest stack at most: a find worth the walk that leaves the gathering to the player.
constexpr std::int32_t kLargestChestStack = 40;  // the bow's reach: nothing farther is worth aiming at

dw::SceneObject* loadingPicture(GameController& c) {
    dw::Image* picture = c.LoadingImage.get();
    return picture ? &picture->object() : nullptr;
}

// The pause dialog stops game time after its loading picture and advert step; from it the player
// may rate the game (back in play, where the dialog's own timing runs) or share it.
void placePause(HudMaker& make, GameController& c) {
    dw::SceneObject* pause = c.PasueDlg.get();
    if (!pause) return;
    pause->addComponent<PauseCompleteDlg>().Loading = loadingPicture(c);
    make.label(make.button("RateUs", *pause, {-175.0f, 160.0f}, {120.0f, 50.0f}, [](GameController& g) {
        g.GernericFun("Resume");
        dw::show(g.RateUsDialoug, true);
    }), "Rate us");
    dw::Button& share = make.button("Share", *pause, {-175.0f, 100.0f}, {120.0f, 50.0f}, [](GameController&) {});
    make.label(share, "Share");
    auto& sharing = share.object().addComponent<SocialMedia_Sharing>();
    sharing.AppstoreLink = c.StorePageLink;
    sharing._name = kGameName;
    const dw::Ref<SocialMedia_Sharing> sharer = &sharing;
    share.onClick.subscribe([sharer] {
        if (SocialMedia_Sharing* s = sharer.get()) s->ShareOnAllAppsInstalled();
    });
}

// Death ends the visit: the failure dialog slides down, offers another try from the last save
// (the vitals are stored full at death) or the way back to the start.
void placeFailure(HudMaker& make, dw::SceneObject& canvas, GameController& c) {
    dw::SceneObject& failed = make.hidden(make.rect("FailedDlg", canvas, {0.0f, 0.0f}, {560.0f, 300.0f}));
    failed.addComponent<dw::Image>().setColour(kHudPanel);
    make.text("Title", failed, {0.0f, 80.0f}, {520.0f, 80.0f}, "You did not survive the island.")
        .setAlignment(dw::Alignment::MiddleCenter);
    make.label(make.button("TryAgain", failed, {-120.0f, -70.0f}, {200.0f, 60.0f}, [](GameController& g) {
        g.world().setTimeScale(1.0f);
        g.loadscene();
    }), "Try again");
    auto& restart = failed.addComponent<Reset>();
    const dw::Ref<Reset> reset = &restart;
    make.label(make.button("ToStart", failed, {120.0f, -70.0f}, {200.0f, 60.0f}, [reset](GameController& g) {
        g.world().setTimeScale(1.0f);
        if (Reset* r = reset.get()) r->ResetScene();
    }), "Main menu");
    failed.addComponent<FailedDlg>().Loading = loadingPicture(c);
    auto& slide = failed.addComponent<UI_SlideIn>();
    slide.slideType = SlideType::FromTop;
    slide.smooth = 0.15f;
    if (dw::SceneObject* player = c.PlayerObj.get()) {
        if (auto* vitals = player->getComponent<dw::fps::PlayerVitals>()) {
            const dw::Ref<dw::SceneObject> dialog = &failed;
            vitals->died.subscribe([dialog] { dw::show(dialog, true); });
            vitals->addListener(player->addComponent<BloodOnDamage>());
        }
    }
}

// The side bar's rewarded offers: a video watched pays water, food, health, a rawhide or the
// larger bag. The bar starts tucked away; its toggle brings it in.
void placeOffers(HudMaker& make, GameController& c) {
    StateAnimator* bar = c.OpenBar.get();
    if (!bar || bar->object().childCount() == 0) return;
    // Closed, only the toggle shows at the screen's edge.
    bar->poses = {{"OpenBar", {560.0f, 0.0f, 0.0f}}, {"CloseBar", {770.0f, 0.0f, 0.0f}}};
    bar->play("CloseBar");
    c.OpenBarFlag = true;  // closed: the next press opens it
    dw::SceneObject& panel = *bar->object().child(0);
    struct Offer {
        const char* name;
        const char* caption;
        void (*pay)(GameController&);
    };
    const Offer offers[] = {
        {"VideoWater", "Water +20", [](GameController& g) { g.WatchVideoAdded("Thirst"); }},
        {"VideoFood", "Food +20", [](GameController& g) { g.WatchVideoAdded("Hunger"); }},
        {"VideoHealth", "Health +10", [](GameController& g) { g.WatchVideoAdded("Health"); }},
        {"VideoRawhide", "Rawhide +1", [](GameController& g) { g.WatchVideoAdded("Rawhide"); }},
        {"VideoBag", "Bigger bag", [](GameController& g) { g.BagPackIncrease(); }},
    };
    float y = 115.0f;
    for (const Offer& offer : offers) {
        dw::Button& button = make.button(offer.name, panel, {0.0f, y}, {144.0f, 48.0f}, [](GameController&) {});
        make.label(button, std::string(offer.caption) + " (video)");
        auto& video = button.object().addComponent<WatchVideo>();
        video.RewadFunction.addListener(c, [&c, pay = offer.pay] { pay(c); });
        y -= 57.0f;
    }
}

// Toasts show over the hotbar; saving a game into a slot says so with one.
void placeToasts(HudMaker& make, dw::World& world, dw::SceneObject& canvas) {
    dw::SceneObject& holder = make.rect("Toast", canvas, {0.0f, -210.0f}, {600.0f, 44.0f});
    dw::Image& back = make.image("Notice", holder, {0.0f, 0.0f}, {600.0f, 44.0f});
    back.setCatchesHits(false);
    dw::Text& words = make.text("Text", back.object(), {0.0f, 0.0f}, {580.0f, 40.0f});
    words.setAlignment(dw::Alignment::MiddleCenter);
    back.object().setActive(false);
    auto& view = holder.addComponent<ToastView>();
    view.notice = &back.object();
    view.label = &words;
    auto& toast = holder.addComponent<ShowToast>();
    const dw::Ref<ShowToast> toaster = &toast;
    for (int slot = 1; slot <= 2; ++slot) {
        dw::SceneObject* save = world.findIncludingHidden("Canvas/SavePanel/SaveSlot" + std::to_string(slot));
        auto* button = save ? save->getComponent<dw::Button>() : nullptr;
        if (!button) continue;
        button->onClick.subscribe([toaster, slot] {
            if (ShowToast* t = toaster.get()) t->showToastOnUiThread("Game saved in slot " + std::to_string(slot));
        });
    }
}

// F3 shows the developer's frame-time readout.
void placeDeveloperReadout(dw::World& world, dw::SceneObject& canvas) {
    dw::SceneObject& readout = world.createObject("FPSDisplay", &canvas);
    readout.setActive(false);
    readout.addComponent<FPSDisplay>();
    auto& key = canvas.addComponent<ToggleOnKey>();
    key.key = "F3";
    key.target = &readout;
}

// Aim assist: with a weapon in hand, the left Control key (or a touch control) shoots the nearest
// animal in view through the hunting rule. The arm that aims is an unseen part of the player at
// eye height; the camera's view is its aiming cone.
void placeAimAssist(dw::World& world, GameController& c, dw::SceneObject& eye) {
    dw::SceneObject* player = c.PlayerObj.get();
    if (!player) return;
    dw::SceneObject& arm = world.createObject("AimArm", player);
    arm.setLocalPosition({0.0f, 1.6f, 0.0f});
    AimManager& rig = world::aim::attachAimRig(*player, eye, {{&arm, false, true, true}});
    rig.maxRange = kAimRange;
    const dw::Ref<GameController> controller = &c;
    for (dw::fps::Creature* animal : world.findComponents<dw::fps::Creature>(true)) {
        Enemy& target = world::aim::markEnemy(animal->object());
        const dw::Ref<dw::fps::Creature> creature = animal;
        target.shotRule = [controller, creature] {
            GameController* g = controller.get();
            dw::fps::Creature* body = creature.get();
            return g && body && g->aimedShot(*body);
        };
        target.aimable = [creature] { return creature && !creature->isDead(); };
    }
}

// The wreck of mission 1: a rope hangs from its mast, sprung so it swings back, and a loose plank
// that slides off into the sea once the swimmer comes close (an outer trigger arms the plank's).
void placeShipwreck(dw::World& world, const dw::IslandLayout& layout, GameController& c) {
    const dw::MissionLayout* mission = layout.mission(1);
    const dw::LayoutObject* site = mission ? mission->findObject("Shipwreck") : nullptr;
    dw::SceneObject* missions = c.Missions.get();
    dw::SceneObject* holder = missions && missions->childCount() > 1 ? missions->child(1) : nullptr;
    if (!site || !holder) return;
    dw::SceneObject& wreck = placeModel(world, holder, "Shipwreck", "Boat", site->position - glm::vec3(0.0f, 0.9f, 0.0f),
                                        site->rotation + 20.0f);
    wreck.setLocalRotation(wreck.localRotation() * glm::angleAxis(glm::radians(18.0f), glm::vec3(0.0f, 0.0f, 1.0f)));

    dw::SceneObject& rope = world.createObject("Rope", &wreck);
    rope.setLocalPosition({0.0f, 3.4f, 0.25f});
    for (int i = 0; i < kRopeSegments; ++i) {
        dw::SceneObject& segment = placeModel(world, &rope, ("Segment" + std::to_string(i)).c_str(), "Pickups/Rope",
                                              glm::vec3(0.0f));
        segment.setLocalPosition({0.0f, -kRopeSegmentLength * static_cast<float>(i + 1), 0.0f});
        segment.setLocalScale(glm::vec3(0.3f));
        auto& piece = segment.addComponent<dw::BoxCollider>();
        piece.setSize({0.1f, kRopeSegmentLength, 0.1f});
    }
    rope.addComponent<Ropes>();

    dw::SceneObject& plank = placeModel(world, &wreck, "Plank", "Pickups/WoodBoard", glm::vec3(0.0f));
    plank.setLocalPosition({0.0f, 0.9f, -1.0f});
    plank.setLocalScale(glm::vec3(2.0f));
    auto& slide = wreck.addComponent<MoveBoard>();
    slide.Board = &plank;
    slide.distance = 6.0f;
    slide.lerpTime = 3.0f;
    dw::SceneObject& near = world.createObject("PlankTrigger", &wreck);
    auto& inner = near.addComponent<dw::SphereCollider>();
    inner.setTrigger(true);
    inner.setRadius(4.0f);
    inner.setEnabled(false);
    near.addComponent<ReleaseBoardTrigger>().board = &slide;
    dw::SceneObject& approach = world.createObject("WreckApproach", &wreck);
    auto& outer = approach.addComponent<dw::SphereCollider>();
    outer.setTrigger(true);
    outer.setRadius(12.0f);
    approach.addComponent<EdgeClimbTriggerActivate>().triggerToActivate = &inner;
}

// Loot chests over the island, each saved under its own key and opened by its own button (at the
// storage box's place: only the one near the player shows). The chests are made when the scene
// starts; the buttons wait for them.
void placeChests(HudMaker& make, dw::World& world, dw::SceneObject& canvas, GameController& c) {
    const dw::SceneObject* terrain = world.find("Env/Terrain");
    dw::SceneObject* storageButton = world.findIncludingHidden("Canvas/StorageButton");
    const auto* look = storageButton ? storageButton->getComponent<dw::LayoutRect>() : nullptr;
    if (!terrain || !look) return;
    auto buttons = std::make_shared<std::vector<dw::Ref<dw::SceneObject>>>();
    for (int i = 0; i < kChests; ++i) {
        dw::Button& open = make.button("ChestButton" + std::to_string(i), canvas, look->anchoredPosition(), look->size(),
                                       [](GameController&) {});
        make.label(open, "Open chest");
        open.object().setActive(false);
        buttons->emplace_back(&open.object());
    }
    auto made = std::make_shared<int>(0);
    dw::ObjectTemplate chest{"LootChest", [buttons, made](dw::SceneObject& root) {
        dw::World& w = root.world();
        // The system lifts the chest 2 m over the ground; its body sits back down on it.
        dw::SceneObject& body = placeModel(w, &root, "Model", "Chest", glm::vec3(0.0f));
        body.setLocalPosition({0.0f, -2.0f, 0.0f});
        auto& solid = root.addComponent<dw::BoxCollider>();
        solid.setSize({0.8f, 0.7f, 0.5f});
        solid.setCenter({0.0f, -1.65f, 0.0f});
        auto& storage = root.addComponent<StorageInventory>();
        storage.itemDatabase = w.resources().load<ItemDataBaseList>("ItemDatabase");
        const std::size_t n = static_cast<std::size_t>((*made)++);
        if (n >= buttons->size()) return;
        dw::SceneObject* button = (*buttons)[n].get();
        storage.StorageButton = button;
        if (auto* press = button ? button->getComponent<dw::Button>() : nullptr) {
            const dw::Ref<StorageInventory> box = &storage;
            press->onClick.subscribe([box] {
                if (StorageInventory* opened = box.get()) opened->openstorage();
            });
        }
    }};
    RandomChestLootSystem& chests = world::loot::placeChestLoot(world, *terrain, std::move(chest), world.find("Env"), kChests);
    chests.keyPrefix = "Chest";
    // With the item table's stacks of 999 a single chest would hold the whole game.
    chests.largestStack = kLargestChestStack;
    // The storage box's own panel shows whichever box is open.
    dw::SceneObject* box = c.StorageBox.get();
    if (auto* storage = box ? box->getComponent<StorageInventory>() : nullptr) chests.storagePanel = storage->inventory;
}

// The tool in hand, before the eyes in first person: lower right, the handle leaning away.
void placeHeldTools(dw::World& world, GameController& c, dw::SceneObject& eye) {
    dw::SceneObject& held = world.createObject("HeldTool", &eye);
    held.setLocalPosition({0.34f, -0.3f, 0.8f});
    held.setLocalRotation(glm::angleAxis(glm::radians(-25.0f), glm::vec3(1.0f, 0.0f, 0.0f)) *
                          glm::angleAxis(glm::radians(-15.0f), glm::vec3(0.0f, 0.0f, 1.0f)));
    const std::pair<const char*, const char*> tools[] = {
        {"Axe", "HeldAxe"}, {"PickAxe", "HeldPickAxe"}, {"Knife", "HeldKnife"}, {"Bow", "HeldBow"}};
    for (const auto& [weapon, model] : tools) {
        dw::SceneObject& tool = placeModel(world, &held, weapon, model, glm::vec3(0.0f));
        tool.setLocalPosition({0.0f, -0.2f, 0.0f});
        tool.setLocalScale(glm::vec3(0.8f));
        tool.setActive(false);
    }
    auto& view = held.addComponent<HeldToolView>();
    view.switcher = c.obj;
    view.camera = c.ChangeMode;
    if (dw::SceneObject* player = c.PlayerObj.get()) view.attack = player->getComponent<dw::fps::PlayerAttack>();
}

} // namespace

void buildPieces(dw::World& world, const dw::IslandLayout& layout, GameController& controller) {
    dw::World::ConstructionScope scope(world);
    // Come straight here (a developer's start at a mission), the game has no ad controller yet.
    if (!gameplay::activeAds()) world.createObject("InitializeAds").addComponent<InitializeAds>();
    dw::SceneObject* canvas = world.findWithTag("Canvas");
    dw::SceneObject* eye = world.findWithTag("MainCamera");
    if (!canvas || !eye) return;
    HudMaker make(world, controller);
    placePause(make, controller);
    placeFailure(make, *canvas, controller);
    placeOffers(make, controller);
    placeToasts(make, world, *canvas);
    placeDeveloperReadout(world, *canvas);
    eye->addComponent<BloodScreenEffect>();
    eye->addComponent<PinchZoom>()._camera = eye->getComponent<dw::CameraComponent>();
    placeAimAssist(world, controller, *eye);
    placeHeldTools(world, controller, *eye);
    world::scripted::placeAnimalCulling(world, eye->getComponent<dw::CameraComponent>(), controller.Env.get());
    placeShipwreck(world, layout, controller);
    placeChests(make, world, *canvas, controller);
}

} // namespace scenes::gameplay_parts
