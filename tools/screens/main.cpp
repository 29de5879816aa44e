// screens OUTDIR [--lang ID] [--size WxH] [--riddle N] [NAME...]
// The size is the window's in pixels, 1280x720 (the window the game opens) by default.
// Renders named screens headless into PNG files: OUTDIR/<NAME>.png, or
// OUTDIR/<NAME>-<ID>.png with --lang, and -<N> after it with --riddle, which
// makes the catalogue, details and play screens show thematic riddle N (1 to
// 331) instead of their own. Without a NAME every known screen is drawn.
#include "screens.hpp"

#include <engine/log.hpp>

#include "config.hpp"

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <set>

namespace screens {
std::vector<Screen>& registry() {
    static std::vector<Screen> all;
    return all;
}
}  // namespace screens

namespace {
void printUsage(std::ostream& to) {
    to << "usage: screens OUTDIR [--lang ID] [--size WxH] [--riddle N] [NAME...]\nscreens:";
    for (const auto& s : screens::registry()) to << "\n  " << s.name << "  " << s.description;
    to << "\n";
}
int usage() {
    printUsage(std::cerr);
    return 2;
}
}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--help" || a == "-h") {
            printUsage(std::cout);
            return 0;
        }
    }
    // Nothing is written before every argument has been read.
    if (argc < 2 || argv[1][0] == '-') return usage();
    std::filesystem::path out = argv[1];
    std::string lang;
    int riddle = 0;
    // The window the game opens by default.
    int width = 1280, height = 720;
    std::vector<std::string> names;
    for (int i = 2; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--lang" && i + 1 < argc) {
            lang = argv[++i];
        } else if (a == "--size" && i + 1 < argc) {
            if (std::sscanf(argv[++i], "%dx%d", &width, &height) != 2 || width < 100 || height < 100) return usage();
        } else if (a == "--riddle" && i + 1 < argc) {
            if (std::sscanf(argv[++i], "%d", &riddle) != 1 || riddle < 1 || riddle > 331) return usage();
        } else if (a.rfind("--", 0) == 0) {
            return usage();
        } else {
            names.push_back(a);
        }
    }
    std::set<std::string> known;
    for (const auto& s : screens::registry()) known.insert(s.name);
    for (const auto& n : names) {
        if (!known.count(n)) {
            std::cerr << "screens: unknown screen \"" << n << "\"\n";
            return usage();
        }
    }
    std::filesystem::create_directories(out);
    engine::log::setStderr(false);
    int failures = 0;
    for (const auto& s : screens::registry()) {
        if (!names.empty() && std::find(names.begin(), names.end(), s.name) == names.end()) continue;
        engine::HeadlessOptions options;
        options.pixelWidth = width;
        options.pixelHeight = height;
        options.contentSize = config::contentSize(width, height);
        options.profile = s.profile;
        engine::HeadlessHost host(options);
        screens::Context ctx{host, lang.empty() ? "en" : lang, riddle};
        s.build(ctx);
        std::filesystem::path file =
            out / (s.name + (lang.empty() ? "" : "-" + lang) + (riddle ? "-" + std::to_string(riddle) : std::string()) + ".png");
        if (!host.renderToPng(file.string())) {
            std::cerr << "screens: could not write " << file << "\n";
            ++failures;
            continue;
        }
        int missing = host.runtime().display().missingImageCount();
        std::cout << file.string() << (missing ? "  (" + std::to_string(missing) + " images missing)" : "") << "\n";
        for (const auto& m : host.runtime().display().missingImages()) std::cout << "  missing: " << m << "\n";
    }
    return failures ? 1 : 0;
}
