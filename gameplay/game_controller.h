#pragma once

#include "gameplay/dropped_stacks.h"
#include "gameplay/mission_goals.h"
#include "inventory/inventory.h"
#include "inventory/inventory_host.h"
#include "inventory/item_database_list.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace dw {
class Button;
class Dropdown;
class Image;
class MeshComponent;
class SceneObject;
class Slider;
class Text;
namespace fps {
class CameraRig;
class Creature;
class PlayerVitals;
class Weapon;
class WeaponSwitcher;
} // namespace fps
} // namespace dw
class StateAnimator;
namespace inventory {
struct InventoryHud;
}

// The gameplay scene's single controller, reached by every gameplay component through the
// class-wide _instance. Its operations are defined across one source file per concern
// (game_controller_<concern>.cpp); fields that are scene references are filled by the scene
// builder.
class PickUpItem;

class GameController : public dw::Component, public inventory::InventoryHost {
public:
    // The controller of the running gameplay scene; absent outside it.
    static inline dw::Ref<GameController> _instance;
    // While true, a resource's first pickup opens its help card. A pickup from the ground sets
    // it; the scene start and the daily prize clear it.
    static inline bool dailyrewardflg = true;
    // --- Bootstrap: class-wide values ---
    static inline bool pickupitemflag = false;       // a pickup is under way
    static inline std::int32_t MissionCountTree = 0;  // trees felled in this scene visit
    static inline std::int32_t MissionCountStone = 0; // rocks broken in this scene visit
    // Working copies of the stored tool-use counters.
    static inline std::int32_t countaxe = 0;
    static inline std::int32_t pickaxecount = 0;
    static inline std::int32_t bowcountattack = 0;
    static inline std::int32_t knifecountattack = 0;
    static inline bool PickUpIncreaseflag = false;    // the backpack upgrade state
    // Highest index of a shown PlayerModels entry at scene start, before the mission's choice;
    // the walker and the player pick their second sound clips when it is 1 or 3.
    static inline std::int32_t IndexofModel = 0;

    // --- Scene references ---
    dw::Ref<dw::SceneObject> InventoryPannel;      // the active bag panel
    std::vector<dw::Ref<dw::SceneObject>> Inventories;  // the bag panels, level 1 first
    dw::Ref<Inventory> _inventory;                 // the Inventory of InventoryPannel
    dw::Ref<dw::SceneObject> StorageBox;           // the storage box in the world
    dw::Ref<dw::SceneObject> Buttons_ICIPannel;    // the inventory / craft button row
    dw::Ref<dw::SceneObject> SplitItem_Button;
    dw::Ref<dw::SceneObject> DropItem_Button;
    dw::Ref<dw::SceneObject> TaskDoneDlg;
    dw::Ref<dw::SceneObject> Fadebackground;
    dw::Ref<dw::SceneObject> Canvess;
    dw::Ref<dw::SceneObject> HelpDialoug;
    dw::Ref<dw::SceneObject> ItemCraftNotificationdlg;
    dw::Ref<dw::Text> NotifcationTitleText;
    dw::Ref<dw::Text> NotifcationText;
    dw::Ref<dw::SceneObject> Tanning_Fire_Pannel_Noti;
    dw::Ref<dw::Text> Tanning_Fire_TextDes;

    // --- Bootstrap: scene objects shown or hidden at start ---
    dw::Ref<dw::SceneObject> Env;
    dw::Ref<dw::SceneObject> PlayerObj;
    dw::Ref<dw::SceneObject> Campfire;
    dw::Ref<dw::SceneObject> TanningRack;
    dw::Ref<dw::SceneObject> Boat;
    dw::Ref<dw::SceneObject> Shelter;
    dw::Ref<dw::SceneObject> StoryPannel;
    dw::Ref<dw::SceneObject> PasueDlg;
    dw::Ref<dw::SceneObject> AudioBirdVoice;
    dw::Ref<dw::SceneObject> RateUsDialoug;
    dw::Ref<dw::SceneObject> SaveGameLoading;
    std::shared_ptr<ItemDataBaseList> itemDatabase;  // "ItemDatabase" when the scene left it empty
    // --- Bootstrap: player look ---
    std::vector<dw::Ref<dw::SceneObject>> PlayerModels;     // 0 and 1: the two characters
    std::vector<dw::Ref<dw::MeshComponent>> PlayerModels_Material;
    std::vector<std::string> PlayerModels_Texture;
    dw::Ref<dw::Image> CharacterImage;
    dw::Ref<dw::Image> CharacterImage1;
    std::vector<std::string> _CharacterImages;              // at least four sprite names
    // --- Bootstrap: settings, loading screen, rating, save slots ---
    dw::Ref<dw::Slider> Volumeslider;
    dw::Ref<dw::Slider> ControlHandler;
    dw::Ref<dw::Dropdown> dropdwn;
    dw::Ref<dw::Image> AutoImage;
    dw::Ref<dw::Image> LoadingImage;
    dw::Ref<dw::Image> LoadingFill;
    dw::Ref<dw::Text> HintTextLoading;
    dw::Ref<dw::Image> RateusFill;
    dw::Ref<dw::Text> SaveSlot1_Text;
    dw::Ref<dw::Text> SaveSlot2_Text;
    // The store page opened at a five-star rating; a setting of the build.
    std::string StorePageLink = "https://play.example.com/store/apps/details?id=driftwood";
    // --- Bootstrap: first-person kit links ---
    dw::Ref<dw::fps::PlayerVitals> fps;        // set at start from PlayerObj
    dw::Ref<dw::fps::CameraRig> ChangeMode;
    dw::Ref<dw::fps::WeaponSwitcher> obj;
    std::vector<dw::Ref<dw::fps::Weapon>> weaponBehaviors;  // set at creation, scene order

    // --- Missions: scene references ---
    dw::Ref<dw::SceneObject> Missions;  // child i belongs to mission i; its child 0 is the start
    dw::Ref<dw::Text> MissionTextButton;
    dw::Ref<dw::Text> MissionTextDescription;
    dw::Ref<dw::Text> TaskTextDescription;
    dw::Ref<dw::Text> StoryPannelText;
    dw::Ref<dw::Text> TapToContinueText;
    dw::Ref<dw::SceneObject> TaskDlg;
    dw::Ref<dw::Image> HelpImage;
    dw::Ref<dw::Text> HelpText;
    std::vector<dw::Ref<dw::Button>> CraftItems_Button;  // in gate order (RecipeBook::buttonOrder)

    // --- Tools: scene references and state ---
    bool axeflag = false;
    bool pickaxeflag = false;
    bool knifflag = false;
    bool bowflag = false;
    dw::Ref<dw::Image> Axe_Fill;
    dw::Ref<dw::Image> PickAxe_Fill;
    dw::Ref<dw::Image> Knife_Fill;
    dw::Ref<dw::Image> Bow_Fill;
    std::vector<dw::Ref<dw::SceneObject>> ToolBar_Button;  // each with an Image
    std::vector<std::string> ToolBar_Sprite;               // "Axe", "PickAxe", "Knife", "Bow"
    dw::Ref<StateAnimator> OpenBar;
    dw::Ref<StateAnimator> ToolBarPannal;
    bool OpenBarFlag = false;
    bool ToolBarFlag = false;
    dw::Ref<dw::SceneObject> Button_Fire;  // the attack button; child n is the icon of a weapon

    // --- Inventory interactions (item selection, split and drop buttons, tutorial pointers) ---
    dw::Ref<dw::SceneObject> InvArrowTutorial;   // tutorial pointer at the bag button
    dw::Ref<dw::SceneObject> ConArrowTutorial;   // tutorial pointer at the consume button
    std::shared_ptr<Item> _SplitItemSpecfication;  // the stack last pressed for split or drop
    dw::Ref<dw::SceneObject> _SplitItemDelete;     // its item object
    std::int32_t splitPart = 0;                    // units chosen for a split
    dw::Ref<dw::Text> Split_totalText;             // "/" + the selected stack's count
    dw::Ref<dw::Text> Split_additionText;          // the chosen split count
    // --- End of inventory interactions ---

    // --- Tutorial: the highlighted controls of missions 1 and 2 ---
    dw::Ref<dw::SceneObject> SkipTutorialButton;
    // Entries 0 to 3: stage one's controls; from 4 on: stage two's. Each carries a TutorialHandler.
    std::vector<dw::Ref<dw::SceneObject>> tutorialButtons;
    dw::Ref<dw::SceneObject> MiniMapArrowTutorial;  // guide arrow at the map button
    dw::Ref<dw::SceneObject> JumpArrowTutorial;     // guide arrow at the jump button
    // --- End of tutorial ---

    // --- Crafting: resource tally, recipe selection, fill animation ---
    // The resource tally: zero between operations (every tally resets them before it returns).
    std::int32_t BreadCount = 0;
    std::int32_t woodcount = 0;
    std::int32_t stonecount = 0;
    std::int32_t ropecount = 0;
    std::int32_t rawhidecount = 0;
    std::int32_t metalcount = 0;
    std::int32_t fibercount = 0;
    std::int32_t leathercount = 0;
    std::int32_t thickclothecount = 0;
    std::int32_t woodboardcount = 0;
    std::int32_t screwcount = 0;
    std::int32_t meatcount = 0;
    std::string CraftItemName;            // the selected recipe; "Axe" when unset
    std::int32_t additioncraftPart = 0;   // quantity chosen for a bulk recipe
    std::int32_t How_muchCraft = 0;       // the most of the bulk recipe the bag can pay for
    std::int32_t tempcount = 0;           // rope or thick clothes carried, for the mission check
    dw::Ref<dw::SceneObject> CraftDlg;           // the crafting panel
    dw::Ref<dw::SceneObject> CraftItemDetail;    // child i: the detail view of recipe i
    std::vector<dw::Ref<dw::Text>> ItemAvail;    // four texts: the ingredients carried
    dw::Ref<dw::Image> Craft_Action_Fill;        // radial fill; its object carries the craft button
    dw::Ref<dw::SceneObject> _CraftMultpleButton;  // the quantity chooser of bulk recipes
    dw::Ref<dw::Text> Craft_totalText;           // "/" + How_muchCraft
    dw::Ref<dw::Text> Craft_additionText;        // the chosen quantity
    // --- End of crafting ---

    // --- Pickup, consumption, dropping and splitting ---
    dw::Ref<dw::SceneObject> DropItemTransform;  // where dropped stacks are placed
    dw::Ref<dw::SceneObject> Pickup_Button;      // manual pickup, shown while targets are in range
    dw::Ref<dw::SceneObject> PickUpButton;       // hidden after every pickup
    dw::Ref<dw::SceneObject> Apple_Pickup_Animated;
    dw::Ref<dw::SceneObject> Fiber_Pickup_Animated;
    dw::Ref<dw::SceneObject> Metal_Pickup_Animated;
    dw::Ref<dw::SceneObject> Stone_Pickup_Animated;
    dw::Ref<dw::SceneObject> Wood_Pickup_Animated;
    dw::Ref<dw::SceneObject> Cocnut_Pickup_Animated;
    // --- End of pickup ---

    // --- Harvesting: images shown when a hit on a tree, palm or rock yields resources; their
    // own animations hide them again ---
    dw::Ref<dw::SceneObject> Wood_Animated;
    dw::Ref<dw::SceneObject> Cocnut_Animated;
    dw::Ref<dw::SceneObject> Stone_Animated;
    // --- End of harvesting ---

    // --- Hunting: the picture shown when a kill yields meat; its own animation hides it ---
    dw::Ref<dw::SceneObject> Meat_Animated;

    // --- State ---
    bool FreeSpaceFLag = true;
    std::vector<std::string> listitem;
    std::vector<std::int32_t> listitemamount;
    std::int32_t AppleCount = 0;
    std::int32_t coconucount = 0;

    // --- Bootstrap and notifications ---
    // Shows the notification panel with these texts for 2 seconds.
    void Custome_Notification_Pannel(std::string_view title, std::string_view text);
    void Custome_Notification_Pannel2(std::string_view text);
    // Hides both notification panels.
    void ErrorDlg();
    // Loads the next scene after a mission ends.
    void loadscene();
    // The settings of the pause menu.
    void setGamePlaySound();
    void OnGraphicSetting();
    void OnControlSetting();
    // "On", "Off" or "Volume"; anything else does nothing.
    void SoundControl(std::string_view soundaction);
    void startupvideo();
    // Shows the loading screen and loads SceneName in the background.
    dw::Routine LoadingFun(std::string SceneName);
    // Hint val (1 to 5) on the loading screen; other values leave the text.
    void HintsLoading(std::int32_t val);
    // The advert pause of the pause button.
    dw::Routine ShowAds();
    // "Skip", "Pause", "MainMenu", "TaskDone"; anything else resumes.
    void GernericFun(std::string_view action);
    // A star of the rating dialog, 1 to 5.
    void RateUsHandler(std::int32_t val);
    void Rate();
    void OpenLink(std::string_view str);
    void ButtonSounds();
    void _ShowBanner();
    void _HideBanner();

    // --- Missions and tasks ---
    // Completes the apple task (mission 2) and the coconut task (mission 3).
    void mission2handlefunc();
    void mission3handlefunc();
    // Completes the current task: mission + 1 and the task-done dialog.
    void OpenTaskDone();
    void EndResultNextMission();
    // The help card of a resource, or the selection mark of a task list entry.
    void DetailTaskHandler(std::string_view Item_Name);
    // Shows the current mission's texts and enables its crafting buttons.
    void TasklistHandler();
    // Completes the task when "AllCounter" has reached quantity.
    void MissionsHandler(std::int32_t quantity);
    // "Open" shows the task panel; anything else hides it.
    void TaskDialougFun(std::string_view work);
    // The "Mission" and "DailyTask" tabs of the task panel.
    void MissionTaskbutton();
    // Makes the first count crafting buttons interactable (and no others).
    void craftitemActiveButton(std::int32_t count);

    // --- Tutorial ---
    // Rebuilds the highlights of the current stage from the slot's tutorial keys; scheduled 1 s
    // after the scene starts.
    void TutorialSystemHandleFunction();
    // The skip button of missions 1 to 3: both stages count as done and the slot goes on at 4.
    void skiptutorial();

    // --- Tools and toolbar ---
    // Rebuilds the toolbar and the weapon ownership from the owned keys.
    void WeaponStates();
    void ToolBarHandler(std::string_view name);
    void setweapons();
    // Breaks the first tool that reached its limit.
    void Weapons_Reset();
    void HandleGuns(std::string_view name);
    void SwitchWeapon_ToolBar();
    void ToolBarOpenClose();
    void BarController();
    // The attack button's icon for a selected kit weapon number.
    void ShowAttackIcon(int weaponId);

    // --- Hunting ---
    // An animal of the kit died from one of the player's hits: the story count of the current
    // mission, meat (and rawhide from the larger animals), and the wear of the knife or bow
    // in hand. The kit reports each animal once.
    void animalKilled(std::string_view animalName);
    // An aim-assisted shot at an animal with the weapon in hand: within the weapon's reach and
    // pace it lands as any blow of that weapon, through the hunting rule. True when it killed.
    bool aimedShot(dw::fps::Creature& target);

    // --- Crafting ---
    // Removes the amounts of the named items, stacks emptied front to back in slot order.
    void HandleInventoryToCraftThings(const std::vector<std::string>& names, const std::vector<std::int32_t>& amounts);
    // Adds every bag stack's count to its counter; callers reset the counters afterwards.
    void CountTotalitems();
    void ResetAllCounter();
    void CraftPanelActive();
    void CraftPanelDisable();
    // Selects a recipe by name (each recipe button passes its own).
    void CraftItemDesicion(std::string_view name);
    // Tally, the available amounts of the selected recipe, reset.
    void setitemavailble();
    // Prepares the quantity chooser of the selected bulk recipe.
    void CalculateMultipleItems();
    // "Plus" or "Min": steps the chosen quantity.
    void MultipleCraftItems(std::string_view action);
    // Crafts the selected recipe, or tells in the notification panel why not.
    void CraftingItems();
    // Takes listitem / listitemamount from the bag and starts the fill animation.
    void Craft_Action_doing();
    dw::Routine CraftButtonFill();

    // --- Pickup and the inventory ---
    // Add with merge; shows the inventory-full notice when there is no room.
    void additeminventory(std::int32_t id, std::int32_t amount);
    // Sets FreeSpaceFLag: true exactly when additeminventory would place the amount (a stack
    // can take it all, or a slot is free); false shows the inventory-full notice.
    void CheckFreeSpace(std::int32_t id, std::int32_t amount);
    void InventoryFullDialoug();
    // Refreshes the bag's list and counts; its saved value follows at the frame end.
    void UpdateInventoryUser();
    // Logs the description of every saved stack; changes nothing.
    void ReturnInventoryData();
    // A stack from the ground into the bag; the object is hidden when it was taken.
    void additeminventoryforPickup(std::shared_ptr<Item> item, dw::SceneObject& pickedObject);
    // "Consume" or "Delete" the selected stack.
    void HandleConsumeItems(std::string_view action);
    void DropItemFromInventory();
    // "Plus", "Min" or "Split".
    void SplitItems(std::string_view action);
    void AddSplitItem(std::int32_t id, std::int32_t amount);
    void AutoPickItemHandler();
    void PickupItemOnGround();
    void BagPackIncrease();
    // The daily spin's prize, paid once at the scene start.
    void SpinItemsAdd();
    // "Thirst", "Hunger", "Health" or "Rawhide": a rewarded video's payout.
    void WatchVideoAdded(std::string_view action);
    void ActiveInventoryDlg();
    void AnimationSoundPlay();

    // Takes the inventory interface's panels and buttons, and binds the item buttons (consume,
    // delete, drop, split) of both bags to the operations above.
    void takeInventoryHud(const inventory::InventoryHud& hud, dw::SceneObject* player, dw::SceneObject* storageBox);

    // What the inventory asks of the scene (inventory_host.h).
    dw::SceneObject* bagPanel() const override;
    dw::SceneObject* playerObject() const override;
    void bagChanged(const std::vector<std::shared_ptr<Item>>& stacks) override;
    void inventoryFull() override;
    void playButtonSound() override;
    void stackSelected(const std::shared_ptr<Item>& stack, dw::SceneObject& itemObject) override;
    void hideSplitAndDrop() override;
    void hideInventoryButtons() override;
    void showTutorialArrows(bool atBagButton, bool atConsumeButton) override;
    bool pickingUp() const override;
    void showItemHelp(std::string_view itemName) override;
    bool eat(const Item& food) override;
    dw::SceneObject* placeOnGround(std::shared_ptr<Item> stack, const glm::vec3& position) override;

protected:
    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

private:
    Inventory* bag() const;
    // Into the bag with merge; with the bag full, onto the ground at the player's feet.
    void givePrize(std::int32_t id, std::int32_t amount);
    // The creation steps of the scene bootstrap, run from onCreate.
    void createSteps();
    void selectInventoryPanel();
    void showMissionChild(std::int32_t mission);
    void applyPlayerLook(std::int32_t mission);
    void setGauge(dw::Image* gauge, std::int32_t counter, std::int32_t limit);
    void selectWeapon(int weaponId);
    // The toolbar's hooks into the first-person kit: the attack icon and the hunting gate.
    void bindKitHooks();
    // One completed task per scene visit: a second OpenTaskDone (two crafts within the delay)
    // would otherwise skip a mission.
    bool m_taskDone = false;
    MissionGoals m_goals;
    // What the player left on the ground, kept with the slot.
    gameplay::DroppedStacks m_dropped;
    void restoreTheGround();
    // A stack put down within the player's reach waits until the player has left it.
    void letThePlayerLeave(PickUpItem& pickup) const;
    // The apple and coconut tasks each complete once per visit (both may in the same bag pass).
    bool m_applesDone = false;
    bool m_checkedContent = false;  // the missions' recipe needs were held against the recipes
    bool m_coconutsDone = false;
    dw::RoutineId m_craftFill = 0;  // the running fill animation, 0 when none
    double m_nextAimedShot = 0.0;   // game time before which an aimed shot waits for the weapon
    dw::ScopedSubscription m_weaponSelected;
    dw::ScopedSubscription m_creatureKilled;
};

namespace gameplay {

// Puts the class-wide values of the controller back to their program-start state; tests call it
// between cases.
void resetClassValues();

} // namespace gameplay
