// The runtime: the engine clock, the display, timers, transitions, scenes,
// input dispatch and the platform services, driven one frame at a time by a
// backend (the SDL window loop or the headless test host).
#pragma once

#include <engine/ads.hpp>
#include <engine/analytics.hpp>
#include <engine/audio.hpp>
#include <engine/device.hpp>
#include <engine/events.hpp>
#include <engine/files.hpp>
#include <engine/http.hpp>
#include <engine/native.hpp>
#include <engine/scene.hpp>
#include <engine/shell.hpp>
#include <engine/stage.hpp>
#include <engine/timer.hpp>
#include <engine/transition.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>

namespace engine {

// A window's client area on the desktop, in pixels.
struct WindowArea {
    int x = 0, y = 0, width = 0, height = 0;
};

// The platform services a runtime hands to the game. The backend owns them.
struct Services {
    TextEngine* text = nullptr;
    ImageLoader* images = nullptr;
    Files* files = nullptr;
    Native* native = nullptr;
    Http* http = nullptr;
    Audio* audio = nullptr;
    Ads* ads = nullptr;
    Analytics* analytics = nullptr;
    Shell* shell = nullptr;
    Installation installation;
    // Where the game's window stands now; empty where there is no window.
    std::function<std::optional<WindowArea>()> windowArea;
};

using ListenerId = std::uint64_t;

class Runtime {
public:
    // A touch that moves less than this (content units) between press and release is a tap.
    static constexpr double TapSlop = 12;

    // `contentSize` is the logical content area, fixed for the process.
    Runtime(Services services, Size contentSize, int pixelWidth, int pixelHeight);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    std::int64_t now() const { return now_; }  // engine clock, ms since start
    Display& display() { return *display_; }
    Timers& timers() { return timers_; }
    Transitions& transitions() { return transitions_; }
    SceneManager& scenes() { return *scenes_; }
    const ScreenBounds& screen() const { return display_->screen(); }
    // Groups above every scene: transient messages, dialogs and alerts.
    Group& topLayer() { return *topLayer_; }
    Group& sceneLayer() { return *sceneLayer_; }

    Files& files() { return *services_.files; }
    Native& native() { return *services_.native; }
    Http& http() { return *services_.http; }
    Audio& audio() { return *services_.audio; }
    Ads& ads() { return *services_.ads; }
    Analytics& analytics() { return *services_.analytics; }
    Shell& shell() { return *services_.shell; }
    std::optional<WindowArea> windowArea() const {
        return services_.windowArea ? services_.windowArea() : std::nullopt;
    }
    const Installation& installation() const { return services_.installation; }
    DeviceFacts device() const { return services_.installation.device(); }
    // The engine's random source; seeded once by the game at start-up.
    std::mt19937& random() { return random_; }

    // Listeners return true to consume the event.
    ListenerId addKeyListener(std::function<bool(const KeyEvent&)> fn);
    ListenerId addSystemListener(std::function<void(const SystemEvent&)> fn);
    ListenerId addResizeListener(std::function<void()> fn);
    ListenerId addEnterFrameListener(std::function<void(std::int64_t now)> fn);
    void removeListener(ListenerId id);

    // --- Backend side ---
    // Advances the clock to `now` (never backwards) and runs one frame's work:
    // timers due, transitions, per-frame listeners, HTTP, then the safe point.
    void step(std::int64_t now);
    // Input in content coordinates. Returns whether a listener consumed it.
    bool dispatchTouch(TouchPhase phase, Point pos, int pointerId = 0);
    bool dispatchKey(const KeyEvent& e);
    void dispatchSystem(const SystemEvent& e);
    void resize(int pixelWidth, int pixelHeight);
    // Text input for the focused text field (UTF-8), and IME composition.
    void textInput(const std::string& text);
    void textEditing(const std::string& composition, int cursor);
    struct TextInputTarget {
        virtual ~TextInputTarget() = default;
        virtual void onTextInput(const std::string& text) = 0;
        virtual void onTextEditing(const std::string& composition, int cursor) = 0;
        virtual bool onKey(const KeyEvent& e) = 0;  // editing keys while focused
        virtual Rect inputRect() const = 0;         // content coordinates, for the IME window
    };
    void setTextInputTarget(TextInputTarget* target) { textTarget_ = target; }
    TextInputTarget* textInputTarget() const { return textTarget_; }
    // Applies scene changes and frees removed objects.
    void safePoint();
    void render(Graphics& graphics) { display_->render(graphics); }

    // --- Frame pacing (backend side) ---
    // A frame is worth running only when something may change the picture.
    // While something moves every frame (a running transition, a per-frame
    // listener, HTTP requests in flight) the next frame is due `frameMs` after
    // now; otherwise at the next timer's due time, and INT64_MAX when only an
    // event can change anything.
    std::int64_t nextFrameDue(std::int64_t frameMs) const;
    // Draws the frame when it differs from the last one drawn, or always with
    // `force` (the window lost its picture); true when it drew.
    bool renderIfChanged(Graphics& graphics, bool force = false);
    // Whether the picture differs from the last one drawn (or none was drawn).
    bool frameChanged() const { return drawnFingerprint_ != display_->fingerprint(); }
    // Objects under a content point that listen for touches, in dispatch order.
    std::vector<DisplayObject*> hitList(Point pos);

private:
    struct Touch {
        Point start;
        std::int64_t startTime = 0;
        bool moved = false;
    };
    Services services_;
    std::int64_t now_ = 0;
    Screen screen_;
    std::unique_ptr<Display> display_;
    Group* sceneLayer_ = nullptr;
    Group* topLayer_ = nullptr;
    Timers timers_{now_};
    Transitions transitions_{now_};
    std::unique_ptr<SceneManager> scenes_;
    std::mt19937 random_{0};
    ListenerId nextListener_ = 1;
    std::map<ListenerId, std::function<bool(const KeyEvent&)>> keyListeners_;
    std::map<ListenerId, std::function<void(const SystemEvent&)>> systemListeners_;
    std::map<ListenerId, std::function<void()>> resizeListeners_;
    std::map<ListenerId, std::function<void(std::int64_t)>> frameListeners_;
    std::map<int, Touch> touches_;
    TextInputTarget* textTarget_ = nullptr;
    std::optional<std::uint64_t> drawnFingerprint_;
};

}  // namespace engine
