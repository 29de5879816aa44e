#include "excludeFiles/apk/scenes/consoleForm.hpp"

#include "excludeFiles/apk/scenes/consoleFrame.hpp"
#include <engine/palette.hpp>
#include "lib/appContext.hpp"
#include "lib/dialogs/fitText.hpp"

#include <engine/log.hpp>
#include <engine/runtime.hpp>
#include <engine/widget_button.hpp>
#include <engine/widget_step_slider.hpp>
#include <engine/widget_switch.hpp>
#include <engine/widget_text_field.hpp>

#include <algorithm>

namespace {

using engine::palette::Accent;
constexpr engine::Color Muted = engine::Color::rgb255(170, 175, 188);
constexpr std::int64_t StoreDelayMs = 60;

std::shared_ptr<const engine::ImageSheet> checkboxSheet() {
    static const auto sheet = engine::ImageSheet::grid("img/setting/checkboxSheet.png", 100, 100, 2, {200, 100});
    return sheet;
}

engine::SliderSheet sliderSheet() {
    static const auto sheet = engine::ImageSheet::grid("img/dynamicSymbolicRiddles/slider.png", 50, 50, 5, {250, 50});
    return {sheet, 1, 2, 3, 4, 5, 12, 12, 45, 45};
}

}  // namespace

ConsoleForm::ConsoleForm(AppContext& app, engine::Scene& scene, const std::string& title, const std::string& namePrefix)
    : app_(app), scene_(scene), prefix_(namePrefix) {
    engine::Runtime& rt = scene.runtime();
    wide_ = rt.screen().width() >= 720;
    record_ = app.settings.load().value_or(engine::Json::object());
    frame_ = std::make_unique<console::ConsoleFrame>(rt, scene.view(), prefix_, title);
    content_ = &frame_->rows();
    width_ = frame_->rowWidth();
    labelWidth_ = wide_ ? std::min(380.0, width_ * 0.42) : width_;

    // What the last action did, at the head of the column, on up to two lines.
    engine::TextOptions t;
    t.x = width_ / 2;
    t.y = 6;
    t.fontSize = 16;
    t.width = width_;
    t.align = engine::Align::Center;
    t.color = Muted;
    status_ = &rt.display().newText(*content_, t);
    status_->anchorY = 0;
    status_->name = prefix_ + "Status";
    y_ = 50;
}

ConsoleForm::~ConsoleForm() = default;

void ConsoleForm::heading(const std::string& text, const std::string& name) {
    engine::TextOptions h;
    h.text = text;
    h.x = width_ / 2;
    h.y = y_ + 26;
    h.fontSize = 22;
    h.font = engine::SystemFontBold;
    h.align = engine::Align::Center;
    h.color = Accent;
    scene_.runtime().display().newText(*content_, h).name = name;
    y_ += 52;
}

engine::TextField& ConsoleForm::field(const std::string& label, const std::string& hint, const std::string& key,
                                      std::function<void()> afterStore) {
    engine::Runtime& rt = scene_.runtime();
    engine::TextOptions l;
    l.text = label;
    l.y = y_ + 22;
    l.fontSize = 19;
    engine::Text& text = rt.display().newText(*content_, l);
    text.anchorX = 0;
    text.name = key + "Label";
    fitText(text, labelWidth_ - 10, 30, 12);

    Field f{key, nullptr, "", std::move(afterStore)};
    if (auto v = record_.find(key); v != record_.end() && v->is_string()) f.stored = v->get<std::string>();
    engine::TextFieldOptions fo;
    fo.id = key;
    fo.width = wide_ ? width_ - labelWidth_ : width_;
    fo.height = 40;
    fo.x = wide_ ? labelWidth_ + fo.width / 2 : width_ / 2;
    fo.y = wide_ ? y_ + 22 : y_ + 66;
    fo.text = f.stored;
    fo.placeholder = hint;
    fo.fontSize = 18;
    fo.listener = [this, key](const engine::UserInputEvent& e) {
        if (e.phase != engine::UserInputEvent::Phase::Ended && e.phase != engine::UserInputEvent::Phase::Submitted) return;
        scene_.after(StoreDelayMs, [this, key] {
            if (Field* field = find(key)) store(*field);
        });
    };
    f.widget = &engine::newTextField(rt, *content_, fo);
    f.widget->name = key;
    fields_.push_back(std::move(f));
    y_ += wide_ ? 56 : 100;
    return *fields_.back().widget;
}

engine::Switch& ConsoleForm::checkbox(const std::string& label, const std::string& key) {
    engine::Runtime& rt = scene_.runtime();
    engine::TextOptions l;
    l.text = label;
    l.x = 48;
    l.y = y_ + 24;
    l.fontSize = 20;
    engine::Text& text = rt.display().newText(*content_, l);
    text.anchorX = 0;
    text.name = key + "Label";
    fitText(text, width_ - 60, 30, 12);
    engine::SwitchOptions so;
    so.id = key;
    so.x = 18;
    so.y = y_ + 24;
    so.width = so.height = 36;
    so.sheet = checkboxSheet();
    so.frameOff = 1;
    so.frameOn = 2;
    const auto v = record_.find(key);
    so.initialSwitchState = v != record_.end() && v->is_boolean() && v->get<bool>();
    so.onRelease = [this, key](const engine::SwitchEvent& e) {
        if (!app_.settings.set(key, e.isOn)) engine::log::warn(prefix_ + ": " + key + " could not be stored");
    };
    engine::Switch& sw = engine::newSwitch(rt, *content_, so);
    sw.name = key;
    y_ += 56;
    return sw;
}

ConsoleForm::Stepper ConsoleForm::stepper(const std::string& label, const std::string& name, int minimum, int maximum,
                                          int value, std::function<void(int)> changed) {
    engine::Runtime& rt = scene_.runtime();
    engine::Display& display = rt.display();
    engine::TextOptions l;
    l.text = label;
    l.y = y_ + 22;
    l.fontSize = 19;
    engine::Text& text = display.newText(*content_, l);
    text.anchorX = 0;
    text.name = name + "Label";
    fitText(text, labelWidth_ - 10, 30, 12);

    // The number, then the chooser beside it (under the label on a narrow screen).
    const double numberWidth = 64;
    const double controlLeft = wide_ ? labelWidth_ : 0;
    const double controlY = wide_ ? y_ + 22 : y_ + 66;
    engine::TextOptions v;
    v.text = std::to_string(value);
    v.x = controlLeft + numberWidth / 2;
    v.y = controlY;
    v.fontSize = 22;
    v.font = engine::SystemFontBold;
    v.align = engine::Align::Center;
    v.color = Accent;
    engine::Text& number = display.newText(*content_, v);
    number.name = name + "Value";

    constexpr double Step = 38, Gap = 10;
    engine::StepSliderOptions o;
    o.id = name;
    o.width = std::max(80.0, width_ - controlLeft - numberWidth - 2 * (Step + Gap) - 70);
    o.x = controlLeft + numberWidth + Step + Gap + o.width / 2;
    o.y = controlY;
    o.minimum = minimum;
    o.maximum = std::max(minimum, maximum);
    o.value = value;
    o.sheet = sliderSheet();
    o.buttonSize = Step;
    o.buttonGap = Gap;
    o.minusFile = "img/dynamicSymbolicRiddles/minusButton.png";
    o.minusOverFile = "img/dynamicSymbolicRiddles/minusButtonOver.png";
    o.plusFile = "img/dynamicSymbolicRiddles/plusButton.png";
    o.plusOverFile = "img/dynamicSymbolicRiddles/plusButtonOver.png";
    o.onChange = [&number, changed = std::move(changed)](const engine::StepSliderEvent& e) {
        number.setText(std::to_string(e.value));
        if (changed) changed(e.value);
    };
    engine::StepSlider& slider = engine::newStepSlider(rt, *content_, o);
    slider.name = name;
    y_ += wide_ ? 60 : 104;
    return {slider, number};
}

std::vector<engine::Button*> ConsoleForm::buttons(const std::vector<std::pair<std::string, std::string>>& labelsAndNames,
                                                  const std::vector<std::function<void()>>& actions) {
    std::vector<engine::Button*> made;
    engine::Runtime& rt = scene_.runtime();
    // Side by side where they fit; a narrow screen stacks them.
    const bool stacked = !wide_ && labelsAndNames.size() > 1;
    const double gap = 16;
    const double n = stacked ? 1 : static_cast<double>(labelsAndNames.size());
    const double w = (width_ - gap * (n - 1)) / n;
    for (std::size_t i = 0; i < labelsAndNames.size(); ++i) {
        engine::ShapeButtonOptions b;
        b.id = labelsAndNames[i].second;
        b.x = stacked ? width_ / 2 : w / 2 + static_cast<double>(i) * (w + gap);
        b.y = y_ + 30;
        b.width = w;
        b.height = 46;
        b.label.text = labelsAndNames[i].first;
        b.label.fontSize = 21;
        std::function<void()> act = i < actions.size() ? actions[i] : std::function<void()>();
        b.callbacks.onRelease = [act](const engine::ButtonEvent&) {
            if (act) act();
        };
        engine::Button& button = engine::newShapeButton(rt, *content_, b);
        button.name = b.id;
        made.push_back(&button);
        if (stacked && i + 1 < labelsAndNames.size()) y_ += 60;
    }
    y_ += 76;
    return made;
}

ConsoleForm::Field* ConsoleForm::find(const std::string& key) {
    for (Field& f : fields_)
        if (f.key == key) return &f;
    return nullptr;
}

const ConsoleForm::Field* ConsoleForm::find(const std::string& key) const {
    for (const Field& f : fields_)
        if (f.key == key) return &f;
    return nullptr;
}

std::string ConsoleForm::text(const std::string& key) const {
    const Field* f = find(key);
    return f && f->widget ? f->widget->text() : std::string();
}

void ConsoleForm::setText(const std::string& key, const std::string& text) {
    Field* f = find(key);
    if (!f || !f->widget) return;
    f->widget->setText(text);
    f->stored = text;
    if (!app_.settings.set(key, text)) engine::log::warn(prefix_ + ": " + key + " could not be stored");
}

void ConsoleForm::store(Field& f) {
    if (!f.widget) return;
    if (f.widget->text() != f.stored) {
        f.stored = f.widget->text();
        if (!app_.settings.set(f.key, f.stored)) engine::log::warn(prefix_ + ": " + f.key + " could not be stored");
    }
    if (f.afterStore) f.afterStore();
}

void ConsoleForm::storeAll() {
    for (Field& f : fields_)
        if (f.widget && f.widget->text() != f.stored) {
            f.stored = f.widget->text();
            if (!app_.settings.set(f.key, f.stored)) engine::log::warn(prefix_ + ": " + f.key + " could not be stored");
        }
}

void ConsoleForm::report(const std::string& message, bool ok) {
    if (!status_) return;
    status_->setText(message);
    status_->setFillColor(ok ? engine::Color::rgb255(120, 200, 140) : engine::Color::rgb255(235, 95, 80));
}
