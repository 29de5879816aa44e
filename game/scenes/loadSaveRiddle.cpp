#include "scenes/loadSaveRiddle.hpp"

#include "config.hpp"
#include <engine/palette.hpp>
#include "scenes/riddleHooks.hpp"
#include "scenes/riddleText.hpp"

#include "lib/appContext.hpp"
#include "lib/dialogs/overlayParts.hpp"
#include "lib/playSettings.hpp"

#include <engine/log.hpp>
#include <engine/runtime.hpp>

namespace {

using engine::palette::Accent;
constexpr double RowHeight = 40;
constexpr double RowButton = 34;

struct RowParams {
    int row = 0;  // 1-based
};

}  // namespace

void LoadSaveRiddle::open(engine::SceneManager& scenes, LoadSaveRiddleParams params) {
    showFreshOverlay(scenes, Name, std::move(params));
}

void LoadSaveRiddle::logTap(const std::string& name) {
    app_.logAnalyticsEvent("loadSaveRiddle", "Press button " + name, "loadSaveRiddle_" + name + "Button");
}

void LoadSaveRiddle::record(const char* id, int choiceValue) {
    if (!app_.flagSaveRiddleSolvingSteps || !params_.solvingSteps) return;
    SolvingStep step;
    step.level = params_.level;
    step.currentCondition = 0;  // tied to no cell
    step.choiceValue = choiceValue;
    step.id = id;
    params_.solvingSteps->addStep(step);
}

void LoadSaveRiddle::create(const std::any& params) {
    if (auto p = std::any_cast<LoadSaveRiddleParams>(&params)) params_ = *p;
    engine::Runtime& rt = runtime();
    rt.scenes().setVariable(OpenFlag, true);
    const PlaySettings settings = PlaySettings::load(app_.settings);
    delaySolverSave_ = settings.delaySolverSave;
    delaySolverLoad_ = settings.delaySolverLoad;
    const double b = settings.removeBanner ? 20 : 60;

    const play::RiddleKind kind = play::riddleKindOf(params_);
    if (kind == play::RiddleKind::None) engine::log::warn("scenes.loadSaveRiddle: no riddle kind; saves go to the documents folder");
    const std::string dir = play::kindFolders(kind).dirSaves;
    saves_ = std::make_unique<play::SavedBoards>(rt.files(), app_.calendar, rt.files().documentsPath(dir), params_.level);

    engine::Display& display = rt.display();
    const engine::ScreenBounds& screen = rt.screen();
    newDimLayer(display, view(), screen, "loadSaveRiddleBackground");

    const double panelW = screen.width() * 2 / 3;
    const double panelH = screen.height() - 20 - b;
    const double panelTop = screen.minY + 10;
    const double cx = screen.centerX;
    // The outline, 10 wide with a gradient, is a larger panel beneath the panel.
    engine::RectObject& ring = display.newRoundedRect(view(), cx, panelTop + panelH / 2, panelW + 10, panelH + 10, 25);
    ring.setFillGradient({engine::Color::rgb255(229, 229, 229), engine::Color::rgb255(42, 42, 42), engine::Gradient::Direction::Right});
    ring.name = "loadSaveRiddleOutline";
    engine::RectObject& panel = display.newRoundedRect(view(), cx, panelTop + panelH / 2, panelW - 10, panelH - 10, 15);
    panel.setFillColor(engine::Color::rgb255(161, 161, 161));
    panel.name = "loadSaveRiddlePanel";

    engine::TextEngine& te = display.textEngine();
    const std::string title = app_.languages.getTextByLanguage("sceneLoadSaveRiddle", "title");
    engine::TextOptions t;
    t.text = title;
    t.x = cx;
    t.y = panelTop + 40;
    t.fontSize = riddleText::fitFontSize(te, title, engine::SystemFont, 30, 18, 0, panelW - 30, 44);
    t.align = engine::Align::Center;
    t.color = engine::colors::Black;
    display.newText(view(), t).name = "loadSaveRiddleTitle";

    engine::TableViewOptions o;
    o.width = panelW - 30;
    o.height = std::max(RowHeight, screen.height() - b - 160);
    o.left = cx - o.width / 2;
    // Between the title and the buttons, which stand 50 above the panel's bottom.
    o.top = panelTop + 65;
    o.isBounceEnabled = false;
    o.onRowRender = [this](engine::TableRow& row) { renderRow(row); };
    engine::TableView& list = engine::newTableView(rt, view(), o);
    list.name = "loadSaveRiddleList";
    list_ = &list;

    const double buttonsY = panelTop + panelH - 50;
    engine::ImageButtonOptions back;
    back.id = "loadSaveRiddleBack";
    back.x = cx - 50;
    back.y = buttonsY;
    back.defaultFile = "img/loadSaveRiddle/backButton.png";
    back.callbacks.onRelease = [this](const engine::ButtonEvent&) {
        logTap("Back");
        close({});
    };
    engine::newImageButton(rt, view(), back).name = back.id;
    engine::ImageButtonOptions plus;
    plus.id = "loadSaveRiddleAdd";
    plus.x = cx + 50;
    plus.y = buttonsY;
    plus.defaultFile = "img/loadSaveRiddle/plusButton.png";
    plus.callbacks.onRelease = [this](const engine::ButtonEvent&) { add(); };
    addButton_ = &engine::newImageButton(rt, view(), plus);
    addButton_->name = plus.id;

    buildRows();
}

void LoadSaveRiddle::buildRows() {
    rows_ = saves_->rows(params_.autosave);
    list_->deleteAllRows();
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const play::SaveRow& r = rows_[i];
        engine::RowOptions ro;
        ro.rowHeight = RowHeight;
        ro.rowColor = r.automatic ? Accent : Accent.withAlpha(r.position % 2 == 1 ? 0.8f : 1.0f);
        ro.params = RowParams{static_cast<int>(i) + 1};
        list_->insertRow(ro);
    }
}

void LoadSaveRiddle::renderRow(engine::TableRow& row) {
    const auto* rp = std::any_cast<RowParams>(&row.params);
    if (!rp || rp->row < 1 || rp->row > static_cast<int>(rows_.size())) return;
    const play::SaveRow& r = rows_[static_cast<std::size_t>(rp->row - 1)];
    engine::Runtime& rt = runtime();
    engine::Display& display = rt.display();
    const double textWidth = row.rowWidth() - 93;
    // The row text wraps within its width and is set smaller until it fits the row.
    const double size = riddleText::fitFontSize(display.textEngine(), r.text, engine::SystemFont, 20, 11, textWidth,
                                                textWidth, RowHeight - 4);
    engine::TextOptions t;
    t.text = r.text;
    t.x = 5;
    t.y = RowHeight / 2;
    t.width = textWidth;
    t.fontSize = size;
    t.color = engine::colors::Black;
    engine::Text& text = display.newText(row, t);
    text.anchorX = 0;
    text.anchorY = 0.5;
    text.name = "loadSaveRiddleRowText" + std::to_string(rp->row);

    const int n = rp->row;
    engine::ImageButtonOptions load;
    load.id = "loadSaveRiddleLoad" + std::to_string(n);
    load.x = 5 + textWidth + 5 + RowButton / 2;
    load.y = RowHeight / 2;
    load.width = load.height = RowButton;
    load.defaultFile = "img/loadSaveRiddle/loadButton.png";
    load.callbacks.onRelease = [this, n](const engine::ButtonEvent&) { this->load(n); };
    engine::newImageButton(rt, row, load).name = load.id;
    engine::ImageButtonOptions del = load;
    del.id = "loadSaveRiddleDelete" + std::to_string(n);
    del.x = load.x + RowButton + 10;
    del.defaultFile = "img/loadSaveRiddle/deleteButton.png";
    del.callbacks.onRelease = [this, n](const engine::ButtonEvent&) { this->remove(n); };
    engine::newImageButton(rt, row, del).name = del.id;
}

void LoadSaveRiddle::load(int row) {
    if (closing_ || row < 1 || row > static_cast<int>(rows_.size())) return;
    logTap("Load");
    auto saved = saves_->load(rows_[static_cast<std::size_t>(row - 1)]);
    if (!saved) {
        engine::log::warn("scenes.loadSaveRiddle: that save cannot be read any more");
        after(0, [this] { buildRows(); });
        return;
    }
    record("loadRiddle", row);
    close({*saved});
}

void LoadSaveRiddle::remove(int row) {
    if (closing_ || row < 1 || row > static_cast<int>(rows_.size())) return;
    logTap("Delete");
    if (!saves_->remove(rows_[static_cast<std::size_t>(row - 1)])) engine::log::warn("scenes.loadSaveRiddle: the save was not deleted");
    // Rebuilt after this touch, so the row's own button is not removed under it.
    after(0, [this] { buildRows(); });
}

void LoadSaveRiddle::add() {
    if (closing_ || added_) return;
    logTap("AddSave");
    const LocalTime t = app_.calendar.localTime();
    play::SavedBoardRecord saved{params_.level, params_.board, params_.secondsLeft,
                                 play::formatSaveDate(t.year, t.month, t.day, t.hour, t.minute, t.second)};
    auto count = saves_->addManual(saved);
    if (!count) engine::log::warn("scenes.loadSaveRiddle: the save was not written");
    if (count && params_.solverSave && params_.solverSaved) params_.solverSaved(*count);
    added_ = true;
    addButton_->setEnabled(false);
    addButton_->alpha = 0.5;
    buildRows();
    // Row n, n the new number of manual saves: the new save itself, or the
    // row just above it while the automatic row leads the list.
    if (count && list_->getNumRows() > 0) list_->scrollToIndex(std::clamp(*count, 1, list_->getNumRows()), 0);
    record("saveRiddle", 0);
}

void LoadSaveRiddle::show(engine::ScenePhase phase, const std::any&) {
    if (phase != engine::ScenePhase::Did) return;
    if (params_.solverSave) {
        after(delaySolverSave_ / 2, [this] {
            add();
            after(delaySolverSave_ / 2, [this] { close({}); });
        });
    } else if (params_.solverLoad && params_.numberRowSave != 0) {
        const int target = params_.numberRowSave + 1;
        list_->scrollToIndex(std::min(target, std::max(1, list_->getNumRows())), delaySolverLoad_ / 2, [this, target] {
            if (target > list_->getNumRows()) return;
            engine::TableRow& row = list_->row(target);
            engine::TransitionParams dimRow;
            dimRow.time = delaySolverLoad_ / 4;
            dimRow.alpha = 144.0 / 255;
            engine::TableRow* rowPtr = &row;
            dimRow.onComplete = [this, rowPtr, alive = row.liveness()] {
                if (alive.expired()) return;
                engine::TransitionParams back;
                back.time = delaySolverLoad_ / 4;
                back.alpha = 1;
                runtime().transitions().to(*rowPtr, back);
            };
            runtime().transitions().to(row, dimRow);
        });
        after(delaySolverLoad_, [this] {
            auto saved = saves_->manualSave(params_.numberRowSave);
            if (saved)
                close({*saved});
            else
                close({});
        });
    }
}

void LoadSaveRiddle::close(std::vector<play::SavedBoardRecord> list) {
    if (closing_) return;
    closing_ = true;
    handBack_ = std::move(list);
    runtime().scenes().hideOverlay(engine::SceneEffect::Fade, config::SceneFadeMs);
}

void LoadSaveRiddle::hide(engine::ScenePhase phase) {
    if (phase != engine::ScenePhase::Will || handedBack_) return;
    handedBack_ = true;
    closing_ = true;
    handBack<LoadSaveRiddleHandler>(runtime().scenes(), OpenFlag,
                                    [this](LoadSaveRiddleHandler& handler) { handler.loadSaveRiddleHandler(handBack_); });
}
