// driftwood-sandbox: the renderer's try-out scene on its own, without the game.
//   driftwood-sandbox [--frames N] [--screenshot FILE] [--width W --height H] [--no-vsync]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "desktop/desktop.h"
#include "desktop/gl_renderer.h"
#include "desktop/sandbox_scene.h"
#include "platform/engine/world.h"

// Returns 2 for a command line it does not accept, before a world is made; otherwise the exit code
// is what runWindowed returns.
int main(int argc, char** argv) {
    desktop::DesktopOptions options;
    options.title = "Driftwood sandbox";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option that needs a value but comes last matches no branch below and ends in the
        // usage message.
        const bool hasValue = i + 1 < argc;
        if (arg == "--frames" && hasValue) {
            // The increment steps over the value so that it is not read as an option. Text that is
            // not a number counts as 0.
            options.frames = std::atoll(argv[++i]);
        } else if (arg == "--screenshot" && hasValue) {
            options.screenshot = argv[++i];
        } else if (arg == "--width" && hasValue) {
            options.width = std::atoi(argv[++i]);
        } else if (arg == "--height" && hasValue) {
            options.height = std::atoi(argv[++i]);
        } else if (arg == "--no-vsync") {
            options.vsync = false;
        } else {
            std::fprintf(stderr, "usage: %s [--frames N] [--screenshot FILE] [--width W --height H] [--no-vsync]\n", argv[0]);
            return 2;
        }
    }
    dw::World world(1);
    desktop::buildSandboxScene(world);
    return desktop::runWindowed(world, options);
}
