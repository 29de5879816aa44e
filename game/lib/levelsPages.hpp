// What the riddle catalogue computes: the two kinds it lists, its pages of
// fifteen tiles, the page turns by arrow and by swipe and where each tile
// stands. The screen (scenes.levels) only draws this.
#pragma once

#include <engine/geometry.hpp>
#include <engine/json.hpp>
#include <engine/screen.hpp>

#include <optional>
#include <vector>

namespace levels {

inline constexpr int TileColumns = 5;
inline constexpr int TileRows = 3;
inline constexpr int TilesPerPage = TileColumns * TileRows;

// Tile geometry, content units: 140-unit squares 20 apart, so centres lie 160
// apart both ways; the first row's centre 140 below the content area's top.
inline constexpr double TileSize = 140;
inline constexpr double TilePitch = 160;
inline constexpr double FirstRowCentreY = 140;
// Below the last row, on the screen the rows were drawn for.
inline constexpr double BottomMargin = 10;

// How far (content units) a swipe must travel sideways to turn a page; a
// travel of exactly this much turns none.
inline constexpr double SwipeThreshold = 100;

// The two kinds the catalogue lists.
enum class Kind { Thematic, Symbolic };

struct KindInfo {
    const char* pageKey;  // the settings record key that remembers the page
    const char* folder;   // the kind folder in the documents folder, with its slash
};

KindInfo kindInfo(Kind kind);

// The kind named by the flags, thematicRiddle tested first; nothing when
// neither of the two is set.
std::optional<Kind> kindOfFlags(bool thematicRiddle, bool symbolicRiddle);

// The page count: `count` riddles fill ceil(count / 15) pages, at least one.
int getMaxPage(int count);

// The riddle numbers of page `page` (from 1) in tile order, row by row;
// numbers beyond `count` are left out.
std::vector<int> tileNumbers(int page, int count);

// The stored page of a kind read from the settings record: the page key's
// whole-number value, 1 when absent or not a whole number. Kept within
// 1..maxPage, so a page stored by a longer list never shows an empty page.
int storedPage(const engine::Json& settings, Kind kind, int maxPage);

// A page turn by `step` (-1 previous, +1 next). At either end the page stays
// and `rebuild` is false: the page is stored again, nothing is rebuilt.
struct PageTurn {
    int page = 1;
    bool rebuild = false;
};
PageTurn turnPage(int page, int step, int maxPage);

// The page step of a horizontal travel `dx` (release x minus start x): a
// travel right beyond the threshold goes back a page (-1), left beyond it
// forward (+1), anything else 0.
int swipeStep(double dx);

// How the fifteen tiles of a page stand. Wherever five columns fit the
// visible width (every landscape screen) they stand in three rows of five at
// full size. A portrait screen narrower than that takes five rows of three,
// still at full size where three columns fit, so the page fills the screen
// instead of shrinking into its top third; tiles keep their reading order.
struct TileGrid {
    int columns = TileColumns;
    int rows = TileRows;
    double scale = 1;  // of tiles and pitch
};
TileGrid tileGrid(const engine::ScreenBounds& screen);

// The scale of the tile block (tileGrid's).
double tileScale(const engine::ScreenBounds& screen);

// Centre of tile slot `slot` (0..14, row by row), in content coordinates: the
// columns centred on the visible area, the first row's centre 140 below the
// content area's top, columns and rows TilePitch apart at the block's scale.
// Where the visible area is taller than the block needs, the block moves down
// to the middle of the room between the header and the bottom edge.
engine::Point tileCentre(int slot, const engine::ScreenBounds& screen);

}  // namespace levels
