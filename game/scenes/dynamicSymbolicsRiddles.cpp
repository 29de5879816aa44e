#include "scenes/dynamicSymbolicsRiddles.hpp"

#include "lib/sceneNames.hpp"
#include <engine/palette.hpp>

#include "lib/appContext.hpp"
#include "lib/classicAlgoritmCreateSklets.hpp"
#include "lib/dialogs/fitText.hpp"
#include "lib/dialogs/framedPanel.hpp"
#include "lib/dialogs/overlayParts.hpp"
#include "lib/imageButton.hpp"
#include "lib/playParams.hpp"
#include "lib/symbolicAssembly.hpp"
#include "lib/timers/timers.hpp"
#include "lib/usersRiddlesFiles.hpp"

#include <engine/log.hpp>
#include <engine/runtime.hpp>
#include <engine/widget.hpp>

#include <algorithm>

namespace {

using engine::palette::Accent;
constexpr engine::Color NumberBlue = engine::Color::rgb255(30, 84, 200);
constexpr double Inset = 10;
constexpr double ControlSize = 50;
constexpr double HeaderHeight = 26;
constexpr double RowHeight = 40;
constexpr double PlaySize = 34;
constexpr double PlayColumn = 50;
constexpr double SliderWidth = 300;
constexpr double StepButton = 35;
constexpr double StepGap = 12;
// Room a chooser takes beside its track: a gap and a button on each side.
constexpr double StepSides = 2 * (StepGap + StepButton);
constexpr double PreviewRowHeight = 25;
constexpr double ButtonGap = 12;
// A narrow table's header lets its titles take two lines.
constexpr double NarrowHeaderHeight = 36;
const char* const Section = "sceneDynamicSymbolicsRiddles";
const char* const Event = "dynamicSymbolicsRiddles";

// The table's columns: shares of the width the Play button leaves.
constexpr std::array<double, 5> ColumnShare{0.13, 0.31, 0.19, 0.16, 0.21};

engine::SliderSheet sliderSheet() {
    static const auto sheet = engine::ImageSheet::grid("img/dynamicSymbolicRiddles/slider.png", 50, 50, 5, {250, 50});
    return {sheet, 1, 2, 3, 4, 5, 12, 12, 45, 45};
}

std::shared_ptr<const engine::ImageSheet> radioSheet() {
    static const auto sheet =
        engine::ImageSheet::grid("img/dynamicSymbolicRiddles/radioButtonSheet.png", 100, 100, 2, {200, 100});
    return sheet;
}

}  // namespace

// Where the parts stand. A wide screen sets each row's label, number and
// control on one line; a narrow (portrait) one puts the control under its
// label.
struct DynamicSymbolicsRiddles::Layout {
    double titleY = 0;
    double boxLeft = 0, boxRight = 0, boxTop = 0, boxHeight = 0;
    std::array<double, 3> labelY{};    // rows 1..3
    std::array<double, 3> controlY{};  // rows 1..3
    double buttonsY = 0;
    double numberRight = 0;  // right edge of the number texts
    double sliderX = 0;      // centre of the choosers' tracks
    double sliderWidth = SliderWidth;
    double radiosLeft = 0;
    double labelWidth = 0;
    double buttonWidth = 200;
};

DynamicSymbolicsRiddles::DynamicSymbolicsRiddles(AppContext& app) : app_(app), messages_(app.runtime, app.utility) {}

std::string DynamicSymbolicsRiddles::text(const char* key) const {
    return app_.languages.getTextByLanguage(Section, key);
}

dynamic::Services DynamicSymbolicsRiddles::services() {
    engine::Runtime& rt = app_.runtime;
    const std::string language = app_.thisLanguage.value_or("");
    return {app_.utility, app_.oldRelease, app_.calendar, rt.random(),
            [this, language](int number) -> std::optional<riddles::RiddleRecord> {
                auto r = app_.riddleLibrary.loadWithFallback(language, number);
                if (!r) return std::nullopt;
                return *r.value();
            },
            [this, &rt](int place) -> std::optional<riddles::RiddleRecord> {
                const users::UsersRiddlesFiles files(rt.files(), app_.calendar);
                const std::vector<users::ListEntry> list = files.loadList();
                if (place < 1 || place > static_cast<int>(list.size())) return std::nullopt;
                auto file = files.loadRiddle(list[static_cast<std::size_t>(place - 1)].hash);
                if (!file) return std::nullopt;
                return std::move(file).value().record;
            }};
}

dynamic::SourceChoice DynamicSymbolicsRiddles::sourceChoice() const {
    return {choices_.typeCategories, choices_.thematic, choices_.users};
}

void DynamicSymbolicsRiddles::create(const std::any&) {
    engine::Runtime& rt = runtime();
    const users::UsersRiddlesFiles files(rt.files(), app_.calendar);
    usersCount_ = static_cast<int>(files.loadList().size());
    settings_ = app_.utility.loadTable(dynamic::SettingsFile).value_or(dynamic::settingsWhenMissing());
    if (!settings_.is_object()) settings_ = dynamic::settingsWhenMissing();
    choices_ = dynamic::readChoices(settings_, app_.constants.countColumnsMax, app_.constants.countRiddles, usersCount_);

    const engine::ScreenBounds& s = rt.screen();
    newRingedPanel(rt.display(), view(), (s.minX + s.maxX) / 2, (s.minY + s.maxY) / 2, s.width() - 2 * Inset,
                   s.height() - 2 * Inset, "dynamic");
    createTexts();
    newOverButton(rt, view(), "dynamicBackButton", s.minX + Inset + 12 + ControlSize / 2,
                  s.minY + Inset + 12 + ControlSize / 2, ControlSize, "img/dynamicSymbolicRiddles/backButton",
                  [this] { back(); });
    updateTexts();
}

void DynamicSymbolicsRiddles::hide(engine::ScenePhase phase) {
    if (phase == engine::ScenePhase::Will) messages_.clear();
}

void DynamicSymbolicsRiddles::createTexts() {
    engine::Runtime& rt = runtime();
    engine::Display& display = rt.display();
    const engine::ScreenBounds& s = rt.screen();
    narrow_ = s.width() < 760;

    Layout l;
    l.titleY = s.minY + Inset + 12 + ControlSize / 2;
    l.boxLeft = s.minX + Inset + 18;
    l.boxRight = s.maxX - Inset - 18;
    l.boxTop = l.titleY + ControlSize / 2 + 14;
    const double boxWidth = l.boxRight - l.boxLeft;
    if (!narrow_) {
        for (std::size_t i = 0; i < 3; ++i) l.labelY[i] = l.controlY[i] = l.boxTop + 32 + 50 * static_cast<double>(i);
        l.buttonsY = l.boxTop + 32 + 150 + 4;
        l.boxHeight = 32 + 150 + 4 + 30;
        l.sliderWidth = std::min(SliderWidth, boxWidth / 2 - StepSides - 20);
        l.sliderX = l.boxRight - 20 - StepSides / 2 - l.sliderWidth / 2;
        l.numberRight = l.sliderX - l.sliderWidth / 2 - StepSides / 2 - 24;
        l.labelWidth = l.numberRight - 70 - (l.boxLeft + 20);
        l.radiosLeft = l.numberRight - 50;
    } else {
        double y = l.boxTop + 26;
        for (std::size_t i = 0; i < 3; ++i) {
            l.labelY[i] = y;
            l.controlY[i] = y + 42;
            y += 42 + 52;
        }
        l.buttonsY = y - 12;
        l.boxHeight = l.buttonsY - l.boxTop + 30;
        l.sliderWidth = std::min(SliderWidth, boxWidth - StepSides - 40);
        l.sliderX = (l.boxLeft + l.boxRight) / 2;
        l.numberRight = l.boxRight - 20;
        l.labelWidth = l.numberRight - 70 - (l.boxLeft + 20);
        l.radiosLeft = l.boxLeft + 20;
    }
    l.buttonWidth = std::min(200.0, (boxWidth - 40 - 2 * ButtonGap) / 3);

    // The title, in a translucent box between the back button and the right edge.
    engine::TextOptions title;
    title.text = text("title");
    title.x = (s.minX + s.maxX) / 2;
    title.y = l.titleY;
    title.fontSize = 30;
    title.font = engine::SystemFontBold;
    title.align = engine::Align::Center;
    engine::Text& titleText = display.newText(view(), title);
    titleText.name = "dynamicTitle";
    const double room = 2 * std::min(title.x - (s.minX + Inset + 12 + ControlSize + 10), s.maxX - Inset - 20 - title.x);
    fitText(titleText, room - 40, 44, 16);
    engine::RectObject& titleBox =
        display.newRoundedRect(view(), title.x, l.titleY, std::min(titleText.contentWidth() + 48, room), 52, 14);
    titleBox.name = "dynamicTitleBox";
    titleBox.setFillColor(engine::colors::Black.withAlpha(0.28f));
    titleBox.setStrokeColor(engine::Color::rgb255(138, 143, 156));
    titleBox.strokeWidth = 2;
    titleText.toFront();

    buildSettingsBox(l);

    areaLeft_ = l.boxLeft;
    areaWidth_ = l.boxRight - l.boxLeft;
    areaTop_ = l.boxTop + l.boxHeight + 14;
    areaHeight_ = s.maxY - Inset - 16 - areaTop_;
    buildPreview();
    buildTable();
    applyToggle();
    updateVisibleSliderToCategories();

    // The three buttons, side by side under the rows.
    struct Action {
        const char* name;
        const char* key;
        void (DynamicSymbolicsRiddles::*run)();
    };
    const Action actions[] = {{"dynamicCreateButton", "createRiddleButton", &DynamicSymbolicsRiddles::createRiddle},
                              {"dynamicDeleteButton", "deleteRiddlesButton", &DynamicSymbolicsRiddles::deleteRiddles},
                              {"dynamicToggleButton", "showCategoriesButtonUp", &DynamicSymbolicsRiddles::toggle}};
    const double gap = ButtonGap;
    const double cx = (l.boxLeft + l.boxRight) / 2;
    for (std::size_t i = 0; i < 3; ++i) {
        engine::ShapeButtonOptions o;
        o.id = actions[i].name;
        o.x = cx + (static_cast<double>(i) - 1) * (l.buttonWidth + gap);
        o.y = l.buttonsY;
        o.width = l.buttonWidth;
        o.height = 30;
        o.cornerRadius = 15;
        o.fillColor = {Accent, engine::Color{0.74f, 0.31f, 0.16f, 1}};
        o.strokeColor = {engine::colors::White.withAlpha(0.85f), engine::colors::White};
        o.strokeWidth = 1.5;
        o.label.text = text(actions[i].key);
        o.label.font = engine::SystemFontBold;
        o.label.fontSize = 17;
        o.label.color = {engine::colors::White, engine::colors::White.withAlpha(0.85f)};
        auto run = actions[i].run;
        o.callbacks.onRelease = [this, run](const engine::ButtonEvent&) { (this->*run)(); };
        engine::Button& b = engine::newShapeButton(rt, view(), o);
        b.name = actions[i].name;
        if (auto* label = dynamic_cast<engine::Text*>(b.find("label"))) fitText(*label, l.buttonWidth - 14, 28, 11);
        if (i == 2) toggle_ = &b;
    }
    if (isTouchedShowCategoriesButton) toggle_->setLabel(text("showCategoriesButtonDown"));
}

void DynamicSymbolicsRiddles::buildSettingsBox(const Layout& l) {
    engine::Runtime& rt = runtime();
    engine::Display& display = rt.display();
    box_ = &display.newGroup(view());
    box_->name = "dynamicSettingsBox";
    // A light box: its labels are black and its numbers blue.
    engine::RectObject& paper = display.newRoundedRect(*box_, (l.boxLeft + l.boxRight) / 2, l.boxTop + l.boxHeight / 2,
                                                       l.boxRight - l.boxLeft, l.boxHeight, 16);
    paper.name = "dynamicSettingsPaper";
    paper.setFillGradient({engine::Color::rgb255(236, 237, 240), engine::Color::rgb255(204, 206, 212),
                           engine::Gradient::Direction::Down});
    paper.setStrokeColor(Accent);
    paper.strokeWidth = 2;

    auto label = [&](const char* key, double y) {
        engine::TextOptions t;
        t.text = text(key);
        t.x = l.boxLeft + 20;
        t.y = y;
        t.fontSize = 24;
        t.color = engine::colors::Black;
        engine::Text& txt = display.newText(*box_, t);
        txt.anchorX = 0;
        txt.name = std::string("dynamicLabel_") + key;
        fitText(txt, l.labelWidth, 34, 14);
        return &txt;
    };
    auto number = [&](const std::string& name, double y) {
        engine::TextOptions t;
        t.x = l.numberRight;
        t.y = y;
        t.fontSize = 24;
        t.font = engine::SystemFontBold;
        t.color = NumberBlue;
        t.align = engine::Align::Right;
        engine::Text& txt = display.newText(*box_, t);
        txt.anchorX = 1;
        txt.name = name;
        return &txt;
    };
    auto chooser = [&](const std::string& id, double y, int max, int value) {
        engine::StepSliderOptions o;
        o.id = id;
        o.x = l.sliderX;
        o.y = y;
        o.width = l.sliderWidth;
        o.minimum = 1;
        o.maximum = std::max(1, max);
        o.value = value;
        o.sheet = sliderSheet();
        o.buttonSize = StepButton;
        o.buttonGap = StepGap;
        o.minusFile = "img/dynamicSymbolicRiddles/minusButton.png";
        o.minusOverFile = "img/dynamicSymbolicRiddles/minusButtonOver.png";
        o.plusFile = "img/dynamicSymbolicRiddles/plusButton.png";
        o.plusOverFile = "img/dynamicSymbolicRiddles/plusButtonOver.png";
        return &engine::newStepSlider(rt, *box_, o);
    };

    label("countColumns", l.labelY[0]);
    columnsText_ = number("dynamicColumnsNumber", l.labelY[0]);
    columns_ = chooser("dynamicColumns", l.controlY[0], app_.constants.countColumnsMax, choices_.countColumns);
    columns_->onChange = [this](const engine::StepSliderEvent& e) {
        choices_.countColumns = e.value;
        updateTexts();
    };

    engine::Text* typeLabel = label("typeCategories", l.labelY[1]);
    engine::RadioGroupOptions r;
    r.id = "dynamicType";
    // Beside their label on a wide screen, as far left as it leaves room.
    r.x = narrow_ ? l.radiosLeft
                  : std::min(l.radiosLeft, l.boxLeft + 20 + typeLabel->contentWidth() + 30);
    r.y = l.controlY[1];
    r.items = {{dynamic::ThematicType, text("textRadio1")}, {dynamic::UsersType, text("textRadio2")}};
    r.selected = choices_.typeCategories;
    r.sheet = radioSheet();
    r.radioSize = 32;
    r.fontSize = 19;
    r.labelColor = engine::colors::Black;
    r.labelMaxWidth = (l.boxRight - 20 - r.x - r.itemSpacing) / 2 - r.radioSize - r.labelGap;
    r.onChange = [this](const engine::RadioGroupEvent& e) { chooseType(e.id); };
    radios_ = &engine::newRadioGroup(rt, *box_, r);

    label("numberCategory", l.labelY[2]);
    numberText_ = number("dynamicCategoryNumber", l.labelY[2]);
    thematic_ = chooser("dynamicThematic", l.controlY[2], app_.constants.countRiddles, choices_.thematic);
    thematic_->onChange = [this](const engine::StepSliderEvent& e) {
        choices_.thematic = e.value;
        updateTexts();
    };
    users_ = chooser("dynamicUsers", l.controlY[2], usersCount_, choices_.users);
    users_->onChange = [this](const engine::StepSliderEvent& e) {
        choices_.users = e.value;
        updateTexts();
    };
}

void DynamicSymbolicsRiddles::chooseType(const std::string& type) {
    if (type == dynamic::UsersType && usersCount_ == 0) {
        // Nothing to choose among: back to the thematic riddles, once per press.
        choices_.typeCategories = dynamic::ThematicType;
        radios_->select(dynamic::ThematicType);
        messages_.showNotice(view(), text("noUsersRiddles"), "dynamicMessage");
    } else {
        choices_.typeCategories = type;
    }
    updateVisibleSliderToCategories();
}

void DynamicSymbolicsRiddles::updateVisibleSliderToCategories() {
    const bool users = choices_.typeCategories == dynamic::UsersType;
    thematic_->isVisible = !users;
    users_->isVisible = users;
    updateTexts();
}

void DynamicSymbolicsRiddles::updateTexts() {
    const bool users = choices_.typeCategories == dynamic::UsersType;
    numberText_->setText(std::to_string(users ? choices_.users : choices_.thematic));
    (users ? users_ : thematic_)->setValue(users ? choices_.users : choices_.thematic);
    columns_->setValue(choices_.countColumns);
    columnsText_->setText(std::to_string(choices_.countColumns));
    if (isTouchedShowCategoriesButton &&
        (previewType_ != choices_.typeCategories || previewNumber_ != (users ? choices_.users : choices_.thematic)))
        buildPreview();
}

void DynamicSymbolicsRiddles::buildPreview() {
    engine::Runtime& rt = runtime();
    engine::Display& display = rt.display();
    const bool shown = preview_ ? preview_->isVisible : false;
    if (preview_) preview_->removeSelf();
    preview_ = &display.newGroup(view());
    preview_->name = "dynamicPreview";
    preview_->isVisible = shown;

    const dynamic::SourceChoice choice = sourceChoice();
    previewType_ = choice.typeCategories;
    previewNumber_ = choice.typeCategories == dynamic::UsersType ? choice.users : choice.thematic;
    auto source = dynamic::resolveSource(choice, services());

    engine::RectObject& frame = display.newRoundedRect(*preview_, areaLeft_ + areaWidth_ / 2, areaTop_ + areaHeight_ / 2,
                                                       areaWidth_, areaHeight_, 12);
    frame.name = "dynamicPreviewFrame";
    frame.setFillColor(engine::colors::Black.withAlpha(0.3f));
    frame.setStrokeColor(engine::Color::rgb255(138, 143, 156));
    frame.strokeWidth = 2;
    if (!source) {
        engine::log::warn("dynamicSymbolicsRiddles: " + source.error());
        return;
    }
    // A fresh order of the names: the order shown is no riddle's order.
    const std::array<std::string, 5> lines = symbolic::previewLines(source.value().record, rt.random());
    double y = areaTop_ + 12;
    for (std::size_t c = 0; c < 5; ++c) {
        const std::string& line = lines[c];
        engine::TextOptions t;
        t.text = line;
        t.x = areaLeft_ + 16;
        t.y = y;
        t.width = areaWidth_ - 32;
        t.fontSize = 15;
        engine::Text& txt = display.newText(*preview_, t);
        txt.anchorX = 0;
        txt.anchorY = 0;
        txt.name = "dynamicPreviewLine" + std::to_string(c + 1);
        y += std::max(PreviewRowHeight, txt.contentHeight() + 6);
    }
}

void DynamicSymbolicsRiddles::buildTable() {
    engine::Runtime& rt = runtime();
    const bool shown = table_ ? table_->isVisible : true;
    if (table_) table_->removeSelf();
    rows_ = dynamic::tableRows(dynamic::decodeList(app_.utility.loadTable(dynamic::ListFile)), settings_);

    engine::TableViewOptions o;
    o.left = areaLeft_;
    o.top = areaTop_;
    o.width = areaWidth_;
    o.height = areaHeight_;
    o.isBounceEnabled = false;
    o.backgroundColor = engine::colors::Black.withAlpha(0.25f);
    o.onRowRender = [this](engine::TableRow& row) { renderRow(row); };
    table_ = &engine::newTableView(rt, view(), o);
    table_->name = "dynamicTable";
    table_->isVisible = shown;
    engine::RowOptions header;
    header.rowHeight = narrow_ ? NarrowHeaderHeight : HeaderHeight;
    header.rowColor = Accent;
    header.isCategory = true;
    header.params = 0;
    table_->insertRow(header);
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        engine::RowOptions r;
        r.rowHeight = RowHeight;
        r.rowColor = engine::colors::White.withAlpha(i % 2 == 0 ? 0.04f : 0.11f);
        r.params = static_cast<int>(i) + 1;
        table_->insertRow(r);
    }
}

void DynamicSymbolicsRiddles::renderRow(engine::TableRow& row) {
    engine::Display& display = runtime().display();
    const int place = std::any_cast<int>(row.params);
    const double textWidth = row.rowWidth() - PlayColumn;
    std::array<std::string, 5> cells;
    if (place == 0) {
        cells = {text("tableRiddleNumberAlgorithm"), text("tableRiddleDateCreate"), text("tableRiddleCountHints"),
                 text("tableRiddleTime"), text("tableRiddleStatus")};
    } else {
        const dynamic::TableRow& r = rows_[static_cast<std::size_t>(place - 1)];
        cells = {std::to_string(r.number), r.dateCreate, std::to_string(r.countHints), formatClockText(r.seconds),
                 text(r.completed ? "statusYes" : "statusNo")};
    }
    double x = 8;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const double w = textWidth * ColumnShare[i];
        engine::TextOptions t;
        t.text = cells[i];
        t.x = x;
        t.y = row.rowHeight() / 2;
        t.fontSize = 15;
        t.font = place == 0 ? engine::SystemFontBold : engine::SystemFont;
        if (place == 0 && narrow_) {
            t.width = w - 8;
            t.fontSize = 13;
        }
        engine::Text& txt = display.newText(row, t);
        txt.anchorX = 0;
        txt.name = (place == 0 ? "dynamicHeader" : "dynamicCell" + std::to_string(place) + "_") + std::to_string(i + 1);
        fitText(txt, w - 14, row.rowHeight() - 4, 9);
        x += w;
    }
    if (place == 0) return;
    const int number = rows_[static_cast<std::size_t>(place - 1)].number;
    newOverButton(runtime(), row, "dynamicPlayButton" + std::to_string(number), row.rowWidth() - PlayColumn / 2,
                  row.rowHeight() / 2, PlaySize, "img/dynamicSymbolicRiddles/playButton", [this, number] { play(number); });
}

void DynamicSymbolicsRiddles::applyToggle() {
    preview_->isVisible = isTouchedShowCategoriesButton;
    table_->isVisible = !isTouchedShowCategoriesButton;
}

void DynamicSymbolicsRiddles::toggle() {
    app_.logAnalyticsEvent(Event, "Press button showCategories", "dynamicSymbolicsRiddles_showCategoriesButton");
    isTouchedShowCategoriesButton = !isTouchedShowCategoriesButton;
    toggle_->setLabel(text(isTouchedShowCategoriesButton ? "showCategoriesButtonDown" : "showCategoriesButtonUp"));
    applyToggle();
    updateVisibleSliderToCategories();
}

void DynamicSymbolicsRiddles::createRiddle() {
    app_.logAnalyticsEvent(Event, "Press button createRiddle", "dynamicSymbolicsRiddles_createRiddleButton");
    engine::Runtime& rt = runtime();
    auto made = dynamic::createRiddle(services(), [&rt] {
        ClassicAlgoritmCreateSklets generator(rt.random(), [](const std::string& line) { engine::log::info(line); });
        return generator.execute({.housesCount = 5, .propertiesCount = 5, .printFlag = false,
                                  .controlOfUniquenessOfRiddle = true});
    });
    if (made) choices_.numberAlgorithm = made.value();
    else engine::log::warn("dynamicSymbolicsRiddles: " + made.error());
    buildTable();
    applyToggle();
}

void DynamicSymbolicsRiddles::deleteRiddles() {
    app_.logAnalyticsEvent(Event, "Press button deleteRiddles", "dynamicSymbolicsRiddles_deleteRiddlesButton");
    settings_ = dynamic::deleteRiddles(services());
    buildTable();
    applyToggle();
}

void DynamicSymbolicsRiddles::play(int number) {
    choices_.numberAlgorithm = number;
    const dynamic::Labels labels{app_.languages.getTextByLanguage("riddle", "riddle"),
                                 app_.languages.getTextByLanguage("riddle", "question"),
                                 app_.languages.getTextByLanguage("riddle", "hints")};
    auto record = dynamic::createRiddles(number, {sourceChoice(), choices_.countColumns}, settings_, labels, services());
    if (!record) {
        engine::log::warn("dynamicSymbolicsRiddles: " + record.error());
        return;
    }
    const riddles::AssembledRecord& r = record.value();
    app_.logAnalyticsEvent(Event, "Press button Play",
                           "dynamicSymbolicsRiddles_PlayButton_" + std::to_string(r.level) + "_riddle");
    auto p = play::makePlayParams();
    p->numberCategory = choices_.typeCategories == dynamic::UsersType ? choices_.users : choices_.thematic;
    p->numberAlgorithm = number;
    p->riddleData = r.record;
    p->level = play::LevelKey::number(r.level).value_or(play::LevelKey::number(0).value());
    p->dynamicSymbolicRiddle = true;
    p->countColumns = choices_.countColumns;
    play::startRiddle(runtime().scenes(), std::move(p));
}

void DynamicSymbolicsRiddles::back() {
    app_.logAnalyticsEvent(Event, "Press button Back", "dynamicSymbolicsRiddles_BackButton");
    gotoFreshScene(runtime().scenes(), sceneNames::Menu);
}
