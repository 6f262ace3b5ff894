#pragma once

#include "inventory/item.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

// The attribute definitions offered to content authors ("Health", "Slots", ...). Tools read it;
// the game itself never loads it.
class ItemAttributeList {
public:
    std::vector<ItemAttribute> itemAttributeList;
};

// Content form: {"itemAttributeList": [{"attributeName": "Health", "attributeValue": 0}, ...]}.
bool loadAsset(const nlohmann::json& in, ItemAttributeList& out, std::string& whyNot);
