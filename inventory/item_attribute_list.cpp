/*
 * Turns parsed JSON into a list of attribute definitions. The outer shape is checked before the
 * old list is cleared, then each element is checked before it is appended, and the first bad one
 * ends the load with its index in whyNot.
 */
#include "inventory/item_attribute_list.h"

#include <nlohmann/json.hpp>

bool loadAsset(const nlohmann::json& in, ItemAttributeList& out, std::string& whyNot) {
    if (!in.is_object() || !in.contains("itemAttributeList") || !in["itemAttributeList"].is_array()) {
        whyNot = "expected an object with the list \"itemAttributeList\"";
        return false;
    }
    // From here on a failure leaves the elements read so far in out, so callers must go by the
    // result.
    out.itemAttributeList.clear();
    const nlohmann::json& list = in["itemAttributeList"];
    for (std::size_t i = 0; i < list.size(); ++i) {
        const nlohmann::json& element = list[i];
        if (!element.is_object() || !element.contains("attributeName") || !element["attributeName"].is_string() ||
            (element.contains("attributeValue") && !element["attributeValue"].is_number_integer())) {
            whyNot = "itemAttributeList[" + std::to_string(i) + "]: expected {\"attributeName\": text, "
                     "\"attributeValue\": integer}";
            return false;
        }
        // A missing attributeValue becomes 0.
        out.itemAttributeList.emplace_back(element["attributeName"].get<std::string>(),
                                           element.value("attributeValue", 0));
    }
    return true;
}
