// One cell of the play screen's grid (an entry of `comboBoxs`). The cell
// value chooser and the developer console's solver change a cell's value
// fields and its chooser entries' flags directly, then hand the cell back to
// the play screen, which stores them in the board state.
#pragma once

#include "lib/boardState.hpp"

#include <engine/display.hpp>

#include <array>
#include <string>

struct RiddleCellEntry {
    int category = 0;
    int index = 0;     // chooser index; entry k of a cell has index k
    int position = 0;  // 1 the placeholder, v + 1 for value v
    std::string name;  // the placeholder's name is the category title
    std::string nameShort;     // the name shortened to fit the cell
    bool disableValue = false; // struck out in this cell
};

struct RiddleCell {
    int id = 0;          // (idCategory - 1) * 5 + column
    int idCategory = 0;  // category row 1..5
    int column = 0;      // house 1..5
    std::array<RiddleCellEntry, play::ChooserSize> categoryes;
    int activityCategory = 1;  // the chooser index shown (mas_index of the cell)
    int position = 1;          // the position of the entry shown, 1 when empty
    int correct = 0;           // the position of the correct value
    // Display parts, owned by the grid group; valid until the grid is rebuilt.
    engine::Group* group = nullptr;
    engine::RectObject* background = nullptr;
    engine::Text* Txt = nullptr;
    std::array<engine::Circle*, 5> tablePoints{};
    double width = 0;  // content units
    double left = 0;   // left edge in the screen's coordinates
};
