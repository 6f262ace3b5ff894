#pragma once

#include "platform/prefs/preference_map.h"
#include "platform/prefs/preference_store.h"

namespace dw {

// A store kept only in memory. It is also the read and write path of the file store, which adds
// the commit to storage on top: reads and writes never wait for the disk.
class MemoryPreferenceStore : public PreferenceStore {
public:
    MemoryPreferenceStore() = default;
    ~MemoryPreferenceStore() override;
    MemoryPreferenceStore(const MemoryPreferenceStore&) = delete;
    MemoryPreferenceStore& operator=(const MemoryPreferenceStore&) = delete;

    std::int32_t getInt(std::string_view key, std::int32_t defaultValue = 0) const override;
    float getFloat(std::string_view key, float defaultValue = 0.0f) const override;
    std::string getString(std::string_view key, std::string_view defaultValue = {}) const override;

    void setInt(std::string_view key, std::int32_t value) override;
    void setFloat(std::string_view key, float value) override;
    void setString(std::string_view key, std::string_view value) override;

    bool hasKey(std::string_view key) const override;
    std::vector<std::string> keys() const override;
    void deleteKey(std::string_view key) override;
    void deleteAll() override;

    // Nothing to store: the frame's changes are simply forgotten as changes.
    void commitFrame() override;
    void flush() override;

protected:
    PreferenceMap& map() { return m_map; }
    const PreferenceMap& map() const { return m_map; }

private:
    PreferenceMap m_map;
};

} // namespace dw
