/*
 * Keeps the current values beside a record of what a commit has to write, made of a set of changed
 * keys and a cleared-all flag.
 */
#include "platform/prefs/preference_map.h"

#include <utility>

namespace dw {

const PreferenceValue* PreferenceMap::find(std::string_view key) const {
    auto it = m_values.find(key);
    return it == m_values.end() ? nullptr : &it->second;
}

void PreferenceMap::set(std::string_view key, PreferenceValue value) {
    auto it = m_values.find(key);
    if (it == m_values.end()) {
        m_values.emplace(std::string(key), std::move(value));
    } else {
        it->second = std::move(value);
    }
    markChanged(key);
}

void PreferenceMap::erase(std::string_view key) {
    auto it = m_values.find(key);
    if (it == m_values.end()) {
        return;
    }
    m_values.erase(it);
    // The key is now listed as changed but has no value, which is how a commit knows to delete its
    // row.
    markChanged(key);
}

void PreferenceMap::clear() {
    m_values.clear();
    // Earlier changes need no row of their own once all rows go; keys set after this are listed
    // anew and written after the wipe.
    m_changed.clear();
    m_clearedAll = true;
}

void PreferenceMap::load(std::string key, PreferenceValue value) {
    m_values.insert_or_assign(std::move(key), std::move(value));
}

void PreferenceMap::markCommitted() {
    m_changed.clear();
    m_clearedAll = false;
}

void PreferenceMap::markAllChanged() {
    m_clearedAll = true;
    for (const auto& [key, value] : m_values) {
        m_changed.insert(key);
    }
}

void PreferenceMap::markChanged(std::string_view key) {
    if (m_changed.find(key) == m_changed.end()) {
        m_changed.emplace(key);
    }
}

} // namespace dw
