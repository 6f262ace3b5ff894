#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The category of an item. The values are stored in saved inventories, so they never change.
enum class ItemType : std::int32_t {
    None = 0,
    Weapon = 1,
    Consumable = 2,
    Quest = 3,
    Head = 4,
    Shoe = 5,
    Chest = 6,
    Trouser = 7,
    Earrings = 8,
    Necklace = 9,
    Ring = 10,
    Hands = 11,
    Blueprint = 12,
    Backpack = 13,
    Ammo = 14,
    Kit_Grenade = 15,
    Kit_Weapon = 16,
    Kit_Ammo = 17,
};

// The type's name as written in code ("Consumable"); an empty view for a value outside the list.
std::string_view itemTypeName(ItemType type);

// The type named exactly so, as content files spell it.
std::optional<ItemType> itemTypeFromName(std::string_view name);
