#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

// The desktop keys of the inventory panels, as the data asset "InputManager". Keys are named as
// the input state names them ("I", "LeftShift", "F1").
class InputManager {
public:
    std::string InventoryKeyCode = "I";
    std::string CharacterSystemKeyCode = "C";
    std::string CraftSystemKeyCode = "B";
    std::string reloadWeapon = "R";
    std::string throwGrenade = "G";
    std::string SplitItem = "LeftShift";
    std::string StorageKeyCode = "F";
};

// Content form: an object with any of the fields above as text members; missing ones keep their
// defaults. False when a member is not text or names no key.
bool loadAsset(const nlohmann::json& in, InputManager& out, std::string& whyNot);
