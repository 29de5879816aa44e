// The headless backend: a runtime on a virtual clock with real fonts and
// images, rendering off-screen to PNG. Scene tests, the screenshot tool and
// benchmarks build one of these instead of a window. The platform services
// are the recording fakes of fakes.hpp; HTTP is the offline test network
// (FakeHttp) unless a client is injected (a loopback test's curl client, say).
#pragma once

#include <engine/fakes.hpp>
#include <engine/graphics.hpp>
#include <engine/http.hpp>
#include <engine/json.hpp>
#include <engine/runtime.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct HeadlessOptions {
    int pixelWidth = 540;
    int pixelHeight = 960;
    // The logical content area; by default as large as the pixel size.
    std::optional<Size> contentSize;
    // The documents folder; by default a fresh temporary folder removed with the host.
    std::filesystem::path documentsDir;
    // The resource folder; by default the installed data folder.
    std::filesystem::path resourceDir;
    // Installation settings merged over data/installation.json (device facts and the like).
    Json profile = Json::object();
    // The HTTP client, owned by the caller and outliving the host. Without one
    // the host's test network serves (network()): every request ends at once
    // with an error and the probe reports offline unless a test turns it
    // online, so nothing leaves the machine.
    Http* http = nullptr;
};

class HeadlessHost {
public:
    explicit HeadlessHost(HeadlessOptions options = {});
    ~HeadlessHost();
    HeadlessHost(const HeadlessHost&) = delete;
    HeadlessHost& operator=(const HeadlessHost&) = delete;

    Runtime& runtime() { return *runtime_; }
    Files& files() { return *files_; }
    TextEngine& textEngine();
    const HeadlessOptions& options() const { return options_; }

    // The fakes the runtime's services are, for configuring and reading back.
    FakeNative& native();
    FakeAds& ads();
    FakeAnalytics& analytics();
    FakeAudio& audio();
    FakeShell& shell();
    // The test network, when no HTTP client was injected.
    FakeHttp& network();

    // Moves the virtual clock forward by `ms`, in frames of at most 16 ms that
    // also stop at every timer's due time, so timers fire at their exact time.
    void advance(std::int64_t ms);
    // Runs one frame without moving the clock (applies pending scene changes).
    void flush();

    // What a stretch of the window's frame loop did on the virtual clock.
    struct LoopReport {
        int frames = 0;                   // frames run: the loop woke for something due
        std::vector<std::int64_t> drawn;  // the engine times of the frames drawn
    };
    // Moves the virtual clock forward by `ms` as the window's frame loop does:
    // a frame only when one is due, never sooner than a frame time after the
    // last, and drawn only when the picture changed.
    LoopReport runFrameLoop(std::int64_t ms);

    // Draws the current frame off-screen, whether it changed or not.
    void drawFrame();
    // Draws the current frame and reads it back.
    Bitmap renderFrame();
    bool renderToPng(const std::string& path);

private:
    Graphics& graphics();
    struct Impl;
    HeadlessOptions options_;
    std::unique_ptr<Impl> impl_;
    std::unique_ptr<Files> files_;
    std::unique_ptr<Runtime> runtime_;
};

}  // namespace engine
