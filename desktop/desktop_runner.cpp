#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <thread>

#include "desktop/desktop.h"
#include "desktop/gl_renderer.h"
#include "desktop/mixer_audio_backend.h"
#include "desktop/screenshot.h"
#include "desktop/sdl_input.h"
#include "desktop/window.h"
#include "desktop/window_icon.h"
#include "platform/engine/headless_runner.h"
#include "platform/engine/log.h"
#include "platform/audio/audio_backend.h"
#include "platform/engine/world.h"
#include "platform/render/screen_resolution.h"
#include "platform/ui/canvas.h"
#include "platform/ui/cursor_state.h"

namespace desktop {
namespace {

int runHeadlessInstead(dw::World& world, const DesktopOptions& options, const std::function<bool()>& stopRequested) {
    if (options.frames >= 0) {
        dw::runHeadless(world, options.frames);
        return 0;
    }
    while (!world.quitRequested() && !(stopRequested && stopRequested())) dw::runHeadless(world, 1);
    return 0;
}

} // namespace

int runWindowed(dw::World& world, const DesktopOptions& options, const std::function<bool()>& stopRequested) {
    if (!displayAvailable()) {
        std::puts("driftwood: no display found; running headless");
        return runHeadlessInstead(world, options, stopRequested);
    }
    Window window({options.width, options.height, options.fullScreen, options.vsync, false, options.title});
    if (!window.ok()) {
        std::printf("driftwood: cannot open a window (%s); running headless\n", window.error().c_str());
        return runHeadlessInstead(world, options, stopRequested);
    }
    if (const auto icon = world.resources().filePath("AppIcon")) {
        if (const std::string why = setWindowIcon(window.handle(), *icon); !why.empty()) {
            dw::log::warn("the window keeps the system's icon: {}", why);
        }
    }
    if (options.screenshot && options.frames < 0) {
        std::puts("driftwood: a screenshot is taken from the last of a number of frames; give --frames too");
    }
    // Start-up code that reads the screen (the resolution scaler) must see the window, not the
    // headless default, even before the first frame is drawn.
    dw::ScreenResolution::instance().setScreenSize(window.drawableSize());
    dw::Canvas::setScreenSize(glm::vec2(window.drawableSize()));
    GlRenderer renderer(world.resources());
    if (!renderer.ok()) {
        std::fprintf(stderr, "driftwood: the renderer cannot start: %s\n", renderer.error().c_str());
        return 1;
    }
    for (const auto& layer : options.interfaceLayers) renderer.addInterfaceLayer(layer);
    SdlInput input(world, window);
    MixerAudioBackend audio;
    if (audio.ok()) {
        dw::setAudioBackend(&audio);
    } else {
        std::printf("driftwood: no audio device (%s); sounds are silent\n", audio.error().c_str());
    }
    const dw::World::HookId hook = world.addRenderHook([&] {
        renderer.setWindowSize(window.drawableSize());
        renderer.setPointer(input.pointer());
        renderer.render(world);
    });

    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    long long frame = 0;
    int code = 0;
    bool open = true;
    bool askedFullScreen = dw::ScreenResolution::instance().fullScreenRequested();
    // Menus free the pointer the player may have locked for mouse look; every request counts.
    std::uint64_t cursorRequests = dw::CursorState::of(world).requests();
    while (open && !world.quitRequested() && !(stopRequested && stopRequested())) {
        if (options.frames >= 0 && frame >= options.frames) break;
        input.beginFrame();
        SDL_Event event;
        while (SDL_PollEvent(&event)) open = input.handle(event) && open;
        const auto now = Clock::now();
        float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        // A counted run is a repeatable recording; a live run follows the clock, but a stall
        // (dragging the window, a breakpoint) must not become one enormous step.
        dt = options.frames >= 0 ? dw::World::kHeadlessFrameTime : std::min(dt, 0.1f);
        world.step(dt);
        ++frame;
        // The screen stays awake only while the game asks for it.
        if (world.display().neverSleep == (SDL_IsScreenSaverEnabled() == SDL_TRUE)) {
            if (world.display().neverSleep) {
                SDL_DisableScreenSaver();
            } else {
                SDL_EnableScreenSaver();
            }
        }
        const bool asks = dw::ScreenResolution::instance().fullScreenRequested();
        if (options.followFullScreenRequests && asks != askedFullScreen) window.setFullScreen(asks);
        askedFullScreen = asks;
        const dw::CursorState& cursor = dw::CursorState::of(world);
        if (cursor.requests() != cursorRequests) {
            cursorRequests = cursor.requests();
            window.setPointerLocked(cursor.locked());
            window.setPointerVisible(cursor.visible());
        }
        const bool lastFrame = options.frames >= 0 && frame >= options.frames;
        if (lastFrame && options.screenshot) {
            if (!writeScreenshot(*options.screenshot, window.drawableSize())) {
                std::fprintf(stderr, "driftwood: cannot write the screenshot %s\n", options.screenshot->c_str());
                code = 1;
            }
        }
        window.swap();
        // Honour the game's frame-rate target (vsync alone would run at the display's rate).
        const int target = world.display().targetFrameRate;
        if (target > 0 && options.frames < 0) {
            const auto budget = std::chrono::duration<double>(1.0 / target);
            const auto spent = Clock::now() - now;
            if (spent < budget) std::this_thread::sleep_for(budget - spent);
        }
    }
    world.removeHook(hook);
    if (audio.ok()) dw::setAudioBackend(nullptr);
    return code;
}

} // namespace desktop
