// Frames of the engine gallery in the headless backend: the first frame lays
// out and rasterises every text and shape; an unchanged frame after it reuses
// them all and should cost a small fraction of the first.
#include <engine/gallery.hpp>
#include <engine/headless.hpp>
#include <engine/log.hpp>

#include <benchmark/benchmark.h>

namespace {

std::unique_ptr<engine::HeadlessHost> galleryHost() {
    engine::log::setStderr(false);
    engine::HeadlessOptions o;
    o.pixelWidth = 540;
    o.pixelHeight = 960;
    auto host = std::make_unique<engine::HeadlessHost>(o);
    engine::registerGalleryScene(host->runtime());
    host->runtime().scenes().gotoScene("gallery");
    host->advance(50);
    return host;
}

// Each iteration builds the gallery afresh and draws its first frame.
void BM_GalleryFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto host = galleryHost();
        state.ResumeTiming();
        host->drawFrame();
        state.PauseTiming();
        host.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GalleryFirstFrame)->Unit(benchmark::kMillisecond);

// Each iteration draws the same, unchanged gallery again.
void BM_GalleryUnchangedFrame(benchmark::State& state) {
    auto host = galleryHost();
    host->drawFrame();
    for (auto _ : state) host->drawFrame();
    state.counters["textsRasterised"] = host->runtime().display().lastFrameStats().textsRasterised;
}
BENCHMARK(BM_GalleryUnchangedFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
