#include "lib/gridLayout.hpp"

#include "lib/play/gridCells.hpp"

namespace play {

namespace {
// The text keeps clear of the dots along the right edge.
constexpr double TextInset = 15;
}  // namespace

double gridCellWidth(double visibleWidth) { return (visibleWidth - GridWidthLess - 4 * GridCellGap) / 5; }

std::string cellName(engine::TextEngine& textEngine, const std::string& name, double cellWidth) {
    return shortenToFit(name, cellWidth - TextInset, [&textEngine](const std::string& s) {
        return textEngine.layout(s, engine::TextStyle{engine::SystemFont, CellFontSize}, 0, engine::Align::Left)->size.width;
    });
}

}  // namespace play
