// The users' riddles that the program ships in data/lib/usersRiddles/ and the
// start-up migration copies into the documents folder: the list, one file per
// entry named by its hash, and what each file must be to play.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "Md5.hpp"
#include "UsersSheet.hpp"
#include "lib/riddles/HintRows.hpp"
#include "lib/riddles/JsonText.hpp"
#include "lib/riddles/RiddleCodec.hpp"
#include "lib/riddles/RiddleLibrary.hpp"
#include "lib/riddles/SolutionCounter.hpp"

namespace fs = std::filesystem;
using json = nlohmann::ordered_json;
using namespace riddles;

namespace {

const fs::path ShippedFolder = fs::path(QF_SOURCE_DIR) / "data/lib/usersRiddles";

std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string homePageUrl() {
    auto parsed = parseJsonText(readText(fs::path(QF_SOURCE_DIR) / "data/installation.json"));
    return parsed ? parsed.value().value("homePageUrl", std::string()) : std::string();
}

json shippedList() {
    auto parsed = parseJsonText(readText(ShippedFolder / "listUsersRiddles.json"));
    EXPECT_TRUE(parsed) << "listUsersRiddles.json: " << (parsed ? "" : parsed.error());
    return parsed ? parsed.value() : json::array();
}

struct ShippedRiddle {
    json entry;
    UsersRiddleFile file;
};

// Every entry with its decoded file; a failure for each one that has none.
std::vector<ShippedRiddle> shippedRiddles() {
    std::vector<ShippedRiddle> out;
    for (const json& entry : shippedList()) {
        const std::string hash = entry.value("hash", std::string());
        if (!isUsersRiddleHash(hash)) continue;  // reported by the list test
        const fs::path path = ShippedFolder / "riddles" / (hash + ".json");
        if (!fs::is_regular_file(path)) {
            ADD_FAILURE() << path << " is missing";
            continue;
        }
        auto file = decodeUsersRiddleFileText(readText(path));
        if (!file) {
            ADD_FAILURE() << path << ": " << file.error();
            continue;
        }
        out.push_back({entry, std::move(file).value()});
    }
    return out;
}

}  // namespace

TEST(ShippedUsersRiddles, ListEntriesHaveTheirForm) {
    const json list = shippedList();
    ASSERT_TRUE(list.is_array());
    ASSERT_FALSE(list.empty());
    std::set<std::string> hashes;
    int number = 0;
    for (const json& e : list) {
        SCOPED_TRACE(e.dump());
        ASSERT_TRUE(e.is_object());
        // Numbered 1, 2, 3 ... in file order: the number keys the riddle's time record.
        ASSERT_TRUE(e.contains("number") && e["number"].is_number_integer());
        EXPECT_EQ(e["number"].get<int>(), ++number);
        for (const char* key : {"lang", "title", "author", "hash", "version"}) {
            ASSERT_TRUE(e.contains(key) && e[key].is_string()) << key;
            EXPECT_FALSE(e[key].get<std::string>().empty()) << key;
        }
        EXPECT_TRUE(isLanguageId(e["lang"].get<std::string>()));
        const std::string hash = e["hash"].get<std::string>();
        EXPECT_TRUE(isUsersRiddleHash(hash));
        EXPECT_TRUE(hashes.insert(hash).second) << "hash listed twice";
        if (e.contains("rating_avg")) {
            ASSERT_TRUE(e["rating_avg"].is_number());
            EXPECT_GE(e["rating_avg"].get<double>(), 0.0);
            EXPECT_LE(e["rating_avg"].get<double>(), 5.0);
        }
        if (e.contains("rating_qty")) {
            ASSERT_TRUE(e["rating_qty"].is_number_integer());
            EXPECT_GE(e["rating_qty"].get<int>(), 0);
        }
        if (e.contains("edit_url")) {
            // The maker's home page: no address of the maker's site is known beyond it.
            ASSERT_TRUE(e["edit_url"].is_string());
            EXPECT_EQ(e["edit_url"].get<std::string>(), homePageUrl());
        }
    }
}

TEST(ShippedUsersRiddles, EveryEntryHasAFileThatDecodesUnderItsHash) {
    const auto riddles = shippedRiddles();
    EXPECT_EQ(riddles.size(), shippedList().size());
    for (const ShippedRiddle& r : riddles) {
        SCOPED_TRACE(r.entry["hash"].get<std::string>());
        EXPECT_EQ(r.file.hash, r.entry["hash"].get<std::string>());
        EXPECT_EQ(r.file.author.value_or(""), r.entry["author"].get<std::string>());
        EXPECT_EQ(r.file.version.value_or(""), r.entry["version"].get<std::string>());
        // The list shows the title the riddle itself shows.
        EXPECT_EQ(r.file.record.data.front().name, r.entry["title"].get<std::string>());
    }
}

TEST(ShippedUsersRiddles, HashIsTheDigestOfAuthorAndTitle) {
    for (const json& e : shippedList())
        EXPECT_EQ(e.value("hash", ""), usersriddles::md5Hex(e.value("author", "") + "\n" + e.value("title", ""))) << e.dump();
}

TEST(ShippedUsersRiddles, NoUnlistedFileShips) {
    std::set<std::string> listed;
    for (const json& e : shippedList()) listed.insert(e.value("hash", "") + ".json");
    for (const auto& f : fs::directory_iterator(ShippedFolder / "riddles")) EXPECT_TRUE(listed.count(f.path().filename().string())) << f.path();
}

TEST(ShippedUsersRiddles, EveryModelHasExactlyOneSolution) {
    for (const ShippedRiddle& r : shippedRiddles())
        EXPECT_EQ(countSolutions(r.file.record.riddle_model.conditions, {.limit = 2}), 1) << r.file.hash;
}

TEST(ShippedUsersRiddles, HintRowsPairWithTheConditions) {
    for (const ShippedRiddle& r : shippedRiddles()) {
        SCOPED_TRACE(r.file.hash);
        const auto& rows = r.file.record.data;
        const auto& conditions = r.file.record.riddle_model.conditions;
        const auto paired = hintRowConditions(rows, conditions);
        EXPECT_EQ(static_cast<int>(paired.size()), nonQuestionCount(conditions));
        EXPECT_GE(paired.size(), 14u);
        EXPECT_LE(paired.size(), 18u);
        std::set<std::size_t> used;
        for (const auto& c : paired) {
            ASSERT_TRUE(c.has_value()) << "a hint row without a condition";
            EXPECT_NE(conditions[*c].action, Action::Question);
            EXPECT_TRUE(used.insert(*c).second);
        }
        EXPECT_EQ(hintNumberingProblem(rows, {}), std::nullopt);
    }
}

TEST(ShippedUsersRiddles, QuestionsAskForItemsThatNoHintNames) {
    for (const ShippedRiddle& r : shippedRiddles()) {
        SCOPED_TRACE(r.file.hash);
        const auto& conditions = r.file.record.riddle_model.conditions;
        std::set<std::pair<int, int>> asked;
        for (const Condition& c : conditions)
            if (c.action == Action::Question) asked.insert({c.attribute1, c.value1});
        EXPECT_GE(asked.size(), 1u);
        EXPECT_LE(asked.size(), 2u);
        for (const Condition& c : conditions) {
            if (c.action == Action::Question) continue;
            EXPECT_FALSE(asked.count({c.attribute1, c.value1}));
            if (isTwoItemAction(c.action)) {
                EXPECT_FALSE(asked.count({c.attribute2, c.value2}));
            }
        }
    }
}

TEST(ShippedUsersRiddles, TheListShowsEveryPartOfTheScreen) {
    // Enough riddles in enough languages and by enough authors to fill the
    // list and its filters; a tie of the average that the count breaks; a
    // riddle without a rating; an edit link.
    const json list = shippedList();
    std::set<std::string> languages, authors;
    std::map<double, std::set<long long>> votesByAverage;
    int unrated = 0, editable = 0;
    for (const json& e : list) {
        languages.insert(e.value("lang", ""));
        authors.insert(e.value("author", ""));
        if (!e.contains("rating_avg") && !e.contains("rating_qty")) ++unrated;
        else votesByAverage[e.value("rating_avg", 0.0)].insert(e.value("rating_qty", 0LL));
        if (e.contains("edit_url")) ++editable;
    }
    EXPECT_GE(list.size(), 12u);
    EXPECT_GE(languages.size(), 5u);
    EXPECT_GE(authors.size(), 4u);
    EXPECT_GE(unrated, 1);
    EXPECT_GE(editable, 1);
    EXPECT_TRUE(std::any_of(votesByAverage.begin(), votesByAverage.end(), [](const auto& v) { return v.second.size() >= 2; }));
}

TEST(ShippedUsersRiddles, EveryRiddleLendsCompleteSentencePatterns) {
    for (const ShippedRiddle& r : shippedRiddles()) {
        SCOPED_TRACE(r.file.hash);
        ASSERT_TRUE(r.file.record.generateTexts);
        EXPECT_EQ(usersriddles::sentencePatternProblems(*r.file.record.generateTexts, r.file.record.categoryes),
                  std::vector<std::string>{});
    }
}

TEST(UsersRiddleSentencePatterns, TheCheckFindsWhatAPatternRecordLacks) {
    const ShippedRiddle riddle = shippedRiddles().front();
    const json good = encodeSentencePatterns(*riddle.file.record.generateTexts);
    struct Case {
        const char* name;
        std::function<void(json&)> spoil;
        const char* problem;  // the start of the first problem named
    };
    const Case cases[] = {
        {"no flag", [](json& g) { g["flagGenerateTexts"] = false; }, "flagGenerateTexts is not true"},
        {"no negation", [](json& g) { g.erase("patternNot"); }, "patternNot is missing"},
        {"a phrase missing", [](json& g) { g["directionsRight"].erase("right3n"); }, "directionsRight has no phrase for right3n"},
        {"a pair missing", [](json& g) { g["insides"].erase(g["insides"].begin() + 3); }, "insides covers 9 pairs, not 10"},
        {"a pair twice",
         [](json& g) {
             g["insides"][1]["v1"] = g["insides"][0]["v2"];
             g["insides"][1]["v2"] = g["insides"][0]["v1"];
         },
         "insides: the pair 1, 2 stands twice"},
        {"a category paired with itself among insides", [](json& g) { g["insides"][0]["v2"] = g["insides"][0]["v1"]; }, "insides: the pair 1, 1 is no pair"},
        {"#not without its blank", [](json& g) { g["insides"][0]["pattern"] = "#value1 is #not, #value2."; }, "insides: \"#value1 is #not, #value2.\": #not has no blank"},
        {"#value2 missing", [](json& g) { g["directions"][4]["pattern"] = "#value1 stands #direction the others."; }, "directions: \"#value1 stands #direction the others.\" holds #value2 0 times"},
        {"#direction twice", [](json& g) { g["directions"][0]["pattern"] = "#value1 #direction #direction #value2."; }, "directions: \"#value1 #direction #direction #value2.\" holds #direction 2 times"},
        {"a question with #not", [](json& g) { g["questions"][2]["pattern"] = "Who does #not keep #value1"; }, "questions: \"Who does #not keep #value1\" holds #not 1 times"},
        {"a house pattern out of place", [](json& g) { std::swap(g["oneHouses"][0], g["oneHouses"][1]); }, "oneHouses: pattern 1 is for category 2"},
        {"four questions", [](json& g) { g["questions"].erase(g["questions"].begin()); }, "questions does not hold five patterns"},
        {"a placeholder the builder leaves", [](json& g) { g["oneHouses"][3]["pattern"] = "#value1 is #not on plot #value2 (#value3)."; }, "a placeholder stays in the sentence"},
    };
    ASSERT_EQ(usersriddles::sentencePatternProblems(decodeSentencePatterns(good).value(), riddle.file.record.categoryes), std::vector<std::string>{});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        json spoilt = good;
        c.spoil(spoilt);
        const auto decoded = decodeSentencePatterns(spoilt);
        ASSERT_TRUE(decoded) << decoded.error();
        const auto problems = usersriddles::sentencePatternProblems(decoded.value(), riddle.file.record.categoryes);
        ASSERT_FALSE(problems.empty());
        EXPECT_EQ(problems.front().rfind(c.problem, 0), 0u) << problems.front();
    }
}

TEST(UsersRiddleHash, Md5GivesTheKnownDigests) {
    struct Case {
        const char* text;
        const char* digest;
    };
    // RFC 1321's test suite (its last text spans two blocks) and a text of multi-byte UTF-8.
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890", "57edf4a22be3c955ac49da2e2107b67a"},
        {"F\u00fcnf Hausboote, \U0001F6F6", "e73e01e031b3a5a2c3aafbf6e0e3d5e8"},
    };
    for (const Case& c : cases) EXPECT_EQ(usersriddles::md5Hex(c.text), c.digest) << '"' << c.text << '"';
}
