#pragma once

#include "inventory/input_manager.h"
#include "inventory/item.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/ref.h"

#include <cstdint>
#include <memory>
#include <vector>

class CraftSystem;
class Inventory;
class Tooltip;

// On the player (tagged "Player"): chooses the bag panel, opens and closes the panels from the
// keyboard, keeps the equipment statistics from the inventory events, and resizes the bag when a
// backpack is put on or taken off.
class PlayerInventory : public dw::Component {
public:
    dw::Ref<dw::SceneObject> inventory;                 // the current bag panel
    std::vector<dw::Ref<dw::SceneObject>> inventorys;   // the bag panels, level 1 first
    dw::Ref<dw::SceneObject> characterSystem;           // the equipment panel
    dw::Ref<dw::SceneObject> craftSystem;               // the crafting panel
    dw::Ref<Inventory> mainInventory;
    dw::Ref<Inventory> characterSystemInventory;
    dw::Ref<Inventory> craftSystemInventory;
    dw::Ref<CraftSystem> cS;
    dw::Ref<Tooltip> toolTip;
    std::shared_ptr<InputManager> inputManagerDatabase;

    // The equipment statistics: this component's own numbers, not saved.
    float maxHealth = 100.0f;
    float maxMana = 100.0f;
    float maxDamage = 0.0f;
    float maxArmor = 0.0f;
    float currentHealth = 60.0f;
    float currentMana = 100.0f;
    float currentDamage = 0.0f;
    float currentArmor = 0.0f;
    // The bag size restored when a backpack is taken off.
    std::int32_t normalSize = 12;

    // Chooses the bag panel again from the slot key "BagPack" and takes its grid.
    void assgin();

    void OnGearItem(const std::shared_ptr<Item>& item);
    void OnUnEquipItem(const std::shared_ptr<Item>& item);
    void OnConsumeItem(const std::shared_ptr<Item>& item);
    void OnBackpack(const std::shared_ptr<Item>& item);
    void UnEquipBackpack(const std::shared_ptr<Item>& item);
    void EquipWeapon(const std::shared_ptr<Item>& item);
    void UnEquipWeapon(const std::shared_ptr<Item>& item);

    // Sets the bag to size slots (3, 6, 12, 16 or 24; other sizes keep the grid). Stacks beyond
    // size, and any that the smaller grid cannot hold, go to the ground at the player's feet.
    void changeInventorySize(std::int32_t size);
    // Every stack of the bag's list from position size on leaves the bag for the ground.
    void dropTheRestItems(std::int32_t size);

    // Refreshes the shown grids; their saved values follow at the frame end.
    void PlayerStorageUpdateList();

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onStart() override;
    void onUpdate() override;

private:
    void chooseBag();
    Inventory* bag() const;
    // False when there is no ground to put it on; the stack then stays in the bag.
    bool dropOnGround(const std::shared_ptr<Item>& stack);
    void togglePanel(Inventory* grid);
    std::vector<dw::Subscription> m_subscriptions;
};
