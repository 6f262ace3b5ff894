#pragma once

#include "inventory/item.h"
#include "inventory/item_database_list.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The saved form of a list of stacks, {"Items":[{item}, ...]}, and reading it back from outside
// text that may be damaged. A value that cannot be read in full is never thrown away: its raw
// text is kept in <data folder>/recovered/<key>-<timestamp>.json and one error line names the
// key, what was wrong and what was kept.
class SavedStacks {
public:
    // Compact JSON of the stacks, in order.
    static std::string write(const std::vector<std::shared_ptr<Item>>& stacks);

    // The stacks of a stored value, in saved order. Not JSON, or not an object
    // with an "Items" list: nothing. Otherwise every element that is a well-formed item of at
    // least one unit whose id the database knows (when a database is given); the others are left
    // out (a stack nested deeper than the JSON reader goes is damaged too). Whenever anything is
    // left out, the raw text is kept aside and the error logged. A
    // count above what one stack of the item holds now is kept whole, as full stacks and the
    // rest, and said so. intact (when given) is false when the value is not as this game writes
    // it, so that it is written again once read. origins (when given) receives, for each stack
    // returned, the position of the "Items" element it was read from.
    static std::vector<std::shared_ptr<Item>> read(std::string_view key, std::string_view text,
                                                   const ItemDataBaseList* database, bool* intact = nullptr,
                                                   std::vector<std::size_t>* origins = nullptr);

    // The stacks saved under the active slot's key base ("DataInventory"). A missing key gives
    // nothing and is intact. A value stored as a number instead of text gives nothing; its text
    // is kept aside and the error line says so.
    static std::vector<std::shared_ptr<Item>> load(std::string_view base, const ItemDataBaseList* database,
                                                   bool* intact = nullptr, std::vector<std::size_t>* origins = nullptr);

    // Keeps text in <data folder>/recovered/<key>-<timestamp>.json, synced to disk with its
    // folder before it returns, and returns the file; nullopt when there is no data folder or the
    // file cannot be written, and the caller's error line then carries the text itself.
    static std::optional<std::filesystem::path> keepAside(std::string_view key, std::string_view text);
};
