#pragma once

#include "desktop/desktop.h"
#include "desktop/window.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace desktop {

// While one is alive, what the system's GL, display and sound libraries allocate is left out of
// the leak check: the drivers keep (and lose track of) small blocks for the life of the process,
// and without frame pointers their stacks cannot even be told apart from ours. Our own CPU-side
// code is leak-checked by the tests that need no display.
class DriverAllocations {
public:
    DriverAllocations() {
#if defined(__SANITIZE_ADDRESS__)
        __lsan_disable();
#endif
    }
    ~DriverAllocations() {
#if defined(__SANITIZE_ADDRESS__)
        __lsan_enable();
#endif
    }
    DriverAllocations(const DriverAllocations&) = delete;
    DriverAllocations& operator=(const DriverAllocations&) = delete;
};

// One window for every rendering test of the program, opened on first use and kept to the end:
// opening and closing GL contexts over and over makes the driver load and unload, and what it
// leaks on the way would then show under the leak checker as unknown code. Null without a
// display or without OpenGL 3.3; reason says why.
inline Window* testWindow(std::string& reason) {
    static Window* window = [] {
        DriverAllocations driver;
        return displayAvailable() ? new Window(Window::Settings{640, 360, false, false, false, "tests"}) : nullptr;
    }();
    if (!window) {
        reason = "no display: rendering tests need one (run them under xvfb-run)";
        return nullptr;
    }
    if (!window->ok()) {
        reason = "no OpenGL 3.3 window: " + window->error();
        return nullptr;
    }
    return window;
}

} // namespace desktop
