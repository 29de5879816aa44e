// The desktop backend: a resizable SDL window with the content area scaled
// into it (letterbox), the frame loop, and the real platform services.
#pragma once

#include <engine/runtime.hpp>
#include <engine/screen.hpp>

#include <memory>
#include <string>

namespace engine {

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

}  // namespace engine
