// The details screen's list view: the rows the details list rules give,
// measured and drawn in a table view on a translucent frame.
#include "scenes/detailsRiddle.hpp"

#include <engine/palette.hpp>

#include "lib/appContext.hpp"
#include "lib/detailsList.hpp"
#include "lib/playSettings.hpp"
#include "lib/settingsRecord.hpp"

#include <engine/runtime.hpp>
#include <engine/stage.hpp>
#include <engine/widget_table.hpp>

#include <algorithm>

namespace {

using engine::palette::Accent;
constexpr double FontSize = 22;
// Texts are 10 narrower than their column and start 5 inside it, so the
// columns of a row of hints stand 10 apart.
constexpr double TextInset = 5;
constexpr double RowPadding = 4;      // above and below a row's texts
constexpr double CategoryRowMin = 22;

struct RowDraw {
    details::ListRow row;
    double columnWidth = 0;
};

}  // namespace

void DetailsRiddle::buildList() {
    engine::Runtime& rt = runtime();
    engine::Display& display = rt.display();
    const engine::ScreenBounds& s = rt.screen();
    const double top = ListTop;
    const double width = s.width() - 45;
    const double height = std::max(100.0, s.maxY - top - 29);
    const double left = (s.minX + s.maxX) / 2 - width / 2;

    engine::Group& group = display.newGroup(view());
    group.name = "detailsList";
    list_ = &group;
    engine::RectObject& frame = display.newRoundedRect(group, left + width / 2, top + height / 2, width + 12, height + 12, 10);
    frame.name = "detailsListFrame";
    frame.setFillColor(engine::colors::Black.withAlpha(0.35f));
    frame.setStrokeColor(engine::Color::rgb255(138, 143, 156));
    frame.strokeWidth = 2;

    details::ListOptions options;
    options.kind = kind_;
    options.symbolicHint = PlaySettings::read(settings_).symbolicHint;
    options.unlocked = unlocked_;
    options.countColumns = params_->countColumns;
    options.flagGenerateTexts = params_->riddleData->raw.is_object() &&
                                params_->riddleData->raw.value("flagGenerateTexts", false);
    options.categoryesHeading = app_.languages.getTextByLanguage("riddle", "categoryes") + ":";
    const std::vector<details::ListRow> rows = details::buildList(*params_->riddleData, options);

    engine::TableViewOptions o;
    o.left = left;
    o.top = top;
    o.width = width;
    o.height = height;
    o.isBounceEnabled = false;
    o.onRowRender = [&display](engine::TableRow& row) {
        const auto* draw = std::any_cast<RowDraw>(&row.params);
        if (!draw) return;
        const bool heading = draw->row.look == details::ListRow::Look::Heading;
        const bool category = draw->row.look == details::ListRow::Look::Category;
        for (std::size_t c = 0; c < draw->row.columns.size(); ++c) {
            engine::TextOptions t;
            t.text = draw->row.columns[c];
            t.width = draw->columnWidth - 10;
            t.fontSize = FontSize;
            t.align = engine::Align::Left;
            t.color = heading || category ? engine::colors::White : engine::colors::Black;
            engine::Text& text = display.newText(row, t);
            text.anchorX = 0;
            text.anchorY = 0;
            text.x = TextInset + static_cast<double>(c) * draw->columnWidth;
            text.y = RowPadding;
            text.name = "detailsRowText";
        }
    };
    engine::TableView& table = engine::newTableView(rt, group, o);
    table.name = "detailsTable";

    engine::TextEngine& texts = display.textEngine();
    const engine::TextStyle style{engine::SystemFont, FontSize};
    for (const details::ListRow& r : rows) {
        RowDraw draw{r, 0};
        draw.columnWidth = width / std::max(1, r.shares);
        double textHeight = 0;
        for (const std::string& t : r.columns)
            textHeight = std::max(textHeight, texts.layout(t, style, draw.columnWidth - 10, engine::Align::Left)->size.height);
        double rowHeight = textHeight + 2 * RowPadding;
        if (r.look == details::ListRow::Look::Category) rowHeight = std::max(rowHeight, CategoryRowMin);
        engine::RowOptions ro;
        ro.rowHeight = rowHeight;
        ro.rowColor = r.look == details::ListRow::Look::Heading ? Accent
                      : r.look == details::ListRow::Look::Category ? engine::colors::Transparent
                                                                   : engine::colors::White;
        ro.params = std::move(draw);
        table.insertRow(std::move(ro));
    }
}
