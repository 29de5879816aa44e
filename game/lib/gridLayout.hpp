// The play screen's grid as it stands on a screen: how wide a cell is, and
// the name a cell shows, shortened to fit it. The play screen builds its
// cells with these, and the grid-fit tool measures every riddle with them.
#pragma once

#include <engine/graphics.hpp>

#include <string>

namespace play {

inline constexpr double GridCellHeight = 41;
inline constexpr double GridCellGap = 10;
inline constexpr double CellFontSize = 24;
// The grid takes the visible width less this: the control column's room.
inline constexpr double GridWidthLess = 65;

// The width of one of the five cells of a row on a screen `visibleWidth` wide.
double gridCellWidth(double visibleWidth);

// `name` as a cell `cellWidth` wide shows it: shortened with ".." until it
// fits at the cell's font size, clear of the candidate dots.
std::string cellName(engine::TextEngine& textEngine, const std::string& name, double cellWidth);

}  // namespace play
