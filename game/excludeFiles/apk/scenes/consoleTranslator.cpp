#include "excludeFiles/apk/scenes/consoleTranslator.hpp"

#include "excludeFiles/apk/lib/consoleWritten.hpp"
#include "excludeFiles/apk/lib/translatorTables.hpp"
#include "excludeFiles/apk/scenes/consoleForm.hpp"
#include "lib/appContext.hpp"
#include "lib/riddles/RiddleCodec.hpp"

#include <engine/csv.hpp>
#include <engine/log.hpp>

#include <algorithm>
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
    console::WriteOutcome w = console::writeRegistered(outputs, files, WrittenList, done);
    if (!w.ok) engine::log::warn("consoleTranslator: " + w.message);
    return {w.ok, std::move(w.message), std::move(w.written)};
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

constexpr const char* Start = "consoleTranslatorNumberRiddleStart";
constexpr const char* Finish = "consoleTranslatorNumberRiddleFinish";
constexpr const char* CsvFolder = "consoleTranslatorPathFileCsv";
constexpr const char* CsvLang = "consoleTranslatorLangInputCsv";
constexpr const char* ModuleFolder = "consoleTranslatorPathDirectoryLua";
constexpr const char* ModuleLang = "consoleTranslatorLangOutputLua";

}  // namespace

void ConsoleTranslator::create(const std::any&) {
    form_ = std::make_unique<ConsoleForm>(app_, *this, "Перекладач: модулі загадок → csv, csv → модулі загадок",
                                          "consoleTranslator");
    ConsoleForm& f = *form_;
    f.heading("Модулі загадок → файл csv", "consoleTranslatorExportHeading");
    f.field("Номер першої загадки:", "Загадка, з якої почати обробку", Start);
    f.field("Номер останньої загадки:", "Загадка, на якій закінчити обробку", Finish);
    f.field("Каталог до файлу csv:", "Каталог, де шукати створений файл у форматі *.csv", CsvFolder);
    f.field("Код мови для файлу csv:", "en, uk, ru, fr, pt, es, de, it, hi, ko, ja, pl", CsvLang);
    f.buttons({{"Створити csv файл", "consoleTranslatorExportButton"}}, {[this] { runExport(); }});
    f.heading("Файл csv → модулі загадок", "consoleTranslatorImportHeading");
    f.field("Каталог для модулів загадок:", "Каталог, де шукати створені модулі загадок", ModuleFolder);
    f.field("Код мови модулів загадок:", "3 стовбець файлу csv: en, uk, ru, fr, pt, es, de, it, hi, ko, ja, pl", ModuleLang);
    f.buttons({{"Створити модулі загадок", "consoleTranslatorImportButton"}}, {[this] { runImport(); }});
}

void ConsoleTranslator::runExport() {
    const ConsoleForm& f = *form_;
    report(console::translator::exportKeyFile({f.text(Start), f.text(Finish), f.text(CsvFolder), f.text(CsvLang)},
                                              app_.riddleLibrary, runtime().files()));
}

void ConsoleTranslator::runImport() {
    const ConsoleForm& f = *form_;
    report(console::translator::importTable(
        {f.text(Start), f.text(Finish), f.text(CsvFolder), f.text(ModuleLang), f.text(ModuleFolder), f.text(CsvLang)},
        app_.riddleLibrary, runtime().files()));
}

void ConsoleTranslator::report(const console::translator::JobOutcome& outcome) {
    if (outcome.ok) engine::log::info("consoleTranslator: " + outcome.message);
    if (form_) form_->report(outcome.message, outcome.ok);
}

void ConsoleTranslator::hide(engine::ScenePhase phase) {
    if (phase == engine::ScenePhase::Will && form_) form_->storeAll();
}

ConsoleTranslator::ConsoleTranslator(AppContext& app) : app_(app) {}
ConsoleTranslator::~ConsoleTranslator() = default;
