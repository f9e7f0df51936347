#include "platform/backend/sdl/desktop_runtime.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/audio/audio.h"
#include "platform/backend/gl/gl_framebuffer.h"
#include "platform/backend/gl/gl_renderer.h"
#include "platform/backend/openal/openal_output.h"
#include "platform/backend/sdl/focus_hold.h"
#include "platform/backend/sdl/frame_pacer.h"
#include "platform/backend/sdl/render_module.h"
#include "platform/backend/sdl/sdl_input.h"
#include "platform/backend/sdl/sdl_window.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/startup_trace.h"
#include "platform/input/input.h"
#include "platform/store/data_dir.h"
#include "platform/store/signal_save.h"
#include "platform/store/small_file.h"

namespace kr::backend {

namespace {

// SDL's subsystems for the life of one front end (window, events, gamepads).
struct SdlSession {
    bool ok = false;
    explicit SdlSession(Uint32 flags) : flags_(flags) {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        ok = SDL_Init(flags) == 0;
        if (!ok) log::warn(std::string("SDL did not start: ") + SDL_GetError());
    }
    Uint32 flags_;
    ~SdlSession() {
        if (ok) SDL_QuitSubSystem(flags_);
    }
};

// The hidden window behind every offscreen picture of this process, made once (a new
// context per picture would cost more than the picture) and closed at exit, before the
// sanitizers' exit checks run, so the rasteriser's threads are gone by then. A visible
// window closes it first: SDL runs one video driver at a time.
struct OffscreenWindow {
    SdlWindow* window = nullptr;
    bool tried = false;
    bool exitHook = false;
    std::string failure;
};
OffscreenWindow offscreen;

void closeOffscreenWindow() {
    if (offscreen.window) {
        delete offscreen.window;
        offscreen.window = nullptr;
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
    }
    offscreen.tried = false;
}

SdlWindow* offscreenWindow(std::string* error) {
    if (!offscreen.tried) {
        offscreen.tried = true;
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) {
            offscreen.failure = std::string("SDL did not start: ") + SDL_GetError();
        } else {
            WindowConfig wc;
            wc.width = wc.height = 64;
            wc.hidden = true;
            offscreen.window = SdlWindow::open(wc, &offscreen.failure).release();
            if (!offscreen.window) SDL_QuitSubSystem(SDL_INIT_EVENTS);
            if (!offscreen.exitHook) {
                offscreen.exitHook = true;
                std::atexit(closeOffscreenWindow);
            }
        }
    }
    if (!offscreen.window) {
        if (error) *error = offscreen.failure;
        return nullptr;
    }
    offscreen.window->makeCurrent();
    return offscreen.window;
}

Input& inputOf(Engine& e) {
    if (Input* in = e.findModule<Input>()) return *in;
    return input(e);  // before any frame runs, so adding it is safe
}

void fillReport(RenderReport& r, const DesktopRenderModule& m, const GlRenderer& g, const SdlWindow& w) {
    r.glRenderer = g.rendererName();
    r.videoDriver = w.videoDriver();
    r.drawCalls = m.stats().drawCalls;
    r.guiEntries = m.stats().guiEntriesDrawn;
    r.uiEntries = m.stats().uiEntriesDrawn;
    r.meshesDrawn = m.stats().meshesDrawn;
    r.trianglesSent = m.stats().trianglesSent;
    r.guiDrawCalls = m.stats().guiDrawCalls;
    r.guiPixels = m.stats().guiPixels;
}

}  // namespace

// ---- the windowed game ----

int runDesktop(Engine& engine, const DesktopOptions& o) {
    // One frame of the loop, in order: SDL events into Input (touch, keys, tilt), the
    // session recorder, Engine::runFrame (which polls Input first and draws at its
    // render step), swap. Real time is paced to the fixed 1/60 s frames.
    closeOffscreenWindow();
    SdlSession sdl(SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER);
    if (!sdl.ok) return kNoWindowExit;
    startup::mark("SDL started");
    WindowConfig wc;
    wc.width = o.width > 0 ? o.width : 1280;
    wc.height = o.height > 0 ? o.height : 720;
    wc.fullscreen = o.fullscreen;
    std::string error;
    auto window = SdlWindow::open(wc, &error);
    if (!window) {
        log::error(error);
        return kNoWindowExit;
    }
    startup::mark("window and GL context open");
    GlRenderer renderer;
    if (!renderer.init(&error)) {
        log::error("the renderer does not start: " + error);
        return kNoWindowExit;
    }
    log::info("OpenGL: " + renderer.rendererName() + " (" + window->glVersion() + ", " + window->videoDriver() +
              (window->vsync() ? ", vsync)" : ", no vsync)"));

    SDL_StopTextInput();  // the game reads keys, never typed text: no input-method pop-ups
    Input& input = inputOf(engine);
    DesktopRenderModule& draw = DesktopRenderModule::of(engine);
    // The drawable size is read again before every frame, not only on a resize event:
    // a fullscreen switch without a window manager (or a manager that resizes later)
    // may send none, and a stale size draws the picture into one corner.
    int drawnW = 0, drawnH = 0;
    auto sizes = [&] {
        int w = 0, h = 0;
        SDL_GetWindowSize(window->sdl(), &w, &h);
        drawnW = window->drawableWidth();
        drawnH = window->drawableHeight();
        engine.screen().setSize(drawnW, drawnH);
        draw.setDrawableSize(drawnW, drawnH);
        return std::make_pair(w, h);
    };
    draw.attach(&renderer, window->drawableWidth(), window->drawableHeight());
    draw.overlay().renderer = renderer.rendererName();
    SdlInput sdlInput(engine, input);
    auto followDrawable = [&] {
        if (window->drawableWidth() == drawnW && window->drawableHeight() == drawnH) return;
        auto [w, h] = sizes();
        sdlInput.setWindowSize(w, h);
    };
    auto [ww, wh] = sizes();
    sdlInput.setWindowSize(ww, wh);

    // The key bindings were read with the game's set-up (KeyBindings); the pad mappings
    // are SDL's own.
    std::string dataDir = o.dataDir;
    if (dataDir.empty()) dataDir = resolveDataDir("").path;
    // Extra gamepad mappings (the community's gamecontrollerdb.txt format), if the player
    // put a file there; SDL's own database covers the common pads.
    if (!dataDir.empty()) {
        std::string db = dataDir + "/gamecontrollerdb.txt";
        SmallFile f = readSmallFile(db, 4u << 20);  // the community file is under 1 MiB
        if (f.result == SmallFile::Result::Refused) {
            log::warn(db + ": " + f.why + "; not used");
        } else if (f.result == SmallFile::Result::Read) {
            int n = SDL_GameControllerAddMappingsFromRW(SDL_RWFromConstMem(f.text.data(), int(f.text.size())), 1);
            if (n < 0)
                log::warn(db + ": not a gamepad mapping file (" + SDL_GetError() + ")");
            else
                log::info(std::to_string(n) + " gamepad mappings from " + db);
        }
    }

    Audio* audioModel = engine.findModule<Audio>();
    OpenAlOutput* sound = nullptr;
    if (o.mute) {
        log::info("sound off (--mute)");
    } else if (audioModel) {
        auto out = std::make_unique<OpenAlOutput>();
        if (out->available()) {
            sound = out.get();
            audioModel->setOutput(std::move(out));
        }
    }

    SystemPacerClock pacerClock;
    PacedLoop paced(pacerClock);
    int frameCount = 0;
    bool running = true;
    bool shotWritten = false;
    std::string shownScene;  // for the start-up trace
    // A scripted run (--frames) never holds, or an unfocused window would never finish.
    FocusHold focus(sdlInput, audioModel, sound, o.frames <= 0);
    // The game asks for fullscreen and the overlay through Screen (the options screen);
    // F11 and F3 change the same requests, so both ways agree. The first scene has
    // applied the stored choices already: the window opened as they say, and the overlay
    // follows its request from the first frame on.
    engine.screen().setWantsFullscreen(window->fullscreen());

    while (running) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) {
                running = false;
            } else if (e.type == SDL_WINDOWEVENT) {
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                    case SDL_WINDOWEVENT_MINIMIZED:
                        focus.lost();
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        if (focus.gained()) paced.reset();
                        break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED: {
                        auto [w, h] = sizes();
                        sdlInput.setWindowSize(w, h);
                        break;
                    }
                    default:
                        break;
                }
            } else if (!focus.held()) {
                sdlInput.handle(e);
            }
        }
        if (engine.screen().wantsFullscreen() != window->fullscreen()) {
            window->toggleFullscreen();
            engine.screen().setWantsFullscreen(window->fullscreen());  // a refused switch is not retried
        }
        draw.overlay().show = engine.screen().wantsFrameTimes();
        followDrawable();
        // SIGINT / SIGTERM: the store has saved; leave the loop normally.
        if (quitSignalled() || engine.quitRequested()) running = false;
        if (!running) break;
        if (focus.held()) {
            SDL_WaitEventTimeout(nullptr, 100);
            continue;
        }

        int steps = paced.framesDue();
        if (steps == 0) {
            // Vsync would have waited in the swap; without it, sleep until the next frame.
            paced.waitForNextFrame();
            continue;
        }
        paced.frameStarted();
        int physics = 0;
        bool filmShown = false;
        for (int i = 0; i < steps && running && !filmShown; ++i) {
            sdlInput.frame(static_cast<float>(FramePacer::kStep));
            if (o.afterInput) o.afterInput(engine);
            int next = frameCount + 1;
            bool shot = !o.screenshot.empty() && next == std::max(1, o.screenshotAt);
            draw.setDrawNext(i == steps - 1 || shot);
            draw.overlay().simulationSteps = steps;
            engine.runFrame();
            sdlInput.deliverRumble();
            physics += engine.lastPhysicsSteps();
            frameCount = next;
            if (shot && draw.drewLastFrame()) {
                int w = window->drawableWidth(), h = window->drawableHeight();
                std::string err;
                shotWritten = GlRenderer::writePng(o.screenshot, GlRenderer::readPixels(w, h), w, h, &err);
                if (shotWritten)
                    log::info("screenshot of frame " + std::to_string(frameCount) + " written to " + o.screenshot);
                else
                    log::error("screenshot " + o.screenshot + " not written: " + err);
            }
            if (o.frames > 0 && frameCount >= o.frames) running = false;
            if (running && o.takeFilm) {
                if (std::unique_ptr<FilmDriver> film = o.takeFilm()) {
                    // The game holds as it does without focus (input let go, sound paused).
                    focus.lost();
                    sdlInput.releaseAll();
                    bool closed = false;
                    playFilmIn(*window, *film, FilmWindowOptions{}, closed);
                    film.reset();
                    focus.gained(false);
                    sizes();
                    engine.screen().setWantsFullscreen(window->fullscreen());
                    paced.reset();
                    if (closed) running = false;
                    filmShown = true;
                }
            }
        }
        if (filmShown) continue;  // the next frame draws the game again
        window->swap();
        if (startup::tracing() && draw.drewLastFrame() && draw.drawnScene() != shownScene) {
            shownScene = draw.drawnScene();
            startup::mark("first frame of \"" + shownScene + "\" shown");
        }
        // The overlay shows what the frame cost (simulation, drawing, present), not the
        // wait before it.
        paced.frameFinished();
        draw.overlay().frameMs = paced.frameMs();
        draw.overlay().averageMs = paced.averageMs();
        draw.overlay().physicsSteps = physics;
    }

    if (!o.screenshot.empty() && frameCount < std::max(1, o.screenshotAt))
        log::error("no screenshot: the game stopped after frame " + std::to_string(frameCount) + ", before frame " +
                   std::to_string(std::max(1, o.screenshotAt)));
    draw.attach(nullptr, 1, 1);
    if (audioModel && sound) audioModel->setOutput(nullptr);
    input.releaseAll();
    // A screenshot asked for and not written is a failure, whatever else went well.
    return !o.screenshot.empty() && !shotWritten ? 4 : 0;
}

// ---- headless rendering ----

struct OffscreenSession::State {
    Engine* engine = nullptr;
    SdlWindow* window = nullptr;  // the process's hidden window, never owned
    std::unique_ptr<GlRenderer> renderer;
    std::unique_ptr<GlFramebuffer> target;
    DesktopRenderModule* module = nullptr;
    int width = 0, height = 0, frames = 0;
    std::vector<uint8_t> image;
    ~State() {
        // A newer session on the same engine may have taken the module over.
        if (module && module->renderer() == renderer.get()) module->attach(nullptr, 1, 1);
        if (window) window->makeCurrent();
        renderer.reset();
        target.reset();
        GlFramebuffer::bindWindow();
    }
};

OffscreenSession::OffscreenSession(std::unique_ptr<State> s) : s_(std::move(s)) {}
OffscreenSession::~OffscreenSession() = default;

std::unique_ptr<OffscreenSession> OffscreenSession::open(Engine& engine, int width, int height, std::string* error) {
    auto s = std::make_unique<State>();
    s->engine = &engine;
    s->window = offscreenWindow(error);
    if (!s->window) return nullptr;
    startup::mark("hidden window and GL context open");
    s->width = std::max(1, width);
    s->height = std::max(1, height);
    s->target = std::make_unique<GlFramebuffer>();
    if (!s->target->create(s->width, s->height, error)) return nullptr;
    s->renderer = std::make_unique<GlRenderer>();
    if (!s->renderer->init(error)) return nullptr;
    engine.screen().setSize(s->width, s->height);
    inputOf(engine);
    s->module = &DesktopRenderModule::of(engine);
    s->module->attach(s->renderer.get(), s->width, s->height);
    return std::unique_ptr<OffscreenSession>(new OffscreenSession(std::move(s)));
}

void OffscreenSession::frame(bool draw) {
    s_->window->makeCurrent();
    s_->target->bind();
    s_->module->setDrawNext(draw);
    s_->engine->runFrame();
    ++s_->frames;
    if (draw) glFinish();
}

RenderReport OffscreenSession::report(bool readImage) {
    RenderReport r;
    fillReport(r, *s_->module, *s_->renderer, *s_->window);
    r.frames = s_->frames;
    if (readImage) {
        s_->target->bind();
        s_->image = GlRenderer::readPixels(s_->width, s_->height);
        r.nonBackground = GlRenderer::nonBackgroundFraction(s_->image, s_->width, s_->height);
    }
    return r;
}

OffscreenSession::Rgba OffscreenSession::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= s_->width || y >= s_->height || s_->image.empty()) return {};
    const uint8_t* p = s_->image.data() + (static_cast<size_t>(y) * s_->width + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

int OffscreenSession::width() const { return s_->width; }
int OffscreenSession::height() const { return s_->height; }

bool OffscreenSession::writePng(const std::string& path, std::string* error) {
    s_->target->bind();
    if (s_->image.empty()) s_->image = GlRenderer::readPixels(s_->width, s_->height);
    return GlRenderer::writePng(path, s_->image, s_->width, s_->height, error);
}

bool renderOffscreen(Engine& engine, int width, int height, int frames, const std::string& pngPath,
                     RenderReport* report) {
    std::string error;
    auto session = OffscreenSession::open(engine, width, height, &error);
    if (!session) {
        if (report) report->error = error;
        log::error("offscreen rendering: " + error);
        return false;
    }
    int n = std::max(1, frames);
    for (int i = 0; i < n; ++i) session->frame(i == n - 1);
    RenderReport r = session->report(true);
    bool ok = true;
    if (!pngPath.empty() && !session->writePng(pngPath, &error)) {
        r.error = error;
        log::error("offscreen image: " + error);
        ok = false;
    }
    if (report) *report = r;
    return ok;
}

bool offscreenAvailable(std::string* why) { return offscreenWindow(why) != nullptr; }

}  // namespace kr::backend
