/*
 * Runs a world inside an SDL window and ties input, sound and drawing to it. WindowSession owns
 * the parts: start() builds them in order, and advance() drains the events, steps the world and
 * then carries out what the game asked of the window. Drawing happens in a render hook registered
 * on the world, and the caller of advance() swaps the buffers afterwards. runWindowed loops over
 * advance() with its own timing and falls back to a headless run when no window can be had, while
 * frame() leaves the pace to the caller. The push methods put events into the same SDL queue that
 * advance() reads.
 */
#include <SDL.h>

#include <chrono>
#include <cmath>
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

// A counted run is handed over in one call. An open-ended one goes frame by frame so that a quit
// or stop request is noticed between frames.
int runHeadlessInstead(dw::World& world, const DesktopOptions& options, const std::function<bool()>& stopRequested) {
    if (options.frames >= 0) {
        dw::runHeadless(world, options.frames);
        return 0;
    }
    while (!world.quitRequested() && !(stopRequested && stopRequested())) dw::runHeadless(world, 1);
    return 0;
}

// SDL_Event is a union, so the type is checked before the window part is read.
bool goesToTheBackground(const SDL_Event& event) {
    if (event.type == SDL_APP_WILLENTERBACKGROUND) return true;
    if (event.type != SDL_WINDOWEVENT) return false;
    const auto what = event.window.event;
    return what == SDL_WINDOWEVENT_FOCUS_LOST || what == SDL_WINDOWEVENT_MINIMIZED || what == SDL_WINDOWEVENT_HIDDEN;
}

} // namespace

// Members are destroyed in reverse order, so audio, input and renderer go before the window they
// were built after. The render hook captures the address of this object, which therefore must not
// move while the hook is registered.
struct WindowSession::Parts {
    enum class Failure { None, NoDisplay, NoWindow, NoRenderer };

    Parts(dw::World& w, const DesktopOptions& o)
        : world(w), options(o), window({o.width, o.height, o.fullScreen, o.vsync, false, o.title}) {}

    // Everything after the window: the renderer, input and audio. Sets failure when it cannot.
    void start();
    // One frame without presenting it: events, the world's step, the game's wishes for the window.
    bool advance(float dt);

    // Not owned. The session's destructor still removes its hook from the world, so the world has
    // to outlive the session.
    dw::World& world;
    DesktopOptions options;
    Window window;
    Failure failure = Failure::None;
    std::string error;
    std::unique_ptr<GlRenderer> renderer;
    std::unique_ptr<SdlInput> input;
    std::unique_ptr<MixerAudioBackend> audio;
    // Zero means that no hook was registered, and the destructor then has nothing to remove.
    dw::World::HookId hook = 0;
    // The game's full-screen wish as last seen; advance() acts only when it changes.
    bool askedFullScreen = false;
    // The number of cursor requests already carried out.
    std::uint64_t cursorRequests = 0;
};

// A failure returns early with the reason set and leaves the later parts null. That is why the
// public methods test ok() before they touch renderer or input.
void WindowSession::Parts::start() {
    if (!window.ok()) {
        failure = Failure::NoWindow;
        error = window.error();
        return;
    }
    // The icon is optional: without one, or when it cannot be set, start-up goes on.
    if (const auto icon = world.resources().filePath("AppIcon")) {
        if (const std::string why = setWindowIcon(window.handle(), *icon); !why.empty()) {
            dw::log::warn("the window keeps the system's icon: {}", why);
        }
    }
    // Start-up code that reads the screen (the resolution scaler) must see the window, not the
    // headless default, even before the first frame is drawn.
    dw::ScreenResolution::instance().setScreenSize(window.drawableSize());
    dw::Canvas::setScreenSize(glm::vec2(window.drawableSize()));
    renderer = std::make_unique<GlRenderer>(world.resources());
    if (!renderer->ok()) {
        failure = Failure::NoRenderer;
        error = renderer->error();
        return;
    }
    for (const auto& layer : options.interfaceLayers) renderer->addInterfaceLayer(layer);
    input = std::make_unique<SdlInput>(world, window);
    audio = std::make_unique<MixerAudioBackend>();
    // A missing audio device is no failure either. The backend object stays but is not installed,
    // and the destructor repeats this test to know whether there is one to take out.
    if (audio->ok()) {
        dw::setAudioBackend(audio.get());
    } else {
        std::printf("driftwood: no audio device (%s); sounds are silent\n", audio->error().c_str());
    }
    // Size and pointer are read afresh on each call, so a resized window is picked up without any
    // other notice.
    hook = world.addRenderHook([this] {
        renderer->setWindowSize(window.drawableSize());
        renderer->setPointer(input->pointer());
        renderer->render(world);
    });
    // Taken as the starting point, so a wish that already stands does not count as a change in the
    // first frame.
    askedFullScreen = dw::ScreenResolution::instance().fullScreenRequested();
    // Menus free the pointer the player may have locked for mouse look; every request counts.
    cursorRequests = dw::CursorState::of(world).requests();
}

bool WindowSession::Parts::advance(float dt) {
    bool open = true;
    // The order matters: input opens its frame, then the queue is emptied, then the world steps,
    // so the step sees the input of this frame.
    input->beginFrame();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // handle() stands on the left of && so that the remaining events are still handled after
        // one has asked to close.
        open = input->handle(event) && open;
        // Minimising can bring a focus-lost and a minimised event together, so the callback may
        // run more than once in a frame and has to bear it.
        if (options.onBackground && goesToTheBackground(event)) options.onBackground();
    }
    world.step(dt);
    // The screen stays awake only while the game asks for it.
    if (world.display().neverSleep == (SDL_IsScreenSaverEnabled() == SDL_TRUE)) {
        if (world.display().neverSleep) {
            SDL_DisableScreenSaver();
        } else {
            SDL_EnableScreenSaver();
        }
    }
    // Only a change of the wish reaches the window, so the mode is not forced again every frame.
    // The wish is remembered even when it is not followed.
    const bool asks = dw::ScreenResolution::instance().fullScreenRequested();
    if (options.followFullScreenRequests && asks != askedFullScreen) window.setFullScreen(asks);
    askedFullScreen = asks;
    const dw::CursorState& cursor = dw::CursorState::of(world);
    // Comparing the count and not the state catches repeated requests. If the game frees the
    // pointer, the player locks it again and the game frees it once more, locked() reads the same
    // both times but the count has moved.
    if (cursor.requests() != cursorRequests) {
        cursorRequests = cursor.requests();
        const bool wasLocked = window.pointerLocked();
        window.setPointerLocked(cursor.locked());
        window.setPointerVisible(cursor.visible());
        // Letting go of the pointer warps it back into the window. The warp's motion is read
        // now, so it lands before whatever the player (or a script) does next: read with the
        // next frame, it would arrive after a press made in between and drag what was pressed.
        if (wasLocked && !window.pointerLocked()) {
            SDL_PumpEvents();
            // Only mouse motion is taken out of the queue; keys and buttons stay there for the
            // next frame.
            while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_MOUSEMOTION, SDL_MOUSEMOTION) > 0) {
                open = input->handle(event) && open;
            }
        }
    }
    return open;
}

WindowSession::WindowSession(dw::World& world, const DesktopOptions& options) {
    if (!displayAvailable()) {
        // No window object at all: SDL would only fail to find the display again.
        return;
    }
    m_parts = std::make_unique<Parts>(world, options);
    m_parts->start();
}

// The hook points into the parts and the audio system holds a plain pointer to the backend, so
// both are detached here, before m_parts is destroyed.
WindowSession::~WindowSession() {
    if (!m_parts) return;
    if (m_parts->hook) m_parts->world.removeHook(m_parts->hook);
    if (m_parts->audio && m_parts->audio->ok()) dw::setAudioBackend(nullptr);
}

// Null parts stand for a missing display, the one failure that has no Parts object to record it.
bool WindowSession::ok() const { return m_parts && m_parts->failure == Parts::Failure::None; }

const std::string& WindowSession::error() const {
    // Static because a reference is returned; a local string would be gone by the time the caller
    // reads it.
    static const std::string kNoDisplay = "no display found";
    return m_parts ? m_parts->error : kNoDisplay;
}

// Zero counts as not given: frame(0) steps by the fixed headless time just as the default does.
// Nothing here waits for the clock apart from what the swap itself may do.
bool WindowSession::frame(float dt) {
    if (!ok()) return false;
    const bool open = m_parts->advance(dt > 0.0f ? dt : dw::World::kHeadlessFrameTime);
    m_parts->window.swap();
    return open;
}

// The picture is rendered again because the back buffer's content is undefined once frame() has
// swapped. The world is not stepped and nothing is presented.
bool WindowSession::screenshot(const std::string& path) {
    if (!ok()) return false;
    m_parts->renderer->setWindowSize(m_parts->window.drawableSize());
    m_parts->renderer->render(m_parts->world);
    return writeScreenshot(path, m_parts->window.drawableSize());
}

// A name that SdlInput does not know yields SDLK_UNKNOWN, and then no event is queued.
void WindowSession::pushKey(const std::string& key, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = SdlInput::keycode(key);
    if (ok()) e.key.windowID = SDL_GetWindowID(m_parts->window.handle());
    if (e.key.keysym.sym != SDLK_UNKNOWN) SDL_PushEvent(&e);
}

// Only the relative motion is filled in, and it is rounded to whole pixels: a move of 0.4 becomes
// 0, so a caller with tiny moves has to add them up first.
void WindowSession::pushMouseMotion(glm::vec2 pixels) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.xrel = static_cast<Sint32>(std::lround(pixels.x));
    e.motion.yrel = static_cast<Sint32>(std::lround(pixels.y));
    if (ok()) e.motion.windowID = SDL_GetWindowID(m_parts->window.handle());
    SDL_PushEvent(&e);
}

namespace {
// Interface pixels (y up, drawable size) to window coordinates (y down, window size).
glm::ivec2 toWindow(const Window& window, glm::vec2 screenPoint) {
    // Window and drawable differ in size on high-density displays. With a 1280x720 window and a
    // 2560x1440 drawable, the point (200, 1340) becomes x = 200 * 0.5 = 100 and y = (1440 - 1340)
    // * 0.5 = 50.
    int w = 0, h = 0;
    SDL_GetWindowSize(window.handle(), &w, &h);
    const glm::vec2 drawable(window.drawableSize());
    if (drawable.x <= 0.0f || drawable.y <= 0.0f) return glm::ivec2(screenPoint);
    const glm::vec2 scale(static_cast<float>(w) / drawable.x, static_cast<float>(h) / drawable.y);
    return {static_cast<int>(std::lround(screenPoint.x * scale.x)),
            static_cast<int>(std::lround((drawable.y - screenPoint.y) * scale.y))};
}
} // namespace

// The counterpart of pushMouseMotion: the absolute position is set and the relative motion stays
// zero.
void WindowSession::pushPointerMove(glm::vec2 screenPoint) {
    if (!ok()) return;
    const glm::ivec2 at = toWindow(m_parts->window, screenPoint);
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = SDL_GetWindowID(m_parts->window.handle());
    e.motion.x = at.x;
    e.motion.y = at.y;
    SDL_PushEvent(&e);
}

// The event carries its own position and no motion event is queued with it. Each press is marked
// as a single click.
void WindowSession::pushPointerButton(glm::vec2 screenPoint, bool secondary, bool down) {
    if (!ok()) return;
    const glm::ivec2 at = toWindow(m_parts->window, screenPoint);
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.windowID = SDL_GetWindowID(m_parts->window.handle());
    e.button.button = secondary ? SDL_BUTTON_RIGHT : SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = at.x;
    e.button.y = at.y;
    SDL_PushEvent(&e);
}

bool WindowSession::pointerLocked() const { return ok() && m_parts->window.pointerLocked(); }

// The exit code is 1 when the renderer cannot start or the screenshot cannot be written, and 0
// otherwise.
int runWindowed(dw::World& world, const DesktopOptions& options, const std::function<bool()>& stopRequested) {
    if (!displayAvailable()) {
        std::puts("driftwood: no display found; running headless");
        return runHeadlessInstead(world, options, stopRequested);
    }
    WindowSession session(world, options);
    // Without a window the world can still run headless, and start() gave up before registering a
    // hook. A renderer that fails ends the run instead.
    if (!session.ok() && session.m_parts->failure == WindowSession::Parts::Failure::NoWindow) {
        std::printf("driftwood: cannot open a window (%s); running headless\n", session.error().c_str());
        return runHeadlessInstead(world, options, stopRequested);
    }
    if (!session.ok()) {
        std::fprintf(stderr, "driftwood: the renderer cannot start: %s\n", session.error().c_str());
        return 1;
    }
    if (options.screenshot && options.frames < 0) {
        std::puts("driftwood: a screenshot is taken from the last of a number of frames; give --frames too");
    }
    WindowSession::Parts& parts = *session.m_parts;

    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    long long frame = 0;
    int code = 0;
    bool open = true;
    while (open && !world.quitRequested() && !(stopRequested && stopRequested())) {
        // Tested before the step, so a budget of 0 frames returns without running any.
        if (options.frames >= 0 && frame >= options.frames) break;
        const auto now = Clock::now();
        float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        // A counted run is a repeatable recording; a live run follows the clock, but a stall
        // (dragging the window, a breakpoint) must not become one enormous step.
        dt = options.frames >= 0 ? dw::World::kHeadlessFrameTime : std::min(dt, 0.1f);
        open = parts.advance(dt);
        ++frame;
        const bool lastFrame = options.frames >= 0 && frame >= options.frames;
        // The file is written before the swap, while the frame just drawn is still in the back
        // buffer. A run that ends before its last frame writes none.
        if (lastFrame && options.screenshot) {
            if (!writeScreenshot(*options.screenshot, parts.window.drawableSize())) {
                std::fprintf(stderr, "driftwood: cannot write the screenshot %s\n", options.screenshot->c_str());
                code = 1;
            }
        }
        parts.window.swap();
        // Honour the game's frame-rate target (vsync alone would run at the display's rate).
        const int target = world.display().targetFrameRate;
        // The time spent includes the step, the drawing and any wait in the swap. At a target of
        // 50 the budget is 20 ms, so a frame that took 12 sleeps for 8. Counted runs skip this and
        // go as fast as they can.
        if (target > 0 && options.frames < 0) {
            const auto budget = std::chrono::duration<double>(1.0 / target);
            const auto spent = Clock::now() - now;
            if (spent < budget) std::this_thread::sleep_for(budget - spent);
        }
    }
    return code;
}

} // namespace desktop
