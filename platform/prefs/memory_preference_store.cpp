/*
 * Serves typed reads and writes from one PreferenceMap held in memory. Getters go through findAs,
 * which turns both a missing key and a key of another type into null, and so into the default.
 * Writes and deletes are recorded by the map as changes, a record that commitFrame and flush drop
 * once the frame writers have run.
 */
#include "platform/prefs/memory_preference_store.h"

#include "platform/prefs/active_store.h"

namespace dw {

namespace {

template <typename T>
const T* findAs(const PreferenceMap& map, std::string_view key) {
    const PreferenceValue* value = map.find(key);
    // get_if gives null for another type: after setInt("a", 3), getFloat("a", 1.0f) returns 1.0f.
    return value ? std::get_if<T>(value) : nullptr;
}

} // namespace

MemoryPreferenceStore::~MemoryPreferenceStore() {
    // Without this, prefs() could go on returning a destroyed store.
    detachIfActive(this);
}

std::int32_t MemoryPreferenceStore::getInt(std::string_view key, std::int32_t defaultValue) const {
    const std::int32_t* value = findAs<std::int32_t>(m_map, key);
    return value ? *value : defaultValue;
}

float MemoryPreferenceStore::getFloat(std::string_view key, float defaultValue) const {
    const float* value = findAs<float>(m_map, key);
    return value ? *value : defaultValue;
}

std::string MemoryPreferenceStore::getString(std::string_view key, std::string_view defaultValue) const {
    const std::string* value = findAs<std::string>(m_map, key);
    return value ? *value : std::string(defaultValue);
}

void MemoryPreferenceStore::setInt(std::string_view key, std::int32_t value) {
    m_map.set(key, value);
}

void MemoryPreferenceStore::setFloat(std::string_view key, float value) {
    m_map.set(key, value);
}

void MemoryPreferenceStore::setString(std::string_view key, std::string_view value) {
    m_map.set(key, std::string(value));
}

bool MemoryPreferenceStore::hasKey(std::string_view key) const {
    return m_map.contains(key);
}

std::vector<std::string> MemoryPreferenceStore::keys() const {
    std::vector<std::string> all;
    all.reserve(m_map.values().size());
    for (const auto& [key, value] : m_map.values()) all.push_back(key);
    return all;
}

void MemoryPreferenceStore::deleteKey(std::string_view key) {
    m_map.erase(key);
}

void MemoryPreferenceStore::deleteAll() {
    m_map.clear();
}

void MemoryPreferenceStore::commitFrame() {
    // Runs before markCommitted so that keys the writers set are not left listed as changed.
    runFrameWriters();
    m_map.markCommitted();
}

void MemoryPreferenceStore::flush() {
    runFrameWriters();
    m_map.markCommitted();
}

} // namespace dw
