// The play screen's grid: 25 cells of five category rows by five houses, each
// with its value's short name and five candidate dots; a tap opens the cell
// value chooser or, in tip mode, spends a tip on the cell.
#include "scenes/riddle.hpp"

#include <engine/palette.hpp>

#include "lib/appContext.hpp"
#include "lib/gridLayout.hpp"
#include "lib/play/gridCells.hpp"
#include "scenes/activity.hpp"

#include <engine/log.hpp>
#include <engine/runtime.hpp>

namespace {

using play::CellFontSize;
using engine::palette::Accent;
constexpr engine::Color DotOn = engine::palette::Accent.withAlpha(0.961f);
constexpr engine::Color DotOff{0.8f, 0.8f, 0.8f, 1};
constexpr engine::Color EmptyText{0.224f, 0.224f, 0.224f, 0.353f};
constexpr engine::Color CellFill{0.957f, 0.957f, 0.957f, 1};
constexpr engine::Color CellEditing{0.565f, 0.565f, 0.565f, 1};

}  // namespace

std::string Riddle::shortName(const std::string& name, double cellWidth) {
    return play::cellName(runtime().display().textEngine(), name, cellWidth);
}

void Riddle::makeShortNames() {
    for (int row = 1; row <= 5; ++row) {
        const auto chooser = session_->chooserList(row);
        for (std::size_t k = 0; k < chooser.size(); ++k) {
            std::string& name = names_[static_cast<std::size_t>(row - 1)][k];
            name = k == 0 ? titles_.at(static_cast<std::size_t>(row - 1)) : chooser[k].name;
            shortNames_[static_cast<std::size_t>(row - 1)][k] = shortName(name, layout_.cellWidth);
        }
    }
}

void Riddle::showComboBox(int rows, int columns) {
    engine::Group& group = runtime().display().newGroup(view());
    group.name = "grpComboBoxs";
    grpComboBoxs_ = &group;
    for (int r = 1; r <= rows; ++r)
        for (int h = 1; h <= columns; ++h) buildCell((r - 1) * columns + h, r, h);
}

void Riddle::buildCell(int id, int row, int column) {
    engine::Display& display = runtime().display();
    auto cell = std::make_unique<RiddleCell>();
    RiddleCell& c = *cell;
    c.id = id;
    c.idCategory = row;
    c.column = column;
    c.width = layout_.cellWidth;
    c.left = layout_.gridLeft + (column - 1) * (layout_.cellWidth + CellGap);
    const double top = layout_.gridTop + (row - 1) * (CellHeight + CellGap);

    engine::Group& g = display.newGroup(*grpComboBoxs_);
    g.name = "cell" + std::to_string(id);
    g.x = c.left;
    g.y = top;
    c.group = &g;

    engine::RectObject& bg = display.newRoundedRect(g, 0, 0, c.width, CellHeight, 10);
    bg.anchorX = 0;
    bg.anchorY = 0;
    bg.setFillColor(CellFill);
    bg.name = "cellBackground" + std::to_string(id);
    c.background = &bg;

    // Five dots down the right edge: (height - 10) / 30 a part, five parts a
    // dot, one part between dots.
    const double part = (CellHeight - 10) / 30;
    for (int k = 0; k < 5; ++k) {
        engine::Circle& dot = display.newCircle(g, c.width - 7, 7.5 + 6 * part * k, 2.5 * part);
        dot.name = "cellDot" + std::to_string(id) + "_" + std::to_string(k + 1);
        c.tablePoints[static_cast<std::size_t>(k)] = &dot;
    }

    engine::TextOptions t;
    t.x = 5;
    t.y = CellHeight / 2;
    t.fontSize = CellFontSize;
    engine::Text& text = display.newText(g, t);
    text.anchorX = 0;
    text.anchorY = 0.5;
    text.name = "cellText" + std::to_string(id);
    c.Txt = &text;

    RiddleCell* raw = &c;
    bg.addTouchListener([this, raw](const engine::TouchEvent& e) {
        if (e.phase == engine::TouchPhase::Ended) cellTapped(*raw);
        return true;
    });
    comboBoxs_.push_back(std::move(cell));
    drawCell(id);
}

void Riddle::drawCell(int id) {
    RiddleCell& cell = *comboBoxs_.at(static_cast<std::size_t>(id - 1));
    const int index = session_->cell(id);
    if (!cell.Txt) return;
    cell.Txt->setText(shortNames_[static_cast<std::size_t>(cell.idCategory - 1)][static_cast<std::size_t>(index - 1)]);
    // An empty cell shows its category's title faintly.
    cell.Txt->setFillColor(index == 1 ? EmptyText : Accent);
}

void Riddle::updatePointsInCells() {
    for (const auto& cell : comboBoxs_) {
        const auto grey = play::greyDots(session_->board(), cell->id);
        for (std::size_t k = 0; k < grey.size(); ++k)
            if (cell->tablePoints[k]) cell->tablePoints[k]->setFillColor(grey[k] ? DotOff : DotOn);
    }
}

void Riddle::cellTapped(RiddleCell& cell) {
    if (session_->tipMode() && app_.settings.balance(settings::Balance::Bonus) > 0) {
        applyTip(cell);
        return;
    }
    openChooser(cell);
}

void Riddle::endEditing(int cell) {
    if (cell < 1 || cell > static_cast<int>(comboBoxs_.size())) return;
    if (engine::RectObject* bg = comboBoxs_[static_cast<std::size_t>(cell - 1)]->background) bg->setFillColor(CellFill);
}

void Riddle::openChooser(RiddleCell& cell) {
    if (cell.background) cell.background->setFillColor(CellEditing);
    auto p = std::make_shared<ActivityParams>();
    p->combobox = cell.id;
    p->mas_index = session_->cells();
    p->disableValue = session_->strikes(cell.id);
    p->names = names_.at(static_cast<std::size_t>(cell.idCategory - 1));
    p->listTop = layout_.blockTop - 192;
    p->listLeft = cell.left;
    p->listWidth = cell.width + 55;
    p->listHeight = 192;
    p->sizeValuesList = sizeValuesList_;
    p->checkboxForDisableValue = settings_.checkboxForDisableValue;
    if (app_.flagSaveRiddleSolvingSteps) {
        ActivityStepParams s;
        s.level = params_->level;
        s.condition = hooks_.solvingSteps ? hooks_.solvingSteps->currentCondition() : 0;
        s.rowCell = cell.idCategory;
        s.colCell = cell.column;
        s.printFlag = true;
        p->paramsSaveRiddleSolvingSteps = s;
        p->solvingSteps = hooks_.solvingSteps;
    }
    Activity::open(runtime().scenes(), std::move(p));
}

void Riddle::popCellText(int id) {
    engine::Text* txt = comboBoxs_.at(static_cast<std::size_t>(id - 1))->Txt;
    if (!txt) return;
    // From nearly nothing: a text drawn at scale 0 has no font size to be set in.
    txt->xScale = txt->yScale = 0.01;
    engine::TransitionParams grow;
    grow.time = 200;
    grow.xScale = grow.yScale = 1.2;
    grow.onComplete = [this, txt, alive = txt->liveness()] {
        if (alive.expired()) return;
        engine::TransitionParams settle;
        settle.time = 100;
        settle.xScale = settle.yScale = 1;
        runtime().transitions().to(*txt, settle);
    };
    runtime().transitions().to(*txt, grow);
}

void Riddle::applyTip(RiddleCell& cell) {
    // The balance is taken from the settings file as it stands now.
    if (!app_.settings.spend(settings::Balance::Bonus, 1)) {
        engine::log::warn("scenes.riddle: no tip could be spent; the chooser opens instead");
        updateText();
        openChooser(cell);
        return;
    }
    updateText();
    const int id = cell.id;
    apply(play::UseTip{id});
    popCellText(id);
    if (app_.flagSaveRiddleSolvingSteps) {
        SolvingStep step;
        step.level = params_->level;
        step.currentCondition = 0;
        step.id = "checkTips";
        record(step);
    }
    recordSelectCell(id);
}
