#include "excludeFiles/apk/scenes/consoleSolverRiddleSettings.hpp"

#include "excludeFiles/apk/scenes/consoleFrame.hpp"
#include "lib/appContext.hpp"
#include "lib/settingsRecord.hpp"

#include <engine/runtime.hpp>
#include <engine/widget_switch.hpp>
#include <engine/widget_text_field.hpp>

#include <algorithm>

namespace {

struct SwitchRow {
    const char* key;
    const char* label;
};

// In screen order; the four options are set in under the master switch.
constexpr SwitchRow Switches[] = {
    {"checkAllHintsAndUpdateDisableValues", "Автовикреслення значень в комірках"},
    {"showShortCorrectResult", "     Короткий розв’язок загадки"},
    {"sortMasTwoSolver", "     Автовибір комірки з 2 доступними значеннями"},
    {"solverShowHintInList", "     Показати умову в списку при встановленні значення"},
    {"solverAutoNextStepOnShow", "     Автозаповнення значень в комірках при відкритті сцени"},
};

struct FieldRow {
    const char* key;
    const char* label;
    const char* placeholder;
};

constexpr FieldRow Fields[] = {
    {"delaySolverSave", "Час на збереження загадки", "мс, відображення сцени збереження"},
    {"delaySolverLoad", "Час на завантаження загадки", "мс, відображення сцени завантаження"},
    {"delaySolverBlinkCell", "Час підсвічування комірки", "мс, комірка мигне перед встановленням значення"},
};

}  // namespace

namespace console {

std::optional<int> delayFieldValue(std::string_view text) {
    if (text.empty() || text.size() > 5) return std::nullopt;
    if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
    const int value = std::stoi(std::string(text));
    if (value > ConsoleSolverRiddleSettings::MaxDelay) return std::nullopt;
    return value;
}

}  // namespace console

std::string ConsoleSolverRiddleSettings::storedText(const char* key) const {
    const engine::Json record = app_.settings.load().value_or(engine::Json::object());
    auto it = record.find(key);
    if (it == record.end()) return {};
    if (it->is_number_integer()) return std::to_string(it->get<long long>());
    if (it->is_number()) return it->dump();
    if (it->is_string()) return it->get<std::string>();
    return {};
}

void ConsoleSolverRiddleSettings::create(const std::any&) {
    engine::Runtime& rt = runtime();
    console::ConsoleFrame frame(rt, view(), "consoleSolverRiddleSettings", "Вирішувач загадок: налаштування");
    const engine::Json record = app_.settings.load().value_or(engine::Json::object());

    const double switchX = frame.controlX(console::ConsoleFrame::SwitchSize);
    int row = 1;
    for (const SwitchRow& s : Switches) {
        frame.label(row, std::string("consoleLabel_") + s.key, s.label, switchX - 60);
        const std::string key = s.key;
        engine::Switch& control = frame.switchControl(row, std::string("consoleSwitch_") + s.key,
                                                      settings::readBool(record, s.key, false),
                                                      [this, key](const engine::SwitchEvent& e) {
                                                          app_.settings.set(key, e.isOn);
                                                          updateVisibility();
                                                      });
        if (row == 1)
            master_ = &control;
        else
            options_[static_cast<std::size_t>(row - 2)] = &control;
        ++row;
    }

    // The fields take the right-hand part of their rows; the labels the rest.
    const double fieldWidth = std::min(420.0, frame.rowWidth() * 0.46);
    for (std::size_t i = 0; i < std::size(Fields); ++i, ++row) {
        const FieldRow& f = Fields[i];
        frame.label(row, std::string("consoleLabel_") + f.key, f.label, frame.rowWidth() - fieldWidth - 45);
        engine::TextFieldOptions o;
        o.id = std::string("consoleField_") + f.key;
        o.x = frame.controlX(fieldWidth);
        o.y = console::ConsoleFrame::rowY(row);
        o.width = fieldWidth;
        o.height = 44;
        o.fontSize = 17;
        o.placeholder = f.placeholder;
        o.text = storedText(f.key);
        const std::size_t place = i;
        o.listener = [this, place](const engine::UserInputEvent& e) {
            if (e.phase != engine::UserInputEvent::Phase::Ended && e.phase != engine::UserInputEvent::Phase::Submitted)
                return;
            after(60, [this, place] { storeField(fields_[place]); });
        };
        engine::TextField& field = engine::newTextField(rt, frame.rows(), o);
        field.name = o.id;
        fields_[i] = {f.key, &field};
    }
    frame.endAfter(row - 1);
    updateVisibility();
}

void ConsoleSolverRiddleSettings::storeField(const Field& f) {
    if (!f.field || left_) return;
    const std::string key = f.key;
    if (auto value = console::delayFieldValue(f.field->text())) {
        app_.settings.set(key, *value);
    } else {
        app_.settings.update([&key](engine::Json& record) { record.erase(key); });
    }
}

void ConsoleSolverRiddleSettings::updateVisibility() {
    const bool on = master_ && master_->isOn();
    for (engine::Switch* s : options_)
        if (s) s->isVisible = on;
    for (const Field& f : fields_)
        if (f.field) f.field->isVisible = on;
}

void ConsoleSolverRiddleSettings::hide(engine::ScenePhase phase) {
    if (phase != engine::ScenePhase::Will || left_) return;
    // A field still being edited is stored as it stands.
    for (const Field& f : fields_) {
        if (!f.field) continue;
        if (f.field->text() != storedText(f.key)) storeField(f);
    }
    left_ = true;
    for (Field& f : fields_) {
        if (f.field) {
            f.field->blur();
            f.field->removeSelf();
        }
        f.field = nullptr;
    }
}
