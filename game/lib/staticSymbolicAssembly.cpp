#include "lib/staticSymbolicAssembly.hpp"

#include "lib/appContext.hpp"
#include "lib/keepAside.hpp"
#include "lib/play/symbolicHint.hpp"
#include "lib/riddles/RiddleCodec.hpp"
#include "lib/riddles/humanReadableText.hpp"

#include <engine/log.hpp>
#include <engine/runtime.hpp>

#include <algorithm>

namespace symbolic {

namespace {

constexpr const char* UsersListFile = "usersRiddles/listUsersRiddles.json";

std::string templateLanguage(const StaticAssemblyContext& c) { return c.language.empty() ? "en" : c.language; }

SymbolicSettings readSettings(const StaticAssemblyContext& c) {
    auto stored = loadObjectKeptAside(c.files, c.calendar, c.files.documentsPath(SettingsFile), "symbolic riddle settings");
    return SymbolicSettings(stored.value_or(engine::Json::object()));
}

void writeSettings(const StaticAssemblyContext& c, const SymbolicSettings& settings) {
    c.files.makeDir(c.files.documentsPath("symbolicRiddles"));
    if (!c.files.saveJson(c.files.documentsPath(SettingsFile), settings.json()))
        engine::log::warn(std::string(SettingsFile) + ": could not be written");
}

riddles::Result<SourceRiddle> thematicSource(int number, const StaticAssemblyContext& c) {
    number = std::clamp(number, 1, c.countRiddles);
    auto loaded = c.library.loadWithFallback(c.language, number);
    if (!loaded) return riddles::Failure{"thematic riddle " + std::to_string(number) + ": " + loaded.error()};
    return SourceRiddle{SourceType::Thematic, number, *loaded.value()};
}

std::optional<riddles::RiddleRecord> usersRecord(const StaticAssemblyContext& c, const std::string& hash) {
    auto file = details::usersRiddleFile(hash);
    if (!file) return std::nullopt;
    const auto text = c.files.readText(c.files.documentsPath(file.value()));
    if (!text) return std::nullopt;
    auto decoded = riddles::decodeUsersRiddleFileText(*text);
    if (!decoded) {
        engine::log::warn(file.value() + ": " + decoded.error());
        return std::nullopt;
    }
    return std::move(decoded).value().record;
}

// The stored table of an earlier assembly, nothing when there is none that
// can be used (a file that cannot be used is kept aside, not overwritten).
struct Stored {
    engine::Json file = engine::Json::object();
    engine::Json riddleData = engine::Json::object();
    std::optional<riddles::CategoryTable> categoryes;
};

Stored readStored(const StaticAssemblyContext& c, int level) {
    Stored out;
    const auto path = c.files.documentsPath(storedRiddleFile(level));
    auto file = loadObjectKeptAside(c.files, c.calendar, path, "stored symbolic riddle");
    if (!file) return out;
    const auto data = file->find("riddleData");
    const auto table = data != file->end() && data->is_object() && data->contains("categoryes")
                           ? riddles::decodeCategoryTable((*data)["categoryes"], true)
                           : riddles::Result<riddles::CategoryTable>(riddles::Failure{"no riddleData with categoryes"});
    if (!table) {
        const auto kept = keepAside(c.files, c.calendar, path);
        engine::log::warn(storedRiddleFile(level) + ": " + table.error() + "; the riddle is shuffled anew" +
                          (kept ? " (the old file is kept as " + kept->string() + ")" : ""));
        return out;
    }
    out.riddleData = *data;
    out.file = std::move(*file);
    out.categoryes = table.value();
    return out;
}

// Wording for the rows of a riddle whose hints cannot all be sentences.
std::string fallbackHint(const riddles::Condition& condition, const riddles::CategoryTable& table, int number,
                         const std::string& riddle, const std::string& why) {
    engine::log::warn(riddle + ", hint " + hintNumber(number) + ": " + why + "; shown as its notation");
    return hintNumber(number) + ". " + play::symbolicNotation(condition, table);
}

std::string askedName(const riddles::Condition& condition, const riddles::CategoryTable& table) {
    return riddles::resolveItem(table, condition.attribute1, condition.value1).name + "? ";
}

}  // namespace

ConditionTexts sentenceTexts(const riddles::CategoryTable& table, const riddles::SentencePatterns& patterns,
                             const std::string& riddle) {
    const humanReadableText::LogSink log = [](const std::string& line) { engine::log::info(line); };
    return {[&table, &patterns, log, riddle](const riddles::Condition& c) {
                auto made = humanReadableText::question(c, table, patterns, log);
                if (made && !made.value().empty()) return made.value() + "? ";
                engine::log::warn(riddle + ", question: " + (made ? std::string("no sentence") : made.error()) +
                                  "; its value is named");
                return askedName(c, table);
            },
            [&table, &patterns, log, riddle](const riddles::Condition& c, int number) {
                auto made = humanReadableText::sentence(c, table, patterns, log);
                if (made && !made.value().empty()) return hintNumber(number) + ". " + made.value();
                return fallbackHint(c, table, number, riddle, made ? "no sentence" : made.error());
            }};
}

namespace {

ConditionTexts templateTexts(const riddles::CategoryTable& table, const Templater& templater, int level) {
    return {[&table, &templater, level](const riddles::Condition& c) {
                const std::string made = templater.getHintQuestions(c, table);
                if (!made.empty()) return made + " ";
                engine::log::warn("static symbolic riddle " + std::to_string(level) +
                                  ", question: the template has no wording for it; its value is named");
                return askedName(c, table);
            },
            [&table, &templater, level](const riddles::Condition& c, int number) {
                const std::string made = templater.getHint(c, table);
                if (!made.empty()) return hintNumber(number) + ". " + made;
                return fallbackHint(c, table, number, "static symbolic riddle " + std::to_string(level),
                                    "the template has no wording for it");
            }};
}

}  // namespace

RowLabels rowLabels(const AppContext& app) {
    return {app.languages.getTextByLanguage("riddle", "riddle"), app.languages.getTextByLanguage("riddle", "question"),
            app.languages.getTextByLanguage("riddle", "hints")};
}

StaticAssemblyContext staticAssemblyContext(AppContext& app, Templater& templater) {
    engine::Runtime& rt = app.runtime;
    return {rt.files(),
            app.calendar,
            app.riddleLibrary,
            app.sklets,
            templater,
            rt.random(),
            app.thisLanguage.value_or(""),
            rowLabels(app),
            app.constants.countRiddles,
            app.constants.countColumnsMax,
            app.constants.countTemplateRiddles};
}

std::string storedRiddleFile(int level) { return "symbolicRiddles/riddles/" + std::to_string(level) + ".json"; }

std::vector<users::ListEntry> usersRiddleList(const engine::Files& files) {
    const auto list = files.loadJson(files.documentsPath(UsersListFile));
    if (!list) return {};
    return users::decodeList(*list).entries;
}

riddles::Result<SourceRiddle> loadSource(SourceType type, int number, int level, const StaticAssemblyContext& c,
                                         int thematicFallback) {
    switch (type) {
        case SourceType::Template: {
            const int t = std::clamp(number, 1, c.countTemplateRiddles);
            TemplateRiddleData data = c.templater.getRiddleDataFile(templateLanguage(c), t, level);
            SourceRiddle out{SourceType::Template, t, {}};
            out.record.titleCategoryes = data.titleCategoryes;
            out.record.categoryes = data.categoryes;
            out.record.data = std::move(data.data);
            return out;
        }
        case SourceType::Users: {
            const auto list = usersRiddleList(c.files);
            if (list.empty()) {
                engine::log::info("symbolic riddles: no users' riddles; the thematic source is used");
                return thematicSource(thematicFallback, c);
            }
            const int u = std::clamp(number, 1, static_cast<int>(list.size()));
            auto record = usersRecord(c, list[static_cast<std::size_t>(u - 1)].hash);
            if (!record) {
                engine::log::warn("symbolic riddles: the users' riddle at place " + std::to_string(u) +
                                  " cannot be read; the thematic source is used");
                return thematicSource(thematicFallback, c);
            }
            return SourceRiddle{SourceType::Users, u, std::move(*record)};
        }
        case SourceType::Thematic: break;
    }
    return thematicSource(number, c);
}

riddles::Result<riddles::RiddleRecord> assembleStatic(details::DetailsParams& params, const StaticAssemblyContext& c) {
    const int level = params.level;
    const riddles::RiddleModel* model = c.sklets.entry(level);
    if (!model) return riddles::Failure{"no skeleton for static symbolic riddle " + std::to_string(level)};

    SymbolicSettings settings = readSettings(c);
    if (!settings.hasTemplateList()) {
        settings.clearTemplateAssociations();
        writeSettings(c, settings);
    }
    const int u = settings.numberCategoryUsersRiddles();
    const int s = settings.numberCategoryThematicsRiddles();
    int t = settings.numberCategoryTemplateRiddles();
    if (settings.typeSelectTemplateRiddles() == 1) {
        // The template is the riddle's own, remembered (or drawn now) whatever the source type.
        t = c.templater.getNumberCategoryTemplateRiddles(level);
        settings = readSettings(c);
        settings.associateTemplate(level, t);
        writeSettings(c, settings);
    }
    params.countColumns = std::clamp(settings.countColumns(), 1, c.countColumnsMax);

    const SourceType asked = settings.typeCategories().value_or(SourceType::Thematic);
    const int askedNumber = asked == SourceType::Users ? u : asked == SourceType::Template ? t : s;
    auto source = loadSource(asked, askedNumber, level, c, s);
    if (!source) return riddles::Failure{source.error()};
    const SourceRiddle& from = source.value();
    const std::string id = riddleId(from.number, level);

    Stored stored = readStored(c, level);
    riddles::AssembledRecord a;
    a.record.raw = stored.riddleData;
    a.record.categoryes = stored.categoryes ? reReadNames(*stored.categoryes, from.record.categoryes)
                                            : symbolicShuffle(from.record.categoryes, c.random);
    a.record.titleCategoryes = titlesOf(from.record);
    a.record.riddle_model = *model;
    const riddles::CategoryTable& table = a.record.categoryes;
    const std::string introduction = introductionOf(from.record);
    if (from.type == SourceType::Template) {
        a.record.data = assembleRows(id, introduction, c.labels, *model, templateTexts(table, c.templater, level));
        a.flagGenerateTexts = true;
    } else {
        const riddles::SentencePatterns patterns = from.record.generateTexts.value_or(riddles::SentencePatterns{});
        a.flagGenerateTexts = patterns.flagGenerateTexts.value_or(false);
        a.record.data = assembleRows(id, introduction, c.labels, *model,
                                     *a.flagGenerateTexts ? sentenceTexts(table, patterns, "static symbolic riddle " + std::to_string(level)) : numbersOnly(table));
    }
    a.id = id;
    a.level = level;
    auto finished = finish(a);
    if (!finished) return riddles::Failure{"static symbolic riddle " + std::to_string(level) + ": " + finished.error()};

    engine::Json file = std::move(stored.file);
    file["numberCategoryThematicsRiddles"] = s;
    file["numberCategoryUsersRiddles"] = u;
    file["numberCategoryTemplateRiddles"] = t;
    file["typeCategories"] = std::string(sourceTypeName(from.type));
    file["riddleData"] = riddles::encodeAssembledRecord(finished.value());
    file["countColumns"] = params.countColumns;
    c.files.makeDir(c.files.documentsPath("symbolicRiddles"));
    c.files.makeDir(c.files.documentsPath("symbolicRiddles/riddles"));
    if (!c.files.saveJson(c.files.documentsPath(storedRiddleFile(level)), file))
        engine::log::warn(storedRiddleFile(level) + ": could not be written; the next visit shuffles anew");
    return std::move(finished).value().record;
}

}  // namespace symbolic
