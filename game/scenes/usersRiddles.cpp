#include "scenes/usersRiddles.hpp"

#include "lib/sceneNames.hpp"
#include "config.hpp"
#include <engine/palette.hpp>

#include "excludeFiles/apk/scenes/usersRiddlesChoiceLang.hpp"

#include "lib/appContext.hpp"
#include "lib/detailsRecord.hpp"
#include "lib/dialogs/fitText.hpp"
#include "lib/dialogs/framedPanel.hpp"
#include "lib/dialogs/overlayParts.hpp"
#include "lib/play/gridCells.hpp"
#include "lib/imageButton.hpp"
#include "lib/usersRiddlesFiles.hpp"
#include "scenes/detailsRiddle.hpp"
#include "scenes/riddleText.hpp"

#include <engine/log.hpp>
#include <engine/runtime.hpp>
#include <engine/widget_button.hpp>
#include <engine/widget_table.hpp>

#include <algorithm>
#include <utility>
#include <array>
#include <memory>
#include <optional>

namespace {

using engine::palette::Accent;
// The rating text: a light blue that reads on the dark rows.
constexpr engine::Color RatingBlue = engine::Color::rgb255(126, 186, 255);
constexpr double Inset = 10;       // the panel stands this far inside the visible area
constexpr double ButtonSize = 50;
constexpr double HeaderHeight = 34;

// The columns of the table, left to right; the title takes what the others leave.
enum Column { Number, Lang, Title, Author, Version, Time, Rating, ColumnCount };

struct Columns {
    std::array<double, ColumnCount> left{};
    std::array<double, ColumnCount> width{};
    double fontSize = 17;
    double headerFontSize = 15;
    double padding = 6;  // between a column's left edge and its text
};

// A table of a portrait window: smaller texts, taller rows for titles on two lines.
bool isNarrow(double tableWidth) { return tableWidth < 700; }
double rowHeightFor(double tableWidth) { return isNarrow(tableWidth) ? 54 : 44; }

// Column widths for a wide table (the landscape window) and a narrow one (a
// portrait window), content units.
Columns columnsFor(double tableWidth) {
    const bool narrow = isNarrow(tableWidth);
    const std::array<double, ColumnCount> fixed = narrow ? std::array<double, ColumnCount>{28, 58, 0, 90, 50, 70, 82}
                                                         : std::array<double, ColumnCount>{46, 104, 0, 168, 80, 98, 96};
    Columns c;
    c.fontSize = narrow ? 14 : 17;
    c.headerFontSize = narrow ? 12 : 15;
    c.padding = narrow ? 4 : 6;
    double taken = 0;
    for (double w : fixed) taken += w;
    c.width = fixed;
    c.width[Title] = std::max(60.0, tableWidth - taken);
    double x = 0;
    for (int i = 0; i < ColumnCount; ++i) {
        c.left[static_cast<std::size_t>(i)] = x;
        x += c.width[static_cast<std::size_t>(i)];
    }
    return c;
}

// The screen's frame: the panel, where the buttons stand and the table's box.
struct Layout {
    double cx = 0;
    double titleY = 0;
    double titleRoomLeft = 0, titleRoomRight = 0;
    engine::Point back, filters;
    engine::Rect table;  // left, top, width, height
};

Layout layoutFor(const engine::ScreenBounds& s) {
    Layout l;
    l.cx = (s.minX + s.maxX) / 2;
    const double left = s.minX + Inset + 10 + ButtonSize / 2;
    l.titleY = s.minY + Inset + 10 + ButtonSize / 2;
    l.back = {left, l.titleY};
    l.filters = {left, l.titleY + ButtonSize + 14};
    l.titleRoomLeft = left + ButtonSize / 2 + 12;
    l.titleRoomRight = s.maxX - Inset - 12;
    const double right = s.maxX - Inset - 12;
    const double bottom = s.maxY - Inset - 12;
    if (s.width() > s.height()) {
        // A rail of buttons on the left, the table beside it under the title.
        const double top = l.titleY + ButtonSize / 2 + 14;
        const double x = left + ButtonSize / 2 + 14;
        l.table = {x, top, right - x, bottom - top};
    } else {
        // Taller than wide: the table under the buttons, the whole width.
        const double top = l.filters.y + ButtonSize / 2 + 14;
        const double x = s.minX + Inset + 12;
        l.table = {x, top, right - x, bottom - top};
    }
    return l;
}

struct RowRef {
    std::size_t index = 0;  // into the rows of the build
};

// The filled-star picture (255 x 50, five 51-unit stars) as one frame cut
// `cut` units from its left edge.
std::shared_ptr<const engine::ImageSheet> filledStars(double cut) {
    auto sheet = std::make_shared<engine::ImageSheet>();
    sheet->path = "img/usersRiddles/likStars.png";
    sheet->sheetSize = {5 * users::StarsPictureStar, 50};
    sheet->frames = {engine::Rect{0, 0, cut, 50}};
    return sheet;
}

}  // namespace

void UsersRiddles::open(engine::SceneManager& scenes) {
    engine::SceneOptions o;
    o.effect = engine::SceneEffect::CrossFade;
    o.time = config::SceneFadeMs;
    scenes.gotoSceneAfresh(Name, std::move(o));
}

void UsersRiddles::create(const std::any&) {
    longPress_.reset();
    longPressed_ = false;
    engine::Display& display = runtime().display();
    const engine::ScreenBounds& s = runtime().screen();
    const double cx = (s.minX + s.maxX) / 2, cy = (s.minY + s.maxY) / 2;
    const double w = s.width() - 2 * Inset, h = s.height() - 2 * Inset;
    // A panel over the whole visible screen in the details screen's look.
    newRingedPanel(display, view(), cx, cy, w, h, "usersRiddles");
    buildTitleBar();
    createTable();
    buildButtons();
}

void UsersRiddles::hide(engine::ScenePhase phase) {
    // A hand-back still waiting does not fire into a screen that has gone.
    if (phase == engine::ScenePhase::Will) runtime().timers().cancelAll(static_cast<engine::Scene*>(this));
}

void UsersRiddles::buildTitleBar() {
    engine::Display& display = runtime().display();
    const Layout l = layoutFor(runtime().screen());
    engine::TextOptions t;
    t.text = app_.languages.getTextByLanguage("sceneUsersRiddles", "title");
    t.x = l.cx;
    t.y = l.titleY;
    t.fontSize = 30;
    t.align = engine::Align::Center;
    engine::Text& title = display.newText(view(), t);
    title.name = "usersRiddlesTitle";
    const double room = 2 * std::min(l.cx - l.titleRoomLeft, l.titleRoomRight - l.cx);
    fitText(title, room - 48, 44, 16);
    engine::RectObject& box = display.newRoundedRect(view(), l.cx, l.titleY, std::min(title.contentWidth() + 48, room), 52, 14);
    box.name = "usersRiddlesTitleBox";
    box.setFillColor(engine::colors::Black.withAlpha(0.28f));
    box.setStrokeColor(engine::Color::rgb255(138, 143, 156));
    box.strokeWidth = 2;
    title.toFront();
}

void UsersRiddles::buildButtons() {
    engine::Runtime& rt = runtime();
    const Layout l = layoutFor(rt.screen());
    newOverButton(rt, view(), "usersRiddlesBackButton", l.back.x, l.back.y, ButtonSize, "img/usersRiddles/backButton",
                  [this] { back(); });
    newOverButton(rt, view(), "usersRiddlesFiltersButton", l.filters.x, l.filters.y, ButtonSize,
                  "img/usersRiddles/filterButton", [this] { filters(); });
}

void UsersRiddles::createTable() {
    engine::Runtime& rt = runtime();
    engine::Display& display = rt.display();
    const users::UsersRiddlesFiles files(rt.files(), app_.calendar);

    // The filters record, with showOnlyMyRiddle put back to false (and the
    // file made with the defaults when there was none).
    users::FiltersRecord filters = files.loadFilters(users::FiltersRecord::defaults());
    filters.showOnlyMyRiddle = false;
    if (!files.saveFilters(filters)) engine::log::warn("usersRiddles: the filters record could not be written");

    const Layout l = layoutFor(rt.screen());
    engine::Group& group = display.newGroup(view());
    group.name = "usersRiddlesList";
    list_ = &group;
    engine::RectObject& frame = display.newRoundedRect(group, l.table.x + l.table.width / 2, l.table.y + l.table.height / 2,
                                                       l.table.width + 8, l.table.height + 8, 8);
    frame.name = "usersRiddlesTableFrame";
    frame.setFillColor(engine::colors::Black.withAlpha(0.22f));
    frame.setStrokeColor(engine::Color::rgb255(138, 143, 156));
    frame.strokeWidth = 1.5;

    engine::TableViewOptions o;
    o.left = l.table.x;
    o.top = l.table.y;
    o.width = l.table.width;
    o.height = l.table.height;
    o.isBounceEnabled = false;
    o.onRowRender = [this](engine::TableRow& row) { renderRow(row); };
    o.onRowTouch = [this](const engine::RowTouchEvent& e) { onRowTouch(e); };
    engine::TableView& table = engine::newTableView(rt, group, o);
    table.name = "usersRiddlesTable";
    table_ = &table;

    engine::RowOptions header;
    header.rowHeight = HeaderHeight;
    header.rowColor = Accent;
    header.isCategory = true;
    table.insertRow(header);

    const engine::Json settings = files.loadSettings();
    rows_ = users::buildRows(files.loadList(), filters, users::decodeTimeLevels(settings));
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        engine::RowOptions ro;
        ro.rowHeight = rowHeightFor(l.table.width);
        ro.rowColor = engine::colors::Black.withAlpha(static_cast<float>(rows_[i].zebraAlpha));
        ro.rowOverColor = Accent.withAlpha(0.45f);
        ro.params = RowRef{i};
        table.insertRow(ro);
    }
    if (auto position = users::contentPosition(settings)) table.setContentPosition(*position);
}

void UsersRiddles::rebuild() {
    if (list_) list_->removeSelf();
    list_ = nullptr;
    table_ = nullptr;
    createTable();
}

namespace {

// A cell's text: white, left-aligned, on one line shortened with ".." when
// it would overflow its column, or, given `wrapDownTo`, on as many lines as
// the row holds, set smaller down to that size first and shortened only then.
engine::Text& cellText(engine::Display& display, engine::TableRow& row, const std::string& text, const Columns& c,
                       Column column, double y, double fontSize, const std::string& font = engine::SystemFont,
                       std::optional<double> wrapDownTo = std::nullopt) {
    const auto i = static_cast<std::size_t>(column);
    const double room = c.width[i] - 2 * c.padding;
    engine::TextEngine& te = display.textEngine();
    engine::TextOptions t;
    t.x = c.left[i] + c.padding;
    t.y = y;
    t.font = font;
    t.fontSize = fontSize;
    if (wrapDownTo) {
        const double maxHeight = row.rowHeight() - 4;
        t.fontSize = riddleText::fitFontSize(te, text, font, fontSize, *wrapDownTo, room, room, maxHeight);
        t.width = room;
        t.text = play::shortenToFit(text, maxHeight, [&](const std::string& s) {
            return riddleText::measure(te, s, font, t.fontSize, room).height;
        });
    } else {
        t.text = play::shortenToFit(text, room, [&](const std::string& s) {
            return te.layout(s, engine::TextStyle{font, fontSize}, 0, engine::Align::Left)->size.width;
        });
    }
    engine::Text& out = display.newText(row, t);
    out.anchorX = 0;
    return out;
}

}  // namespace

void UsersRiddles::renderHeader(engine::TableRow& row) {
    engine::Display& display = runtime().display();
    const Columns c = columnsFor(row.rowWidth());
    const double y = row.rowHeight() / 2;
    struct Head {
        Column column;
        const char* key;
    };
    for (const Head& h : {Head{Number, "tableRiddleLevel"}, Head{Lang, "tableRiddleLang"}, Head{Title, "tableRiddleTitle"},
                          Head{Author, "tableRiddleAuthor"}, Head{Version, "tableRiddleVersion"},
                          Head{Time, "tableRiddleTime"}}) {
        const std::string label = app_.languages.getTextByLanguage("sceneUsersRiddles", h.key);
        // A long translation is set smaller, then on two lines, before it is shortened.
        const double room = c.width[static_cast<std::size_t>(h.column)] - 2 * c.padding;
        engine::TextEngine& te = display.textEngine();
        const double size = riddleText::fitFontSize(te, label, engine::SystemFontBold, c.headerFontSize, 10, 0, room, row.rowHeight());
        const bool oneLine = riddleText::measure(te, label, engine::SystemFontBold, size).width <= room;
        cellText(display, row, label, c, h.column, y, oneLine ? size : c.headerFontSize, engine::SystemFontBold,
                 oneLine ? std::nullopt : std::optional<double>(9))
            .name = std::string("usersRiddlesHeader_") + h.key;
    }
}

void UsersRiddles::renderRow(engine::TableRow& row) {
    if (row.isCategory()) {
        renderHeader(row);
        return;
    }
    const auto* ref = std::any_cast<RowRef>(&row.params);
    if (!ref || ref->index >= rows_.size()) return;
    const users::ListRow& r = rows_[ref->index];
    const std::string n = std::to_string(r.entry.number);
    engine::Display& display = runtime().display();
    const Columns c = columnsFor(row.rowWidth());
    const double y = row.rowHeight() / 2;

    // The solved stamp lies behind the row's texts, over the time column.
    if (r.complited) {
        // 120 x 50 as drawn; it fills the time cell.
        const double width = std::min(c.width[Time] - 4, (row.rowHeight() - 8) * 120 / 50);
        const double height = width * 50 / 120;
        engine::Image& stamp = display.newImage(row, "img/usersRiddles/compiled.png",
                                                c.left[Time] + c.width[Time] / 2, y, width, height);
        stamp.name = "usersRiddlesStamp" + n;
        stamp.alpha = 0.5;
        stamp.rotation = -8;
    }
    cellText(display, row, n, c, Number, y, c.fontSize).name = "usersRiddlesNumber" + n;
    cellText(display, row, r.entry.lang, c, Lang, y, c.fontSize).name = "usersRiddlesLang" + n;
    cellText(display, row, r.entry.title, c, Title, y, c.fontSize, engine::SystemFontBold, c.fontSize - 3).name = "usersRiddlesTitle" + n;
    cellText(display, row, r.entry.author, c, Author, y, c.fontSize).name = "usersRiddlesAuthor" + n;
    cellText(display, row, r.entry.version, c, Version, y, c.fontSize).name = "usersRiddlesVersion" + n;
    cellText(display, row, r.timeText, c, Time, y, c.fontSize).name = "usersRiddlesTime" + n;

    // The rating: the count of votes over the star strip, the filled stars
    // cut to the average.
    const double stripX = c.left[Rating] + c.width[Rating] / 2;
    const double stripW = 5 * users::StarsStripStar;
    const double stripY = y + 8;
    engine::Image& strip = display.newImage(row, "img/usersRiddles/fonStars.png", stripX, stripY, stripW, users::StarsStripStar);
    strip.name = "usersRiddlesStars" + n;
    if (r.entry.rating_avg > 0) {
        engine::Image& filled = display.newImage(row, filledStars(r.starsCut), 1, stripX - stripW / 2, stripY, r.starsWidth, users::StarsStripStar);
        filled.anchorX = 0;
        filled.name = "usersRiddlesStarsFilled" + n;
    }
    engine::TextOptions rating;
    rating.text = r.ratingText;
    rating.x = stripX;
    rating.y = y - 9;
    rating.fontSize = c.fontSize - 3;
    rating.font = engine::SystemFontBold;
    rating.align = engine::Align::Center;
    rating.color = RatingBlue;
    engine::Text& ratingText = display.newText(row, rating);
    ratingText.name = "usersRiddlesRating" + n;
    fitText(ratingText, c.width[Rating] - 4, 0, 9);
}

void UsersRiddles::onRowTouch(const engine::RowTouchEvent& e) {
    // Only the release acts; press, tap and swipes do nothing, but in the
    // simulator a press held long enough opens the language override.
    if (!e.row || e.row->isCategory()) return;
    const auto* ref = std::any_cast<RowRef>(&e.row->params);
    if (!ref || ref->index >= rows_.size()) return;
    switch (e.phase) {
    case engine::RowPhase::Press:
        if (app_.device.isSimulator) armLongPress(ref->index);
        return;
    case engine::RowPhase::Release:
        disarmLongPress();
        if (std::exchange(longPressed_, false)) return;
        openRow(rows_[ref->index]);
        return;
    case engine::RowPhase::Cancelled:
    case engine::RowPhase::SwipeLeft:
    case engine::RowPhase::SwipeRight:
        disarmLongPress();
        return;
    case engine::RowPhase::Tap:
        return;
    }
}

void UsersRiddles::armLongPress(std::size_t rowIndex) {
    disarmLongPress();
    longPressed_ = false;
    longPress_ = after(LongPressMs, [this, rowIndex] {
        longPress_.reset();
        if (rowIndex >= rows_.size()) return;
        longPressed_ = true;
        storeContentPosition();
        UsersRiddlesChoiceLang::open(runtime().scenes(), rows_[rowIndex].entry.place);
    });
}

void UsersRiddles::disarmLongPress() {
    if (longPress_) runtime().timers().cancel(*longPress_);
    longPress_.reset();
}

void UsersRiddles::openRow(const users::ListRow& row) {
    engine::Runtime& rt = runtime();
    const users::UsersRiddlesFiles files(rt.files(), app_.calendar);
    const std::string& hash = row.entry.hash;
    if (auto riddle = files.loadRiddle(hash); !riddle) {
        engine::log::warn("usersRiddles: riddle " + std::to_string(row.entry.number) + " cannot be played: " + riddle.error());
        const engine::ScreenBounds& s = rt.screen();
        MessageParams m;
        m.parent = &view();
        m.text = app_.languages.getTextByLanguage("sceneUsersRiddles", "errorPlayRiddle");
        m.x = (s.minX + s.maxX) / 2;
        m.y = (s.minY + s.maxY) / 2;
        m.width = std::min(600.0, s.width() - 60);
        m.font = engine::SystemFontBold;
        m.fontSize = 26;
        m.colors = engine::Color::rgb255(220, 40, 40);
        app_.utility.showMessage(m).name = "usersRiddlesMessage";
        app_.logAnalyticsEvent("usersRiddles", "Press button Play: <error play riddle (hash:" + hash + ")>",
                               "usersRiddles_PlayButton_error_play_riddle");
        return;
    }
    app_.logAnalyticsEvent("usersRiddles", "Press row: " + hash, "usersRiddles_row_" + hash);
    storeContentPosition();
    // The completed flag as the settings file holds it now.
    const auto time = users::findTime(users::decodeTimeLevels(files.loadSettings()), row.entry);

    auto p = std::make_shared<details::DetailsParams>();
    p->level = static_cast<int>(row.entry.number);
    p->hash = hash;
    p->countColumns = 1;
    p->thematicRiddle = false;
    p->symbolicRiddle = false;
    p->dynamicSymbolicRiddle = false;
    p->usersRiddle = true;
    p->complited = time && time->complited;
    p->paramsUsersRiddles = details::ParamsUsersRiddles{row.entry.author, row.entry.lang, row.entry.version, row.entry.edit_url};
    DetailsRiddle::open(rt.scenes(), std::move(p));
}

void UsersRiddles::storeContentPosition() {
    if (!table_) return;
    const users::UsersRiddlesFiles files(runtime().files(), app_.calendar);
    if (!files.storeContentPosition(table_->getContentPosition()))
        engine::log::warn("usersRiddles: the scroll offset could not be stored");
}

void UsersRiddles::back() {
    app_.logAnalyticsEvent("usersRiddles", "Press button Back", "usersRiddles_BackButton");
    storeContentPosition();
    engine::SceneManager& scenes = runtime().scenes();
    engine::SceneOptions o;
    o.effect = engine::SceneEffect::CrossFade;
    o.time = 120;
    scenes.gotoSceneAfresh(sceneNames::Menu, std::move(o));
}

void UsersRiddles::filters() {
    app_.logAnalyticsEvent("usersRiddles", "Press button Filters", "usersRiddles_filtersButton");
    storeContentPosition();
    showFreshOverlay(runtime().scenes(), sceneNames::UsersRiddlesFilters, {});
}

void UsersRiddles::sceneUsersRiddlesFiltersHandler(const std::string& choice) {
    after(config::HandBackDelayMs, [this, choice] {
        if (choice.empty()) rebuild();
        else if (choice == "languageButton") showFreshOverlay(runtime().scenes(), sceneNames::UsersRiddlesLanguage, {});
        else if (choice == "authorsButton") showFreshOverlay(runtime().scenes(), sceneNames::UsersRiddlesAuthors, {});
    });
}

void UsersRiddles::sceneUsersRiddlesLanguagesHandler() {
    after(config::HandBackDelayMs, [this] { showFreshOverlay(runtime().scenes(), sceneNames::UsersRiddlesFilters, {}); });
}

void UsersRiddles::sceneUsersRiddlesAuthorsHandler() { sceneUsersRiddlesLanguagesHandler(); }

void UsersRiddles::sceneUsersRiddlesChoiceLangHandler() { rebuild(); }
