#include "lib/levelsPages.hpp"

#include <algorithm>
#include <cassert>
#include <limits>

namespace levels {

KindInfo kindInfo(Kind kind) {
    switch (kind) {
        case Kind::Thematic: return {"numberPage", "thematicRiddles/"};
        case Kind::Symbolic: return {"numberPageSymbolicRiddle", "symbolicRiddles/"};
    }
    return {"numberPage", "thematicRiddles/"};
}

std::optional<Kind> kindOfFlags(bool thematicRiddle, bool symbolicRiddle) {
    if (thematicRiddle) return Kind::Thematic;
    if (symbolicRiddle) return Kind::Symbolic;
    return std::nullopt;
}

int getMaxPage(int count) {
    if (count <= 0) return 1;
    return (count + TilesPerPage - 1) / TilesPerPage;
}

std::vector<int> tileNumbers(int page, int count) {
    std::vector<int> numbers;
    for (int r = 1; r <= TileRows; ++r) {
        for (int c = 1; c <= TileColumns; ++c) {
            const int n = (r - 1) * TileColumns + c + TilesPerPage * (page - 1);
            if (n >= 1 && n <= count) numbers.push_back(n);
        }
    }
    return numbers;
}

int storedPage(const engine::Json& settings, Kind kind, int maxPage) {
    const char* key = kindInfo(kind).pageKey;
    int page = 1;
    if (settings.is_object() && settings.contains(key) && settings[key].is_number_integer()) {
        const auto v = settings[key].get<std::int64_t>();
        page = static_cast<int>(std::clamp<std::int64_t>(v, 1, std::numeric_limits<int>::max()));
    }
    return std::clamp(page, 1, std::max(1, maxPage));
}

PageTurn turnPage(int page, int step, int maxPage) {
    assert(step == -1 || step == 1);
    const int wanted = page + step;
    if (wanted < 1) return {1, false};
    if (wanted > maxPage) return {maxPage, false};
    return {wanted, true};
}

int swipeStep(double dx) {
    if (dx > SwipeThreshold) return -1;
    if (dx < -SwipeThreshold) return 1;
    return 0;
}

TileGrid tileGrid(const engine::ScreenBounds& screen) {
    // Each column takes one pitch: the tile and half a gap on either side.
    if (screen.width() >= TileColumns * TilePitch) return {TileColumns, TileRows, 1};
    constexpr int PortraitColumns = 3;
    return {PortraitColumns, TilesPerPage / PortraitColumns,
            std::min(1.0, screen.width() / (PortraitColumns * TilePitch))};
}

double tileScale(const engine::ScreenBounds& screen) { return tileGrid(screen).scale; }

engine::Point tileCentre(int slot, const engine::ScreenBounds& screen) {
    assert(slot >= 0 && slot < TilesPerPage);
    const TileGrid grid = tileGrid(screen);
    const int row = slot / grid.columns;
    const int column = slot % grid.columns;
    const double middle = (screen.minX + screen.maxX) / 2;
    const double pitch = TilePitch * grid.scale;
    const double tile = TileSize * grid.scale;
    // On the 540 units high screen the rows were drawn for, the block fills
    // the room under the header; a taller screen centres it in that room.
    const double blockHeight = (grid.rows - 1) * pitch + tile;
    const double spare = (screen.maxY - BottomMargin) - (FirstRowCentreY - tile / 2) - blockHeight;
    const double firstRow = FirstRowCentreY + std::max(0.0, spare / 2);
    return {middle + (column - (grid.columns - 1) / 2.0) * pitch, firstRow + row * pitch};
}

}  // namespace levels
