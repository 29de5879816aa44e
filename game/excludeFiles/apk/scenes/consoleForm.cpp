#include "excludeFiles/apk/scenes/consoleForm.hpp"

#include "lib/sceneNames.hpp"
#include <engine/palette.hpp>

#include "lib/appContext.hpp"
#include "lib/dialogs/fitText.hpp"
#include "lib/dialogs/overlayParts.hpp"
#include "lib/imageButton.hpp"

#include <engine/log.hpp>
#include <engine/runtime.hpp>
#include <engine/widget_button.hpp>
#include <engine/widget_scroll.hpp>
#include <engine/widget_switch.hpp>
#include <engine/widget_text_field.hpp>

#include <algorithm>

namespace {

using engine::palette::Accent;
constexpr engine::Color Muted = engine::Color::rgb255(170, 175, 188);
constexpr double ButtonSize = 50;
constexpr std::int64_t StoreDelayMs = 60;

std::shared_ptr<const engine::ImageSheet> checkboxSheet() {
    static const auto sheet = engine::ImageSheet::grid("img/setting/checkboxSheet.png", 100, 100, 2, {200, 100});
    return sheet;
}

}  // namespace

ConsoleForm::ConsoleForm(AppContext& app, engine::Scene& scene, const std::string& title, const std::string& namePrefix)
    : app_(app), scene_(scene), prefix_(namePrefix) {
    engine::Runtime& rt = scene.runtime();
    engine::Display& display = rt.display();
    const engine::ScreenBounds& s = rt.screen();
    const double cx = (s.minX + s.maxX) / 2;
    wide_ = s.width() >= 720;
    record_ = app.settings.load().value_or(engine::Json::object());

    engine::RectObject& back = display.newRect(scene.view(), cx, (s.minY + s.maxY) / 2, s.width(), s.height());
    back.setFillColor(engine::palette::Background);
    back.name = prefix_ + "Background";

    // The title, on two lines where one does not hold it beside the back button.
    const double titleRoom = s.width() - 2 * (ButtonSize + 26);
    engine::TextOptions t;
    t.text = title;
    t.x = cx;
    t.y = s.minY + 34;
    t.width = titleRoom;
    t.fontSize = wide_ ? 26 : 21;
    t.font = engine::SystemFontBold;
    t.align = engine::Align::Center;
    engine::Text& heading = display.newText(scene.view(), t);
    heading.name = prefix_ + "Title";
    fitText(heading, titleRoom, 60, 14);
    newOverButton(rt, scene.view(), prefix_ + "BackButton", s.minX + 16 + ButtonSize / 2, s.minY + 34, ButtonSize,
                  "img/setting/backButton", [&scene] { gotoFreshScene(scene.runtime().scenes(), sceneNames::Menu); });

    // What the last action did, under the title, on up to two lines.
    const double statusTop = std::max(s.minY + 64, heading.y + heading.contentHeight() / 2 + 6);
    t.text = "";
    t.y = statusTop;
    t.fontSize = 16;
    t.font = engine::SystemFont;
    t.width = s.width() - 40;
    t.color = Muted;
    status_ = &display.newText(scene.view(), t);
    status_->anchorY = 0;
    status_->name = prefix_ + "Status";

    engine::ScrollViewOptions so;
    so.left = s.minX + 20;
    so.top = statusTop + 2 * 22 + 4;
    so.width = s.width() - 40;
    so.height = s.maxY - so.top - 10;
    so.horizontalScrollDisabled = true;
    so.isBounceEnabled = false;
    engine::ScrollView& scroll = engine::newScrollView(rt, scene.view(), so);
    scroll.name = prefix_ + "Scroll";
    content_ = &scroll.content();
    width_ = so.width;
    labelWidth_ = wide_ ? std::min(380.0, width_ * 0.42) : width_;
}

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

void ConsoleForm::buttons(const std::vector<std::pair<std::string, std::string>>& labelsAndNames,
                          const std::vector<std::function<void()>>& actions) {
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
        if (stacked && i + 1 < labelsAndNames.size()) y_ += 60;
    }
    y_ += 76;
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
