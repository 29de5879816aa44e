// A headless host over a small resource folder of widget images (written as
// SVG at start), plus helpers that drive touches at exact engine times.
#pragma once

#include "support/TempDir.hpp"

#include <engine/headless.hpp>
#include <engine/widget.hpp>

#include <filesystem>
#include <fstream>
#include <string>

namespace widgets_test {

using namespace engine;

// Writes the widgets' images into `dir`.
inline void writeResources(const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir / "img");
    std::ofstream(dir / "installation.json") << "{}";
    auto svg = [&](const std::string& name, int w, int h, const std::string& body) {
        std::ofstream(dir / "img" / name) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << w
                                          << "\" height=\"" << h << "\" viewBox=\"0 0 " << w << " " << h << "\">"
                                          << body << "</svg>";
    };
    svg("play.svg", 100, 50, "<rect x=\"1\" y=\"1\" width=\"98\" height=\"48\" rx=\"12\" fill=\"#ed6739\"/>"
                             "<path d=\"M42 14 L62 25 L42 36 Z\" fill=\"#ffffff\"/>");
    svg("playOver.svg", 100, 50, "<rect x=\"1\" y=\"1\" width=\"98\" height=\"48\" rx=\"12\" fill=\"#b84f2b\"/>"
                                 "<path d=\"M42 14 L62 25 L42 36 Z\" fill=\"#ffffff\"/>");
    // Two frames of 50 x 50: off, on.
    svg("checkboxSheet.svg", 100, 50,
        "<rect x=\"6\" y=\"6\" width=\"38\" height=\"38\" rx=\"7\" fill=\"none\" stroke=\"#ffffff\" stroke-width=\"3\"/>"
        "<rect x=\"56\" y=\"6\" width=\"38\" height=\"38\" rx=\"7\" fill=\"#ed6739\"/>"
        "<path d=\"M64 25 L72 33 L86 17\" fill=\"none\" stroke=\"#ffffff\" stroke-width=\"5\" "
        "stroke-linecap=\"round\" stroke-linejoin=\"round\"/>");
    svg("radioSheet.svg", 100, 50,
        "<circle cx=\"25\" cy=\"25\" r=\"18\" fill=\"none\" stroke=\"#ffffff\" stroke-width=\"3\"/>"
        "<circle cx=\"75\" cy=\"25\" r=\"18\" fill=\"none\" stroke=\"#ed6739\" stroke-width=\"3\"/>"
        "<circle cx=\"75\" cy=\"25\" r=\"10\" fill=\"#ed6739\"/>");
    // Five frames of 20 x 20: left cap, middle, right cap, fill, handle.
    svg("slider.svg", 100, 20,
        "<rect x=\"4\" y=\"6\" width=\"16\" height=\"8\" rx=\"4\" fill=\"#ed6739\"/>"
        "<rect x=\"20\" y=\"6\" width=\"20\" height=\"8\" fill=\"#5a5d68\"/>"
        "<rect x=\"40\" y=\"6\" width=\"16\" height=\"8\" rx=\"4\" fill=\"#5a5d68\"/>"
        "<rect x=\"60\" y=\"6\" width=\"20\" height=\"8\" fill=\"#ed6739\"/>"
        "<circle cx=\"90\" cy=\"10\" r=\"9\" fill=\"#ffffff\"/>");
}

inline std::filesystem::path withResources(const harness::TempDir& dir) {
    writeResources(dir.path());
    return dir.path();
}

struct Rig {
    harness::TempDir dir{"widgets"};
    HeadlessHost host{{.pixelWidth = 800, .pixelHeight = 600, .resourceDir = withResources(dir)}};
    Runtime& rt = host.runtime();
    Group& layer = rt.sceneLayer();

    std::shared_ptr<ImageSheet> checkboxSheet() const { return ImageSheet::grid("img/checkboxSheet.png", 50, 50, 2, {100, 50}); }
    std::shared_ptr<ImageSheet> radioSheet() const { return ImageSheet::grid("img/radioSheet.png", 50, 50, 2, {100, 50}); }
    std::shared_ptr<ImageSheet> sliderSheet() const { return ImageSheet::grid("img/slider.png", 20, 20, 5, {100, 20}); }

    // Touches at the current engine time; `advance` moves the virtual clock.
    bool down(Point p) { return rt.dispatchTouch(TouchPhase::Began, p); }
    bool move(Point p) { return rt.dispatchTouch(TouchPhase::Moved, p); }
    bool up(Point p) { return rt.dispatchTouch(TouchPhase::Ended, p); }
    void advance(std::int64_t ms) { host.advance(ms); }

    static Point centre(const DisplayObject& o) {
        Rect b = o.contentBounds();
        return {b.x + b.width / 2, b.y + b.height / 2};
    }
};

}  // namespace widgets_test
