#include "lib/play/cellChooser.hpp"

namespace play {

std::array<bool, ChooserSize> struckRows(const Cells& masIndex, int cellId) {
    std::array<bool, ChooserSize> struck{};
    const int current = masIndex.at(static_cast<std::size_t>(cellId - 1));
    const int row = (cellId - 1) / 5;
    for (int column = 0; column < 5; ++column) {
        const int v = masIndex.at(static_cast<std::size_t>(row * 5 + column));
        if (v >= 2 && v <= ChooserSize && v != current) struck[static_cast<std::size_t>(v - 1)] = true;
    }
    return struck;
}

ChooserTextColor chooserTextColor(int k, int current, bool disabled, bool struck) {
    if (k == 1) return current == 1 ? ChooserTextColor::PlaceholderEmpty : ChooserTextColor::PlaceholderFilled;
    if (struck) return ChooserTextColor::Red;
    if (disabled) return k == current ? ChooserTextColor::Blue : ChooserTextColor::Red;
    return k == current ? ChooserTextColor::White : ChooserTextColor::Black;
}

bool releaseChooses(int k, bool releaseSuppressed, bool disabled, bool struck) {
    if (releaseSuppressed) return false;
    if (k == 1) return true;
    return !disabled && !struck;
}

}  // namespace play
