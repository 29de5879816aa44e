#include "scenes/staticSymbolicsRiddles.hpp"

#include "config.hpp"

#include "lib/appContext.hpp"
#include "lib/dialogs/fitText.hpp"
#include "lib/dialogs/framedPanel.hpp"
#include "lib/imageButton.hpp"
#include "lib/keepAside.hpp"
#include "lib/staticSymbolicAssembly.hpp"
#include "scenes/detailsRiddle.hpp"

#include <engine/log.hpp>
#include <engine/runtime.hpp>
#include <engine/widget_radio_group.hpp>
#include <engine/widget_step_slider.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr const char* Section = "sceneStaticSymbolicsRiddles";
constexpr const char* TypeSection = "sceneDynamicSymbolicsRiddles";
constexpr const char* Folder = "img/staticSymbolicsRiddles/";

constexpr engine::Color ValueColor = engine::Color::rgb255(22, 72, 190);
constexpr engine::Color BoxBorder = engine::Color::rgb255(120, 120, 120);

constexpr double LabelSize = 24, RadioLabelSize = 19, StatusSize = 16, PreviewSize = 15;
constexpr double SliderWidth = 300, StepButton = 35, StepGap = 10;
constexpr double RadioSize = 32;
constexpr double PreviewRow = 25;
// Below this content width the rows put their controls under their labels.
constexpr double StackedBelow = 800;

const std::array<symbolic::SourceType, 3> Types{symbolic::SourceType::Thematic, symbolic::SourceType::Users,
                                                symbolic::SourceType::Template};

std::size_t placeOf(symbolic::SourceType type) {
    return static_cast<std::size_t>(std::find(Types.begin(), Types.end(), type) - Types.begin());
}

engine::SliderSheet sliderSheet() {
    // Five frames of 50 x 50: the left end (already filled), the track, the
    // right end, the fill and the handle; the track frames are drawn 12 high.
    static const auto sheet = engine::ImageSheet::grid("img/staticSymbolicsRiddles/slider.png", 50, 50, 5, {250, 50});
    return {sheet, 1, 2, 3, 4, 5, 12, 12, 45, 45};
}

std::shared_ptr<const engine::ImageSheet> radioSheet() {
    static const auto sheet = engine::ImageSheet::grid("img/dynamicSymbolicRiddles/radioButtonSheet.png", 100, 100, 2, {200, 100});
    return sheet;
}

engine::RectObject& newBox(engine::Display& display, engine::Group& parent, double left, double top, double width,
                           double height, const std::string& name) {
    engine::RectObject& box = display.newRoundedRect(parent, left + width / 2, top + height / 2, width, height, 10);
    box.name = name;
    box.setFillColor(engine::colors::Black.withAlpha(0.1f));
    box.setStrokeColor(BoxBorder);
    box.strokeWidth = 5;
    return box;
}

}  // namespace

// Where the boxes and rows stand on the content area.
struct StaticSymbolicsRiddles::Layout {
    bool stacked = false;  // controls under their labels (a portrait screen)
    double left = 0, right = 0;
    double titleY = 0, titleWidth = 0;
    double boxTop = 0;
};

StaticSymbolicsRiddles::StaticSymbolicsRiddles(AppContext& app) : app_(app), messages_(app.runtime, app.utility) {}

void StaticSymbolicsRiddles::create(const std::any& params) {
    engine::Runtime& rt = runtime();
    engine::Files& files = rt.files();
    params_ = details::detailsParamsOf(params);
    if (!params_) engine::log::warn("staticSymbolicsRiddles: opened without details parameters");

    const auto stored = loadObjectKeptAside(files, app_.calendar, files.documentsPath(symbolic::SettingsFile),
                                            "symbolic riddle settings");
    settings_ = symbolic::SymbolicSettings(
        stored.value_or(engine::Json{{"numberCategory", 1}, {"numberAlgorithm", 1}, {"countColumns", 1}}));
    level_ = params_ && params_->level > 0 ? params_->level : settings_.numberAlgorithm();

    ranges_.countColumnsMax = app_.constants.countColumnsMax;
    ranges_.countRiddles = app_.constants.countRiddles;
    ranges_.countTemplateRiddles = app_.constants.countTemplateRiddles;
    ranges_.usersCount = static_cast<int>(symbolic::usersRiddleList(files).size());
    choice_ = symbolic::choiceOf(settings_, ranges_);
    templater_.emplace(files, app_.calendar, rt.random(), app_.languages, ranges_.countTemplateRiddles);
    if (settings_.typeSelectTemplateRiddles() == 1)
        choice_.templateNumber =
            std::clamp(templater_->getNumberCategoryTemplateRiddles(level_), 1, ranges_.countTemplateRiddles);

    const engine::ScreenBounds& s = rt.screen();
    engine::Display& display = rt.display();
    newFramedPanel(display, view(), (s.minX + s.maxX) / 2, (s.minY + s.maxY) / 2, s.width() - 20, s.height() - 20,
                   "staticSymbolics");

    Layout layout;
    layout.stacked = s.width() < StackedBelow;
    layout.left = s.minX + 30;
    layout.right = s.maxX - 30;
    layout.titleY = s.minY + 20 + 28;
    // Clear of Back at the left, as wide on the right.
    layout.titleWidth = std::min(620.0, s.width() - 2 * 100);
    layout.boxTop = layout.titleY + 28 + 12;
    createTexts(layout);

    newOverButton(rt, view(), "staticSymbolicsBackButton", s.minX + 10 + 12 + 25, layout.titleY, 50,
                  std::string(Folder) + "backButton", [this] { back(); });
    updateVisibleSliderToCategories();
}

void StaticSymbolicsRiddles::createTexts(const Layout& l) {
    engine::Runtime& rt = runtime();
    engine::Display& display = rt.display();
    const engine::ScreenBounds& s = rt.screen();
    const double cx = (s.minX + s.maxX) / 2;
    const Languages& texts = app_.languages;

    // The title box.
    newBox(display, view(), cx - l.titleWidth / 2, l.titleY - 28, l.titleWidth, 56, "staticSymbolicsTitleBox");
    engine::TextOptions t;
    t.text = texts.getTextByLanguage(Section, "title");
    t.x = cx;
    t.y = l.titleY;
    t.fontSize = 30;
    t.align = engine::Align::Center;
    engine::Text& title = display.newText(view(), t);
    title.name = "staticSymbolicsTitle";
    fitText(title, l.titleWidth - 24, 50, 16);

    // The settings box: four rows, each a label, a control and the value.
    const double boxWidth = l.right - l.left;
    const double inner = 16;
    const std::array<std::string, 4> labels{texts.getTextByLanguage(Section, "countColumns"),
                                            texts.getTextByLanguage(TypeSection, "typeCategories"),
                                            texts.getTextByLanguage(Section, "numberCategory"),
                                            texts.getTextByLanguage(Section, "titleStatus")};
    const double labelRoom = l.stacked ? boxWidth - 2 * inner - 80 : boxWidth * 0.34;
    double labelColumn = 0;
    std::array<engine::Text*, 4> labelTexts{};
    for (std::size_t i = 0; i < labels.size(); ++i) {
        engine::TextOptions o;
        o.text = labels[i];
        o.fontSize = LabelSize;
        o.color = engine::colors::Black;
        engine::Text& text = display.newText(view(), o);
        text.name = "staticSymbolicsLabel" + std::to_string(i + 1);
        text.anchorX = 0;
        text.x = l.left + inner;
        fitText(text, labelRoom, 0, 14);
        labelTexts[i] = &text;
        labelColumn = std::max(labelColumn, text.contentWidth());
    }
    const double valueRight = l.right - inner;
    const double valueColumn = 64;
    // Landscape: controls between the labels and the values. Portrait: under the labels.
    const double controlLeft = l.stacked ? l.left + inner : l.left + inner + labelColumn + 24;
    const double controlRight = l.stacked ? l.right - inner : valueRight - valueColumn;
    const double controlCentre = (controlLeft + controlRight) / 2;
    const double trackWidth = std::min(SliderWidth, controlRight - controlLeft - 2 * (StepButton + StepGap) - 8);

    const double rowHeight = l.stacked ? 92 : 60;
    const double radiosHeight = l.stacked ? 44 + 3 * (RadioSize + 10) : 60;
    const double statusHeight = l.stacked ? 44 : 50;
    const double boxHeight = 2 * rowHeight + radiosHeight + statusHeight + 16;
    newBox(display, view(), l.left, l.boxTop, boxWidth, boxHeight, "staticSymbolicsSettingsBox");
    for (engine::Text* text : labelTexts) text->toFront();

    // Label line (and, landscape, the control) at `y`; the control line under it when stacked.
    double y = l.boxTop + 8;
    auto labelY = [&](double rowTop, double height) { return l.stacked ? rowTop + 22 : rowTop + height / 2; };
    auto controlY = [&](double rowTop, double height) { return l.stacked ? rowTop + 22 + 44 : rowTop + height / 2; };
    auto valueText = [&](const char* name, double at, double size) -> engine::Text& {
        engine::TextOptions o;
        o.fontSize = size;
        o.color = ValueColor;
        o.font = engine::SystemFontBold;
        o.align = engine::Align::Right;
        engine::Text& text = display.newText(view(), o);
        text.name = name;
        text.anchorX = 1;
        text.x = valueRight;
        text.y = at;
        return text;
    };
    auto stepSlider = [&](const std::string& id, double at, int minimum, int maximum, int value,
                          std::function<void(int)> changed) -> engine::StepSlider& {
        engine::StepSliderOptions o;
        o.id = id;
        o.x = controlCentre;
        o.y = at;
        o.width = trackWidth;
        o.minimum = minimum;
        o.maximum = maximum;
        o.value = value;
        o.sheet = sliderSheet();
        o.buttonSize = StepButton;
        o.buttonGap = StepGap;
        o.minusFile = std::string(Folder) + "minusButton.png";
        o.minusOverFile = std::string(Folder) + "minusButtonOver.png";
        o.plusFile = std::string(Folder) + "plusButton.png";
        o.plusOverFile = std::string(Folder) + "plusButtonOver.png";
        o.onChange = [this, changed = std::move(changed)](const engine::StepSliderEvent& e) {
            changed(e.value);
            updateTexts();
        };
        engine::StepSlider& slider = engine::newStepSlider(runtime(), view(), o);
        slider.name = id;
        return slider;
    };

    // Row 1: the columns.
    labelTexts[0]->y = labelY(y, rowHeight);
    columnsText_ = &valueText("staticSymbolicsColumnsValue", labelTexts[0]->y, LabelSize);
    columnsSlider_ = &stepSlider("staticSymbolicsColumns", controlY(y, rowHeight), 1, ranges_.countColumnsMax,
                                 choice_.countColumns, [this](int v) { choice_.countColumns = v; });
    y += rowHeight;

    // Row 2: the source type.
    labelTexts[1]->y = labelY(y, radiosHeight);
    engine::RadioGroupOptions r;
    r.id = "staticSymbolicsType";
    r.layout = l.stacked ? engine::RadioGroupOptions::Layout::Column : engine::RadioGroupOptions::Layout::Row;
    // Beside their own label, which is short, the radios get the most room.
    const double radiosLeft = l.stacked ? controlLeft : l.left + inner + labelTexts[1]->contentWidth() + 32;
    r.x = radiosLeft;
    r.y = l.stacked ? y + 44 + RadioSize / 2 : y + radiosHeight / 2;
    r.items = {{"thematicsRiddles", texts.getTextByLanguage(TypeSection, "textRadio1")},
               {"usersRiddles", texts.getTextByLanguage(TypeSection, "textRadio2")},
               {"templateRiddles", texts.getTextByLanguage(TypeSection, "textRadio3")}};
    r.selected = std::string(symbolic::sourceTypeName(choice_.type));
    r.sheet = radioSheet();
    r.radioSize = RadioSize;
    r.labelGap = 8;
    r.itemSpacing = l.stacked ? 10 : 18;
    r.labelMaxWidth = l.stacked ? l.right - inner - radiosLeft - RadioSize - 8
                                : (l.right - inner - radiosLeft) / 3 - RadioSize - 8 - r.itemSpacing;
    // One size for the three labels: the largest at which the widest fits.
    r.fontSize = RadioLabelSize;
    for (const engine::RadioItem& item : r.items) {
        const auto measured = display.textEngine().layout(item.label, {r.font, RadioLabelSize}, 0, engine::Align::Left);
        if (measured && measured->size.width > r.labelMaxWidth)
            r.fontSize = std::min(r.fontSize, std::floor(RadioLabelSize * r.labelMaxWidth / measured->size.width));
    }
    r.labelColor = engine::colors::Black;
    r.onChange = [this](const engine::RadioGroupEvent& e) { chooseType(e.id); };
    radios_ = &engine::newRadioGroup(runtime(), view(), r);
    radios_->name = "staticSymbolicsType";
    y += radiosHeight;

    // Row 3: the current type's number, three sliders at one place.
    labelTexts[2]->y = labelY(y, rowHeight);
    numberText_ = &valueText("staticSymbolicsNumberValue", labelTexts[2]->y, LabelSize);
    const std::array<int, 3> maxima{ranges_.countRiddles, symbolic::usersMaximum(ranges_), ranges_.countTemplateRiddles};
    const std::array<const char*, 3> ids{"staticSymbolicsNumberThematic", "staticSymbolicsNumberUsers",
                                         "staticSymbolicsNumberTemplate"};
    const std::array<int*, 3> numbers{&choice_.thematic, &choice_.users, &choice_.templateNumber};
    for (std::size_t k = 0; k < 3; ++k) {
        int* number = numbers[k];
        numberSliders_[k] = &stepSlider(ids[k], controlY(y, rowHeight), 1, maxima[k], *number, [number](int v) { *number = v; });
    }
    y += rowHeight;

    // Row 4: whether the hints will be sentences.
    labelTexts[3]->y = labelY(y, statusHeight);
    statusText_ = &valueText("staticSymbolicsStatus", labelTexts[3]->y, StatusSize);

    // The category preview below.
    const double previewTop = l.boxTop + boxHeight + 12;
    const double previewHeight = 5 * PreviewRow + 20;
    engine::Group& box = display.newGroup(view());
    box.name = "staticSymbolicsPreviewBox";
    previewFrame_ = &newBox(display, box, l.left, previewTop, boxWidth, previewHeight, "staticSymbolicsPreviewFrame");
    previewBox_ = &box;
    previewWraps_ = l.stacked;
    previewWidth_ = boxWidth - 2 * inner;
    previewTop_ = previewTop + 10;
}

void StaticSymbolicsRiddles::updateVisibleSliderToCategories() {
    for (std::size_t k = 0; k < 3; ++k) {
        const bool current = k == placeOf(choice_.type);
        numberSliders_[k]->isVisible = current;
    }
    updateTexts();
}

int& StaticSymbolicsRiddles::currentNumber() {
    switch (choice_.type) {
        case symbolic::SourceType::Users: return choice_.users;
        case symbolic::SourceType::Template: return choice_.templateNumber;
        case symbolic::SourceType::Thematic: break;
    }
    return choice_.thematic;
}

void StaticSymbolicsRiddles::updateTexts() {
    const int number = currentNumber();
    numberText_->setText(std::to_string(number));
    numberSliders_[placeOf(choice_.type)]->setValue(number);
    columnsSlider_->setValue(choice_.countColumns);
    columnsText_->setText(std::to_string(choice_.countColumns));
    if (statusText_) updateStatus();
    if (previewBox_ && previewShows_ != std::make_pair(choice_.type, number)) buildPreview();
}

void StaticSymbolicsRiddles::chooseType(const std::string& id) {
    const auto type = symbolic::sourceTypeOf(engine::Json(id));
    if (!type) return;
    choice_.type = *type;
    if (*type == symbolic::SourceType::Users && ranges_.usersCount == 0) {
        // No users' riddle can lend its categories: riddle templates do.
        choice_.type = symbolic::SourceType::Template;
        radios_->select(std::string(symbolic::sourceTypeName(choice_.type)));
        messages_.showNotice(view(), app_.languages.getTextByLanguage(TypeSection, "noUsersRiddles"), "staticSymbolicsMessage");
    }
    updateVisibleSliderToCategories();
}

void StaticSymbolicsRiddles::updateStatus() {
    bool sentences = true;
    if (choice_.type != symbolic::SourceType::Template) {
        auto source = symbolic::loadSource(choice_.type, currentNumber(), level_, symbolic::staticAssemblyContext(app_, *templater_),
                                           choice_.thematic);
        const auto& patterns = source ? source.value().record.generateTexts : std::nullopt;
        sentences = patterns && patterns->flagGenerateTexts.value_or(false);
    }
    statusText_->setText(app_.languages.getTextByLanguage(Section, sentences ? "statusTexts" : "statusSymbolic"));
}

void StaticSymbolicsRiddles::buildPreview() {
    engine::Display& display = runtime().display();
    if (preview_) preview_->removeSelf();
    preview_ = &display.newGroup(*previewBox_);
    preview_->name = "staticSymbolicsPreview";
    const int number = currentNumber();
    previewShows_ = std::make_pair(choice_.type, number);
    auto source = symbolic::loadSource(choice_.type, number, level_, symbolic::staticAssemblyContext(app_, *templater_), choice_.thematic);
    if (!source) {
        engine::log::warn("staticSymbolicsRiddles: " + source.error());
        return;
    }
    const auto lines = symbolic::previewLines(source.value().record, runtime().random());
    double y = previewTop_;
    for (std::size_t c = 0; c < 5; ++c) {
        engine::TextOptions o;
        o.text = lines[c];
        o.fontSize = PreviewSize;
        // A narrow screen has the room to wrap a long line rather than shrink it.
        if (previewWraps_) o.width = previewWidth_;
        engine::Text& text = display.newText(*preview_, o);
        text.name = "staticSymbolicsPreviewLine" + std::to_string(c + 1);
        text.anchorX = 0;
        text.anchorY = 0;
        text.x = runtime().screen().minX + 30 + 16;
        if (!previewWraps_) fitText(text, previewWidth_, PreviewRow, 9);
        text.y = y + std::max(0.0, (PreviewRow - text.contentHeight()) / 2);
        y += std::max(PreviewRow, text.contentHeight() + 4);
    }
    // The box holds every line.
    const double top = previewTop_ - 10;
    previewFrame_->height = std::max(5 * PreviewRow, y - previewTop_) + 20;
    previewFrame_->y = top + previewFrame_->height / 2;
}

void StaticSymbolicsRiddles::hide(engine::ScenePhase phase) {
    if (phase != engine::ScenePhase::Will) return;
    messages_.clear();
    store();
}

void StaticSymbolicsRiddles::store() {
    if (stored_) return;
    stored_ = true;
    engine::Files& files = runtime().files();
    symbolic::storeChoice(settings_, choice_, level_);
    files.makeDir(files.documentsPath("symbolicRiddles"));
    if (!files.saveJson(files.documentsPath(symbolic::SettingsFile), settings_.json()))
        engine::log::warn(std::string(symbolic::SettingsFile) + ": could not be written");
}

void StaticSymbolicsRiddles::back() {
    app_.logAnalyticsEvent("staticSymbolicsRiddles", "Press button Back", "staticSymbolicsRiddles_BackButton");
    // The details screen is built before this one hides, and it assembles
    // the riddle from the file: the settings must be there first.
    store();
    engine::SceneManager& scenes = runtime().scenes();
    engine::SceneOptions o;
    o.effect = engine::SceneEffect::CrossFade;
    o.time = config::SceneFadeMs;
    o.params = params_;
    scenes.gotoSceneAfresh(DetailsRiddle::Name, std::move(o));
}
