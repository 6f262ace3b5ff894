#pragma once

#include <string>

namespace dw {

// What the game asks about the device: the model name, the memory in megabytes and the
// operating-system level that the ad rules compare with (a phone's system API level).
struct DeviceInfo {
    // A desktop has no phone system level; it reports one above every level the game singles
    // out, so no level rule of the phone build switches anything off on a desktop.
    static constexpr int kDesktopOsLevel = 30;

    std::string model;
    int memoryMb = 0;
    int osLevel = 0;

    // Fixed values for headless runs, the same on every machine.
    static DeviceInfo headless();
    // This computer: its product name where the system tells it, its physical memory.
    static DeviceInfo detect();
};

} // namespace dw
