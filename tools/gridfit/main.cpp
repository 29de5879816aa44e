// gridfit: how the play screen's grid shows the thematic riddles of a
// language on a window of a given size. For every riddle it measures, with
// the game's fonts and the game's own shortening, the values whose names a
// filled cell cuts ("Bern..") and the category titles an empty cell cuts, and
// prints the share of values cut over all riddles. Exits with status 1 when
// any category title is cut, 2 when it cannot run.
//
//   gridfit [--size WxH] [--lang ID] [--list]
//
// The size defaults to the window the game opens, 1280 x 720; --list prints
// every cut name.
#include "config.hpp"
#include "lib/gridLayout.hpp"
#include "lib/riddles/RiddleLibrary.hpp"

#include <engine/headless.hpp>
#include <engine/log.hpp>
#include <engine/runtime.hpp>

#include <cstdio>
#include <iostream>

namespace {

int usage() {
    std::cerr << "usage: gridfit [--size WxH] [--lang ID] [--list]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    int width = 1280, height = 720;
    std::string language = "en";
    bool list = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--size" && i + 1 < argc) {
            if (std::sscanf(argv[++i], "%dx%d", &width, &height) != 2 || width < 100 || height < 100) return usage();
        } else if (a == "--lang" && i + 1 < argc) {
            language = argv[++i];
            if (!riddles::isLanguageId(language)) return usage();
        } else if (a == "--list") {
            list = true;
        } else {
            return usage();
        }
    }
    engine::log::setStderr(false);
    engine::HeadlessOptions options;
    options.pixelWidth = width;
    options.pixelHeight = height;
    options.contentSize = config::contentSize(width, height);
    engine::HeadlessHost host(options);
    engine::Runtime& rt = host.runtime();
    engine::TextEngine& text = rt.display().textEngine();
    const engine::ScreenBounds& screen = rt.screen();
    const double cellWidth = play::gridCellWidth(screen.width());

    riddles::RiddleLibrary library([&rt](const std::string& path) { return rt.files().readResource(path); },
                                   [](const std::string& line) { engine::log::warn(line); });
    int riddleCount = 0, valuesCut = 0, riddlesWithACut = 0, titlesCut = 0;
    for (int n = 1; n <= riddles::CountRiddles; ++n) {
        auto record = library.load(language, n);
        if (!record) continue;
        const riddles::RiddleRecord& r = *record.value();
        ++riddleCount;
        int cutHere = 0;
        for (const auto& category : r.categoryes) {
            for (const riddles::CategoryEntry& e : category) {
                if (e.position <= 1) continue;  // the placeholder entry of a category
                const std::string shown = play::cellName(text, e.name, cellWidth);
                if (shown == e.name) continue;
                ++cutHere;
                if (list) std::cout << "riddle " << n << ": " << e.name << " shows as " << shown << "\n";
            }
        }
        valuesCut += cutHere;
        if (cutHere > 0) ++riddlesWithACut;
        for (int c = 0; c < 5; ++c) {
            const std::string title = r.titleCategoryes ? (*r.titleCategoryes)[static_cast<std::size_t>(c)] : "------->";
            const std::string shown = play::cellName(text, title, cellWidth);
            if (shown == title) continue;
            ++titlesCut;
            std::cout << "riddle " << n << ": the category title " << title << " shows as " << shown << "\n";
        }
    }
    if (riddleCount == 0) {
        std::cerr << "gridfit: no riddle of " << language << " could be read\n";
        return 2;
    }
    const double perRiddle = static_cast<double>(valuesCut) / riddleCount;
    std::printf("gridfit: %d riddles of %s at %d x %d (content %.0f x %.0f, cells %.1f wide)\n", riddleCount,
                language.c_str(), width, height, screen.contentWidth, screen.contentHeight, cellWidth);
    std::printf("values cut in a filled cell: %.2f of 25 per riddle (%.1f %%), in %d riddles\n", perRiddle,
                100 * perRiddle / 25, riddlesWithACut);
    std::printf("category titles cut in an empty cell: %s\n", titlesCut ? std::to_string(titlesCut).c_str() : "none");
    return titlesCut ? 1 : 0;
}
