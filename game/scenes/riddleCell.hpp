// One cell of the play screen's grid (an entry of `comboBoxs`): which cell it
// is and the display objects that draw it. What the cell holds (its value,
// its switched-off values) is the play session's; the screen redraws the
// cell from there after every move.
#pragma once

#include <engine/display.hpp>

#include <array>

struct RiddleCell {
    int id = 0;          // (idCategory - 1) * 5 + column
    int idCategory = 0;  // category row 1..5
    int column = 0;      // house 1..5
    // Display parts, owned by the grid group; valid until the grid is rebuilt.
    engine::Group* group = nullptr;
    engine::RectObject* background = nullptr;
    engine::Text* Txt = nullptr;
    std::array<engine::Circle*, 5> tablePoints{};
    double width = 0;  // content units
    double left = 0;   // left edge in the screen's coordinates
};
