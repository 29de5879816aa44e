// The window, the frame loop and the one place where SDL events become ours.
#include <engine/desktop.hpp>
#include <engine/standins.hpp>
#include <engine/log.hpp>

#include "graphics_sdl.hpp"
#include "image_sdl.hpp"
#include "text_ttf.hpp"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace engine {

namespace {
// A frame that took longer than this (a stall while loading, a dragged window)
// moves the engine clock by this much only, so nothing jumps.
constexpr std::int64_t MaxFrameStepMs = 100;

std::string keyName(SDL_Keycode k) {
    switch (k) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return "back";
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return "enter";
        case SDLK_TAB: return "tab";
        case SDLK_BACKSPACE: return "backspace";
        case SDLK_DELETE: return "delete";
        case SDLK_LEFT: return "left";
        case SDLK_RIGHT: return "right";
        case SDLK_UP: return "up";
        case SDLK_DOWN: return "down";
        case SDLK_HOME: return "home";
        case SDLK_END: return "end";
        default: break;
    }
    if ((k >= SDLK_a && k <= SDLK_z) || (k >= SDLK_0 && k <= SDLK_9)) return std::string(1, static_cast<char>(k));
    return "";
}

// The SDL window as the window keeper sees it.
class SdlKeptWindow : public KeptWindow {
public:
    explicit SdlKeptWindow(SDL_Window* window) : window_(window) {}
    WindowFrame frame() const override {
        WindowFrame f;
        SDL_GetWindowPosition(window_, &f.x, &f.y);
        SDL_GetWindowSize(window_, &f.width, &f.height);
        return f;
    }
    bool fullscreen() const override { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0; }
    bool maximized() const override { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_MAXIMIZED) != 0; }
    void setFullscreen(bool on) override {
        if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
            log::warn(std::string("fullscreen could not be switched: ") + SDL_GetError());
    }

private:
    SDL_Window* window_;
};

// The usable area of every display, the primary one first.
std::vector<Rect> usableDisplays() {
    std::vector<Rect> displays;
    const int count = SDL_GetNumVideoDisplays();
    for (int i = 0; i < count; ++i) {
        SDL_Rect r{};
        if (SDL_GetDisplayUsableBounds(i, &r) != 0 && SDL_GetDisplayBounds(i, &r) != 0) continue;
        if (r.w > 0 && r.h > 0) displays.push_back({double(r.x), double(r.y), double(r.w), double(r.h)});
    }
    return displays;
}
}  // namespace

struct DesktopPlatform::Impl {
    DesktopOptions options;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlGraphics> graphics;
    std::unique_ptr<Files> files;
    std::unique_ptr<TtfTextEngine> text;
    std::unique_ptr<SdlImageLoader> images;
    std::unique_ptr<Http> http;
    std::unique_ptr<DesktopNative> native;
    std::unique_ptr<Audio> audio;
    std::unique_ptr<SimulatedAds> ads;
    std::unique_ptr<LocalLogAnalytics> analytics;
    std::unique_ptr<Shell> shell;
    std::unique_ptr<Runtime> runtime;
    std::unique_ptr<WindowKeeper> keeper;
    std::unique_ptr<SdlKeptWindow> kept;
    bool textInputOn = false;
    bool mouseDown = false;
    bool screenSaverOn = true;
    // The window lost its picture (exposed, resized, restored): draw the next frame whatever changed.
    bool redraw = true;

    ~Impl() {
        // However the program ends, the next launch opens the window as it was.
        if (keeper) keeper->save();
        runtime.reset();
        graphics.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }

    // Window coordinates to content coordinates (the drawable may be larger on high-density screens).
    Point toContent(int wx, int wy) const {
        int ww = 1, wh = 1;
        SDL_GetWindowSize(window, &ww, &wh);
        double sx = graphics->pixelWidth() / static_cast<double>(std::max(1, ww));
        double sy = graphics->pixelHeight() / static_cast<double>(std::max(1, wh));
        return runtime->display().screenModel().pixelsToContent({wx * sx, wy * sy});
    }

    void updateSize() {
        int pw = 0, ph = 0;
        SDL_GetRendererOutputSize(renderer, &pw, &ph);
        if (pw != graphics->pixelWidth() || ph != graphics->pixelHeight()) {
            graphics->setSize(pw, ph);
            runtime->resize(pw, ph);
        }
    }

    // The idle timer asks whether the screen may dim: the desktop's screen saver.
    void syncIdleTimer() {
        bool wanted = native->idleTimer();
        if (wanted == screenSaverOn) return;
        if (wanted) SDL_EnableScreenSaver();
        else SDL_DisableScreenSaver();
        screenSaverOn = wanted;
    }

    void syncTextInput() {
        Runtime::TextInputTarget* target = runtime->textInputTarget();
        if (target && !textInputOn) {
            SDL_StartTextInput();
            textInputOn = true;
        } else if (!target && textInputOn) {
            SDL_StopTextInput();
            textInputOn = false;
        }
        if (target) {
            Rect r = target->inputRect();
            Transform t = runtime->display().screenModel().contentToPixels();
            Point a = t.apply({r.x, r.y}), b = t.apply({r.right(), r.bottom()});
            int ww = 1, wh = 1;
            SDL_GetWindowSize(window, &ww, &wh);
            double k = ww / static_cast<double>(std::max(1, graphics->pixelWidth()));
            SDL_Rect rect{static_cast<int>(a.x * k), static_cast<int>(a.y * k), static_cast<int>((b.x - a.x) * k),
                          static_cast<int>((b.y - a.y) * k)};
            SDL_SetTextInputRect(&rect);
        }
    }

    // Converts one SDL event; false when the program should end.
    bool handle(const SDL_Event& e) {
        switch (e.type) {
            case SDL_QUIT:
                runtime->dispatchSystem({SystemEventType::ApplicationExit});
                return false;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID) break;
                mouseDown = true;
                runtime->dispatchTouch(TouchPhase::Began, toContent(e.button.x, e.button.y));
                break;
            case SDL_MOUSEMOTION:
                if (!mouseDown || e.motion.which == SDL_TOUCH_MOUSEID) break;
                runtime->dispatchTouch(TouchPhase::Moved, toContent(e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID || !mouseDown) break;
                mouseDown = false;
                runtime->dispatchTouch(TouchPhase::Ended, toContent(e.button.x, e.button.y));
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                int ww = 1, wh = 1;
                SDL_GetWindowSize(window, &ww, &wh);
                Point p = toContent(static_cast<int>(e.tfinger.x * ww), static_cast<int>(e.tfinger.y * wh));
                TouchPhase phase = e.type == SDL_FINGERDOWN   ? TouchPhase::Began
                                   : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                            : TouchPhase::Moved;
                runtime->dispatchTouch(phase, p, static_cast<int>(e.tfinger.fingerId) + 1);
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                // The desktop's own key: the game never sees it.
                if (e.key.keysym.sym == SDLK_F11) {
                    if (e.type == SDL_KEYDOWN && !e.key.repeat) keeper->toggleFullscreen();
                    break;
                }
                std::string name = keyName(e.key.keysym.sym);
                if (name.empty()) break;
                runtime->dispatchKey({name, e.type == SDL_KEYDOWN ? KeyPhase::Down : KeyPhase::Up});
                break;
            }
            case SDL_TEXTINPUT:
                runtime->textInput(e.text.text);
                break;
            case SDL_TEXTEDITING:
                runtime->textEditing(e.edit.text, e.edit.start);
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        updateSize();
                        keeper->windowChanged();
                        redraw = true;
                        break;
                    case SDL_WINDOWEVENT_EXPOSED:
                    case SDL_WINDOWEVENT_SHOWN: redraw = true; break;
                    case SDL_WINDOWEVENT_MOVED: keeper->windowChanged(); break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                        runtime->dispatchSystem({SystemEventType::ApplicationSuspend});
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                        runtime->dispatchSystem({SystemEventType::ApplicationResume});
                        redraw = true;
                        break;
                    default: break;
                }
                break;
            default: break;
        }
        return true;
    }
};

DesktopPlatform::DesktopPlatform(DesktopOptions options) : impl_(std::make_unique<Impl>()) {
    Impl& m = *impl_;
    m.options = std::move(options);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        throw std::runtime_error(std::string("cannot start the video system: ") + SDL_GetError());
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");

    m.files = std::make_unique<Files>(Files::defaultDocumentsDir(), Files::defaultResourceDir());
    std::filesystem::create_directories(m.files->documentsDir());
    log::setFileFolder(m.files->documentsDir());
    Installation installation = Installation::load(m.files->resourceDir());

    // The remembered window, a device profile's screen, or the landscape default.
    m.keeper = std::make_unique<WindowKeeper>(*m.files, WindowKeeper::defaultFile());
    const WindowState launch = m.keeper->launchState(usableDisplays(), installation.screen());
    m.window = SDL_CreateWindow(m.options.title.c_str(), launch.frame.x, launch.frame.y, launch.frame.width,
                                launch.frame.height,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                                    (launch.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
    if (!m.window) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(m.window, WindowKeeper::MinSide, WindowKeeper::MinSide);
    m.kept = std::make_unique<SdlKeptWindow>(m.window);
    m.keeper->attach(*m.kept);
    // The screen the content area is chosen for: the window as it opens
    // (the whole display when it opens fullscreen).
    int w = launch.frame.width, h = launch.frame.height;
    if (launch.fullscreen) {
        SDL_Rect display{};
        if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(m.window)), &display) == 0 && display.w > 0 &&
            display.h > 0) {
            w = display.w;
            h = display.h;
        }
    }
    // A device profile's screen keeps its own size; else the window is the screen.
    if (const auto screen = installation.screen()) {
        w = static_cast<int>(screen->width);
        h = static_cast<int>(screen->height);
    } else {
        installation.apply(Json{{"device", {{"pixelWidth", w}, {"pixelHeight", h}}}});
    }
    m.renderer = SDL_CreateRenderer(m.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!m.renderer) m.renderer = SDL_CreateRenderer(m.window, -1, SDL_RENDERER_SOFTWARE);
    if (!m.renderer) throw std::runtime_error(std::string("cannot draw into the window: ") + SDL_GetError());
    int pw = 0, ph = 0;
    SDL_GetRendererOutputSize(m.renderer, &pw, &ph);
    m.graphics = std::make_unique<SdlGraphics>(m.renderer, pw, ph);

    m.text = std::make_unique<TtfTextEngine>(m.files->resourceDir());
    m.images = std::make_unique<SdlImageLoader>(m.files->resourceDir());
    m.http = makeCurlHttp();
    m.native = std::make_unique<DesktopNative>([](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; });
    m.audio = makeMixerAudio(m.files->resourceDir());
    const auto simulatedAds = installation.settings().find("simulatedAds");
    m.ads = std::make_unique<SimulatedAds>(SimulatedAdsTiming::fromSettings(
        simulatedAds != installation.settings().end() ? *simulatedAds : Json::object()));
    m.analytics = std::make_unique<LocalLogAnalytics>(m.files->documentsPath("analytics.log"));
    m.shell = makePosixShell();

    Services s;
    s.windowArea = [window = m.window]() -> std::optional<WindowArea> {
        WindowArea a;
        SDL_GetWindowPosition(window, &a.x, &a.y);
        SDL_GetWindowSize(window, &a.width, &a.height);
        return a;
    };
    s.text = m.text.get();
    s.images = m.images.get();
    s.files = m.files.get();
    s.native = m.native.get();
    s.http = m.http.get();
    s.audio = m.audio.get();
    s.ads = m.ads.get();
    s.analytics = m.analytics.get();
    s.shell = m.shell.get();
    s.installation = installation;
    Size content = m.options.contentSize ? m.options.contentSize(w, h) : Size{static_cast<double>(w), static_cast<double>(h)};
    m.runtime = std::make_unique<Runtime>(std::move(s), content, pw, ph);
    m.native->attach(*m.runtime);
    m.ads->attach(*m.runtime);
}

DesktopPlatform::~DesktopPlatform() = default;

Runtime& DesktopPlatform::runtime() { return *impl_->runtime; }

int DesktopPlatform::run() {
    Impl& m = *impl_;
    Runtime& rt = *m.runtime;
    rt.dispatchSystem({SystemEventType::ApplicationStart});
    const std::int64_t frameMs = 1000 / std::max(1, m.options.framesPerSecond);
    std::uint64_t last = SDL_GetTicks64();
    std::uint64_t frameStart = last - static_cast<std::uint64_t>(frameMs);
    std::int64_t clock = rt.now();
    bool first = true;
    m.redraw = true;
    for (;;) {
        // Sleep until the next frame is due or an event arrives, and never
        // start a frame sooner than one frame time after the last one.
        std::uint64_t waited = 0;
        auto sleepUntil = [&](std::uint64_t until, SDL_Event* event) {
            const std::uint64_t from = SDL_GetTicks64();
            int got = 0;
            if (until == UINT64_MAX) got = event ? SDL_WaitEvent(event) : 0;
            else if (until > from && event) got = SDL_WaitEventTimeout(event, static_cast<int>(until - from));
            else if (until > from) SDL_Delay(static_cast<Uint32>(until - from));
            else if (event) got = SDL_PollEvent(event);
            waited += SDL_GetTicks64() - from;
            return got != 0;
        };
        const std::uint64_t paced = frameStart + static_cast<std::uint64_t>(frameMs);
        const std::int64_t due = rt.nextFrameDue(frameMs);
        std::uint64_t wake = UINT64_MAX;
        if (m.redraw) {
            wake = paced;
        } else if (due != std::numeric_limits<std::int64_t>::max()) {
            const std::int64_t ahead = due - clock - static_cast<std::int64_t>(SDL_GetTicks64() - last);
            wake = std::max(paced, SDL_GetTicks64() + static_cast<std::uint64_t>(std::max<std::int64_t>(0, ahead)));
        }
        SDL_Event e;
        if (sleepUntil(wake, &e)) {
            if (!m.handle(e)) return 0;
            // An early event waits for the frame's time, so a stream of them
            // (a dragged finger) costs one frame each frame time.
            sleepUntil(paced, nullptr);
        }
        while (SDL_PollEvent(&e)) {
            if (!m.handle(e)) return 0;
        }
        if (m.native->exitRequested()) break;
        // The engine clock moves by the real time; the time spent working
        // rather than sleeping counts at most MaxFrameStepMs.
        const std::uint64_t ticks = SDL_GetTicks64();
        const auto worked = static_cast<std::int64_t>(ticks - last - waited);
        clock += static_cast<std::int64_t>(waited) + std::clamp<std::int64_t>(worked, 0, MaxFrameStepMs);
        last = ticks;
        frameStart = ticks;
        rt.step(clock);
        if (m.native->exitRequested()) break;
        m.syncTextInput();
        m.syncIdleTimer();
        if (rt.renderIfChanged(*m.graphics, m.redraw) && first) {
            log::info("first frame");
            first = false;
        }
        m.redraw = false;
    }
    rt.dispatchSystem({SystemEventType::ApplicationExit});
    return 0;
}

}  // namespace engine
