// The desktop backend, the one header of its library: the SDL window and its
// frame loop, the desktop's own services (audio, programs), the libcurl HTTP
// client, and the keeper of the window's size and place between launches.
#pragma once

#include <engine/audio.hpp>
#include <engine/files.hpp>
#include <engine/geometry.hpp>
#include <engine/http.hpp>
#include <engine/runtime.hpp>
#include <engine/screen.hpp>
#include <engine/shell.hpp>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The desktop backend: a resizable SDL window with the content area scaled
// into it (letterbox), the frame loop, and the real platform services.

struct DesktopOptions {
    std::string title = "Quillfens riddles";
    // Picks the logical content area from the screen's pixel size (device facts).
    ContentSizeRule contentSize;
    int framesPerSecond = 60;
};

class DesktopPlatform {
public:
    // Opens the window and the services; throws std::runtime_error when the
    // window, the renderer or the fonts cannot be had.
    explicit DesktopPlatform(DesktopOptions options);
    ~DesktopPlatform();
    DesktopPlatform(const DesktopPlatform&) = delete;
    DesktopPlatform& operator=(const DesktopPlatform&) = delete;

    Runtime& runtime();
    // Sends the application-start event, then runs frames until an exit is
    // requested or the window is closed. Returns the process exit status.
    int run();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The desktop's own services over its libraries: audio over SDL2_mixer and
// programs started with posix_spawnp. The desktop backend owns them and hands
// them to the Runtime.

// Music and sounds over SDL2_mixer; silent when no audio device opens.
// One instance per process (the mixer is process-wide).
std::unique_ptr<Audio> makeMixerAudio(const std::filesystem::path& resourceDir);

// Programs started with posix_spawnp and an argument vector, waited for.
std::unique_ptr<Shell> makePosixShell();

// The libcurl backend of the HTTP client, for the desktop program and for
// tests that talk to a loopback server.

// A client over libcurl's multi interface; poll() drives every transfer, no
// thread of its own is started. Initialises libcurl once per process.
std::unique_ptr<Http> makeCurlHttp();

// The desktop window between launches: where it stood and how large it was
// while windowed, and whether it was fullscreen, kept in a small file in the
// user's config folder. The keeper decides where the window opens and follows
// it while it lives; the SDL backend is its only real user, tests drive it
// with a fake window.

// A window's client area in desktop coordinates (screen points).
struct WindowFrame {
    int x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const WindowFrame&, const WindowFrame&) = default;
};

struct WindowState {
    WindowFrame frame;  // the windowed frame, also while fullscreen
    bool fullscreen = false;
    friend bool operator==(const WindowState&, const WindowState&) = default;
};

// What the keeper needs of a real window.
class KeptWindow {
public:
    virtual ~KeptWindow() = default;
    virtual WindowFrame frame() const = 0;
    virtual bool fullscreen() const = 0;
    // Maximised frames are not remembered as the windowed size.
    virtual bool maximized() const = 0;
    virtual void setFullscreen(bool on) = 0;
};

class WindowKeeper {
public:
    // The smallest window side kept; the window cannot be made smaller.
    static constexpr int MinSide = 200;

    // `file` is the state file (windowStateFile() in the game); empty keeps nothing.
    WindowKeeper(const Files& files, std::filesystem::path file);

    // $XDG_CONFIG_HOME/quillfens-riddles/window.json (~/.config by default).
    static std::filesystem::path defaultFile();

    // How the window opens, given the usable area of each display (the first
    // the primary one). A device profile's screen opens at its proportions,
    // shrunk to fit. Otherwise the saved state when it is sound: shrunk to its
    // display when larger, centred on the primary display when its place is
    // off every display. Otherwise a 16:9 window, 1280 x 720 where there is
    // room, else as large as fits comfortably, centred on the primary display.
    WindowState launchState(const std::vector<Rect>& displays, std::optional<Size> deviceScreen = {});

    // The window once it is open; its state is followed from here on.
    void attach(KeptWindow& window);
    // After a move or a resize: notes the windowed frame.
    void windowChanged();
    // The fullscreen key.
    void toggleFullscreen();
    // Writes the state (the folder is made when missing); false when it cannot.
    bool save() const;

    const WindowState& state() const { return state_; }

private:
    std::optional<WindowState> load() const;

    const Files& files_;
    std::filesystem::path file_;
    WindowState state_;
    KeptWindow* window_ = nullptr;
};

}  // namespace engine
