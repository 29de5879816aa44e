// The template checker: the shipped templates pass it, and each fault it
// exists for makes it fail.
#include <gtest/gtest.h>

#include <unistd.h>

#include <engine/files.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include "lib/riddles/HintWording.hpp"
#include "lib/riddles/RiddleCodec.hpp"
#include "lib/riddles/TemplateCheck.hpp"

namespace fs = std::filesystem;
using riddles::Action;
using riddles::makeCondition;
using Json = nlohmann::ordered_json;

namespace {

Json readJson(const fs::path& path) {
    std::ifstream in(path);
    return Json::parse(in);
}

const std::vector<riddles::RiddleModel>& shippedModels() {
    static const auto models = riddles::readModelList(fs::path(QF_SOURCE_DIR) / "data/lib/sklets.json");
    return models.value();
}

riddles::RiddleModel modelOf(std::vector<riddles::Condition> conditions) {
    riddles::RiddleModel m;
    m.algo = "test";
    m.conditions = std::move(conditions);
    return m;
}

bool mentions(const std::vector<std::string>& problems, const std::string& part) {
    for (const auto& p : problems)
        if (p.find(part) != std::string::npos) return true;
    return false;
}

}  // namespace

TEST(TemplateCheck, ShippedTemplatesPass) {
    ASSERT_FALSE(shippedModels().empty());
    const auto problems = riddles::checkTemplateFolder(fs::path(QF_SOURCE_DIR) / "data/lib/templateRiddles", shippedModels());
    for (const auto& p : problems) ADD_FAILURE() << p;
}

TEST(TemplateCheck, ShippedEnglishSentencesStateTheirConditions) {
    // Every wording the skeleton list needs, filled with the first five names
    // of each list, read back by the English wording reader.
    riddles::CategoryTable table;
    for (int n = 1; n <= 4; ++n) {
        const fs::path file = fs::path(QF_SOURCE_DIR) / ("data/lib/templateRiddles/en/template_" + std::to_string(n) + ".json");
        const auto t = riddles::RiddleTemplate::fromJson(readJson(file)).value();
        for (int c = 1; c <= 5; ++c)
            for (int v = 1; v <= 5; ++v) table[c - 1][v].name = t.names(c)[static_cast<std::size_t>(v - 1)];
        std::set<std::string> seen;
        for (const auto& model : shippedModels())
            for (const auto& condition : model.conditions) {
                if (condition.action == Action::Question) continue;
                const auto match = t.hintFor(condition);
                if (!seen.insert(match.wording->key).second) continue;
                const std::string sentence = t.hintSentence(condition, table);
                const std::string nameA = table[condition.attribute1 - 1][condition.value1].name;
                const std::string nameB = condition.attribute2 ? table[condition.attribute2 - 1][condition.value2].name : "";
                const auto problem = riddles::englishWordingProblem(sentence, condition, nameA, nameB);
                EXPECT_FALSE(problem) << n << ": " << sentence << ": " << problem.value_or("");
            }
        EXPECT_EQ(seen.size(), 75u) << n;
    }
}

TEST(TemplateCheck, EachFaultIsReported) {
    const Json fixture = readJson(fs::path(QF_TEST_DATA_DIR) / "templateRiddles/en/template_1.json");
    const riddles::TemplateRules rules{5, 8};
    const std::vector<riddles::RiddleModel> models{modelOf({
        makeCondition(1, 2, 2, 2, Action::Inside),
        makeCondition(2, 4, 5, 3, Action::NextLeft),
        makeCondition(1, 3, 0, 3, Action::OneHouse),
        makeCondition(3, 1, 0, 0, Action::Question),
    })};
    {
        auto host = fixture;
        host["catData"]["[host]"].push_back("Hal");  // every list as long as the door list
        for (const char* id : {"[drink]", "[pet]", "[hobby]"}) host["catData"][id].push_back("x");
        const auto clean = riddles::checkTemplate(riddles::RiddleTemplate::fromJson(host).value(), models, rules);
        EXPECT_TRUE(clean.empty()) << clean.front();
    }

    struct Case {
        const char* what;
        std::function<void(Json&)> spoil;
        std::vector<riddles::RiddleModel> models;
        std::string reported;
    };
    const std::vector<Case> cases{
        {"a pair no wording serves", [](Json&) {}, {modelOf({makeCondition(3, 1, 4, 1, Action::Inside)})},
         "no hint wording for ([pet], [hobby], inside)"},
        {"an action no wording serves", [](Json&) {}, {modelOf({makeCondition(1, 1, 2, 2, Action::NextRight)})},
         "no hint wording for ([drink], [host], nextRight)"},
        {"a question no wording serves", [](Json&) {}, {modelOf({makeCondition(2, 1, 0, 0, Action::Question)})},
         "no question wording for [drink]"},
        {"a misspelt mark", [](Json& t) { t["hints"][0]["template"] = "[host] drinks [drnk]."; }, {},
         "the mark \"[drnk]\" names no category"},
        {"a missing mark", [](Json& t) { t["hints"][0]["template"] = "[host] drinks it."; }, {},
         "\"[drink]\" stands 0 times"},
        {"a repeated mark", [](Json& t) { t["hints"][0]["template"] = "[host] drinks [drink] and [drink]."; }, {},
         "\"[drink]\" stands 2 times"},
        {"one mark where the same category needs two", [](Json& t) { t["hints"][3]["template"] = "the [pet] live next door."; }, {},
         "\"[pet]\" stands 1 times, 2 expected"},
        {"marks in the wrong order", [](Json& t) { t["hints"][0]["template"] = "[drink] is what [host] drinks."; }, {},
         "the second item's mark stands before the first's"},
        {"an unclosed mark", [](Json& t) { t["questions"][1]["template"] = "who keeps [pet] and [pet?"; }, {},
         "the mark \"[pet?\" names no category"},
        {"a house mark in a wording of two items", [](Json& t) { t["hints"][1]["template"] = "the [hobby] fan in [house] keeps [pet]."; }, {},
         "the house mark stands in a wording of two items"},
        {"a wording of an unknown category", [](Json& t) { t["hints"][0]["c2"] = "[wine]"; }, {}, "c2 \"[wine]\" is not the id"},
        {"too few distinct rows",
         [](Json& t) { t["catData"]["[drink]"] = Json::array({"tea", "tea", "milk", "milk", "water", "water", "tea"}); }, {},
         "fewer than five rows whose names differ"},
        {"a list too short", [](Json& t) { t["catData"]["[pet]"] = Json::array({"cats", "dogs", "owls", "fish"}); }, {},
         "4 names, 5 to 8 expected"},
        {"an empty name", [](Json& t) { t["catData"]["[hobby]"][2] = ""; }, {}, "row 3 is empty"},
        {"an empty title", [](Json& t) { t["riddleParams"]["c4_name"] = ""; }, {}, "the title is empty"},
    };
    for (const auto& c : cases) {
        Json spoilt = fixture;
        c.spoil(spoilt);
        const auto t = riddles::RiddleTemplate::fromJson(spoilt);
        ASSERT_TRUE(t) << c.what << ": " << t.error();
        const auto problems = riddles::checkTemplate(t.value(), c.models, rules);
        EXPECT_TRUE(mentions(problems, c.reported)) << c.what << (problems.empty() ? "" : ": " + problems.front());
    }
}

TEST(TemplateCheck, FiveDistinctRowsAreFoundBeyondTheFirstChoice) {
    // Row 1 clashes with every other row in some category, so taking it
    // first leads nowhere; rows 2 to 6 are a set.
    riddles::RiddleTemplate t;
    t.ids = {"[h]", "[a]", "[b]", "[c]", "[d]", "[e]"};
    t.catData["[a]"] = {"x", "x", "a3", "a4", "a5", "a6"};
    t.catData["[b]"] = {"y", "b2", "y", "b4", "b5", "b6"};
    t.catData["[c]"] = {"z", "c2", "c3", "z", "c5", "c6"};
    t.catData["[d]"] = {"w", "d2", "d3", "d4", "w", "d6"};
    t.catData["[e]"] = {"v", "e2", "e3", "e4", "e5", "v"};
    EXPECT_TRUE(riddles::hasFiveDistinctRows(t));
    t.catData["[e]"][5] = "e5";  // rows 5 and 6 now clash too
    EXPECT_FALSE(riddles::hasFiveDistinctRows(t));
}

TEST(TemplateCheck, AMissingLanguageOrNumberIsReported) {
    const fs::path dir = fs::temp_directory_path() / ("templatecheck-missing-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const char* lang : riddles::TemplateLanguages)
        fs::create_directory_symlink(fs::path(QF_SOURCE_DIR) / "data/lib/templateRiddles" / lang, dir / lang);
    fs::remove(dir / "pl");
    fs::create_directories(dir / "pl");
    for (int n : {1, 2, 4})
        fs::copy_file(fs::path(QF_SOURCE_DIR) / ("data/lib/templateRiddles/pl/template_" + std::to_string(n) + ".json"),
                      dir / ("pl/template_" + std::to_string(n) + ".json"));
    std::ofstream(dir / "pl/template_4.json") << "{\"riddleParams\": 1}";
    const auto problems = riddles::checkTemplateFolder(dir, shippedModels());
    EXPECT_EQ(problems, (std::vector<std::string>{"pl/template_3: missing",
                                                  "pl/template_4: riddleParams is missing or not an object"}));
    fs::remove_all(dir);
}
