// The play screen's hint list: the riddle's rows in a vertical list view, each
// hint with its mark (or, while hints are marked by hand, a tick box).
#include "scenes/riddle.hpp"

#include "lib/sceneNames.hpp"
#include "config.hpp"
#include <engine/palette.hpp>
#include "scenes/riddleText.hpp"

#include "lib/appContext.hpp"

#include <engine/log.hpp>
#include <engine/runtime.hpp>

namespace {

constexpr double FontSize = 22;
constexpr double RowPadding = 6;  // above and below the text of a row
using engine::palette::Accent;

std::shared_ptr<const engine::ImageSheet> checkboxSheet() {
    static const auto sheet = engine::ImageSheet::grid("img/riddle/checkboxSheet.png", 66, 66, 4, {132, 132});
    return sheet;
}

engine::Color markColor(int mark, bool heading) {
    switch (mark) {
        case 2: return {0.1f, 0.6f, 0.1f, 1};
        case 3: return {0.6f, 0.1f, 0.1f, 1};
        case 4: return {0.1f, 0.1f, 0.6f, 1};
        default: return heading ? engine::colors::White : engine::colors::Black;
    }
}

struct RowParams {
    std::size_t listRow = 0;  // 0-based index into the list rows
};

}  // namespace

void Riddle::buildHintList() {
    const riddles::RiddleRecord& record = params_->riddleData;
    play::HintTextSettings text;
    text.symbolicHint = settings_.symbolicHint;
    text.generatorSymbolicHint = settings_.generatorSymbolicHint;
    text.flagGenerateTexts = record.raw.is_object() && record.raw.value("flagGenerateTexts", false) == true;
    listRows_ = play::hintListRows(record, kind_, countColumns_, text);
    hintParts_.assign(record.data.size(), {});

    engine::TableViewOptions o;
    o.left = layout_.left + 10;
    o.top = layout_.top + 10;
    o.width = (layout_.right - layout_.left) - 20;
    o.height = std::max(40.0, layout_.blockTop - o.top);
    o.onRowRender = [this](engine::TableRow& row) { renderHintRow(row); };
    engine::TableView& list = engine::newTableView(runtime(), view(), o);
    list.name = "dataRiddleList";
    list.toBack();
    dataRiddleList_ = &list;

    engine::TextEngine& te = runtime().display().textEngine();
    for (std::size_t r = 0; r < listRows_.size(); ++r) {
        const play::HintListRow& row = listRows_[r];
        const double share = o.width / row.shares;
        double height = 0;
        for (const auto& item : row.items) {
            const double wrap = item.checkbox || stepsSquare(r) ? share - 35 : share - 10;
            height = std::max(height, riddleText::measure(te, item.text, engine::SystemFont, FontSize, wrap).height);
        }
        engine::RowOptions ro;
        ro.rowHeight = std::max(height, 24.0) + 2 * RowPadding;
        ro.rowColor = row.heading ? Accent : engine::colors::White;
        ro.params = RowParams{r};
        list.insertRow(ro);
    }

    // The console's steps button tops the control column while steps are recorded.
    if (consoleStepsButton_) consoleStepsButton_->removeSelf();
    consoleStepsButton_ = nullptr;
    if (app_.flagSaveRiddleSolvingSteps && hooks_.solvingSteps) {
        consoleStepsButton_ = &hooks_.solvingSteps->createButtonEditSteps(view(), layout_.controlsX, layout_.blockTop - 25, [this] {
            pauseUnlessSolved();
            const char* name = sceneNames::ConsoleSaveRiddleSolvingSteps;
            engine::SceneManager& scenes = runtime().scenes();
            if (!sceneThere(name)) return;
            engine::SceneOptions so;
            so.effect = engine::SceneEffect::Fade;
            so.time = config::SceneFadeMs;
            so.params = params_->level;
            scenes.showOverlayAfresh(name, std::move(so));
        });
    }
}

bool Riddle::stepsSquare(std::size_t listRow) const {
    // List row 4: the question row of a riddle with the usual five heading rows.
    return listRow == 3 && app_.flagSaveRiddleSolvingSteps && hooks_.solvingSteps;
}

void Riddle::renderHintRow(engine::TableRow& row) {
    const auto* rp = std::any_cast<RowParams>(&row.params);
    if (!rp || rp->listRow >= listRows_.size()) return;
    const play::HintListRow& listRow = listRows_[rp->listRow];
    engine::Display& display = runtime().display();
    const bool autoMarks = settings_.autoCheckHint;
    const double share = row.rowWidth() / listRow.shares;
    for (std::size_t i = 0; i < listRow.items.size(); ++i) {
        const play::HintListItem& item = listRow.items[i];
        const double x0 = share * static_cast<double>(i);
        HintRowParts& parts = hintParts_.at(static_cast<std::size_t>(item.dataRow - 1));
        parts = {};
        parts.heading = listRow.heading;
        engine::TextOptions t;
        t.text = item.text;
        // The console's square on the question row stands where a hint's mark would.
        const bool boxed = item.checkbox || stepsSquare(rp->listRow);
        t.x = x0 + (boxed ? 30 : 5);
        t.y = RowPadding;
        t.width = boxed ? share - 35 : share - 10;
        t.fontSize = FontSize;
        t.color = listRow.heading ? engine::colors::White : engine::colors::Black;
        engine::Text& text = display.newText(row, t);
        text.anchorX = 0;
        text.anchorY = 0;
        text.name = "hintText" + std::to_string(item.dataRow);
        parts.text = &text;
        parts.alive = text.liveness();
        if (item.checkbox) {
            const std::size_t entry = static_cast<std::size_t>(item.dataRow - 1);
            const double cx = x0 + 15, cy = row.rowHeight() / 2;
            if (autoMarks) {
                engine::Image& mark = display.newImage(row, checkboxSheet(), 1, cx, cy, 24, 24);
                mark.name = "hintMark" + std::to_string(item.dataRow);
                parts.mark = &mark;
            } else {
                engine::SwitchOptions so;
                so.id = "hintTick" + std::to_string(item.dataRow);
                so.x = cx;
                so.y = cy;
                so.width = 24;
                so.height = 24;
                so.sheet = checkboxSheet();
                so.frameOff = 1;
                so.frameOn = 2;
                so.initialSwitchState = session_->board().riddleList.at(entry).check;
                const int dataRow = item.dataRow;
                so.onPress = [this, dataRow](const engine::SwitchEvent& e) { apply(play::TickHint{dataRow, e.isOn}); };
                engine::Switch& tick = engine::newSwitch(runtime(), row, so);
                tick.name = so.id;
                parts.tick = &tick;
            }
            if (app_.flagSaveRiddleSolvingSteps && hooks_.solvingSteps) {
                const int listRowNumber = static_cast<int>(rp->listRow) + 1;
                hooks_.solvingSteps->createButtonCheckBox(row, cx, cy, listRowNumber, [this, listRowNumber] {
                    hooks_.solvingSteps->setCurrentCondition(listRowNumber - 5);
                });
            }
        } else if (stepsSquare(rp->listRow)) {
            hooks_.solvingSteps->createButtonCheckBox(row, x0 + 15, row.rowHeight() / 2, 4,
                                                     [this] { hooks_.solvingSteps->setCurrentCondition(4 - 5); });
        }
        paintHintText(item.dataRow);
    }
}

void Riddle::paintHintText(int dataRow) {
    HintRowParts& parts = hintParts_.at(static_cast<std::size_t>(dataRow - 1));
    if (parts.alive.expired()) return;
    const play::RiddleListEntry& entry = session_->board().riddleList.at(static_cast<std::size_t>(dataRow - 1));
    if (!entry.checkbox) return;
    if (parts.mark) {
        int mark = entry.checkImageRect;
        if (mark < 1 || mark > 4) {
            engine::log::error("!!! Помилка програмування!");
            mark = 1;
        }
        parts.mark->setFrame(mark);
        parts.text->setFillColor(markColor(mark, parts.heading));
    } else {
        parts.text->setFillColor(entry.check ? markColor(2, parts.heading) : markColor(1, parts.heading));
    }
}

void Riddle::redrawMarks() {
    for (std::size_t i = 0; i < hintParts_.size(); ++i) paintHintText(static_cast<int>(i) + 1);
}
