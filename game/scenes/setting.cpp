#include "scenes/setting.hpp"

#include "lib/sceneNames.hpp"
#include <engine/palette.hpp>

#include "lib/appContext.hpp"
#include "lib/dialogs/fitText.hpp"
#include "lib/dialogs/overlayParts.hpp"
#include "lib/imageButton.hpp"
#include "lib/resetProgress.hpp"
#include "lib/settingRows.hpp"
#include "scenes/symbolicHintHelp.hpp"

#include <engine/runtime.hpp>
#include <engine/widget_scroll.hpp>
#include <engine/widget_switch.hpp>

#include <algorithm>

namespace {

using engine::palette::Accent;
constexpr const char* Section = "sceneSetting";
constexpr const char* Event = "setting";

// Rows of the scrolling area, content units.
constexpr double RowStep = 60;
constexpr double HeaderHeight = 90;
constexpr double ControlSize = 50;
constexpr double ArrowSize = 44;
// The chooser's box; narrower on a narrow (portrait) screen, where the labels need the room.
constexpr double BoxWidth = 150, NarrowBoxWidth = 116, BoxHeight = 46;
constexpr double NarrowRows = 700;
constexpr double LabelSize = 30;
constexpr double RadioSize = 40, RadioLabelSize = 24;

// Two frames of 100 x 100 side by side: off, then on.
std::shared_ptr<const engine::ImageSheet> sheet(const char* path) {
    return engine::ImageSheet::grid(path, 100, 100, 2, {200, 100});
}

}  // namespace

void Setting::create(const std::any&) {
    engine::Runtime& rt = runtime();
    engine::Display& display = rt.display();
    const engine::ScreenBounds& s = rt.screen();
    const double cx = (s.minX + s.maxX) / 2;

    engine::RectObject& bg = display.newRect(view(), cx, (s.minY + s.maxY) / 2, s.width(), s.height());
    bg.name = "settingBackground";
    bg.setFillColor(engine::palette::Background);

    // The title centred at the top, the Back button at its left.
    const double titleY = s.minY + HeaderHeight / 2;
    newOverButton(rt, view(), "settingBackButton", s.minX + 45, titleY, 50, "img/setting/backButton", [this] {
        app_.logAnalyticsEvent("settings", "Press button Back", "settings_BackButton");
        backToMenu();
    });
    engine::TextOptions t;
    t.x = cx;
    t.y = titleY;
    t.font = engine::SystemFontBold;
    t.fontSize = 40;
    engine::Text& title = display.newText(view(), t);
    title.name = "settingTitle";
    // Clear of the Back button on both sides.
    texts_["title"] = {&title, 40, s.width() - 2 * 90, HeaderHeight - 20};  // a size of its own
    engine::RectObject& rule = display.newRect(view(), cx, s.minY + HeaderHeight - 8, s.width() - 40, 2);
    rule.name = "settingRule";
    rule.setFillColor(Accent.withAlpha(0.6f));

    // The nine rows, in an area that scrolls vertically when they outgrow the screen.
    engine::ScrollViewOptions so;
    so.left = s.minX + 20;
    so.top = s.minY + HeaderHeight;
    so.width = s.width() - 40;
    so.height = s.height() - HeaderHeight;
    so.horizontalScrollDisabled = true;
    so.isBounceEnabled = false;
    rows_ = &engine::newScrollView(rt, view(), so);
    rows_->name = "settingRows";
    rowWidth_ = so.width;
    boxWidth_ = rowWidth_ < NarrowRows ? NarrowBoxWidth : BoxWidth;
    // The controls' column at the right: as wide as a chooser box with its arrows.
    columnWidth_ = boxWidth_ + 2 * (ArrowSize + 8);
    labelWidth_ = rowWidth_ - columnWidth_ - 45;
    for (std::size_t i = 0; i < setting::Rows.size(); ++i) buildRow(i, RowStep / 2 + RowStep * static_cast<double>(i));
    // Room below the last row, so that it scrolls clear of the screen's edge.
    engine::RectObject& end = display.newRect(rows_->content(), rowWidth_ / 2,
                                              RowStep * static_cast<double>(setting::Rows.size()) + 10, 1, 20);
    end.name = "settingRowsEnd";
    end.isVisible = false;

    updateText();
}

engine::Text& Setting::label(engine::Group& parent, const std::string& key, double x, double y, double size,
                             double maxWidth, engine::Align align, engine::Color color) {
    engine::TextOptions t;
    t.x = x;
    t.y = y;
    t.fontSize = size;
    t.align = align;
    t.color = color;
    engine::Text& text = runtime().display().newText(parent, t);
    text.name = "settingLabel_" + key;
    text.anchorX = 0;
    texts_[key] = {&text, size, maxWidth, RowStep - 8};
    return text;
}

void Setting::buildRow(std::size_t index, double y) {
    engine::Display& display = runtime().display();
    const setting::Row& r = setting::Rows[index];
    // The row's group stands at the row's middle; its parts at heights around 0.
    engine::Group& row = display.newGroup(rows_->content());
    row.name = "settingRow" + std::to_string(index + 1);
    row.y = y;
    // A faint band behind every other row guides the eye from label to control.
    if (index % 2 == 0) {
        engine::RectObject& band = display.newRoundedRect(row, rowWidth_ / 2, 0, rowWidth_, RowStep - 6, 10);
        band.name = "settingRowBand";
        band.setFillColor(engine::colors::White.withAlpha(0.05f));
    }
    if (r.labelKey) label(row, r.labelKey, 15, 0, LabelSize, labelWidth_, engine::Align::Left, engine::colors::White);
    const double controlX = rowWidth_ - 15 - columnWidth_ / 2;
    switch (r.control) {
        case setting::Control::Reset:
            newOverButton(runtime(), row, "settingResetButton", controlX, 0, ControlSize, "img/setting/reset", [this] {
                app_.logAnalyticsEvent(Event, "Press button Reset", "setting_ResetButton");
                DialogOkBackParams p;
                p.text = setting::resetQuestion(app_.thisLanguage.value_or(""),
                                                app_.languages.getTextByLanguage(Section, "reset"));
                p.id = "reset";
                DialogOkBack::open(runtime().scenes(), std::move(p));
            });
            break;
        case setting::Control::Checkbox:
            checkbox(row, r.settingsKey, r.eventName, controlX);
            break;
        case setting::Control::Help:
            helpButton(row, controlX);
            break;
        case setting::Control::Radios:
            radios(row);
            break;
        case setting::Control::Language:
            languageBox_ = &chooser(row, "settingLanguage", controlX, app_.languages.getLabelLanguage(0),
                                    [this](int step) { stepLanguage(step); });
            break;
        case setting::Control::ValuesList: {
            valuesList_ = setting::valuesListId(app_.settings.load().value_or(engine::Json::object()));
            valuesListBox_ =
                &chooser(row, "settingValuesList", controlX, app_.libValuesList.getLabel(0, valuesList_).second,
                         [this](int step) { stepValuesList(step); });
            break;
        }
    }
}

void Setting::checkbox(engine::Group& row, const char* key, const char* eventName, double x) {
    const engine::Json record = app_.settings.load().value_or(engine::Json::object());
    engine::SwitchOptions o;
    o.style = engine::SwitchOptions::Style::Checkbox;
    o.id = std::string("settingSwitch_") + key;
    o.x = x;
    o.width = ControlSize;
    o.height = ControlSize;
    o.sheet = sheet("img/setting/checkboxSheet.png");
    o.initialSwitchState = settings::readBool(record, key, false);
    const std::string k = key, name = eventName;
    o.onRelease = [this, k, name](const engine::SwitchEvent& e) {
        app_.settings.set(k, e.isOn);
        const setting::Event ev = setting::switchEvent(name, e.isOn);
        app_.logAnalyticsEvent(Event, ev.contentType, ev.itemId);
    };
    engine::newSwitch(runtime(), row, o).name = o.id;
}

void Setting::helpButton(engine::Group& row, double x) {
    engine::Display& display = runtime().display();
    engine::Group& help = display.newGroup(row);
    help.name = "settingHelpButton";
    help.x = x;
    display.newImage(help, sheet("img/setting/checkboxSheet.png"), 1, 0, 0, ControlSize, ControlSize).name =
        "settingHelpBox";
    engine::TextOptions q;
    q.text = "?";
    q.font = engine::SystemFontBold;
    q.fontSize = 34;
    q.color = Accent;
    display.newText(help, q).name = "settingHelpMark";
    help.addTapListener([this](const engine::TouchEvent&) {
        app_.logAnalyticsEvent(Event, "Press button symbolicHintHelp", "setting_symbolicHintHelp");
        SymbolicHintHelpParams p;
        p.text = setting::symbolicHintHelpText(app_.languages);
        p.id = "symbolicHintHelp";
        showFreshOverlay(runtime().scenes(), SymbolicHintHelp::Name, std::move(p));
        return true;
    });
}

void Setting::radios(engine::Group& row) {
    engine::Display& display = runtime().display();
    const std::optional<int> on = setting::radioOn(app_.settings.load().value_or(engine::Json::object()));
    // The three radios form one group of their own, so exactly one stays on.
    engine::Group& group = display.newGroup(row);
    group.name = "settingRadios";
    const double third = rowWidth_ / 3;
    for (int n = 1; n <= 3; ++n) {
        const double left = third * (n - 1) + 15;
        const std::string id(setting::RadioIds[static_cast<std::size_t>(n - 1)]);
        engine::SwitchOptions o;
        o.style = engine::SwitchOptions::Style::Radio;
        o.id = "settingRadio_" + id;
        o.x = left + RadioSize / 2;
        o.width = RadioSize;
        o.height = RadioSize;
        o.sheet = sheet("img/setting/radioButtonSheet.png");
        o.initialSwitchState = on == n;
        o.onRelease = [this, n, id](const engine::SwitchEvent&) {
            app_.settings.set("symbolicHint", n);
            const setting::Event ev = setting::radioEvent(id);
            app_.logAnalyticsEvent(Event, ev.contentType, ev.itemId);
        };
        engine::newSwitch(runtime(), group, o).name = o.id;
        label(row, std::string(setting::RadioLabelKeys[static_cast<std::size_t>(n - 1)]), left + RadioSize + 10, 0,
              RadioLabelSize, third - RadioSize - 30, engine::Align::Left, Accent);
    }
}

engine::Text& Setting::chooser(engine::Group& row, const std::string& name, double x, const std::string& value,
                               std::function<void(int)> step) {
    engine::Display& display = runtime().display();
    display.newImage(row, "img/setting/boxLabelLanguage.png", x, 0, boxWidth_, BoxHeight).name = name + "Box";
    engine::TextOptions t;
    t.text = value;
    t.x = x;
    t.fontSize = 24;
    t.color = engine::colors::White;
    engine::Text& text = display.newText(row, t);
    text.name = name + "Label";
    fitText(text, boxWidth_ - 16, BoxHeight - 6, 14);
    const double arrowX = boxWidth_ / 2 + 8 + ArrowSize / 2;
    newOverButton(runtime(), row, name + "Prev", x - arrowX, 0, ArrowSize, "img/setting/languagePrev",
                  [step] { step(-1); });
    newOverButton(runtime(), row, name + "Next", x + arrowX, 0, ArrowSize, "img/setting/languageNext",
                  [step] { step(1); });
    return text;
}

void Setting::stepLanguage(int step) {
    const std::string label = app_.languages.getLabelLanguage(step);
    languageBox_->setText(label);
    languageBox_->setFontSize(24);
    fitText(*languageBox_, boxWidth_ - 16, BoxHeight - 6, 14);
    updateText();
    const std::string id = app_.thisLanguage.value_or("");
    const setting::Event ev = setting::languageEvent(id);
    app_.logAnalyticsEvent(Event, ev.contentType, ev.itemId);
    app_.settings.set("language", id);
}

void Setting::stepValuesList(int step) {
    const auto [id, label] = app_.libValuesList.getLabel(step, valuesList_);
    valuesList_ = id;
    valuesListBox_->setText(label);
    valuesListBox_->setFontSize(24);
    fitText(*valuesListBox_, boxWidth_ - 16, BoxHeight - 6, 14);
    updateText();
    const setting::Event ev = setting::valuesListEvent(id);
    app_.logAnalyticsEvent(Event, ev.contentType, ev.itemId);
    app_.settings.set("valuesList", id);
}

void Setting::updateText() {
    // A translation may be longer than the one before: each text is fitted
    // afresh, and the labels of one kind then take the smallest size any of
    // them needed, so that the rows read as one list.
    std::map<double, double> smallest;  // by the size a kind of label starts from
    for (auto& [key, r] : texts_) {
        r.text->setText(app_.languages.getTextByLanguage(Section, key));
        const double fitted = fitLabel(*r.text, r.size, r.maxWidth, r.maxHeight, std::min(r.size, 20.0), 12);
        auto [it, fresh] = smallest.emplace(r.size, fitted);
        if (!fresh) it->second = std::min(it->second, fitted);
    }
    for (auto& [key, r] : texts_) {
        if (key == "title") continue;
        const double size = smallest[r.size];
        fitLabel(*r.text, size, r.maxWidth, r.maxHeight, size, 12);
    }
}

void Setting::dialogOkBackHandler(const std::string& id) {
    if (id == "reset") resetProgress(app_.oldRelease, app_.utility, app_.settings);
}

void Setting::backToMenu() { gotoFreshScene(runtime().scenes(), sceneNames::Menu); }
