// Table views: a vertically scrolling list of rows of given heights and
// colours whose content the caller draws in a row-render callback.
//
// Rows are numbered from 1 in insertion order, header rows included. A row is
// rendered (its callback called) the first time it comes into view, and again
// on reloadData; rows out of view are not drawn. A header row (`isCategory`)
// stays pinned at the top while the rows beneath it scroll, until the next
// header pushes it away; header rows take no row touches.
//
// Row touches: Press (after rowTouchDelayMs, at once when it is 0), Release
// when the finger is lifted without the list having scrolled (also after a
// swipe), Tap after a release that hardly moved, SwipeLeft / SwipeRight once
// per touch when the finger has moved SwipeDistance sideways, and Cancelled
// when a pressed row's touch turns into a scroll. A touch that stops a moving
// list gives no row events.
//
// The content position is the vertical offset of the content: 0 at the top,
// negative further down. The group origin is the view's top-left corner.
#pragma once

#include <engine/widget_scroll.hpp>

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class TableView;

class TableRow : public Group {
public:
    TableRow(Display& display, TableView& table);

    TableView& table() const { return *table_; }
    int index() const { return index_; }  // 1-based; 0 once deleted
    bool isCategory() const { return isCategory_; }
    // True for the copy of a header row drawn pinned at the top.
    bool isPinned() const { return pinned_; }
    double rowWidth() const { return width_; }
    double rowHeight() const { return height_; }
    std::any params;

private:
    friend class TableView;
    TableView* table_;
    int index_ = 0;
    bool isCategory_ = false;
    bool pinned_ = false;
    bool rendered_ = false;
    double width_ = 0;
    double height_ = 0;
    Color color_ = colors::Transparent;
    std::optional<Color> overColor_;
    RectObject* background_ = nullptr;
};

struct RowOptions {
    double rowHeight = 40;
    Color rowColor = colors::Transparent;
    // Shown while the row is pressed; the row colour stays when absent.
    std::optional<Color> rowOverColor;
    bool isCategory = false;
    std::any params;
};

enum class RowPhase { Press, Release, Tap, SwipeLeft, SwipeRight, Cancelled };

struct RowTouchEvent {
    RowPhase phase = RowPhase::Press;
    TableRow* row = nullptr;
    Point pos;  // content coordinates of the finger
};

struct TableViewOptions {
    double left = 0;
    double top = 0;
    double width = 300;
    double height = 300;
    bool isBounceEnabled = true;
    std::optional<Color> backgroundColor;
    // How long a finger rests on a row before it counts as pressed, ms.
    std::int64_t rowTouchDelayMs = 110;
    // Draws a row into its group (row coordinates: 0..rowWidth, 0..rowHeight).
    std::function<void(TableRow&)> onRowRender;
    std::function<void(const RowTouchEvent&)> onRowTouch;
};

class TableView : public ScrollContainer {
public:
    // Sideways travel (content units) that makes a swipe.
    static constexpr double SwipeDistance = 40;

    TableView(Runtime& runtime, const TableViewOptions& options);
    ~TableView() override;

    // Appends a row; it is rendered when it first comes into view.
    TableRow& insertRow(RowOptions options);
    // Removes row `index` (1-based); the rows after it move up and are renumbered.
    void deleteRow(int index);
    void deleteAllRows();
    // Renders every row that has been rendered again, with fresh backgrounds.
    void reloadData();
    int getNumRows() const { return static_cast<int>(rows_.size()); }
    TableRow& row(int index) const;

    double getContentPosition() const;
    // Moves the content to offset `y` (clamped to the rows), over `timeMs`
    // with an out-quad easing; 0 moves at once.
    void setContentPosition(double y, std::int64_t timeMs = 0, std::function<void()> onComplete = {});
    // Scrolls so that row `index` comes to the top (as far as the rows allow).
    void scrollToIndex(int index, std::int64_t timeMs = 0, std::function<void()> onComplete = {});
    bool isScrolling() const;

    double viewWidth() const { return width_; }
    double viewHeight() const { return height_; }
    // Top of row `index` in content coordinates.
    double rowTop(int index) const;
    double contentHeight() const;

    bool wantsDrag(double dx, double dy) const override;
    void takeFocus(const TouchEvent& e) override;

    std::function<void(TableRow&)> onRowRender;
    std::function<void(const RowTouchEvent&)> onRowTouch;

private:
    enum class Gesture { Undecided, Scroll, Sideways };
    struct TouchState {
        bool active = false;
        bool caught = false;  // the touch stopped a moving list
        TableRow* row = nullptr;
        bool pressed = false;
        bool moved = false;   // beyond the tap slop
        bool swiped = false;
        Gesture gesture = Gesture::Undecided;
        Point start;
        std::uint64_t serial = 0;
    };

    bool onTouch(const TouchEvent& e);
    void positionChanged();
    void updateVisibleRows();
    // Hides every row, for when rows move or go; the next update shows the right ones.
    void hideAllRows();
    void updatePinned();
    void dropPinned();
    void render(TableRow& row);
    void paint(TableRow& row, bool pressed);
    // Recomputes tops, positions and numbers from 0-based row `from` on.
    void relayout(std::size_t from);
    TableRow* rowAt(Point content) const;
    // 0-based position of the row that holds content offset `y` (clamped to the rows).
    std::size_t rowIndexAt(double y) const;
    void pressRow(Point pos);
    // Calls onRowTouch; false when the table or the row is gone afterwards.
    bool dispatch(RowPhase phase, TableRow& row, Point pos);
    void unpress();
    bool contains(const TableRow* row) const;

    Runtime& runtime_;
    double width_;
    double height_;
    std::int64_t rowTouchDelayMs_;
    Group* content_ = nullptr;
    Group* pinnedLayer_ = nullptr;
    TableRow* pinned_ = nullptr;  // copy of the header row shown at the top
    int pinnedIndex_ = 0;
    std::vector<TableRow*> rows_;
    std::vector<double> tops_;        // top of each row; tops_.size() == rows_.size()
    std::vector<std::size_t> headers_;  // 0-based positions of the header rows, in order
    // Rows [visibleFirst_, visibleLast_) (0-based) are the ones shown.
    std::size_t visibleFirst_ = 0;
    std::size_t visibleLast_ = 0;
    TouchState touch_;
    std::uint64_t touchSerial_ = 0;
    std::unique_ptr<detail::Scroller> scroller_;
};

TableView& newTableView(Runtime& runtime, Group& parent, const TableViewOptions& options);

}  // namespace engine
