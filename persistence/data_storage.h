#pragma once

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/json/json_serializer.h"

#include <filesystem>
#include <optional>
#include <string>

namespace dw {
class World;
}

// Keeps one record as JSON in the file gameDataFileName inside the persistent data folder. A
// general store for any component; no progress lives here (that is all in the preference store).
//
// A read or write that fails is logged with the path and the call returns without a value; the
// game goes on. Saving writes a temporary file and renames it over the old one, so a failed or
// interrupted save leaves the previous file whole.
class DataStorage : public dw::Component {
public:
    std::string gameDataFileName = "data.json";

    // The folder the file lives in. The program sets it once at start from the data folder;
    // tests point it at a temporary folder. Until it is set, nothing is read or written.
    static void setPersistentDataFolder(std::filesystem::path folder);
    static const std::filesystem::path& persistentDataFolder();

    // The registered instance. When there is none (or it was destroyed with its scene), a new
    // scene object "DataStorage" is made in world, given the component, and registered.
    static DataStorage& Instance(dw::World& world);
    // Replaces the registered instance; nullptr leaves none registered.
    static void setInstance(DataStorage* value);

    // persistent data folder + "/" + gameDataFileName.
    std::string path() const;

    // Creates an empty file at path() when there is none. False (logged) when that fails.
    bool validateFile() const;

    // Replaces the whole file with the JSON form of obj. False (logged) on any file error.
    template <dw::json::Record T>
    bool Save(const T& obj) const {
        return validateFile() && writeWholeFile(dw::json::toJson(obj));
    }

    // The record held in the file. No value when the file is empty (nothing saved yet), cannot
    // be read, or does not hold a T; the last two are logged as errors.
    template <dw::json::Record T>
    std::optional<T> Get() const {
        if (!validateFile()) {
            return std::nullopt;
        }
        std::optional<std::string> text = readWholeFile();
        if (!text || isNothingSaved(*text)) {
            return std::nullopt;
        }
        dw::Result<T> record = dw::json::fromJson<T>(*text);
        if (!record) {
            logUnreadable(record.error());
            return std::nullopt;
        }
        return std::move(*record);
    }

private:
    bool writeWholeFile(const std::string& text) const;
    std::optional<std::string> readWholeFile() const;
    bool isNothingSaved(const std::string& text) const;
    void logUnreadable(const dw::Error& error) const;

    static inline dw::Ref<DataStorage> instance;
};
