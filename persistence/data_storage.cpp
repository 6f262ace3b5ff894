/*
 * Writes one JSON record to a file and reads it back, reporting failures through the log and the
 * return value. Save and Get both start with validateFile, which creates an empty file when none
 * exists, and Get treats that empty file as nothing saved. Save then goes through writeWholeFile,
 * while Get passes the text from readWholeFile to the parser. The folder and the registered
 * instance are shared by the whole class.
 */
#include "persistence/data_storage.h"

#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

namespace {

// A local static is built on first use, so a call during another file's static initialisation
// still finds a valid path.
std::filesystem::path& folderSetting() {
    static std::filesystem::path folder;
    return folder;
}

std::string errnoText(int error) { return std::system_category().message(error); }

// Writes all of text to a new file at target and makes it durable; false with errno kept.
bool writeDurably(const std::string& target, const std::string& text) {
    // O_TRUNC drops whatever an interrupted save left in the temporary file.
    const int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return false;
    }
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        // write may take fewer bytes than asked: if 60 of 100 are taken, data moves on by 60 and
        // the loop repeats for the remaining 40.
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            // close can overwrite errno, so the first error is kept for the caller's log line.
            const int saved = errno;
            ::close(fd);
            errno = saved;
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    // The data must reach the disk before the caller renames the file; otherwise a power loss
    // could leave the new name on incomplete content.
    if (::fsync(fd) != 0) {
        const int saved = errno;
        ::close(fd);
        errno = saved;
        return false;
    }
    return ::close(fd) == 0;
}

} // namespace

void DataStorage::setPersistentDataFolder(std::filesystem::path folder) {
    folderSetting() = std::move(folder);
}

const std::filesystem::path& DataStorage::persistentDataFolder() { return folderSetting(); }

DataStorage& DataStorage::Instance(dw::World& world) {
    // The reference yields null once its object is destroyed, which leads to a new holder being
    // made.
    if (DataStorage* registered = instance.get(); registered != nullptr) {
        return *registered;
    }
    dw::SceneObject& holder = world.createObject("DataStorage");
    DataStorage& created = holder.addComponent<DataStorage>();
    instance = &created;
    return created;
}

void DataStorage::setInstance(DataStorage* value) { instance = value; }

std::string DataStorage::path() const {
    return persistentDataFolder().string() + "/" + gameDataFileName;
}

bool DataStorage::validateFile() const {
    // With an empty folder, path() would give "/data.json", a file in the root directory.
    if (persistentDataFolder().empty()) {
        dw::log::error("DataStorage: no persistent data folder set; '{}' was not touched",
                       gameDataFileName);
        return false;
    }
    const std::string file = path();
    std::error_code error;
    // A failed check also returns false here, so the attempt to create the file below decides the
    // outcome.
    if (std::filesystem::exists(file, error)) {
        if (!std::filesystem::is_regular_file(file, error)) {
            dw::log::error("DataStorage: '{}' is not a regular file; leaving it alone", file);
            return false;
        }
        return true;
    }
    std::ofstream created(file, std::ios::binary);
    if (!created) {
        dw::log::error("DataStorage: could not create '{}': {}", file, errnoText(errno));
        return false;
    }
    return true;
}

bool DataStorage::writeWholeFile(const std::string& text) const {
    const std::string file = path();
    // The temporary file sits in the same folder because rename cannot cross file systems.
    const std::string temporary = file + ".tmp";
    if (!writeDurably(temporary, text)) {
        dw::log::error("DataStorage: could not write '{}': {}; '{}' keeps its previous content",
                       temporary, errnoText(errno), file);
        ::unlink(temporary.c_str());
        return false;
    }
    if (std::rename(temporary.c_str(), file.c_str()) != 0) {
        dw::log::error("DataStorage: could not replace '{}': {}; it keeps its previous content",
                       file, errnoText(errno));
        ::unlink(temporary.c_str());
        return false;
    }
    // Makes the rename itself survive a power loss; the file is whole either way.
    const int folder = ::open(persistentDataFolder().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that cannot be opened does not fail the save, since the new file is already in
    // place.
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

std::optional<std::string> DataStorage::readWholeFile() const {
    const std::string file = path();
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        dw::log::error("DataStorage: could not open '{}': {}", file, errnoText(errno));
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file sets the fail bit on text, not on in, so it comes back as an empty string and
    // not as an error.
    if (in.bad()) {
        dw::log::error("DataStorage: could not read '{}'", file);
        return std::nullopt;
    }
    return std::move(text).str();
}

bool DataStorage::isNothingSaved(const std::string& text) const {
    // A file holding only "\n" counts as empty, while "{}" goes on to the parser.
    if (text.find_first_not_of(" \t\r\n") != std::string::npos) {
        return false;
    }
    dw::log::info("DataStorage: '{}' holds nothing yet", path());
    return true;
}

void DataStorage::logUnreadable(const dw::Error& error) const {
    dw::log::error("DataStorage: '{}' does not hold the expected record: {}", path(), error.message);
}
