#include "lib/templater.hpp"

#include "lib/keepAside.hpp"
#include "lib/languages.hpp"
#include "lib/riddles/RiddleCodec.hpp"
#include "lib/utility.hpp"

#include <engine/log.hpp>

#include <algorithm>
#include <cstdio>

namespace {

using riddles::CategoryTable;
using riddles::RiddleTemplate;

// A language id becomes part of a resource path: two lower-case letters only.
bool isLanguageId(const std::string& s) {
    return s.size() == 2 && s[0] >= 'a' && s[0] <= 'z' && s[1] >= 'a' && s[1] <= 'z';
}

std::string tablePath(int level) { return std::string(Templater::RiddlesFolder) + std::to_string(level) + "_CatTemplate.json"; }
std::string indexesPath(int level) { return std::string(Templater::RiddlesFolder) + std::to_string(level) + "_CatIndexes.json"; }

riddles::Row row(std::string name, int category, bool checkbox = false) {
    riddles::Row r;
    r.name = std::move(name);
    r.category = category;
    r.checkbox = checkbox;
    return r;
}

std::optional<int> intOf(const engine::Json& j, const char* key) {
    const auto it = j.find(key);
    if (it == j.end() || !it->is_number_integer()) return std::nullopt;
    return it->get<int>();
}

// An empty template: no titles, no names, no wording. Serves when not even
// the English template can be read, so that the screens still show a riddle.
const RiddleTemplate& emptyTemplate() {
    static const RiddleTemplate empty = [] {
        RiddleTemplate t;
        t.categoryTitles.fill(std::string(riddles::PlaceholderName));
        t.ids = {"[house]", "[c1]", "[c2]", "[c3]", "[c4]", "[c5]"};
        for (int c = 1; c <= 5; ++c) t.catData[t.ids[c]] = {};
        return t;
    }();
    return empty;
}

}  // namespace

Templater::Templater(const engine::Files& files, const Calendar& calendar, std::mt19937& random, const Languages& languages,
                     int countTemplateRiddles)
    : files_(files), calendar_(calendar), random_(random), languages_(languages), count_(std::max(1, countTemplateRiddles)) {}

const RiddleTemplate* Templater::loadTemplate(const std::string& language, int templateNumber) const {
    if (!isLanguageId(language) || templateNumber < 1 || templateNumber > count_) return nullptr;
    const std::string key = language + "/" + std::to_string(templateNumber);
    auto it = cache_.find(key);
    if (it == cache_.end()) {
        const std::string name = "lib/templateRiddles/" + key.substr(0, 2) + "/template_" + std::to_string(templateNumber) + ".json";
        std::optional<RiddleTemplate> loaded;
        if (files_.resourceExists(name)) {
            const auto text = files_.readResource(name);
            const auto json = text ? engine::parseJson(*text) : std::nullopt;
            if (!json) {
                engine::log::warn(name + ": not valid JSON; the template is not used");
            } else if (auto t = RiddleTemplate::fromJson(*json); !t) {
                engine::log::warn(name + ": " + t.error() + "; the template is not used");
            } else {
                loaded = std::move(t).value();
            }
        }
        it = cache_.emplace(key, std::move(loaded)).first;
    }
    return it->second ? &*it->second : nullptr;
}

const RiddleTemplate& Templater::current() const {
    if (template_) return *template_;
    if (const RiddleTemplate* first = loadTemplate("en", 1)) return *first;
    return emptyTemplate();
}

TemplateRiddleData Templater::getRiddleDataFile(const std::string& language, int templateNumber, int level) {
    if (templateNumber < 1 || templateNumber > count_) templateNumber = 1;
    language_ = language;
    templateNumber_ = templateNumber;
    level_ = level;
    template_ = loadTemplate(language, templateNumber);
    servedLanguage_ = language;
    if (!template_) {
        template_ = loadTemplate("en", templateNumber);
        servedLanguage_ = "en";
    }
    if (!template_) engine::log::error("riddle template " + std::to_string(templateNumber) + " has no English form");

    const RiddleTemplate& t = current();
    TemplateRiddleData out;
    out.titleCategoryes = t.categoryTitles;
    out.categoryes = categoryTable(template_, level);
    out.data.push_back(row(t.title, 1));
    out.data.push_back(row(t.intro, 0));
    out.data.push_back(row(languages_.getTextByLanguage("riddle", "question"), 1));
    out.data.push_back(row("", 0));
    out.data.push_back(row(languages_.getTextByLanguage("riddle", "hints"), 1));
    for (int n = 1; n <= 15; ++n) {
        char number[8];
        std::snprintf(number, sizeof number, "%02d. ", n);
        out.data.push_back(row(number, 0, true));
    }
    return out;
}

std::string Templater::getHint(const riddles::Condition& condition, const CategoryTable& table) const {
    return current().hintSentence(condition, table);
}

std::string Templater::getHintQuestions(const riddles::Condition& condition, const CategoryTable& table) const {
    if (condition.action != riddles::Action::Question) {
        engine::log::warn("Wrong condition !!! " + std::string(riddles::actionName(condition.action)) + " need \"question\"");
        return {};
    }
    return current().questionSentence(condition, table);
}

CategoryTable Templater::categoryTable(const RiddleTemplate* source, int level) {
    const auto stored = files_.loadJson(files_.documentsPath(tablePath(level)));
    if (stored) {
        // The stamped form {template, language, categoryes}, or the bare
        // list of five category lists that older files hold.
        const bool stamped = stored->is_object();
        const engine::Json* lists = stamped ? (stored->contains("categoryes") ? &(*stored)["categoryes"] : nullptr) : &*stored;
        if (lists && lists->is_array() && !lists->empty()) {
            auto table = riddles::decodeCategoryTable(*lists, false);
            if (!table) {
                engine::log::warn(tablePath(level) + ": " + table.error() + "; the names are drawn again");
            } else {
                bool matches = true;
                if (stamped) {
                    const auto number = intOf(*stored, "template");
                    const auto lang = stored->find("language");
                    matches = number == templateNumber_ && lang != stored->end() && lang->is_string() &&
                              lang->get<std::string>() == servedLanguage_;
                }
                if (matches || !source) {
                    CategoryTable reduced = table.value();
                    for (auto& list : reduced)
                        for (auto& entry : list) {
                            entry.positionOriginal.reset();
                            entry.raw = engine::Json();
                        }
                    if (!stamped && source) storeTable(reduced, level);
                    return reduced;
                }
            }
        }
    }
    // Without any template there is nothing to draw from and nothing is stored.
    if (!source) return drawTable(emptyTemplate(), level, false);
    return drawTable(*source, level, true);
}

CategoryTable Templater::drawTable(const RiddleTemplate& source, int level, bool keep) {
    const int rows = source.rowCount();
    std::vector<int> candidates(static_cast<std::size_t>(rows));
    for (int r = 0; r < rows; ++r) candidates[static_cast<std::size_t>(r)] = r + 1;
    std::vector<int> taken;
    std::vector<int> rejected;
    const auto clashes = [&](int r) {
        for (int c = 1; c <= 5; ++c)
            for (int t : taken)
                if (source.names(c)[static_cast<std::size_t>(r - 1)] == source.names(c)[static_cast<std::size_t>(t - 1)]) return true;
        return false;
    };
    while (taken.size() < 5 && !candidates.empty()) {
        std::uniform_int_distribution<std::size_t> pick(0, candidates.size() - 1);
        const std::size_t k = pick(random_);
        const int r = candidates[k];
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(k));
        (clashes(r) ? rejected : taken).push_back(r);
    }
    if (taken.size() < 5) {
        // The template's own fault (its checker refuses it): the table is
        // completed from the rejected rows, then with empty names.
        engine::log::error("riddle template \"" + source.title + "\" has fewer than five rows whose names all differ");
        for (std::size_t i = 0; taken.size() < 5 && i < rejected.size(); ++i) taken.push_back(rejected[i]);
    }

    engine::Json indexes = engine::Json::array();
    for (int r : taken) indexes.push_back(r);

    CategoryTable table;
    std::vector<int> order{2, 3, 4, 5, 6};
    for (int c = 1; c <= 5; ++c) {
        Utility::shuffleTable(order, random_);
        auto& list = table[static_cast<std::size_t>(c - 1)];
        list[0].category = c;
        list[0].index = 1;
        list[0].position = 1;
        list[0].name = std::string(riddles::PlaceholderName);
        for (int k = 0; k < 5; ++k) {
            auto& e = list[static_cast<std::size_t>(k + 1)];
            e.category = c;
            e.index = order[static_cast<std::size_t>(k)];
            e.position = k + 2;
            const std::size_t r = static_cast<std::size_t>(k) < taken.size() ? static_cast<std::size_t>(taken[static_cast<std::size_t>(k)] - 1) : 0;
            e.name = static_cast<std::size_t>(k) < taken.size() ? source.names(c)[r] : std::string();
        }
    }
    if (!keep) return table;
    files_.makeDir(files_.documentsPath("symbolicRiddles"));
    files_.makeDir(files_.documentsPath(RiddlesFolder));
    if (!files_.saveJson(files_.documentsPath(indexesPath(level)), indexes))
        engine::log::warn(indexesPath(level) + ": could not be written");
    storeTable(table, level);
    return table;
}

void Templater::storeTable(const CategoryTable& table, int level) const {
    engine::Json stored = engine::Json::object();
    stored["template"] = templateNumber_;
    stored["language"] = servedLanguage_;
    stored["categoryes"] = riddles::encodeCategoryTable(table);
    if (!files_.saveJson(files_.documentsPath(tablePath(level)), stored))
        engine::log::warn(tablePath(level) + ": could not be written; the names are drawn again next time");
}

engine::Json Templater::loadSettings() const {
    const auto path = files_.documentsPath(SettingsFile);
    if (!files_.exists(path)) return engine::Json::object();
    auto settings = loadObjectKeptAside(files_, calendar_, path, "symbolic riddle settings");
    return settings ? *settings : engine::Json::object();
}

int Templater::getIndexNumbersRiddlesTemplates(int level) const {
    const engine::Json settings = loadSettings();
    const auto list = settings.find("numbersRiddlesTemplates");
    if (list == settings.end() || !list->is_array()) return 0;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const engine::Json& entry = (*list)[i];
        if (entry.is_object() && intOf(entry, "level") == level) return static_cast<int>(i) + 1;
    }
    return 0;
}

int Templater::getNumberCategoryTemplateRiddles(int level) {
    engine::Json settings = loadSettings();
    if (const int at = getIndexNumbersRiddlesTemplates(level); at > 0) {
        const auto number = intOf(settings["numbersRiddlesTemplates"][static_cast<std::size_t>(at - 1)], "numberCategoryTemplateRiddles");
        if (number && *number >= 1 && *number <= count_) return *number;
    }

    std::vector<int> used;
    if (const auto list = settings.find("tableUsedTemplates"); list != settings.end() && list->is_array())
        for (const auto& n : *list)
            if (n.is_number_integer() && n.get<int>() >= 1 && n.get<int>() <= count_) used.push_back(n.get<int>());
    if (static_cast<int>(used.size()) >= count_) used.clear();
    std::vector<int> free;
    for (int n = 1; n <= count_; ++n)
        if (std::find(used.begin(), used.end(), n) == used.end()) free.push_back(n);
    std::uniform_int_distribution<std::size_t> pick(0, free.size() - 1);
    const int number = free[pick(random_)];
    used.push_back(number);

    settings["tableUsedTemplates"] = used;
    files_.makeDir(files_.documentsPath("symbolicRiddles"));
    if (!files_.saveJson(files_.documentsPath(SettingsFile), settings))
        engine::log::warn(std::string(SettingsFile) + ": could not be written");
    return number;
}
