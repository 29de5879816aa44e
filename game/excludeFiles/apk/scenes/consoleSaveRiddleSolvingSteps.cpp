#include "excludeFiles/apk/scenes/consoleSaveRiddleSolvingSteps.hpp"

#include "config.hpp"
#include <engine/palette.hpp>

#include "lib/appContext.hpp"
#include "lib/dialogs/overlayParts.hpp"
#include "scenes/riddle.hpp"

#include <engine/runtime.hpp>
#include <engine/widget_button.hpp>
#include <engine/widget_table.hpp>

#include <algorithm>
#include <array>
#include <vector>

namespace {

using engine::palette::Accent;
constexpr double RowHeight = 40;
constexpr double DeleteSize = 32;
constexpr std::array<const char*, 6> Columns{"numberStep", "condition", "rowCell", "colCell", "choiceValue", "id"};

struct RowParams {
    int row = 0;  // 1 the header, n the step at place n - 1
};

std::string cellText(const engine::Json& step, const char* key) {
    auto it = step.find(key);
    if (it == step.end() || it->is_null()) return {};
    return it->is_string() ? it->get<std::string>() : it->dump();
}

}  // namespace

void ConsoleSaveRiddleSolvingSteps::create(const std::any& params) {
    if (auto p = std::any_cast<play::LevelKey>(&params)) level_ = *p;
    engine::Runtime& rt = runtime();
    rt.scenes().setVariable(OpenFlag, true);
    engine::Display& display = rt.display();
    const engine::ScreenBounds& s = rt.screen();
    newDimLayer(display, view(), s, "solvingStepsBackground");

    const double panelW = s.width() - 40;
    const double panelH = s.height() - 30;
    const double cx = s.centerX;
    const double top = s.minY + 15;
    engine::RectObject& ring = display.newRoundedRect(view(), cx, top + panelH / 2, panelW + 10, panelH + 10, 25);
    ring.setFillGradient({engine::Color::rgb255(229, 229, 229), engine::Color::rgb255(42, 42, 42),
                          engine::Gradient::Direction::Right});
    ring.name = "solvingStepsOutline";
    engine::RectObject& panel = display.newRoundedRect(view(), cx, top + panelH / 2, panelW - 10, panelH - 10, 15);
    panel.setFillColor(engine::Color::rgb255(161, 161, 161));
    panel.name = "solvingStepsPanel";

    engine::ImageButtonOptions back;
    back.id = "solvingStepsBack";
    back.x = cx - panelW / 2 + 40;
    back.y = top + 35;
    back.width = back.height = 44;
    back.defaultFile = "img/loadSaveRiddle/backButton.png";
    back.callbacks.onRelease = [this](const engine::ButtonEvent&) {
        runtime().scenes().hideOverlay(engine::SceneEffect::Fade, config::SceneFadeMs);
    };
    engine::newImageButton(rt, view(), back).name = back.id;
    engine::TextOptions t;
    t.text = "Save Riddle Solving Steps";
    t.x = cx;
    t.y = top + 35;
    t.font = engine::SystemFontBold;
    t.fontSize = 28;
    t.color = engine::colors::Black;
    display.newText(view(), t).name = "solvingStepsTitle";

    engine::TableViewOptions o;
    o.width = panelW - 40;
    o.height = panelH - 85;
    o.left = cx - o.width / 2;
    o.top = top + 65;
    o.isBounceEnabled = false;
    o.onRowRender = [this](engine::TableRow& row) { renderRow(row); };
    list_ = &engine::newTableView(rt, view(), o);
    list_->name = "solvingStepsList";
    buildRows();
}

void ConsoleSaveRiddleSolvingSteps::buildRows() {
    const engine::Json record = app_.riddleSolvingSteps.loadRiddleSolvingSteps(level_);
    steps_ = record.value("steps", engine::Json::array());
    if (!steps_.is_array()) steps_ = engine::Json::array();
    list_->deleteAllRows();
    const int rows = static_cast<int>(steps_.size()) + 1;
    for (int n = 1; n <= rows; ++n) {
        engine::RowOptions ro;
        ro.rowHeight = RowHeight;
        // The header in the accent colour, then the zebra of list rows.
        ro.rowColor = n == 1 ? Accent : engine::colors::Black.withAlpha(n % 2 == 0 ? 0.1f : 0.2f);
        ro.params = RowParams{n};
        list_->insertRow(ro);
    }
}

void ConsoleSaveRiddleSolvingSteps::renderRow(engine::TableRow& row) {
    const auto* rp = std::any_cast<RowParams>(&row.params);
    if (!rp) return;
    engine::Runtime& rt = runtime();
    engine::Display& display = rt.display();
    const double columnsWidth = row.rowWidth() - DeleteSize - 20;
    const double column = columnsWidth / static_cast<double>(Columns.size());
    const bool header = rp->row == 1;
    const engine::Json* step = header ? nullptr : &steps_.at(static_cast<std::size_t>(rp->row - 2));
    std::vector<engine::Text*> titles;
    for (std::size_t i = 0; i < Columns.size(); ++i) {
        engine::TextOptions t;
        t.text = header ? Columns[i] : cellText(*step, Columns[i]);
        t.x = column * (static_cast<double>(i) + 0.5);
        t.y = RowHeight / 2;
        t.fontSize = header ? 17 : 18;
        t.font = header ? engine::SystemFontBold : engine::SystemFont;
        t.color = header ? engine::colors::White : engine::colors::Black;
        engine::Text& text = display.newText(row, t);
        text.name = "solvingStepsCell" + std::to_string(rp->row) + "_" + std::to_string(i + 1);
        while (text.contentWidth() > column - 6 && text.style().fontSize > 10) text.setFontSize(text.style().fontSize - 1);
        if (header) titles.push_back(&text);
    }
    if (header) {
        // The column titles share one size.
        double size = 17;
        for (engine::Text* t : titles) size = std::min(size, t->style().fontSize);
        for (engine::Text* t : titles) t->setFontSize(size);
        return;
    }
    const int n = rp->row;
    engine::ImageButtonOptions del;
    del.id = "solvingStepsDelete" + std::to_string(n);
    del.x = row.rowWidth() - 10 - DeleteSize / 2;
    del.y = RowHeight / 2;
    del.width = del.height = DeleteSize;
    del.defaultFile = "img/loadSaveRiddle/deleteButton.png";
    del.callbacks.onRelease = [this, n](const engine::ButtonEvent&) { remove(n); };
    engine::newImageButton(rt, row, del).name = del.id;
}

void ConsoleSaveRiddleSolvingSteps::remove(int row) {
    if (row < 2) return;
    app_.riddleSolvingSteps.deleteStep(level_, static_cast<std::size_t>(row - 2));
    // Rebuilt after this touch, so the row's own button is not removed under it.
    after(0, [this] { buildRows(); });
}

void ConsoleSaveRiddleSolvingSteps::hide(engine::ScenePhase phase) {
    if (phase != engine::ScenePhase::Will || handedBack_) return;
    handedBack_ = true;
    handBack<SaveRiddleSolvingStepsHandler>(runtime().scenes(), OpenFlag,
                                            [](SaveRiddleSolvingStepsHandler& h) { h.saveRiddleSolvingStepsHandler(); });
}
