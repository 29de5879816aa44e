#include "scenes/activity.hpp"

#include "config.hpp"
#include <engine/palette.hpp>
#include "scenes/riddleHooks.hpp"
#include "scenes/riddleText.hpp"

#include "lib/appContext.hpp"
#include "lib/dialogs/overlayParts.hpp"
#include "lib/play/cellChooser.hpp"

#include <engine/runtime.hpp>
#include <engine/utf8.hpp>

namespace {

using engine::palette::Accent;

std::shared_ptr<const engine::ImageSheet> checkboxSheet() {
    static const auto sheet = engine::ImageSheet::grid("img/riddle/checkboxSheet.png", 66, 66, 4, {132, 132});
    return sheet;
}

engine::Color textColor(play::ChooserTextColor c) {
    using C = play::ChooserTextColor;
    switch (c) {
        case C::PlaceholderEmpty: return engine::Color::rgb255(227, 227, 227, 180.0f / 255);
        case C::PlaceholderFilled: return engine::Color::rgb255(57, 57, 57, 110.0f / 255);
        case C::White: return engine::colors::White;
        case C::Black: return engine::colors::Black;
        case C::Blue: return {0, 0, 1, 1};
        case C::Red: return {1, 0, 0, 1};
    }
    return engine::colors::Black;
}

}  // namespace

void Activity::open(engine::SceneManager& scenes, std::shared_ptr<ActivityParams> params) {
    showFreshOverlay(scenes, Name, std::move(params));
}

void Activity::create(const std::any& params) {
    if (auto p = std::any_cast<std::shared_ptr<ActivityParams>>(&params)) params_ = *p;
    engine::Runtime& rt = runtime();
    rt.scenes().setVariable(OpenFlag, true);
    if (!params_) return;
    engine::Display& display = rt.display();
    const engine::ScreenBounds& screen = rt.screen();
    const int cell = params_->combobox;
    current_ = params_->mas_index.at(static_cast<std::size_t>(cell - 1));
    disabled_ = params_->disableValue;
    s_ = params_->sizeValuesList;
    struck_ = play::struckRows(params_->mas_index, cell);

    // The dimmed screen behind the list closes the chooser without a choice.
    newDismissLayer(display, view(), screen, "activityBackground", [this] { close(); });

    const double width = params_->listWidth * s_;
    const double height = 32 * s_ * play::ChooserSize;
    engine::TableViewOptions o;
    if (s_ > 1) {
        o.left = screen.centerX - width / 2;
        o.top = (screen.minY + screen.maxY) / 2 - height / 2;
    } else {
        o.left = params_->listLeft;
        o.top = params_->listTop;
    }
    // Keep the list on screen whatever the cell's place.
    o.left = std::clamp(o.left, screen.minX, std::max(screen.minX, screen.maxX - width));
    o.width = width;
    o.height = height;
    o.isBounceEnabled = false;
    o.rowTouchDelayMs = 0;
    o.backgroundColor = engine::colors::White;
    o.onRowRender = [this](engine::TableRow& row) { renderRow(row); };
    o.onRowTouch = [this](const engine::RowTouchEvent& e) { onRowTouch(e); };
    engine::TableView& list = engine::newTableView(rt, view(), o);
    list.name = "activityList";
    list_ = &list;
    for (int k = 1; k <= play::ChooserSize; ++k) {
        engine::RowOptions ro;
        ro.rowHeight = 32 * s_;
        ro.rowColor = k == current_ ? Accent : engine::colors::White;
        ro.params = k;
        list.insertRow(ro);
    }
}

void Activity::renderRow(engine::TableRow& row) {
    const int* kp = std::any_cast<int>(&row.params);
    if (!kp || !params_) return;
    const int k = *kp;
    engine::Runtime& rt = runtime();
    engine::Display& display = rt.display();
    RowState& state = rows_.at(static_cast<std::size_t>(k - 1));
    state.struck = struck_.at(static_cast<std::size_t>(k - 1));
    state.checkbox = nullptr;

    const bool withBox = params_->checkboxForDisableValue && k > 1;
    const double box = 32 * s_;
    const double textLeft = 7 * s_;
    const double textRoom = row.rowWidth() - textLeft - (withBox ? box : 0) - 4 * s_;
    const std::string name = k == 1 ? std::string(riddles::PlaceholderName) : params_->names[static_cast<std::size_t>(k - 1)];
    engine::TextEngine& te = display.textEngine();
    // A long name is set smaller, then shortened, to stay clear of the checkbox.
    const double size = riddleText::fitFontSize(te, name, engine::SystemFont, 24 * s_, 14 * s_, 0, textRoom, 2 * box);
    std::string shown = name;
    if (riddleText::measure(te, shown, engine::SystemFont, size).width > textRoom) {
        while (engine::utf8::length(shown) > 1 &&
               riddleText::measure(te, shown + "..", engine::SystemFont, size).width > textRoom) {
            auto cps = engine::utf8::decode(shown);
            cps.pop_back();
            shown = engine::utf8::encode(cps);
        }
        shown += "..";
    }
    engine::TextOptions t;
    t.text = shown;
    t.x = textLeft;
    t.y = 17 * s_;
    t.fontSize = size;
    engine::Text& text = display.newText(row, t);
    text.anchorX = 0;
    text.anchorY = 0.5;
    text.name = "activityRowText" + std::to_string(k);
    state.text = &text;
    state.alive = text.liveness();

    if (state.struck) {
        engine::RectObject& bar = display.newRect(row, row.rowWidth() / 2, 15 * s_, row.rowWidth() - 8 * s_, 3 * s_);
        bar.setFillColor({1, 1, 1, 0.5f});
        bar.setStrokeColor({0, 0, 0, 0.4f});
        bar.strokeWidth = 2 * s_;
        bar.name = "activityStrike" + std::to_string(k);
    }
    if (withBox) {
        engine::SwitchOptions so;
        so.id = "activityCheckbox" + std::to_string(k);
        so.x = row.rowWidth() - box / 2;
        so.y = box / 2;
        so.width = box;
        so.height = box;
        so.sheet = checkboxSheet();
        so.frameOn = 2;   // ticked: the value is allowed in this cell
        so.frameOff = 3;  // unticked: struck out
        so.initialSwitchState = !disabled(k);
        so.onPress = [this, k](const engine::SwitchEvent& e) {
            disabled_[static_cast<std::size_t>(k - 1)] = !e.isOn;
            moves_.push_back(play::StrikeValue{params_->combobox, k, !e.isOn});
            choiceDisableValue_ = true;
            recolour(k);
            record("disableValueCellClick", k);
        };
        engine::Switch& sw = engine::newSwitch(rt, row, so);
        sw.name = so.id;
        state.checkbox = &sw;
    }
    recolour(k);
}

void Activity::recolour(int k) {
    RowState& state = rows_.at(static_cast<std::size_t>(k - 1));
    if (state.alive.expired() || !state.text) return;
    state.text->setFillColor(textColor(play::chooserTextColor(k, current_, disabled(k), state.struck)));
}

void Activity::setDisabled(int k, bool disabled, const char* stepId) {
    disabled_[static_cast<std::size_t>(k - 1)] = disabled;
    moves_.push_back(play::StrikeValue{params_->combobox, k, disabled});
    choiceDisableValue_ = true;
    recolour(k);
    RowState& state = rows_.at(static_cast<std::size_t>(k - 1));
    if (params_->checkboxForDisableValue && state.checkbox && !state.alive.expired()) {
        state.checkbox->setState(!disabled, true);
        record(stepId, k);
    }
}

void Activity::onRowTouch(const engine::RowTouchEvent& e) {
    if (closing_ || !params_ || !e.row) return;
    const int* kp = std::any_cast<int>(&e.row->params);
    if (!kp) return;
    const int k = *kp;
    RowState& state = rows_.at(static_cast<std::size_t>(k - 1));
    switch (e.phase) {
        case engine::RowPhase::Press:
            if (!disabled(k)) state.releaseSuppressed = false;
            break;
        case engine::RowPhase::SwipeLeft:
            state.releaseSuppressed = true;
            if (k > 1) setDisabled(k, true, "disableValueCellSwipeLeft");
            break;
        case engine::RowPhase::SwipeRight:
            state.releaseSuppressed = true;
            if (disabled(k)) setDisabled(k, false, "disableValueCellSwipeRight");
            break;
        case engine::RowPhase::Release: {
            if (!play::releaseChooses(k, state.releaseSuppressed, disabled(k), state.struck)) break;
            current_ = k;
            moves_.push_back(play::SetCell{params_->combobox, k});
            choice_ = true;
            close();
            break;
        }
        default:
            break;
    }
}

void Activity::record(const char* id, int choiceValue) {
    if (!app_.flagSaveRiddleSolvingSteps || !params_ || !params_->solvingSteps || !params_->paramsSaveRiddleSolvingSteps)
        return;
    const ActivityStepParams& p = *params_->paramsSaveRiddleSolvingSteps;
    SolvingStep step;
    step.level = p.level;
    step.currentCondition = p.condition;
    step.rowCell = p.rowCell;
    step.colCell = p.colCell;
    step.choiceValue = choiceValue;
    step.id = id;
    step.printFlag = p.printFlag;
    params_->solvingSteps->addStep(step);
}

void Activity::close() {
    if (closing_) return;
    closing_ = true;
    runtime().scenes().hideOverlay(engine::SceneEffect::Fade, config::SceneFadeMs);
}

void Activity::hide(engine::ScenePhase phase) {
    if (phase != engine::ScenePhase::Will || handedBack_) return;
    handedBack_ = true;
    closing_ = true;
    handBack<ActivityHandler>(runtime().scenes(), OpenFlag, [this](ActivityHandler& handler) {
        if (params_) handler.activityHandler(params_->combobox, moves_);
    });
}
