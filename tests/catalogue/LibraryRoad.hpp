// The road a player of one library language takes through the shipped game in
// the catalogue tests: the game booted in that language, the catalogue turned
// to a riddle's page, the riddle opened through the details and loading
// screens, cells set by taps, and the board's hint marks read back.
#pragma once

#include "support/Harness.hpp"

#include "lib/riddles/Items.hpp"
#include "scenes/riddle.hpp"

#include <engine/headless.hpp>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace rig {

constexpr int CatalogueRiddles = 331;
constexpr int TilesPerPage = 15;

inline int pageOf(int number) { return (number - 1) / TilesPerPage + 1; }

// The shipped resources, made once for a test binary.
inline const harness::Resources& shippedResources() {
    static const harness::Resources r;
    return r;
}

// A device whose preferred language is `language`.
inline harness::Setup speaking(const std::string& language) {
    harness::Setup o;
    o.language = language;
    return o;
}

// The board's hint marks, hint row by hint row.
inline std::vector<int> marks(const Riddle& r) {
    std::vector<int> out;
    for (const auto& e : r.session().board().riddleList)
        if (e.checkbox) out.push_back(e.checkImageRect);
    return out;
}

// From the main menu into the thematic catalogue, on the page of `number`
// (the catalogue remembers its page, so it is first turned back to page 1).
inline void openCatalogueAt(harness::Game& g, int number) {
    g.tap("menuThematicRiddlesButton");
    ASSERT_EQ(g.current(), "scenes.levels");
    for (int i = 1; i < pageOf(CatalogueRiddles); ++i) g.tap("levelsPrevPage", 50);
    for (int page = 1; page < pageOf(number); ++page) g.tap("levelsNextPage");
    ASSERT_TRUE(g.shown("levelTileCard" + std::to_string(number))) << number;
}

// From the main menu to the details screen of riddle `number`.
inline void openDetails(harness::Game& g, int number) {
    openCatalogueAt(g, number);
    g.tap("levelTileCard" + std::to_string(number));
    ASSERT_EQ(g.current(), "scenes.detailsRiddle");
}

// From the main menu through the details screen and the loading screen to the
// play screen of riddle `number`.
inline Riddle& playRiddle(harness::Game& g, int number) {
    openDetails(g, number);
    g.tap("detailsPlayButton", 100);
    g.host().advance(9200);  // the loading screen's quote stands 9000 ms
    EXPECT_EQ(g.current(), Riddle::Name);
    g.host().advance(500);
    auto* r = dynamic_cast<Riddle*>(g.rt().scenes().findScene(Riddle::Name));
    if (!r) throw std::runtime_error("no play screen");
    return *r;
}

// A cell set by taps: the cell, then the value of the category entry with `position`.
inline void tapValue(harness::Game& g, const riddles::CategoryTable& table, int row, int column, int position) {
    const int id = (row - 1) * 5 + column;
    const int index = table.at(static_cast<std::size_t>(row - 1)).at(static_cast<std::size_t>(position - 1)).index;
    g.tap("cellBackground" + std::to_string(id), 100);
    ASSERT_EQ(g.rt().scenes().overlayName(), "scenes.activity") << id;
    g.tap("activityRowText" + std::to_string(index), 100);
    ASSERT_NE(g.rt().scenes().overlayName(), "scenes.activity") << id;
}

// Back to the main menu, and the interface turned to `language`.
inline void switchLanguage(harness::Game& g, const std::string& language) {
    g.rt().scenes().gotoScene("scenes.menu");
    g.host().advance(300);
    g.app().thisLanguage = language;
    g.app().settings.set("language", language);
}

}  // namespace rig
