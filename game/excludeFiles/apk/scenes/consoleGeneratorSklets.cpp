#include "excludeFiles/apk/scenes/consoleGeneratorSklets.hpp"

#include "excludeFiles/apk/lib/classicAlgoritmCreateSklets_v2.hpp"
#include "excludeFiles/apk/lib/generatorSklets.hpp"
#include "excludeFiles/apk/scenes/consoleForm.hpp"
#include "lib/appContext.hpp"
#include "lib/playParams.hpp"
#include "lib/staticSymbolicAssembly.hpp"

#include <engine/log.hpp>
#include <engine/runtime.hpp>
#include <engine/widget_button.hpp>
#include <engine/widget_step_slider.hpp>

namespace {

constexpr const char* FirstNumber = "consoleGeneratorNumberRiddle";
constexpr const char* Count = "consoleGeneratorCountSklets";
constexpr const char* SymbolicHint = "generatorSymbolicHint";
constexpr const char* Prefix = "consoleGeneratorSklets";

}  // namespace

ConsoleGeneratorSklets::ConsoleGeneratorSklets(AppContext& app) : app_(app) {}
ConsoleGeneratorSklets::~ConsoleGeneratorSklets() = default;

void ConsoleGeneratorSklets::create(const std::any&) {
    engine::Runtime& rt = runtime();
    list_ = Sklets::load(rt.files(), console::generator::SkletsGenResource, "no skeletons to play");
    settings_ = console::generator::readSkletSettings(
        console::generator::loadSkletSettings(rt.files(), app_.calendar),
        {app_.constants.countRiddles, app_.constants.countColumnsMax, list_.count()});

    form_ = std::make_unique<ConsoleForm>(app_, *this, "Генератор скелетів загадок", Prefix);
    ConsoleForm& f = *form_;
    f.field("Номер першої загадки (ID):",
            "Значення numberRiddle в модулі для 1-го скелету, далі - автоматично наступне значення", FirstNumber);
    f.field("Кількість скелетів загадок:", "Скільки створити нових скелетів загадок?", Count);
    f.buttons({{"Створити скелети загадок", "consoleGeneratorSkletsCreateButton"}}, {[this] { runCreate(); }});

    auto skeleton = f.stepper("№ загадки для перевірки:", "consoleGeneratorSkletsNumberAlgorithm", 1,
                              std::max(1, list_.count()), settings_.numberAlgorithm, [this](int v) {
                                  settings_.numberAlgorithm = v;
                                  refresh();
                              });
    skeleton_ = &skeleton.slider;
    skeletonText_ = &skeleton.value;
    // The solved stamp of the chosen skeleton, at the end of its row.
    const double stampSize = 40;
    stamp_ = &rt.display().newImage(*skeleton.value.parent(), "img/staticSymbolicsRiddles/compiled.png",
                                    f.width() - stampSize / 2 - 6, skeleton.value.y, stampSize, stampSize);
    stamp_->name = "consoleGeneratorSkletsSolved";
    auto category = f.stepper("№ категорії:", "consoleGeneratorSkletsNumberCategory", 1, app_.constants.countRiddles,
                              settings_.numberCategory, [this](int v) {
                                  settings_.numberCategory = v;
                                  refresh();
                              });
    category_ = &category.slider;
    categoryText_ = &category.value;
    auto columns = f.stepper("Кількість стовпчиків:", "consoleGeneratorSkletsCountColumns", 1,
                             app_.constants.countColumnsMax, settings_.countColumns, [this](int v) {
                                 settings_.countColumns = v;
                                 refresh();
                             });
    columns_ = &columns.slider;
    columnsText_ = &columns.value;
    play_ = f.buttons({{"Грати скелет загадки", "consoleGeneratorSkletsPlayButton"}}, {[this] { runPlay(); }}).front();
    // Nothing to play while the skeleton list is empty.
    play_->setEnabled(list_.count() > 0);
    if (list_.count() == 0) play_->alpha = 0.4;
    f.checkbox("Умови загадки у символьному представленні", SymbolicHint);
    f.buttons({{"Очистити дані про вирішені скелети загадок", "consoleGeneratorSkletsClearButton"}},
              {[this] { runClear(); }});
    f.buttons({{"Отримати скелети тематичних загадок", "consoleGeneratorSkletsExportButton"}}, {[this] { runExport(); }});
    refresh();
}

void ConsoleGeneratorSklets::refresh() {
    skeletonText_->setText(std::to_string(settings_.numberAlgorithm));
    categoryText_->setText(std::to_string(settings_.numberCategory));
    columnsText_->setText(std::to_string(settings_.countColumns));
    skeleton_->setValue(settings_.numberAlgorithm);
    category_->setValue(settings_.numberCategory);
    columns_->setValue(settings_.countColumns);
    stamp_->isVisible = console::generator::solved(settings_.timeLevels, settings_.numberAlgorithm);
}

void ConsoleGeneratorSklets::report(bool ok, const std::string& message) {
    if (form_) form_->report(message, ok);
}

void ConsoleGeneratorSklets::runCreate() {
    engine::Runtime& rt = runtime();
    console::ClassicAlgoritmCreateSkletsV2 generator(rt.random());
    const auto outcome = console::generator::create(
        form_->text(FirstNumber), form_->text(Count), rt.files(), [&generator] { return generator.execute(); },
        rt.random(), [](const std::string& line) { engine::log::info(line); });
    report(outcome.ok, outcome.message);
}

void ConsoleGeneratorSklets::runPlay() {
    engine::Runtime& rt = runtime();
    const auto record = app_.settings.load();
    const auto hint = record ? record->find(SymbolicHint) : engine::Json::const_iterator{};
    const bool symbolic = record && hint != record->end() && hint->is_boolean() && hint->get<bool>();
    const console::generator::PlayContext context{
        rt.files(),
        app_.calendar,
        app_.riddleLibrary,
        list_,
        rt.random(),
        app_.thisLanguage.value_or(""),
        symbolic::rowLabels(app_)};
    auto assembled = console::generator::assembleSkletRiddle(
        {settings_.numberAlgorithm, settings_.numberCategory, settings_.countColumns, symbolic}, context);
    if (!assembled) {
        engine::log::warn("consoleGeneratorSklets: " + assembled.error());
        report(false, assembled.error());
        return;
    }
    auto p = play::makePlayParams();
    p->numberCategory = settings_.numberCategory;
    p->numberAlgorithm = settings_.numberAlgorithm;
    p->level = play::LevelKey::number(settings_.numberAlgorithm).value_or(play::LevelKey::number(0).value());
    p->countColumns = settings_.countColumns;
    p->symbolicRiddle = true;
    p->generatorSkletRiddle = true;
    p->riddleData = std::move(assembled).value().record;
    play::startRiddle(rt.scenes(), std::move(p));
}

void ConsoleGeneratorSklets::runClear() {
    const OldRelease& files = app_.oldRelease;
    files.deleteContent(console::generator::SkletRiddlesFolder);
    files.deleteContent(console::generator::SkletSavesFolder);
    files.deleteContent(console::generator::SkletsFolder);
    settings_.timeLevels = engine::Json::array();
    if (console::generator::writeDefaultSettings(runtime().files()))
        report(true, "Cleared: the played skeletons, their saves, their times and the skeleton lists in generator/sklets");
    else
        report(false, "Cleared, but generator/sklets/settings.json could not be written");
}

void ConsoleGeneratorSklets::runExport() {
    const auto outcome = console::generator::exportThematic(app_.riddleLibrary, app_.constants.countRiddles, runtime().files());
    report(outcome.ok, outcome.message);
}

void ConsoleGeneratorSklets::hide(engine::ScenePhase phase) {
    if (phase != engine::ScenePhase::Will || !form_) return;
    form_->storeAll();
    if (!console::generator::storeChoices(runtime().files(), app_.calendar, settings_))
        engine::log::warn("consoleGeneratorSklets: generator/sklets/settings.json could not be written");
}
