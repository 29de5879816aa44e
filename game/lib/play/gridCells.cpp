#include "lib/play/gridCells.hpp"

#include "lib/play/textCut.hpp"

namespace play {

std::string shortenToFit(const std::string& text, double maxWidth, const std::function<double(const std::string&)>& width) {
    std::string s = text;
    while (s != ".." && width(s) > maxWidth) {
        s = std::string(textCut::dropLastCharacters(s, 3)) + "..";
    }
    return s;
}

std::array<bool, 5> greyDots(const BoardState& board, int cellId) {
    std::array<bool, 5> grey{};
    const auto& flags = board.disableValueList.at(static_cast<std::size_t>(cellId - 1));
    for (int k = 0; k < 5; ++k) grey[static_cast<std::size_t>(k)] = flags[static_cast<std::size_t>(k + 1)];
    const int row = (cellId - 1) / 5;
    for (int column = 0; column < 5; ++column) {
        const int other = row * 5 + column + 1;
        const int index = board.mas_index.at(static_cast<std::size_t>(other - 1));
        if (index < 2 || index > 6) continue;
        grey[static_cast<std::size_t>(index - 2)] = other != cellId;
    }
    // The cell's own value stays coloured even when it also stands in a later
    // cell of the row (possible after a tip or a load).
    const int own = board.mas_index.at(static_cast<std::size_t>(cellId - 1));
    if (own >= 2 && own <= 6) grey[static_cast<std::size_t>(own - 2)] = false;
    return grey;
}

std::array<riddles::CategoryEntry, 6> chooserList(const riddles::CategoryTable& table, int row) {
    std::array<riddles::CategoryEntry, 6> out;
    for (const auto& e : table.at(static_cast<std::size_t>(row - 1))) out.at(static_cast<std::size_t>(e.index - 1)) = e;
    return out;
}

int tipChooserIndex(const std::array<riddles::CategoryEntry, 6>& chooser, int correct) {
    for (const auto& e : chooser)
        if (e.position == correct) return e.index;
    return correct;
}

}  // namespace play
