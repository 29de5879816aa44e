#include "scenes/usersRiddlesFilters.hpp"

#include <engine/palette.hpp>

#include "lib/appContext.hpp"
#include "lib/dialogs/fitText.hpp"
#include "lib/dialogs/framedPanel.hpp"
#include "lib/dialogs/overlayParts.hpp"
#include "lib/imageButton.hpp"
#include "lib/usersRiddlesFiles.hpp"
#include "scenes/usersRiddlesHandlers.hpp"

#include <engine/log.hpp>
#include <engine/runtime.hpp>
#include <engine/widget_button.hpp>
#include <engine/widget_switch.hpp>

#include <algorithm>

namespace {

using engine::palette::Accent;
using engine::palette::AccentPressed;
constexpr double ButtonSize = 50;
constexpr double LineHeight = 62;
constexpr double SwitchSize = 40;
constexpr double LabelSize = 22;

std::shared_ptr<const engine::ImageSheet> sheet(const char* path) {
    return engine::ImageSheet::grid(path, 100, 100, 2, {200, 100});
}

}  // namespace

void UsersRiddlesFilters::logTap(const std::string& action, const std::string& label) {
    app_.logAnalyticsEvent("filtersUsersRiddles", action, "filtersUsersRiddles_" + label);
}

void UsersRiddlesFilters::change(const std::function<void(users::FiltersRecord&)>& apply) {
    const users::UsersRiddlesFiles files(runtime().files(), app_.calendar);
    record_ = files.loadFilters(users::FiltersRecord::defaults());
    apply(record_);
    if (!files.saveFilters(record_)) engine::log::warn("usersRiddlesFilters: the filters record could not be written");
}

void UsersRiddlesFilters::create(const std::any&) {
    engine::Runtime& rt = runtime();
    rt.scenes().setVariable(OpenFlag, true);
    choice_.clear();
    const users::UsersRiddlesFiles files(rt.files(), app_.calendar);
    record_ = files.loadFilters(users::FiltersRecord::defaults());

    engine::Display& display = rt.display();
    const engine::ScreenBounds& s = rt.screen();
    newDimLayer(display, view(), s, "usersRiddlesFiltersBackground");

    const double w = std::min(640.0, s.width() - 20);
    const double h = std::min(2 * 30 + ButtonSize + 5 * LineHeight + 10, s.height() - 20);
    const double cx = (s.minX + s.maxX) / 2, cy = (s.minY + s.maxY) / 2;
    const double left = cx - w / 2, top = cy - h / 2;
    engine::RectObject& panel = newRingedPanel(display, view(), cx, cy, w, h, "usersRiddlesFilters");
    // Touches on the panel stop there: they are not the dimmed screen's.
    panel.addTouchListener([](const engine::TouchEvent&) { return true; });

    // The back control at the panel's top left, the title in a box beside it.
    const double barY = top + 20 + ButtonSize / 2;
    const double backX = left + 20 + ButtonSize / 2;
    newOverButton(rt, view(), "usersRiddlesFiltersBackButton", backX, barY, ButtonSize, "img/usersRiddles/backButton", [this] {
        logTap("Press button Back", "BackButton");
        close("");
    });
    const double barLeft = backX + ButtonSize / 2 + 12, barRight = left + w - 20;
    engine::TextOptions t;
    t.text = app_.languages.getTextByLanguage("sceneUsersRiddlesFilters", "title");
    t.x = (barLeft + barRight) / 2;
    t.y = barY;
    t.fontSize = 28;
    t.align = engine::Align::Center;
    engine::RectObject& box = display.newRoundedRect(view(), t.x, barY, barRight - barLeft, 50, 14);
    box.name = "usersRiddlesFiltersTitleBox";
    box.setFillColor(engine::colors::Black.withAlpha(0.28f));
    box.setStrokeColor(engine::Color::rgb255(138, 143, 156));
    box.strokeWidth = 2;
    engine::Text& title = display.newText(view(), t);
    title.name = "usersRiddlesFiltersTitle";
    fitText(title, barRight - barLeft - 24, 44, 16);

    // A record without a sort order gets the first before the radios are drawn.
    if (!record_.sortList) change([](users::FiltersRecord& r) { r.sortList = engine::Json(1); });
    buildLines(left + 26, left + w - 26, barY + ButtonSize / 2 + 18);
}

void UsersRiddlesFilters::buildLines(double left, double right, double top) {
    engine::Runtime& rt = runtime();
    engine::Display& display = rt.display();
    const double width = right - left;
    // Labels take the left part; the controls stand in two columns to its right.
    const double labelWidth = std::clamp(width * 0.34, 130.0, 220.0);
    const double columnsLeft = left + labelWidth + 10;
    const double columnWidth = (right - columnsLeft) / 2;
    auto lineY = [&](int line) { return top + (line - 0.5) * LineHeight; };
    auto label = [&](const char* key, int line, const std::string& name) {
        engine::TextOptions o;
        o.text = app_.languages.getTextByLanguage("sceneUsersRiddlesFilters", key);
        o.x = left;
        o.y = lineY(line);
        o.fontSize = LabelSize;
        o.width = labelWidth;
        engine::Text& text = display.newText(view(), o);
        text.anchorX = 0;
        text.name = name;
        fitText(text, labelWidth, LineHeight - 8, 13);
    };

    // Lines 1 and 2: a label and a button to its choice overlay.
    auto chooser = [&](const char* labelKey, const char* buttonKey, int line, const std::string& name, const char* action,
                       const char* analyticsName) {
        label(labelKey, line, name + "Label");
        engine::ShapeButtonOptions o;
        o.id = name;
        o.width = std::min(220.0, right - columnsLeft);
        o.x = columnsLeft + o.width / 2;
        o.y = lineY(line);
        o.height = 44;
        o.cornerRadius = 22;
        o.fillColor = {Accent, AccentPressed};
        o.strokeColor = {engine::colors::White.withAlpha(0.85f), engine::colors::White};
        o.strokeWidth = 2;
        o.label.text = app_.languages.getTextByLanguage("sceneUsersRiddlesFilters", buttonKey);
        o.label.font = engine::SystemFontBold;
        o.label.fontSize = 22;
        const std::string choice = buttonKey;
        o.callbacks.onRelease = [this, choice, action, analyticsName](const engine::ButtonEvent&) {
            logTap(action, analyticsName);
            close(choice);
        };
        engine::Button& b = engine::newShapeButton(rt, view(), o);
        b.name = name;
        if (auto* text = dynamic_cast<engine::Text*>(b.find("label"))) fitText(*text, o.width - 24, 40, 13);
    };
    chooser("txtLanguage", "languageButton", 1, "usersRiddlesFiltersLanguageButton", "Press button Language", "languageButton");
    chooser("txtAuthor", "authorsButton", 2, "usersRiddlesFiltersAuthorsButton", "Press button authors", "authorsButton");

    // Line 3: hide the completed riddles.
    label("txtHideShowComplited", 3, "usersRiddlesFiltersHideComplitedLabel");
    engine::SwitchOptions box;
    box.style = engine::SwitchOptions::Style::Checkbox;
    box.id = "hideComplitedSwitch";
    box.x = columnsLeft + SwitchSize / 2;
    box.y = lineY(3);
    box.width = box.height = SwitchSize;
    box.sheet = sheet("img/setting/checkboxSheet.png");
    box.initialSwitchState = record_.hidesComplited();
    box.onRelease = [this](const engine::SwitchEvent& e) {
        const bool on = e.isOn;
        if (on) logTap("Press button hideComplited On", "hideComplitedOnButton");
        else logTap("Press button hideComplited Off", "hideComplitedOffButton");
        change([on](users::FiltersRecord& r) { r.hideComplited = on; });
    };
    engine::newSwitch(rt, view(), box).name = box.id;

    // Lines 4 and 5: the sort order, one radio of four on, in two columns.
    label("txtSort", 4, "usersRiddlesFiltersSortLabel");
    engine::Group& radios = display.newGroup(view());
    radios.name = "usersRiddlesFiltersSort";
    const int on = users::radioIndexOf(record_.sortList.value_or(engine::Json(1)));
    static const char* const TextKeys[] = {"sortRadioButton1", "sortRadioButton2", "sortRadioButton3", "sortRadioButton4"};
    for (int index = 1; index <= 4; ++index) {
        const std::string id = users::radioId(index);
        const double x = columnsLeft + (index % 2 == 1 ? 0 : columnWidth);
        const double y = lineY(index <= 2 ? 4 : 5);
        engine::SwitchOptions r;
        r.style = engine::SwitchOptions::Style::Radio;
        r.id = id;
        r.x = x + SwitchSize / 2;
        r.y = y;
        r.width = r.height = SwitchSize;
        r.sheet = sheet("img/setting/radioButtonSheet.png");
        r.initialSwitchState = index == on;
        r.onPress = [this, index, id](const engine::SwitchEvent&) {
            change([index](users::FiltersRecord& rec) { rec.sortList = engine::Json(index); });
            app_.logAnalyticsEvent("usersRiddlesFilters", "Press button sortList " + id,
                                   "usersRiddlesFilters_sortList_" + id + "_Button");
        };
        engine::newSwitch(rt, radios, r).name = "usersRiddlesFiltersSort_" + id;

        engine::TextOptions o;
        o.text = app_.languages.getTextByLanguage("sceneUsersRiddlesFilters", TextKeys[index - 1]);
        o.x = x + SwitchSize + 8;
        o.y = y;
        o.fontSize = 19;
        // On a narrow panel a text takes two lines before it is set smaller.
        o.width = columnWidth - SwitchSize - 14;
        engine::Text& text = display.newText(view(), o);
        text.anchorX = 0;
        text.name = "usersRiddlesFiltersSortText_" + id;
        fitText(text, o.width, LineHeight - 6, 12);
    }
}

void UsersRiddlesFilters::close(const std::string& choice) {
    if (closing_) return;
    closing_ = true;
    choice_ = choice;
    runtime().scenes().hideOverlay(engine::SceneEffect::None, 0);
}

void UsersRiddlesFilters::hide(engine::ScenePhase phase) {
    if (phase != engine::ScenePhase::Will) return;
    handBack<UsersRiddlesFiltersHandler>(runtime().scenes(), OpenFlag,
                                         [this](UsersRiddlesFiltersHandler& h) { h.sceneUsersRiddlesFiltersHandler(choice_); });
}
