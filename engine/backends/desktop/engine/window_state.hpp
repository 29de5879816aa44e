// The desktop window between launches: where it stood and how large it was
// while windowed, and whether it was fullscreen, kept in a small file in the
// user's config folder. The keeper decides where the window opens and follows
// it while it lives; the SDL backend is its only real user, tests drive it
// with a fake window.
#pragma once

#include <engine/files.hpp>
#include <engine/geometry.hpp>

#include <filesystem>
#include <optional>
#include <vector>

namespace engine {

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
