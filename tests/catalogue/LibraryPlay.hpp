// Playing a thematic riddle of the shipped library as a player does, for the
// tests of the libraries of each language: from the catalogue page of the
// riddle through its details screen and the loading screen to the play screen,
// a cell set by taps on the chooser, and the board's hint marks.
#pragma once

#include "CatalogueRig.hpp"

#include "lib/riddles/RiddleRecord.hpp"
#include "scenes/riddle.hpp"

#include <stdexcept>
#include <string>
#include <vector>

namespace library {

constexpr int TilesPerPage = 15;

inline int pageOf(int n) { return (n - 1) / TilesPerPage + 1; }

// The board's hint marks, hint row by hint row.
inline std::vector<int> marks(const Riddle& r) {
    std::vector<int> out;
    for (const auto& e : r.session().board().riddleList)
        if (e.checkbox) out.push_back(e.checkImageRect);
    return out;
}

// From the catalogue page of riddle `n` to its details screen.
inline void details(rig::Game& g, int n) {
    g.app().settings.set("numberPage", pageOf(n));
    g.tap("menuThematicRiddlesButton");
    ASSERT_EQ(g.current(), "scenes.levels");
    g.tap("levelTileCard" + std::to_string(n));
    ASSERT_EQ(g.current(), "scenes.detailsRiddle");
}

// Through the details screen and the loading screen to the play screen of riddle `n`.
inline Riddle& playRiddle(rig::Game& g, int n) {
    details(g, n);
    g.tap("detailsPlayButton", 100);
    g.host().advance(9200);  // the loading screen's quote stands 9000 ms
    EXPECT_EQ(g.current(), Riddle::Name);
    g.host().advance(500);
    auto* r = dynamic_cast<Riddle*>(g.rt().scenes().findScene(Riddle::Name));
    if (!r) throw std::runtime_error("no play screen");
    return *r;
}

// A cell set by taps: the cell, then the value of the category entry with `position`.
inline void tapValue(rig::Game& g, const riddles::CategoryTable& table, int row, int column, int position) {
    const int id = (row - 1) * 5 + column;
    const int index = table.at(static_cast<std::size_t>(row - 1)).at(static_cast<std::size_t>(position - 1)).index;
    g.tap("cellBackground" + std::to_string(id), 100);
    ASSERT_EQ(g.rt().scenes().overlayName(), "scenes.activity") << id;
    g.tap("activityRowText" + std::to_string(index), 100);
    ASSERT_NE(g.rt().scenes().overlayName(), "scenes.activity") << id;
}

}  // namespace library
