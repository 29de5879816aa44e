#include "scroller.hpp"

#include <engine/runtime.hpp>
#include <engine/widget_table.hpp>

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine {

TableRow::TableRow(Display& display, TableView& table) : Group(display), table_(&table) {}

TableView::TableView(Runtime& runtime, const TableViewOptions& o)
    : ScrollContainer(runtime.display()), onRowRender(o.onRowRender), onRowTouch(o.onRowTouch), runtime_(runtime),
      width_(o.width), height_(o.height), rowTouchDelayMs_(o.rowTouchDelayMs) {
    x = o.left;
    y = o.top;
    content_ = &detail::frameScrollable(runtime, *this, width_, height_, o.backgroundColor, "tableContent");
    pinnedLayer_ = &runtime.display().newGroup(*this);
    scroller_ = std::make_unique<detail::Scroller>(
        runtime, liveness(), [this](Point p) {
            content_->y = p.y;
            positionChanged();
        },
        [this] { return detail::ScrollLimits{0, std::min(0.0, height_ - contentHeight())}; });
    scroller_->horizontal = false;
    scroller_->vertical = true;
    scroller_->bounce = o.isBounceEnabled;
    addTouchListener([this](const TouchEvent& e) { return onTouch(e); });
}

// Timers and the per-frame listener check the table's liveness themselves.
TableView::~TableView() = default;

// --- Rows ---

double TableView::contentHeight() const { return rows_.empty() ? 0 : tops_.back() + rows_.back()->height_; }

double TableView::rowTop(int index) const {
    assert(index >= 1 && index <= getNumRows());
    return tops_[static_cast<std::size_t>(index - 1)];
}

TableRow& TableView::row(int index) const {
    assert(index >= 1 && index <= getNumRows());
    return *rows_[static_cast<std::size_t>(index - 1)];
}

bool TableView::contains(const TableRow* r) const {
    return r && r->index_ >= 1 && r->index_ <= getNumRows() && rows_[static_cast<std::size_t>(r->index_ - 1)] == r;
}

TableRow& TableView::insertRow(RowOptions o) {
    auto owned = std::make_unique<TableRow>(display(), *this);
    TableRow& r = *owned;
    r.isCategory_ = o.isCategory;
    r.width_ = width_;
    r.height_ = std::max(0.0, o.rowHeight);
    r.color_ = o.rowColor;
    r.overColor_ = o.rowOverColor;
    r.params = std::move(o.params);
    r.isVisible = false;
    r.y = contentHeight();
    content_->insert(std::move(owned));
    tops_.push_back(r.y);
    rows_.push_back(&r);
    r.index_ = getNumRows();
    if (r.isCategory_) headers_.push_back(rows_.size() - 1);
    positionChanged();
    return r;
}

void TableView::relayout(std::size_t from) {
    tops_.resize(rows_.size());
    double top = from == 0 ? 0 : tops_[from - 1] + rows_[from - 1]->height_;
    for (std::size_t i = from; i < rows_.size(); ++i) {
        tops_[i] = top;
        rows_[i]->y = top;
        rows_[i]->index_ = static_cast<int>(i + 1);
        top += rows_[i]->height_;
    }
    headers_.clear();
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (rows_[i]->isCategory_) headers_.push_back(i);
    }
}

void TableView::deleteRow(int index) {
    assert(index >= 1 && index <= getNumRows());
    std::size_t i = static_cast<std::size_t>(index - 1);
    TableRow* r = rows_[i];
    if (touch_.row == r) touch_.row = nullptr;
    r->index_ = 0;
    r->removeSelf();
    hideAllRows();
    rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(i));
    relayout(i);
    dropPinned();
    if (!scroller_->isMoving() && !scroller_->isDragging()) {
        scroller_->jumpTo(scroller_->offset());  // the content may now be shorter
    } else {
        positionChanged();
    }
}

void TableView::deleteAllRows() {
    for (TableRow* r : rows_) {
        r->index_ = 0;
        r->removeSelf();
    }
    rows_.clear();
    tops_.clear();
    headers_.clear();
    visibleFirst_ = visibleLast_ = 0;
    touch_.row = nullptr;
    dropPinned();
    scroller_->jumpTo({0, 0});
}

// The pinned copy is rebuilt from its header row at the next position update.
void TableView::dropPinned() {
    if (!pinned_) return;
    pinned_->removeSelf();
    pinned_ = nullptr;
    pinnedIndex_ = 0;
}

void TableView::paint(TableRow& r, bool pressed) {
    if (!r.background_) return;
    r.background_->setFillColor(pressed && r.overColor_ ? *r.overColor_ : r.color_);
}

void TableView::render(TableRow& r) {
    r.removeAll();
    r.background_ = &display().newRect(r, 0, 0, r.width_, r.height_);
    r.background_->anchorX = 0;
    r.background_->anchorY = 0;
    paint(r, false);
    r.rendered_ = true;
    if (onRowRender) onRowRender(r);
}

void TableView::reloadData() {
    std::vector<TableRow*> again;
    for (TableRow* r : rows_) {
        if (r->rendered_) again.push_back(r);
    }
    for (TableRow* r : again) {
        if (contains(r)) render(*r);
    }
    if (pinned_) {
        dropPinned();
        updatePinned();
    }
}

// --- Scrolling ---

double TableView::getContentPosition() const { return scroller_->offset().y; }

void TableView::setContentPosition(double y, std::int64_t timeMs, std::function<void()> onComplete) {
    scroller_->scrollTo({0, y}, timeMs, std::move(onComplete));
}

void TableView::scrollToIndex(int index, std::int64_t timeMs, std::function<void()> onComplete) {
    setContentPosition(-rowTop(index), timeMs, std::move(onComplete));
}

bool TableView::isScrolling() const { return scroller_->isMoving() || scroller_->isDragging(); }

std::size_t TableView::rowIndexAt(double y) const {
    auto it = std::upper_bound(tops_.begin(), tops_.end(), y);
    if (it == tops_.begin()) return 0;
    return static_cast<std::size_t>(it - tops_.begin()) - 1;
}

void TableView::positionChanged() {
    updateVisibleRows();
    updatePinned();
}

void TableView::hideAllRows() {
    for (TableRow* r : rows_) r->isVisible = false;
    visibleFirst_ = visibleLast_ = 0;
}

// Only the rows in view are shown, so a long table draws and hit-tests a screenful.
void TableView::updateVisibleRows() {
    double viewTop = -content_->y;
    double viewBottom = viewTop + height_;
    std::size_t first = rows_.size(), last = rows_.size();
    if (!rows_.empty()) {
        first = rowIndexAt(viewTop);
        while (first < rows_.size() && tops_[first] + rows_[first]->height_ <= viewTop) ++first;
        last = static_cast<std::size_t>(std::lower_bound(tops_.begin(), tops_.end(), viewBottom) - tops_.begin());
        last = std::max(first, last);
    }
    for (std::size_t i = visibleFirst_; i < std::min(visibleLast_, rows_.size()); ++i) {
        if (i < first || i >= last) rows_[i]->isVisible = false;
    }
    visibleFirst_ = first;
    visibleLast_ = last;
    std::vector<TableRow*> toRender;
    for (std::size_t i = first; i < last; ++i) {
        TableRow& r = *rows_[i];
        r.isVisible = true;
        if (!r.rendered_) toRender.push_back(&r);
    }
    // Rendering runs the caller's code, which may change the rows.
    for (TableRow* r : toRender) {
        if (contains(r) && !r->rendered_) render(*r);
    }
}

void TableView::updatePinned() {
    double viewTop = -content_->y;
    // The last header row that has scrolled above the top of the view.
    std::ptrdiff_t found = -1;
    std::size_t next = rows_.size();
    for (std::size_t k = 0; k < headers_.size(); ++k) {
        if (tops_[headers_[k]] < viewTop) {
            found = static_cast<std::ptrdiff_t>(k);
        } else {
            next = headers_[k];
            break;
        }
    }
    if (found < 0) {
        if (pinned_) pinned_->isVisible = false;
        return;
    }
    std::size_t h = headers_[static_cast<std::size_t>(found)];
    TableRow& source = *rows_[h];
    if (!pinned_ || pinnedIndex_ != source.index_) {
        dropPinned();
        auto owned = std::make_unique<TableRow>(display(), *this);
        TableRow& p = *owned;
        p.pinned_ = true;
        p.isCategory_ = true;
        p.index_ = source.index_;
        p.width_ = source.width_;
        p.height_ = source.height_;
        p.color_ = source.color_;
        p.params = source.params;
        pinnedLayer_->insert(std::move(owned));
        // Touches on the pinned header reach no control of the rows beneath it,
        // but still scroll the table.
        p.addTouchListener([this](const TouchEvent& e) { return onTouch(e); });
        pinned_ = &p;
        pinnedIndex_ = source.index_;
        render(p);
        if (!pinned_) return;  // the render callback reloaded the table
    }
    double y = 0;
    // The next header pushes the pinned one up as it arrives at the top.
    if (next < rows_.size()) y = std::min(0.0, tops_[next] - viewTop - pinned_->height_);
    pinned_->y = y;
    pinned_->isVisible = true;
}

// --- Touches ---

TableRow* TableView::rowAt(Point p) const {
    if (rows_.empty()) return nullptr;
    if (pinned_ && pinned_->isVisible) {
        Point inTable = contentToLocal(p);
        if (inTable.y >= pinned_->y && inTable.y < pinned_->y + pinned_->height_) return nullptr;
    }
    double y = content_->contentToLocal(p).y;
    if (y < 0 || y >= contentHeight()) return nullptr;
    TableRow* r = rows_[rowIndexAt(y)];
    return r->isCategory_ ? nullptr : r;
}

bool TableView::wantsDrag(double dx, double dy) const {
    return scroller_->canScrollY() && std::abs(dy) > DragSlop && std::abs(dy) >= std::abs(dx);
}

void TableView::takeFocus(const TouchEvent& e) {
    touch_ = TouchState{};
    touch_.active = true;
    touch_.moved = true;
    touch_.gesture = Gesture::Scroll;
    touch_.start = e.start;
    touch_.serial = ++touchSerial_;
    display().setFocus(this);
    double dy = e.pos.y - e.start.y;
    scroller_->grab({e.pos.x, e.start.y + (dy < 0 ? -DragSlop : DragSlop)}, e.time);
    scroller_->drag(e.pos, e.time);
}

bool TableView::dispatch(RowPhase phase, TableRow& r, Point pos) {
    auto alive = liveness();
    if (onRowTouch) onRowTouch({phase, &r, pos});
    return !alive.expired() && contains(&r);
}

void TableView::pressRow(Point pos) {
    TableRow* r = touch_.row;
    if (!r || touch_.pressed) return;
    touch_.pressed = true;
    paint(*r, true);
    if (!dispatch(RowPhase::Press, *r, pos)) touch_.row = nullptr;
}

void TableView::unpress() {
    if (touch_.row && touch_.pressed && contains(touch_.row)) paint(*touch_.row, false);
    touch_.pressed = false;
}

bool TableView::onTouch(const TouchEvent& e) {
    switch (e.phase) {
        case TouchPhase::Began: {
            touch_ = TouchState{};
            touch_.active = true;
            touch_.caught = scroller_->isMoving();
            touch_.start = e.pos;
            touch_.serial = ++touchSerial_;
            scroller_->stop();
            display().setFocus(this);
            if (!touch_.caught) touch_.row = rowAt(e.pos);
            if (touch_.row) {
                if (rowTouchDelayMs_ <= 0) {
                    pressRow(e.pos);
                } else {
                    std::weak_ptr<void> alive = liveness();
                    std::uint64_t serial = touch_.serial;
                    Point at = e.pos;
                    runtime_.timers().performWithDelay(rowTouchDelayMs_, [this, alive, serial, at](const TimerEvent&) {
                        if (alive.expired()) return;
                        if (touch_.active && touch_.serial == serial && touch_.gesture != Gesture::Scroll) pressRow(at);
                    });
                }
            }
            return true;
        }
        case TouchPhase::Moved: {
            if (!touch_.active) return false;
            double dx = e.pos.x - touch_.start.x;
            double dy = e.pos.y - touch_.start.y;
            if (std::hypot(dx, dy) > Runtime::TapSlop) touch_.moved = true;
            if (touch_.gesture == Gesture::Undecided) {
                if (std::abs(dy) > DragSlop && std::abs(dy) >= std::abs(dx) && scroller_->canScrollY()) {
                    touch_.gesture = Gesture::Scroll;
                    if (touch_.row && touch_.pressed) {
                        TableRow* r = touch_.row;
                        unpress();
                        if (contains(r)) dispatch(RowPhase::Cancelled, *r, e.pos);
                    }
                    touch_.row = nullptr;
                    // The content follows the finger from where it crossed the slop.
                    scroller_->grab({e.pos.x, touch_.start.y + (dy < 0 ? -DragSlop : DragSlop)}, e.time);
                } else if (std::abs(dx) > DragSlop && std::abs(dx) > std::abs(dy)) {
                    touch_.gesture = Gesture::Sideways;
                }
            }
            if (touch_.gesture == Gesture::Scroll) {
                scroller_->drag(e.pos, e.time);
            } else if (touch_.gesture == Gesture::Sideways && !touch_.swiped && touch_.row &&
                       std::abs(dx) >= SwipeDistance) {
                touch_.swiped = true;
                pressRow(e.pos);
                if (touch_.row) dispatch(dx < 0 ? RowPhase::SwipeLeft : RowPhase::SwipeRight, *touch_.row, e.pos);
            }
            return true;
        }
        case TouchPhase::Ended:
        case TouchPhase::Cancelled: {
            if (!touch_.active) return false;
            touch_.active = false;
            if (display().focus() == this) display().setFocus(nullptr);
            if (touch_.gesture == Gesture::Scroll) {
                scroller_->release(e.time);
                return true;
            }
            scroller_->settle();  // a touch that caught a bouncing list lets it finish
            TableRow* r = touch_.row;
            if (!r || !contains(r)) return true;
            if (e.phase == TouchPhase::Ended) {
                pressRow(e.pos);
                if (!touch_.row) return true;
                unpress();
                if (dispatch(RowPhase::Release, *r, e.pos) && !touch_.moved) dispatch(RowPhase::Tap, *r, e.pos);
            } else if (touch_.pressed) {
                unpress();
                dispatch(RowPhase::Cancelled, *r, e.pos);
            }
            touch_.row = nullptr;
            return true;
        }
    }
    return false;
}

TableView& newTableView(Runtime& runtime, Group& parent, const TableViewOptions& options) {
    return parent.insert(std::make_unique<TableView>(runtime, options));
}

}  // namespace engine
