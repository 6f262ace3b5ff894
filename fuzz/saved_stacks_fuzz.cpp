// The rebuild of a saved inventory from stored text, as the game reads "DataInventory" + slot:
// never a crash, and what it keeps must save and read back unchanged.
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "fuzz_support.h"
#include "inventory/saved_stacks.h"

namespace {

ItemDataBaseList g_database;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    std::ifstream in(std::string(DRIFTWOOD_ASSET_DIR) + "/ItemDatabase.json");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string why;
    if (!loadAsset(nlohmann::json::parse(text), g_database, why)) fuzz::broken("the item database does not load", why);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const ItemDataBaseList* database : {static_cast<const ItemDataBaseList*>(&g_database), static_cast<const ItemDataBaseList*>(nullptr)}) {
        const auto stacks = SavedStacks::read("DataInventory1", text, database);
        const std::string saved = SavedStacks::write(stacks);
        const auto again = SavedStacks::read("DataInventory1", saved, database);
        if (again.size() != stacks.size()) fuzz::broken("saved stacks lose stacks when read back", saved);
        if (SavedStacks::write(again) != saved) fuzz::broken("saved stacks change when read and saved again", saved);
    }
    return 0;
}
