#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace dw {

// One stored value: the three types the store keeps. The alternative held is the value's type.
using PreferenceValue = std::variant<std::int32_t, float, std::string>;

// The values of a store as the game sees them, plus the keys changed since the last successful
// commit. Only the keys are remembered, not the old values: a commit writes whatever the key
// holds at that moment (or deletes it), so many writes to one key in a frame cost one row.
class PreferenceMap {
public:
    using Values = std::map<std::string, PreferenceValue, std::less<>>;

    // Null when the key is missing.
    const PreferenceValue* find(std::string_view key) const;
    bool contains(std::string_view key) const { return find(key) != nullptr; }

    void set(std::string_view key, PreferenceValue value);
    void erase(std::string_view key);
    void clear();

    // Fills the map from storage without marking anything as changed.
    void load(std::string key, PreferenceValue value);

    bool hasChanges() const { return m_clearedAll || !m_changed.empty(); }
    // True when every stored row must go before the changed keys are written.
    bool clearedAll() const { return m_clearedAll; }
    const std::set<std::string, std::less<>>& changedKeys() const { return m_changed; }
    // Called once the changes are safely in storage.
    void markCommitted();
    // Makes the next commit replace everything stored with the whole map.
    void markAllChanged();

    const Values& values() const { return m_values; }

private:
    void markChanged(std::string_view key);

    Values m_values;
    std::set<std::string, std::less<>> m_changed;
    bool m_clearedAll = false;
};

} // namespace dw
