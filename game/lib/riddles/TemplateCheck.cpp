#include "lib/riddles/TemplateCheck.hpp"

#include "lib/riddles/RiddleCodec.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <functional>
#include <set>

namespace riddles {

namespace {

// The bracketed marks of a text, "[...]" each, in order.
std::vector<std::string> marksOf(const std::string& text) {
    std::vector<std::string> out;
    for (std::size_t at = 0; (at = text.find('[', at)) != std::string::npos;) {
        const std::size_t end = text.find(']', at);
        if (end == std::string::npos) {
            out.push_back(text.substr(at));
            break;
        }
        out.push_back(text.substr(at, end - at + 1));
        at = end + 1;
    }
    return out;
}

std::size_t count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = 0; !part.empty() && (at = text.find(part, at)) != std::string::npos; at += part.size()) ++n;
    return n;
}

int categoryOf(const RiddleTemplate& t, const std::string& id) {
    for (int c = 0; c <= 5; ++c)
        if (t.ids[c] == id) return c;
    return -1;
}

std::string describe(const RiddleTemplate& t, int first, int second, Action action) {
    return "(" + t.ids[first] + ", " + t.ids[second] + ", " + std::string(actionName(action)) + ")";
}

void checkHintWording(const RiddleTemplate& t, const HintWording& w, std::size_t n, std::vector<std::string>& out) {
    const std::string at = "hints: entry " + std::to_string(n) + " " + w.key + ": ";
    const int c1 = categoryOf(t, w.c1);
    const int c2 = categoryOf(t, w.c2);
    const bool house = w.action == Action::OneHouse || w.action == Action::OneHouseNot;
    if (c1 < 1) return out.push_back(at + "c1 \"" + w.c1 + "\" is no category id");
    if (house ? c2 != 0 : c2 < 1) return out.push_back(at + "c2 \"" + w.c2 + "\" is not the id its action needs");
    if (w.action == Action::Question) return out.push_back(at + "a question among the hints");
    const std::string m1 = templatePlaceholder(w.c1);
    const std::string m2 = house ? w.c2 : templatePlaceholder(w.c2);
    const std::size_t want1 = m1 == m2 ? 2 : 1;
    if (count(w.text, m1) != want1)
        out.push_back(at + "\"" + m1 + "\" stands " + std::to_string(count(w.text, m1)) + " times, " + std::to_string(want1) + " expected");
    if (m1 != m2 && count(w.text, m2) != 1)
        out.push_back(at + "\"" + m2 + "\" stands " + std::to_string(count(w.text, m2)) + " times, 1 expected");
    if (m1 != m2 && !house && w.text.find(m1) > w.text.find(m2))
        out.push_back(at + "the second item's mark stands before the first's");
    for (const std::string& mark : marksOf(w.text))
        if (mark != m1 && mark != m2) out.push_back(at + "the mark \"" + mark + "\" names no category of the wording");
    if (!house && w.text.find(templatePlaceholder(t.ids[0])) != std::string::npos)
        out.push_back(at + "the house mark stands in a wording of two items");
}

void checkQuestionWording(const RiddleTemplate& t, const QuestionWording& w, std::size_t n, std::vector<std::string>& out) {
    const std::string at = "questions: entry " + std::to_string(n) + " " + w.key + ": ";
    if (categoryOf(t, w.c1) < 1) return out.push_back(at + "c1 \"" + w.c1 + "\" is no category id");
    const std::string m = templatePlaceholder(w.c1);
    if (count(w.text, m) == 0) out.push_back(at + "\"" + m + "\" does not stand in it");
    for (const std::string& mark : marksOf(w.text))
        if (mark != m) out.push_back(at + "the mark \"" + mark + "\" names no category of the wording");
}

}  // namespace

bool hasFiveDistinctRows(const RiddleTemplate& t) {
    const int rows = t.rowCount();
    std::vector<int> taken;
    const auto fits = [&](int r) {
        for (int c = 1; c <= 5; ++c)
            for (int s : taken)
                if (t.names(c)[static_cast<std::size_t>(r)] == t.names(c)[static_cast<std::size_t>(s)]) return false;
        return true;
    };
    std::function<bool(int)> search = [&](int from) {
        if (taken.size() == 5) return true;
        for (int r = from; r < rows; ++r) {
            if (!fits(r)) continue;
            taken.push_back(r);
            if (search(r + 1)) return true;
            taken.pop_back();
        }
        return false;
    };
    return search(0);
}

std::vector<std::string> checkTemplate(const RiddleTemplate& t, std::span<const RiddleModel> models, const TemplateRules& rules) {
    std::vector<std::string> out;
    if (t.title.empty()) out.push_back("riddleParams: the title is empty");
    if (t.intro.empty()) out.push_back("riddleParams: the introduction is empty");
    for (int c = 1; c <= 5; ++c) {
        const std::string cat = "category " + std::to_string(c) + " " + t.ids[c] + ": ";
        if (t.categoryTitles[static_cast<std::size_t>(c - 1)].empty()) out.push_back(cat + "the title is empty");
        const auto& names = t.names(c);
        const int n = static_cast<int>(names.size());
        if (n < rules.minRows || n > rules.maxRows)
            out.push_back(cat + std::to_string(n) + " names, " + std::to_string(rules.minRows) + " to " + std::to_string(rules.maxRows) + " expected");
        if (n != static_cast<int>(t.names(1).size())) out.push_back(cat + "not as long as the list of category 1");
        for (std::size_t r = 0; r < names.size(); ++r)
            if (names[r].empty() || names[r].find('[') != std::string::npos)
                out.push_back(cat + "row " + std::to_string(r + 1) + " is empty or holds a bracket");
    }
    if (!hasFiveDistinctRows(t)) out.push_back("catData: fewer than five rows whose names differ pairwise in every category");

    if (t.hints)
        for (std::size_t i = 0; i < t.hints->size(); ++i) checkHintWording(t, (*t.hints)[i], i + 1, out);
    if (t.questions)
        for (std::size_t i = 0; i < t.questions->size(); ++i) checkQuestionWording(t, (*t.questions)[i], i + 1, out);

    std::set<std::string> missing;
    for (const RiddleModel& model : models)
        for (const Condition& condition : model.conditions) {
            if (conditionFieldsProblem(condition)) continue;
            if (condition.action == Action::Question) {
                const bool worded = t.questions && std::any_of(t.questions->begin(), t.questions->end(), [&](const QuestionWording& q) {
                                        return q.c1 == t.ids[condition.attribute1];
                                    });
                if (!worded) missing.insert("no question wording for " + t.ids[condition.attribute1]);
                continue;
            }
            const auto match = t.hintFor(condition);
            if (!match.wording) missing.insert("no hint wording for " + describe(t, match.first, match.second, condition.action));
        }
    out.insert(out.end(), missing.begin(), missing.end());
    return out;
}

namespace {

std::optional<std::string> readText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

Result<std::vector<RiddleModel>> readModelList(const std::filesystem::path& file) {
    const auto text = readText(file);
    if (!text) return Failure{file.string() + ": cannot be read"};
    const auto json = nlohmann::ordered_json::parse(*text, nullptr, false);
    if (!json.is_array()) return Failure{file.string() + ": not a JSON list"};
    std::vector<RiddleModel> models;
    for (std::size_t i = 0; i < json.size(); ++i) {
        auto model = decodeRiddleModel(json[i]);
        if (!model) return Failure{file.string() + ": entry " + std::to_string(i + 1) + ": " + model.error()};
        models.push_back(std::move(model).value());
    }
    return models;
}

std::vector<std::string> checkTemplateFolder(const std::filesystem::path& folder, std::span<const RiddleModel> models) {
    std::vector<std::string> out;
    for (const char* lang : TemplateLanguages)
        for (int n = 1; n <= TemplateCount; ++n) {
            const std::string name = std::string(lang) + "/template_" + std::to_string(n);
            const auto text = readText(folder / (name + ".json"));
            if (!text) {
                out.push_back(name + ": missing");
                continue;
            }
            const auto json = nlohmann::ordered_json::parse(*text, nullptr, false);
            if (json.is_discarded()) {
                out.push_back(name + ": not valid JSON");
                continue;
            }
            auto t = RiddleTemplate::fromJson(json);
            if (!t) {
                out.push_back(name + ": " + t.error());
                continue;
            }
            for (const std::string& problem : checkTemplate(t.value(), models)) out.push_back(name + ": " + problem);
        }
    return out;
}

}  // namespace riddles
