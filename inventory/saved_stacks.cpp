#include "inventory/saved_stacks.h"

#include "persistence/data_storage.h"
#include "persistence/json_helper.h"
#include "platform/engine/log.h"
#include "platform/json/document.h"
#include "platform/json/json_serializer.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <set>
#include <system_error>

namespace {

std::string timestamp() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%S", &utc);
    char withMillis[48];
    std::snprintf(withMillis, sizeof withMillis, "%s.%03dZ", text, static_cast<int>(millis));
    return withMillis;
}

// What a lenient pass over damaged text could take from it, and why the rest was left.
struct Salvage {
    std::vector<std::shared_ptr<Item>> stacks;
    std::vector<std::string> problems;
};

Salvage salvage(std::string_view text) {
    Salvage result;
    // Bounded: a stack nested too deep is left out of the document and named, never printed.
    dw::Result<dw::json::Document> parsed = dw::json::parseDocument(text);
    if (!parsed) {
        result.problems.emplace_back("not valid JSON");
        return result;
    }
    const nlohmann::json& document = parsed->value;
    if (!document.is_object() || !document.contains("Items") || !document["Items"].is_array()) {
        result.problems.emplace_back("not an object with an \"Items\" list");
        return result;
    }
    std::set<std::size_t> tooDeep;
    for (const std::string& path : parsed->cut) {
        std::size_t index = 0;
        const bool inStack = std::sscanf(path.c_str(), "Items[%zu]", &index) == 1;
        if (inStack) tooDeep.insert(index);
        result.problems.push_back((inStack ? "Items[" + std::to_string(index) + "]" : std::string("a value")) +
                                  ": nested deeper than " + std::to_string(dw::json::kMaxDepth) + " levels");
    }
    const nlohmann::json& items = document["Items"];
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (tooDeep.contains(i)) continue;
        dw::Result<Item> item = dw::json::fromJson<Item>(items[i].dump());
        if (!item) {
            result.problems.push_back("Items[" + std::to_string(i) + "]: " + item.error().message);
            continue;
        }
        result.stacks.push_back(std::make_shared<Item>(std::move(*item)));
    }
    return result;
}

} // namespace

std::string SavedStacks::write(const std::vector<std::shared_ptr<Item>>& stacks) { return JsonHelper::ToJson(stacks); }

std::vector<std::shared_ptr<Item>> SavedStacks::read(std::string_view key, std::string_view text,
                                                     const ItemDataBaseList* database) {
    Salvage found;
    // A value this game wrote reads in one pass; only damaged text needs the lenient one.
    if (auto whole = JsonHelper::FromJson<std::shared_ptr<Item>>(text); whole) {
        found.stacks = std::move(*whole);
    } else {
        found = salvage(text);
    }
    std::erase_if(found.stacks, [&](const std::shared_ptr<Item>& stack) {
        if (stack->itemValue < 1) {
            found.problems.push_back("a stack of " + std::to_string(stack->itemValue) + " of item " +
                                     std::to_string(stack->itemID));
            return true;
        }
        if (database && !database->getItemByID(stack->itemID)) {
            found.problems.push_back("no item with id " + std::to_string(stack->itemID) + " (\"" + stack->itemName +
                                     "\") in the database");
            return true;
        }
        return false;
    });
    if (found.problems.empty()) {
        return std::move(found.stacks);
    }
    std::string why;
    for (const auto& problem : found.problems) {
        why += why.empty() ? problem : "; " + problem;
    }
    if (auto kept = keepAside(key, text)) {
        dw::log::error("saved value '{}' could not be read in full ({}); starting with the {} stack(s) that could, "
                       "the stored text is kept in {}",
                       key, why, found.stacks.size(), kept->string());
    } else {
        dw::log::error("saved value '{}' could not be read in full ({}); starting with the {} stack(s) that could; "
                       "no recovery folder, so the stored text follows: {}",
                       key, why, found.stacks.size(), text);
    }
    return std::move(found.stacks);
}

std::optional<std::filesystem::path> SavedStacks::keepAside(std::string_view key, std::string_view text) {
    const std::filesystem::path& dataFolder = DataStorage::persistentDataFolder();
    if (dataFolder.empty()) {
        return std::nullopt;
    }
    const std::filesystem::path folder = dataFolder / "recovered";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        dw::log::error("cannot make the recovery folder {}: {}", folder.string(), error.message());
        return std::nullopt;
    }
    const std::string stem = std::string(key) + "-" + timestamp();
    std::filesystem::path file = folder / (stem + ".json");
    for (int n = 2; std::filesystem::exists(file, error); ++n) {
        file = folder / (stem + "-" + std::to_string(n) + ".json");
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.close();
    if (!out) {
        dw::log::error("cannot write the recovery file {}", file.string());
        return std::nullopt;
    }
    return file;
}
