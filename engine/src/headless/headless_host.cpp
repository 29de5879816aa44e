#include <engine/headless.hpp>

#include "sdl/graphics_sdl.hpp"
#include "sdl/image_sdl.hpp"
#include "sdl/surface.hpp"
#include "sdl/text_ttf.hpp"

#include <algorithm>
#include <atomic>
#include <random>
#include <unistd.h>

namespace engine {

namespace {
// Frames of the virtual clock: about 60 a second, as on a device.
constexpr std::int64_t FrameMs = 16;

std::filesystem::path makeTempFolder() {
    static std::atomic<int> counter{0};
    std::random_device rd;
    auto base = std::filesystem::temp_directory_path() /
                ("quillfens-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
                 std::to_string(rd() % 100000));
    std::filesystem::create_directories(base);
    return base;
}
}  // namespace

struct HeadlessHost::Impl {
    std::unique_ptr<TtfTextEngine> text;
    std::unique_ptr<SdlImageLoader> images;
    std::unique_ptr<SdlGraphics> graphics;
    std::filesystem::path tempDocuments;  // removed with the host when we made it
    FakeNative native;
    FakeAds ads;
    FakeAnalytics analytics;
    FakeAudio audio{true};  // silent, as with SDL_AUDIODRIVER=dummy
    FakeShell shell;
    FakeHttp network;
};

HeadlessHost::HeadlessHost(HeadlessOptions options) : options_(std::move(options)), impl_(std::make_unique<Impl>()) {
    if (options_.resourceDir.empty()) options_.resourceDir = Files::defaultResourceDir();
    if (options_.documentsDir.empty()) {
        impl_->tempDocuments = makeTempFolder();
        options_.documentsDir = impl_->tempDocuments;
    }
    impl_->text = std::make_unique<TtfTextEngine>(options_.resourceDir);
    impl_->images = std::make_unique<SdlImageLoader>(options_.resourceDir);
    files_ = std::make_unique<Files>(options_.documentsDir, options_.resourceDir);

    Services services;
    services.text = impl_->text.get();
    services.images = impl_->images.get();
    services.files = files_.get();
    services.native = &impl_->native;
    services.http = options_.http ? options_.http : &impl_->network;
    services.audio = &impl_->audio;
    services.ads = &impl_->ads;
    services.analytics = &impl_->analytics;
    services.shell = &impl_->shell;
    // Neither the user's override file nor the locale: tests see the same facts everywhere.
    services.installation = Installation::load(options_.resourceDir, {}, "");
    services.installation.apply(options_.profile);
    Size content = options_.contentSize.value_or(
        Size{static_cast<double>(options_.pixelWidth), static_cast<double>(options_.pixelHeight)});
    runtime_ = std::make_unique<Runtime>(std::move(services), content, options_.pixelWidth, options_.pixelHeight);
}

HeadlessHost::~HeadlessHost() {
    runtime_.reset();
    if (!impl_->tempDocuments.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(impl_->tempDocuments, ec);
    }
}

TextEngine& HeadlessHost::textEngine() { return *impl_->text; }
FakeNative& HeadlessHost::native() { return impl_->native; }
FakeAds& HeadlessHost::ads() { return impl_->ads; }
FakeAnalytics& HeadlessHost::analytics() { return impl_->analytics; }
FakeAudio& HeadlessHost::audio() { return impl_->audio; }
FakeShell& HeadlessHost::shell() { return impl_->shell; }
FakeHttp& HeadlessHost::network() { return impl_->network; }

void HeadlessHost::advance(std::int64_t ms) {
    const std::int64_t target = runtime_->now() + std::max<std::int64_t>(0, ms);
    for (;;) {
        const std::int64_t now = runtime_->now();
        const std::int64_t due = runtime_->timers().nextDue();
        std::int64_t next = std::min(target, now + FrameMs);
        if (due > now && due < next) next = due;
        runtime_->step(next);
        if (runtime_->now() >= target) break;
    }
}

void HeadlessHost::flush() { runtime_->step(runtime_->now()); }

HeadlessHost::LoopReport HeadlessHost::runFrameLoop(std::int64_t ms) {
    LoopReport report;
    Runtime& rt = *runtime_;
    const std::int64_t target = rt.now() + std::max<std::int64_t>(0, ms);
    std::int64_t lastFrame = rt.now() - FrameMs;
    // A change made since the last frame (by a test, as by an event) wakes the loop at once.
    bool woken = rt.frameChanged();
    for (;;) {
        std::int64_t due = std::max(rt.nextFrameDue(FrameMs), lastFrame + FrameMs);
        if (woken) due = rt.now();
        woken = false;
        if (due > target) break;
        rt.step(due);
        lastFrame = rt.now();
        ++report.frames;
        if (rt.renderIfChanged(graphics())) report.drawn.push_back(rt.now());
    }
    // The clock reaches the end of the stretch without a frame, as it would
    // when the next event wakes the window.
    rt.step(target);
    return report;
}

Graphics& HeadlessHost::graphics() {
    const ScreenBounds& b = runtime_->screen();
    if (!impl_->graphics || impl_->graphics->pixelWidth() != b.pixelWidth ||
        impl_->graphics->pixelHeight() != b.pixelHeight) {
        impl_->graphics = SdlGraphics::offscreen(b.pixelWidth, b.pixelHeight);
    }
    return *impl_->graphics;
}

void HeadlessHost::drawFrame() { runtime_->render(graphics()); }

Bitmap HeadlessHost::renderFrame() {
    drawFrame();
    return impl_->graphics->readPixels();
}

bool HeadlessHost::renderToPng(const std::string& path) { return writePng(renderFrame(), path); }

}  // namespace engine
