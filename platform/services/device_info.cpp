/*
 * Fills a DeviceInfo either with fixed values or from the running system, with a fallback where
 * the system gives no answer.
 */
#include "platform/services/device_info.h"

#include <unistd.h>

#include <fstream>

namespace dw {
namespace {

// A file that cannot be opened yields an empty string, which detect() replaces with "Desktop".
std::string firstLine(const char* file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r' || line.back() == '\t')) line.pop_back();
    return line;
}

} // namespace

DeviceInfo DeviceInfo::headless() { return {"Headless", 4096, kDesktopOsLevel}; }

DeviceInfo DeviceInfo::detect() {
    DeviceInfo info;
    info.model = firstLine("/sys/devices/virtual/dmi/id/product_name");
    if (info.model.empty()) info.model = "Desktop";
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    // Widened to long long before multiplying; 4194304 pages of 4096 bytes give 16384 MB.
    info.memoryMb = pages > 0 && pageSize > 0 ? static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024)) : 0;
    info.osLevel = kDesktopOsLevel;
    return info;
}

} // namespace dw
