/*
 * Converts between item types and their names through one table, indexed by the enum's value.
 */
#include "inventory/item_type.h"

#include <array>
#include <utility>

namespace {

// The order must match ItemType: a name out of place would change what content files mean.
constexpr std::array<std::string_view, 18> kNames = {
    "None",     "Weapon",   "Consumable", "Quest", "Head",      "Shoe",
    "Chest",    "Trouser",  "Earrings",   "Necklace", "Ring",   "Hands",
    "Blueprint", "Backpack", "Ammo",      "Kit_Grenade", "Kit_Weapon", "Kit_Ammo",
};

} // namespace

std::string_view itemTypeName(ItemType type) {
    // A negative value becomes a huge index, so one bound check refuses both -1 and 18.
    const auto index = static_cast<std::size_t>(static_cast<std::int32_t>(type));
    return index < kNames.size() ? kNames[index] : std::string_view{};
}

std::optional<ItemType> itemTypeFromName(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) {
            return static_cast<ItemType>(i);
        }
    }
    return std::nullopt;
}
