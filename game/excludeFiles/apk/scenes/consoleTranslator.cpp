#include "excludeFiles/apk/scenes/consoleTranslator.hpp"

#include "excludeFiles/apk/lib/translatorTables.hpp"
#include "lib/appContext.hpp"
#include "lib/dialogs/fitText.hpp"
#include "lib/dialogs/overlayParts.hpp"
#include "lib/imageButton.hpp"
#include "lib/riddles/RiddleCodec.hpp"

#include <engine/csv.hpp>
#include <engine/log.hpp>
#include <engine/runtime.hpp>
#include <engine/widget_button.hpp>
#include <engine/widget_scroll.hpp>
#include <engine/widget_text_field.hpp>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

namespace console::translator {

namespace {

namespace fs = std::filesystem;
using riddles::Failure;

// The files the console wrote, so that it replaces none it did not.
constexpr const char* WrittenList = "console/translatorWritten.json";

JobOutcome failed(std::string message) {
    engine::log::warn("consoleTranslator: " + message);
    return {false, std::move(message), {}};
}

std::string key(const fs::path& path) { return fs::weakly_canonical(path).string(); }

class Register {
public:
    explicit Register(const engine::Files& files) : files_(files) {
        if (auto list = files.loadJson(files.documentsPath(WrittenList)); list && list->is_array())
            for (const auto& p : *list)
                if (p.is_string()) paths_.push_back(p.get<std::string>());
    }
    bool mayReplace(const fs::path& path) const {
        return !files_.exists(path) || std::find(paths_.begin(), paths_.end(), key(path)) != paths_.end();
    }
    void add(const fs::path& path) {
        if (std::find(paths_.begin(), paths_.end(), key(path)) == paths_.end()) paths_.push_back(key(path));
    }
    void save() const {
        files_.makeDir(files_.documentsPath("console"));
        if (!files_.saveJson(files_.documentsPath(WrittenList), engine::Json(paths_)))
            engine::log::warn("consoleTranslator: the list of written files could not be kept");
    }

private:
    const engine::Files& files_;
    std::vector<std::string> paths_;
};

riddles::Result<int> numberOr(const std::string& text, int fallback, const char* what) {
    auto n = fieldNumber(text);
    if (!n) return Failure{std::string(what) + ": " + n.error()};
    return n.value().value_or(fallback);
}

riddles::Result<std::string> languageOr(const std::string& text) {
    if (text.empty()) return std::string("en");
    if (!riddles::isLanguageId(text)) return Failure{"\"" + text + "\" is not one of the game's twelve language ids"};
    return text;
}

// The folder a field names, which must exist; an empty field names the
// developer folder, made when missing.
riddles::Result<fs::path> folderOr(const std::string& text, const engine::Files& files) {
    if (text.empty()) {
        const fs::path dir = developerFolder(files);
        if (!files.isDirectory(dir) && !(files.makeDir(dir.parent_path()) && files.makeDir(dir)))
            return Failure{"the developer folder " + dir.string() + " could not be made"};
        return dir;
    }
    const fs::path dir(text);
    if (!files.isDirectory(dir)) return Failure{"the folder " + dir.string() + " does not exist"};
    return dir;
}

// Writes every text or, when one of the targets is a file the console did
// not write, none.
JobOutcome writeAll(const std::vector<std::pair<fs::path, std::string>>& outputs, const engine::Files& files,
                    const std::string& done) {
    Register written(files);
    for (const auto& [path, text] : outputs)
        if (!written.mayReplace(path)) return failed(path.string() + " exists and was not written by the console; nothing written");
    JobOutcome out{true, done, {}};
    for (const auto& [path, text] : outputs) {
        engine::log::info("consoleTranslator: " + path.string());
        errno = 0;
        if (!files.writeText(path, text)) {
            const std::string why = errno ? std::strerror(errno) : "the write failed";
            written.save();
            out.ok = false;
            out.message = path.string() + " could not be written: " + why;
            engine::log::warn("consoleTranslator: " + out.message);
            return out;
        }
        written.add(path);
        out.written.push_back(path);
    }
    written.save();
    return out;
}

}  // namespace

fs::path developerFolder(const engine::Files& files) { return files.documentsPath("console/translator"); }

JobOutcome exportKeyFile(const ExportFields& fields, riddles::RiddleLibrary& library, const engine::Files& files) {
    auto start = numberOr(fields.start, 118, "first riddle number");
    if (!start) return failed(start.error());
    auto finish = numberOr(fields.finish, 137, "last riddle number");
    if (!finish) return failed(finish.error());
    auto lang = languageOr(fields.lang);
    if (!lang) return failed(lang.error());
    auto folder = folderOr(fields.pathDirectory, files);
    if (!folder) return failed(folder.error());

    std::vector<std::vector<KeyEntry>> riddles;
    for (int n = start.value(); n <= finish.value(); ++n) {
        auto record = library.load(lang.value(), n);
        if (!record) return failed("there is no riddle_" + lang.value() + "_" + std::to_string(n) + "; no key file written");
        riddles.push_back(createDictionary(*record.value(), n, lang.value()));
    }
    auto text = keyFileText(riddles);
    if (!text) return failed(text.error() + "; no key file written");
    const fs::path path = folder.value() / tableFileName(start.value(), finish.value(), lang.value());
    return writeAll({{path, text.value()}}, files,
                    "Written: " + path.string() + " (" + std::to_string(riddles.size()) + " riddles)");
}

JobOutcome importTable(const ImportFields& fields, riddles::RiddleLibrary& library, const engine::Files& files) {
    auto target = languageOr(fields.targetLang);
    if (!target) return failed("target language: " + target.error());
    auto source = languageOr(fields.langCsv);
    if (!source) return failed("source language: " + source.error());
    auto start = numberOr(fields.start, 1, "first riddle number");
    if (!start) return failed(start.error());
    auto finish = numberOr(fields.finish, 1, "last riddle number");
    if (!finish) return failed(finish.error());
    auto output = folderOr(fields.outputFolderPath, files);
    if (!output) return failed(output.error());
    auto input = folderOr(fields.inputCsvPath, files);
    if (!input) return failed(input.error());

    const fs::path tablePath = input.value() / tableFileName(start.value(), finish.value(), target.value());
    auto text = files.readText(tablePath);
    if (!text) return failed(tablePath.string() + " cannot be read");
    engine::CsvResult csv = engine::readCsv(*text);
    if (!csv.table) return failed(tablePath.string() + ": " + csv.error);
    engine::log::info("consoleTranslator: rows: " + std::to_string(csv.table->rows.size()));
    auto translated = parseTable(csv.table->header, csv.table->rows, target.value());
    if (!translated) return failed(tablePath.string() + ": " + translated.error());

    std::vector<std::pair<fs::path, std::string>> outputs;
    std::size_t k = 0;
    for (int n = start.value(); n <= finish.value(); ++n, ++k) {
        if (k >= translated.value().size())
            return failed(tablePath.string() + " holds " + std::to_string(k) + " riddles, fewer than the range; nothing written");
        const TranslatedRiddle& t = translated.value()[k];
        engine::log::info("consoleTranslator: riddle " + t.no);
        auto record = library.load(source.value(), n);
        if (!record) return failed("there is no riddle_" + source.value() + "_" + std::to_string(n) + "; nothing written");
        auto merged = mergeMyRiddleEnRiddle(t, *record.value(), n);
        if (!merged) return failed(merged.error() + "; nothing written");
        std::string text = moduleText(merged.value());
        // What the library would refuse is not written.
        if (auto readBack = riddles::decodeLibraryRecordText(text); !readBack)
            return failed("the module of riddle " + std::to_string(n) + " would not load: " + readBack.error() + "; nothing written");
        outputs.emplace_back(output.value() / moduleFileName(target.value(), n), std::move(text));
    }
    return writeAll(outputs, files, "Written: " + std::to_string(outputs.size()) + " riddle modules into " + output.value().string());
}

}  // namespace console::translator

// --- the screen ---------------------------------------------------------------

namespace {

constexpr engine::Color Accent{0.929f, 0.404f, 0.224f, 1.0f};
constexpr engine::Color Muted = engine::Color::rgb255(170, 175, 188);
constexpr double ButtonSize = 50;
constexpr std::int64_t StoreDelayMs = 60;

struct RowSpec {
    enum class Kind { Heading, Field, Button } kind;
    const char* label;
    const char* hint;  // the field's placeholder
    const char* key;   // the field's settings key, or the button's name
};

const RowSpec Rows[] = {
    {RowSpec::Kind::Heading, "Модулі загадок → файл csv", "", "consoleTranslatorExportHeading"},
    {RowSpec::Kind::Field, "Номер першої загадки:", "Загадка, з якої почати обробку", "consoleTranslatorNumberRiddleStart"},
    {RowSpec::Kind::Field, "Номер останньої загадки:", "Загадка, на якій закінчити обробку", "consoleTranslatorNumberRiddleFinish"},
    {RowSpec::Kind::Field, "Каталог до файлу csv:", "Каталог, де шукати створений файл у форматі *.csv", "consoleTranslatorPathFileCsv"},
    {RowSpec::Kind::Field, "Код мови для файлу csv:", "en, uk, ru, fr, pt, es, de, it, hi, ko, ja, pl", "consoleTranslatorLangInputCsv"},
    {RowSpec::Kind::Button, "Створити csv файл", "", "consoleTranslatorExportButton"},
    {RowSpec::Kind::Heading, "Файл csv → модулі загадок", "", "consoleTranslatorImportHeading"},
    {RowSpec::Kind::Field, "Каталог для модулів загадок:", "Каталог, де шукати створені модулі загадок", "consoleTranslatorPathDirectoryLua"},
    {RowSpec::Kind::Field, "Код мови модулів загадок:", "3 стовбець файлу csv: en, uk, ru, fr, pt, es, de, it, hi, ko, ja, pl",
     "consoleTranslatorLangOutputLua"},
    {RowSpec::Kind::Button, "Створити модулі загадок", "", "consoleTranslatorImportButton"},
};

}  // namespace

void ConsoleTranslator::create(const std::any&) {
    engine::Runtime& rt = runtime();
    engine::Display& display = rt.display();
    const engine::ScreenBounds& s = rt.screen();
    const double cx = (s.minX + s.maxX) / 2;
    const bool wide = s.width() >= 720;
    fields_.clear();

    engine::RectObject& back = display.newRect(view(), cx, (s.minY + s.maxY) / 2, s.width(), s.height());
    back.setFillColor(engine::Color::rgb255(37, 39, 46));
    back.name = "consoleTranslatorBackground";

    // The title, on two lines where one does not hold it beside the back button.
    const double titleRoom = s.width() - 2 * (ButtonSize + 26);
    engine::TextOptions t;
    t.text = "Перекладач: модулі загадок → csv, csv → модулі загадок";
    t.x = cx;
    t.y = s.minY + 34;
    t.width = titleRoom;
    t.fontSize = wide ? 26 : 21;
    t.font = engine::SystemFontBold;
    t.align = engine::Align::Center;
    engine::Text& heading = display.newText(view(), t);
    heading.name = "consoleTranslatorTitle";
    fitText(heading, titleRoom, 60, 14);
    newOverButton(rt, view(), "consoleTranslatorBackButton", s.minX + 16 + ButtonSize / 2, s.minY + 34, ButtonSize,
                  "img/setting/backButton", [this] { gotoFreshScene(runtime().scenes(), "scenes.menu"); });

    // What the last job did, under the title, on up to two lines.
    const double statusTop = std::max(s.minY + 64, heading.y + heading.contentHeight() / 2 + 6);
    t.text = "";
    t.y = statusTop;
    t.fontSize = 16;
    t.font = engine::SystemFont;
    t.width = s.width() - 40;
    t.color = Muted;
    status_ = &display.newText(view(), t);
    status_->anchorY = 0;
    status_->name = "consoleTranslatorStatus";

    engine::ScrollViewOptions so;
    so.left = s.minX + 20;
    so.top = statusTop + 2 * 22 + 4;
    so.width = s.width() - 40;
    so.height = s.maxY - so.top - 10;
    so.horizontalScrollDisabled = true;
    so.isBounceEnabled = false;
    engine::ScrollView& scroll = engine::newScrollView(rt, view(), so);
    scroll.name = "consoleTranslatorScroll";
    engine::Group& content = scroll.content();

    const engine::Json record = app_.settings.load().value_or(engine::Json::object());
    const double w = so.width;
    const double labelWidth = wide ? std::min(330.0, w * 0.36) : w;
    double y = 0;
    for (const RowSpec& row : Rows) {
        switch (row.kind) {
        case RowSpec::Kind::Heading: {
            engine::TextOptions h;
            h.text = row.label;
            h.x = w / 2;
            h.y = y + 26;
            h.fontSize = 22;
            h.font = engine::SystemFontBold;
            h.align = engine::Align::Center;
            h.color = Accent;
            display.newText(content, h).name = row.key;
            y += 52;
            break;
        }
        case RowSpec::Kind::Field: {
            engine::TextOptions l;
            l.text = row.label;
            l.x = 0;
            l.y = y + 22;
            l.fontSize = 19;
            engine::Text& label = display.newText(content, l);
            label.anchorX = 0;
            label.name = std::string(row.key) + "Label";
            fitText(label, labelWidth - 10, 30, 12);
            Field f{row.key};
            if (auto v = record.find(row.key); v != record.end() && v->is_string()) f.stored = v->get<std::string>();
            engine::TextFieldOptions fo;
            fo.id = row.key;
            fo.width = wide ? w - labelWidth : w;
            fo.height = 40;
            fo.x = wide ? labelWidth + fo.width / 2 : w / 2;
            fo.y = wide ? y + 22 : y + 66;
            fo.text = f.stored;
            fo.placeholder = row.hint;
            fo.fontSize = 18;
            const std::size_t place = fields_.size();
            fo.listener = [this, place](const engine::UserInputEvent& e) {
                if (e.phase != engine::UserInputEvent::Phase::Ended && e.phase != engine::UserInputEvent::Phase::Submitted)
                    return;
                after(StoreDelayMs, [this, place] {
                    if (place < fields_.size()) store(fields_[place]);
                });
            };
            f.widget = &engine::newTextField(rt, content, fo);
            f.widget->name = row.key;
            fields_.push_back(std::move(f));
            y += wide ? 56 : 100;
            break;
        }
        case RowSpec::Kind::Button: {
            engine::ShapeButtonOptions b;
            b.id = row.key;
            b.x = w / 2;
            b.y = y + 30;
            b.width = w;
            b.height = 46;
            b.label.text = row.label;
            b.label.fontSize = 21;
            const bool isExport = std::string_view(row.key) == "consoleTranslatorExportButton";
            b.callbacks.onRelease = [this, isExport](const engine::ButtonEvent&) { isExport ? runExport() : runImport(); };
            engine::newShapeButton(rt, content, b).name = row.key;
            y += 76;
            break;
        }
        }
    }
}

void ConsoleTranslator::store(Field& field) {
    if (!field.widget || field.widget->text() == field.stored) return;
    field.stored = field.widget->text();
    if (!app_.settings.set(field.key, field.stored))
        engine::log::warn(std::string("consoleTranslator: ") + field.key + " could not be stored");
}

std::string ConsoleTranslator::textOf(const char* key) const {
    for (const Field& f : fields_)
        if (std::string_view(f.key) == key && f.widget) return f.widget->text();
    return {};
}

void ConsoleTranslator::runExport() {
    console::translator::ExportFields f{textOf("consoleTranslatorNumberRiddleStart"), textOf("consoleTranslatorNumberRiddleFinish"),
                                        textOf("consoleTranslatorPathFileCsv"), textOf("consoleTranslatorLangInputCsv")};
    report(console::translator::exportKeyFile(f, app_.riddleLibrary, runtime().files()));
}

void ConsoleTranslator::runImport() {
    console::translator::ImportFields f{textOf("consoleTranslatorNumberRiddleStart"),
                                        textOf("consoleTranslatorNumberRiddleFinish"),
                                        textOf("consoleTranslatorPathFileCsv"),
                                        textOf("consoleTranslatorLangOutputLua"),
                                        textOf("consoleTranslatorPathDirectoryLua"),
                                        textOf("consoleTranslatorLangInputCsv")};
    report(console::translator::importTable(f, app_.riddleLibrary, runtime().files()));
}

void ConsoleTranslator::report(const console::translator::JobOutcome& outcome) {
    if (outcome.ok) engine::log::info("consoleTranslator: " + outcome.message);
    if (!status_) return;
    status_->setText(outcome.message);
    status_->setFillColor(outcome.ok ? engine::Color::rgb255(120, 200, 140) : engine::Color::rgb255(235, 95, 80));
}

void ConsoleTranslator::hide(engine::ScenePhase phase) {
    if (phase != engine::ScenePhase::Will) return;
    for (Field& f : fields_) store(f);
}
