// The content checker over seeded faults, over the shipped library, and the
// facts table it reads.
#include <gtest/gtest.h>

#include <functional>

#include "Files.hpp"
#include "ReferenceCounter.hpp"
#include "support/TestRecords.hpp"
#include "WordingFiles.hpp"
#include "lib/riddles/JsonText.hpp"
#include "lib/riddles/RiddleCodec.hpp"
#include "lib/riddles/SolutionCounter.hpp"

using namespace riddles;

TEST(RiddleCheck, EverySeededFaultHasItsOwnMessage) {
    struct Case {
        const char* folder;
        const char* file;
        const char* message;
    };
    const Case cases[] = {
        {"swapped_index", "riddle_de_3.json", "twin rule: categoryes, category 2, entry 3: index 4 where riddle_en_3.json has 3"},
        {"missing_placeholder", "riddle_en_3.json", "categoryes: category 4 has no placeholder entry (5 entries)"},
        {"extra_hint_row", "riddle_en_3.json", "data: 16 hint rows for 15 conditions that are not questions"},
        {"wrong_prefix", "riddle_en_3.json", "hint row 7 begins with \"7. R\" where \"07. \" is due"},
        {"unknown_action", "riddle_en_3.json", "riddle_model: condition 6: unknown action \"besides\""},
        {"false_condition", "riddle_en_3.json", "riddle_model: condition 5 (inside): does not hold in the canonical solution"},
        {"two_solutions", "riddle_en_3.json", "more than 1 solution where exactly 1 is required (riddle 3)"},
        {"unknown_language", "riddle_xx_3.json", "is not a record file name"},
        {"value_not_named", "riddle_en_3.json", "hint 09 does not name \"7.30 am\""},
    };
    const auto root = std::filesystem::path(QF_TEST_DATA_DIR) / "riddles" / "check";
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.folder);
        const auto problems = checkLibrary(files::folder(root / tc.folder), files::facts());
        ASSERT_EQ(problems.size(), 1u) << (problems.empty() ? "" : formatProblem(problems[0]) + " ...");
        EXPECT_EQ(problems[0].file, tc.file);
        EXPECT_NE(problems[0].message.find(tc.message), std::string::npos) << problems[0].message;
    }
}

TEST(RiddleCheck, TheShippedLibraryHasNoProblem) {
    const auto records = files::folder(files::library());
    ASSERT_GE(records.size(), 5u);
    // Every language's hints read back, with the word tables and sheets of the content.
    const auto wording = toolfiles::loadWording(std::filesystem::path(QF_SOURCE_DIR) / "content/words", std::filesystem::path(QF_SOURCE_DIR) / "content/sheets");
    ASSERT_TRUE(wording);
    for (const auto& p : checkLibrary(records, files::facts(), {.wording = &*wording})) ADD_FAILURE() << formatProblem(p);
}

TEST(RiddleCheck, CountersAgreeOnEveryShippedRecord) {
    for (const auto& f : files::folder(files::library())) {
        auto record = decodeLibraryRecordText(f.text);
        ASSERT_TRUE(record) << f.fileName << ": " << record.error();
        const auto& cs = record.value().riddle_model.conditions;
        EXPECT_EQ(countSolutions(cs, {.limit = 5}), reference::countSolutions(cs, {.limit = 5})) << f.fileName;
        EXPECT_EQ(countSolutions(cs, {.limit = 50, .reading = DirectionReading::AnySide}),
                  reference::countSolutions(cs, {.limit = 50, .anySide = true}))
            << f.fileName;
    }
}

namespace {

std::vector<RecordFile> withRecord(std::vector<RecordFile> files, const std::string& name, nlohmann::ordered_json record) {
    files.push_back({name, writeJsonText(record)});
    return files;
}

nlohmann::ordered_json shipped(int n) {
    return parseJsonText(files::read(files::library() / ("riddle_en_" + std::to_string(n) + ".json"))).value();
}

}  // namespace

TEST(RiddleCheck, NumbersWithTheSameConditionsAndTwins) {
    // Riddle 104 keeps the conditions of riddle 5.
    auto r104 = shipped(5);
    r104["data"][0]["name"] = "Riddle #104 Allotment Row again";
    r104["riddle_model"]["numberRiddle"] = 104;
    const std::vector<RecordFile> base{{"riddle_en_5.json", writeJsonText(shipped(5))}};
    EXPECT_TRUE(checkLibrary(withRecord(base, "riddle_en_104.json", r104), files::facts()).empty());
    std::swap(r104["riddle_model"]["conditions"][3], r104["riddle_model"]["conditions"][4]);
    // Hints 03 and 04 trade their sentences with their conditions, so that they still name their values.
    auto& rows = r104["data"];
    const std::string hint3 = rows[7]["name"], hint4 = rows[8]["name"];
    rows[7]["name"] = hint3.substr(0, 4) + hint4.substr(4);
    rows[8]["name"] = hint4.substr(0, 4) + hint3.substr(4);
    const auto problems = checkLibrary(withRecord(base, "riddle_en_104.json", r104), files::facts());
    ASSERT_EQ(problems.size(), 1u) << formatProblem(problems[0]);
    EXPECT_EQ(formatProblem(problems[0]), "riddle_en_104.json: its conditions must be those of riddle_en_5.json");

    // A twin with another price, a row of another kind, another model.
    auto es = shipped(3);
    es.erase("generateTexts");
    es["data"][0]["name"] = "Acertijo # 3 El mercado";
    es["data"][2]["name"] = "Pregunta:";
    es["data"][3]["name"] = "¿Quién?";
    es["data"][4]["name"] = "Pistas:";
    const std::vector<RecordFile> english{{"riddle_en_3.json", writeJsonText(shipped(3))}};
    EXPECT_TRUE(checkLibrary(withRecord(english, "riddle_es_3.json", es), files::facts()).empty());
    auto priced = es;
    priced["price"] = 10;
    auto p = checkLibrary(withRecord(english, "riddle_es_3.json", priced), files::facts());
    ASSERT_FALSE(p.empty());
    EXPECT_NE(formatProblem(p.back()).find("twin rule: price 10 where riddle_en_3.json has 0"), std::string::npos) << formatProblem(p.back());
    auto reordered = es;
    std::swap(reordered["riddle_model"]["conditions"][1], reordered["riddle_model"]["conditions"][2]);
    p = checkLibrary(withRecord(english, "riddle_es_3.json", reordered), files::facts());
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].message, "twin rule: riddle_model differs from the riddle_model of riddle_en_3.json");
}

TEST(RiddleCheck, ContentRules) {
    struct Case {
        void (*fault)(nlohmann::ordered_json&);
        const char* message;
    };
    const Case cases[] = {
        {[](auto& r) { r["data"][0]["name"] = "Riddle 3 The Farmers' Market"; }, "does not have the title form"},
        {[](auto& r) { r["data"][3]["name"] = "Where? When?"; }, "2 question marks for 1 questions"},
        {[](auto& r) { r["data"][6]["name"] = "01. A\tB."; }, "row 7 holds a control character"},
        {[](auto& r) { r["categoryes"][3][2]["name"] = "cheese"; }, "the value name \"cheese\" stands in two categories"},
        {[](auto& r) { r["titleCategoryes"][1] = "------->"; }, "title 2 is empty or the placeholder"},
        {[](auto& r) { r["videoTutorialURL"] = "https://example.org/abcdefghijk"; }, "carries a videoTutorialURL"},
        {[](auto& r) { r["price"] = 0; }, "stores a price"},
        {[](auto& r) { r["extra"] = 1; }, "carries the key \"extra\""},
        {[](auto& r) { r["riddle_model"]["algo"] = "classic_v2_5x5"; }, "algo \"classic_v2_5x5\" where \"head\" is due (riddle 3)"},
        {[](auto& r) { r["riddle_model"]["numberRiddle"] = 30; }, "numberRiddle 30 where 3 is due"},
        {[](auto& r) { r["data"][6]["extra"] = true; }, "row 7 holds other keys"},
    };
    for (const Case& tc : cases) {
        auto r = shipped(3);
        tc.fault(r);
        const auto p = checkLibrary({{"riddle_en_3.json", writeJsonText(r)}}, files::facts());
        EXPECT_TRUE(std::any_of(p.begin(), p.end(), [&](const CheckProblem& x) { return x.message.find(tc.message) != std::string::npos; }))
            << tc.message << " / " << (p.empty() ? std::string("no problem") : p[0].message);
    }
    // A question item named by a hint, and a condition stated twice.
    auto r = shipped(3);
    auto& cs = r["riddle_model"]["conditions"];
    ASSERT_EQ(cs[0]["action"], "question");
    ASSERT_EQ(cs[1]["action"], "inside");
    cs[1]["attribute2"] = cs[0]["attribute1"];  // the hint now names the question item as B
    cs[1]["value2"] = cs[0]["value1"];
    cs[1]["value1"] = cs[0]["value1"];
    if (cs[1]["attribute1"] == cs[1]["attribute2"]) cs[1]["attribute1"] = cs[1]["attribute2"].get<int>() % 5 + 1;
    auto p = checkLibrary({{"riddle_en_3.json", writeJsonText(r)}}, files::facts());
    EXPECT_TRUE(std::any_of(p.begin(), p.end(), [](const CheckProblem& x) { return x.message.find("names the question item") != std::string::npos; }));
}

TEST(RiddleCheck, EnglishHintsNameBothValuesAsTheGridShowsThem) {
    struct Case {
        const char* what;
        int riddle;
        std::size_t row;  // index into data
        const char* text;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"case aside", 3, 13, "09. THE STALLHOLDER FROM BRAMPTON OPENS AT 7.30 AM.", {}},
        {"a running-text form of a value", 3, 13, "09. The stallholder from Brampton opens at half past seven.",
         {"riddle_en_3.json: hint 09 does not name \"7.30 am\""}},
        {"neither value", 3, 5, "01. He sells it.",
         {"riddle_en_3.json: hint 01 does not name \"honey\"", "riddle_en_3.json: hint 01 does not name \"Ulric\""}},
        {"item B of a direction", 3, 19, "15. The stallholder who sells cheese trades directly to the left of the stallholder under the lime awning.",
         {"riddle_en_3.json: hint 15 does not name \"green\""}},
        {"a house condition names no house value", 3, 15, "11. The stall with the purple awning is the leftmost stall.", {}},
        {"a continuation row states the next condition", 6, 6, "and the bread maker spends Sundays at Treptower Park.",
         {"riddle_en_6.json: hint row 2 (continuing hint 01) does not name \"baker\""}},
        {"the row after a continuation states the condition after it", 6, 7, "02. The döner kebab lover lives directly to the right of the keeper,",
         {"riddle_en_6.json: hint 02 does not name \"zookeeper\""}},
    };
    auto misses = [](const std::vector<CheckProblem>& problems) {
        std::vector<std::string> out;
        for (const CheckProblem& p : problems)
            if (p.message.find("does not name") != std::string::npos) out.push_back(formatProblem(p));
        return out;
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.what);
        auto r = shipped(tc.riddle);
        ASSERT_TRUE(r["data"][tc.row]["checkbox"].get<bool>());
        r["data"][tc.row]["name"] = tc.text;
        const std::string name = "riddle_en_" + std::to_string(tc.riddle) + ".json";
        EXPECT_EQ(misses(checkLibrary({{name, writeJsonText(r)}}, files::facts())), tc.expected);
    }

    // Without the word tables (CheckOptions::wording) only English hints are read back.
    auto es = shipped(3);
    es.erase("generateTexts");
    es["data"][0]["name"] = "Acertijo # 3 El mercado";
    es["data"][2]["name"] = "Pregunta:";
    es["data"][3]["name"] = "¿Qué vende Vera?";
    es["data"][4]["name"] = "Pistas:";
    es["data"][5]["name"] = "01. Ulric vende miel.";
    const std::vector<RecordFile> twins{{"riddle_en_3.json", writeJsonText(shipped(3))}, {"riddle_es_3.json", writeJsonText(es)}};
    EXPECT_EQ(misses(checkLibrary(twins, files::facts())), std::vector<std::string>{});
}

TEST(RiddleCheck, CompletenessOnRequestAndRecordsALanguageNeverHolds) {
    const std::vector<RecordFile> one{{"riddle_en_3.json", writeJsonText(shipped(3))}};
    EXPECT_TRUE(checkLibrary(one, files::facts()).empty());
    const auto complete = checkLibrary(one, files::facts(), {.requireComplete = true});
    EXPECT_TRUE(std::any_of(complete.begin(), complete.end(), [](const CheckProblem& p) { return p.file == "riddle_en_331.json" && p.message == "is missing"; }));
    EXPECT_TRUE(std::any_of(complete.begin(), complete.end(), [](const CheckProblem& p) { return p.file == "riddle_de_33.json"; }));
    EXPECT_FALSE(std::any_of(complete.begin(), complete.end(), [](const CheckProblem& p) { return p.file == "riddle_en_3.json"; }));
    auto hindi = checkLibrary({{"riddle_hi_3.json", writeJsonText(shipped(3))}}, files::facts());
    EXPECT_TRUE(std::any_of(hindi.begin(), hindi.end(), [](const CheckProblem& p) { return p.message.find("holds no record of riddle 3 in \"hi\"") != std::string::npos; }));
}

TEST(RiddleFacts, RowsResolveByNumberAndLanguage) {
    const RiddleFacts& f = files::facts();
    EXPECT_EQ(f.forNumber(2).hintRows, 18);
    EXPECT_EQ(f.forNumber(110).numberRiddle, 710);
    EXPECT_EQ(f.forNumber(57).numberRiddle, 57);
    EXPECT_EQ(f.forNumber(145).numberRiddle, 746);
    EXPECT_EQ(f.forNumber(296).numberRiddle, 196);
    EXPECT_EQ(f.forNumber(250).priceInEffect, 10);
    EXPECT_EQ(f.forNumber(6).actions.at(Action::OneHouse), 1);
    EXPECT_EQ(f.forNumber(7).actions.at(Action::OneHouse), 2);
    EXPECT_EQ(f.forNumber(53).solutions, 1);
    EXPECT_EQ(f.forNumber(145).solutions, 1);
    EXPECT_EQ(f.forNumber(26).presentActions.size(), 0u);
    EXPECT_EQ(f.forRecord("en", 145).priceKey, true);
    EXPECT_EQ(f.forRecord("fr", 145).priceKey, std::nullopt);
    EXPECT_EQ(f.forRecord("en", 100).priceKey, false);
    EXPECT_EQ(f.forRecord("de", 24).questionHeadings, std::vector<std::string>{"Frage:"});
    EXPECT_EQ(f.forRecord("de", 25).questionHeadings, std::vector<std::string>{"Frage:"});
    EXPECT_EQ(f.forRecord("it", 24).title, "^Riddle # 24$");
    EXPECT_EQ(f.forRecord("it", 43).title, "^Riddle # {n}( \\S.*)?$");
    EXPECT_FALSE(f.forRecord("en", 103).videoTutorialURL);
    EXPECT_FALSE(f.forRecord("de", 1).videoTutorialURL);  // no video exists
    EXPECT_TRUE(f.general().videoLinks.empty());
    // Facts about texts add up: the number's own and the language's.
    EXPECT_EQ(f.forRecord("en", 53).values.size(), 4u);
    EXPECT_EQ(f.forRecord("es", 53).values.size(), 2u);
    EXPECT_EQ(f.forRecord("fr", 145).texts.size(), 5u);  // four of French, one of the number
    EXPECT_EQ(f.forRecord("ru", 78).conditionKeys->front(), "action");
    EXPECT_EQ(f.forRecord("uk", 78).conditionKeys->front(), "action");
    EXPECT_EQ(f.forRecord("uk", 328).conditionKeys->front(), "attribute1");
    EXPECT_FALSE(f.forRecord("en", 78).conditionKeys);

    for (const char* bad : {R"({"riddles": [{"riddle": 3, "colour": 1}]})", R"({"riddles": [{"algo": "head"}]})",
                            R"({"riddles": [{"riddle": 3, "actions": {"besides": 1}}]})", R"({"languages": [{"numbers": []}]})",
                            R"({"riddles": [{"riddle": 3, "fixed": [{"action": "inside"}]}]})",
                            R"({"riddles": [{"riddle": 3, "fixed": [{"hint": 2, "condition": 3}]}]})",
                            R"({"riddles": [{"riddle": 3, "fixed": [{"hint": 2, "names": [3]}]}]})",
                            R"({"riddles": [{"riddle": 3, "values": [{"category": 6, "matches": "a"}]}]})",
                            R"({"riddles": [{"riddle": 3, "values": [{"category": 2, "matches": "(unclosed"}]}]})",
                            R"({"riddles": [{"riddle": 3, "values": [{"category": 2, "matches": "a", "notMatches": "b"}]}]})",
                            R"({"riddles": [{"riddle": 3, "texts": [{"row": 2, "hint": 1, "matches": "a"}]}]})",
                            R"({"riddles": [{"riddle": 3, "texts": [{"rows": "some", "matches": "a"}]}]})",
                            R"({"riddles": [{"riddle": 3, "conditionKeys": "sorted"}]})"}) {
        auto parsed = RiddleFacts::fromJsonText(bad);
        ASSERT_FALSE(parsed) << bad;
        EXPECT_EQ(parsed.error().rfind("facts table: ", 0), 0u) << parsed.error();
    }
}

namespace {

// The shipped facts with a change: a row added, the general facts edited.
RiddleFacts factsWith(const std::function<void(nlohmann::ordered_json&)>& change) {
    auto j = parseJsonText(files::read(std::filesystem::path(QF_SOURCE_DIR) / "content/riddle_facts.json")).value();
    change(j);
    auto f = RiddleFacts::fromJsonText(j.dump());
    EXPECT_TRUE(f) << f.error();
    return f.value();
}

bool reports(const std::vector<CheckProblem>& problems, const std::string& part) {
    return std::any_of(problems.begin(), problems.end(), [&](const CheckProblem& p) { return p.message.find(part) != std::string::npos; });
}

std::string listed(const std::vector<CheckProblem>& problems) {
    std::string out;
    for (const CheckProblem& p : problems) out += formatProblem(p) + "\n";
    return out.empty() ? "no problem" : out;
}

// A twin of shipped English record n in another language, with the
// language's heading rows and title form, its keys and nothing else changed.
nlohmann::ordered_json twinOf(int n, const std::string& title, const std::string& question, const std::string& hints) {
    auto r = shipped(n);
    r.erase("generateTexts");
    r.erase("price");
    r["data"][0]["name"] = title;
    r["data"][2]["name"] = question;
    r["data"][4]["name"] = hints;
    return r;
}

}  // namespace

TEST(RiddleCheck, FactsAboutValuesTitlesRowsAndHintRows) {
    struct Case {
        int riddle;
        void (*fault)(nlohmann::ordered_json&);
        const char* message;
    };
    const Case cases[] = {
        // The 6.9-litre engine at position 6, named by hint row 14.
        {78, [](auto& r) { r["categoryes"][2][5]["name"] = "4.0 L V8"; }, "category 3, value 5 \"4.0 L V8\" must match 6[.,]9"},
        {78, [](auto& r) { r["riddle_model"]["conditions"][14] = testrecords::condition(3, 3, 2, 3, "inside"); },
         "hint 14 is \"inside\" 3/3 2/3 where a condition naming 3/5 is due"},
        // The question item of 72 is a country, and two of the birthplaces are states.
        {72, [](auto& r) { r["categoryes"][4][3]["name"] = "Utah (USA)"; }, "category 5, value 3 \"Utah (USA)\" must not match \\("},
        {72, [](auto& r) { r["categoryes"][4][2]["name"] = "France"; }, "1 values of category 5 hold where 2 are due"},
        // The shares of 74: titles and values with the percent sign, the Earth's land.
        {74, [](auto& r) { r["titleCategoryes"][2] = "Share of land"; }, "titleCategoryes: title 3 \"Share of land\" must match ^% "},
        {74, [](auto& r) { r["categoryes"][2][3]["name"] = "9 per cent"; }, "values of category 3 hold where 5 are due"},
        {74, [](auto& r) { r["data"][1]["name"] = "The atlas of a fantasy world lists five empires."; }, "must not match per ?cent|[Ff]antasy"},
        // The chef of 53 is a man.
        {53, [](auto& r) { r["data"][12]["name"] = "08. She mastered soufflé at the school based in Lima (Peru)."; }, "data: row 13 \"08. She mastered"},
        // 211 lists no values in its introduction; 328 is part 1 of its series.
        {211, [](auto& r) { r["data"][1]["name"] = "The cities are Toronto and four others."; }, "the introduction names the value \"Toronto\""},
        {328, [](auto& r) { r["data"][0]["name"] = "Riddle #328 The Air Museum"; }, "data: row 1 \"Riddle #328 The Air Museum\" must match"},
        // German 30 keeps its amounts in category 5.
        {30, [](auto& r) { r["categoryes"][4][1]["name"] = "white"; }, "4 values of category 5 hold where 5 are due"},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.message);
        const std::string name = "riddle_en_" + std::to_string(tc.riddle) + ".json";
        ASSERT_TRUE(checkLibrary({{name, writeJsonText(shipped(tc.riddle))}}, files::facts()).empty());
        auto r = shipped(tc.riddle);
        tc.fault(r);
        const auto p = checkLibrary({{name, writeJsonText(r)}}, files::facts());
        EXPECT_TRUE(reports(p, tc.message)) << listed(p);
    }
}

TEST(RiddleCheck, FactsOfOneLanguageBindOnlyItsRecords) {
    const std::vector<RecordFile> english{{"riddle_en_78.json", writeJsonText(shipped(78))}};
    // Russian records store every condition's keys action first.
    auto ru = twinOf(78, "Загадка #78 Суперкары", "Вопрос:", "Подсказки:");
    ru["data"][1]["name"] = "Читатели журнала выбрали пять суперкаров.";
    ru["data"][3]["name"] = "На каком месте в списке стоит Ванта (Кессель)?";
    auto p = checkLibrary(withRecord(english, "riddle_ru_78.json", ru), files::facts());
    EXPECT_TRUE(reports(p, "stores its keys in another order than the records of its language, action first")) << listed(p);
    for (auto& c : ru["riddle_model"]["conditions"]) {
        nlohmann::ordered_json sorted;
        for (const char* k : {"action", "attribute1", "attribute2", "value1", "value2"}) sorted[k] = c[k];
        c = sorted;
    }
    p = checkLibrary(withRecord(english, "riddle_ru_78.json", ru), files::facts());
    EXPECT_TRUE(p.empty()) << listed(p);
    // The English record is not held to it.
    EXPECT_TRUE(checkLibrary(english, files::facts()).empty());

    // French 145 keeps the English names of its Vikings.
    const std::vector<RecordFile> vikings{{"riddle_en_145.json", writeJsonText(shipped(145))}};
    auto fr = twinOf(145, "Les 5 Vikings", "Question", "Indices");
    fr["data"][3]["name"] = "Qui venait de Haukadalur (Islande) ?";
    for (std::size_t i = 5; i < fr["data"].size(); ++i) fr["data"][i]["name"] = fr["data"][i]["name"].get<std::string>().substr(0, 4) + "Indice.";
    const char* born[] = {"Entre 1015 et 1016", "vers 970", "vers 885", "vers 995", "vers 960"};
    const char* lived[] = {"51 ans", "50 ans", "69 ans", "40 ans", "54 ans"};
    for (std::size_t k = 0; k < 5; ++k) {
        fr["categoryes"][1][k + 1]["name"] = born[k];
        fr["categoryes"][4][k + 1]["name"] = lived[k];
    }
    fr["data"][1]["name"] = "Cinq Vikings de légende (Norvège, Danemark, Islande) des IXe au XIe siècles.";
    p = checkLibrary(withRecord(vikings, "riddle_fr_145.json", fr), files::facts());
    EXPECT_TRUE(p.empty()) << listed(p);
    fr["categoryes"][0][2]["name"] = "Leif le Chanceux";
    p = checkLibrary(withRecord(vikings, "riddle_fr_145.json", fr), files::facts());
    EXPECT_TRUE(reports(p, "category 1, value 2 \"Leif le Chanceux\" is not the English name \"Leif Erikson\"")) << listed(p);
    // A French introduction names no value.
    fr["categoryes"][0][2]["name"] = "Leif Erikson";
    fr["data"][1]["name"] = "Cinq Vikings, dont Leif Erikson.";
    p = checkLibrary(withRecord(vikings, "riddle_fr_145.json", fr), files::facts());
    EXPECT_TRUE(reports(p, "the introduction names the value \"Leif Erikson\"")) << listed(p);
}

TEST(RiddleCheck, OnlyVideosThatExistAreLinked) {
    const std::string existing = "https://video.example.org/watch?v=abcdefghijk";
    const RiddleFacts facts = factsWith([&](auto& j) {
        j["general"]["videoLinks"] = nlohmann::ordered_json::array({existing});
        j["riddles"].push_back({{"riddle", 3}, {"language", "en"}, {"videoTutorialURL", true}});
    });
    struct Case {
        const char* link;  // nullptr: no key
        const char* message;  // nullptr: no problem
    };
    const Case cases[] = {
        {"", nullptr},
        {"https://video.example.org/watch?v=abcdefghijk", nullptr},
        {"https://video.example.org/watch?v=zzzzzzzzzzz", "links no video that exists"},
        {"http://video.example.org/watch?v=abcdefghijk", "is not a secure link to a video"},
        {nullptr, "carries no videoTutorialURL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link ? c.link : "(none)");
        auto r = shipped(3);
        if (c.link) {
            // The key stands where the stored order puts it, before the model.
            nlohmann::ordered_json ordered;
            for (auto it = r.begin(); it != r.end(); ++it) {
                if (it.key() == "riddle_model") ordered["videoTutorialURL"] = c.link;
                ordered[it.key()] = it.value();
            }
            r = ordered;
        }
        const auto p = checkLibrary({{"riddle_en_3.json", writeJsonText(r)}}, facts);
        if (c.message) EXPECT_TRUE(reports(p, c.message)) << listed(p);
        else EXPECT_TRUE(p.empty()) << listed(p);
    }
}

TEST(RiddleCheck, LeftAndRightSpeakOnlyOfPlaces) {
    struct Case {
        const char* sentence;
        const char* problem;  // nullptr: every use is a place
    };
    const Case cases[] = {
        {"Rosa trades directly to the left of Samuel.", nullptr},
        {"Immediately to the right of the cheese seller trades Vera.", nullptr},
        {"The baker lives two houses left of the potter.", nullptr},
        {"Ulric's left-hand neighbour sells honey.", nullptr},
        {"The stall on her far right sells bread.", nullptr},
        {"The cottages are numbered from left to right.", nullptr},
        {"The honey seller stands at the left end of the row.", nullptr},
        {"Whoever sells apples stands further right than Tilda.", nullptr},
        {"The leftmost stall belongs to Rosa, the rightmost to Vera.", nullptr},
        {"The umbrella was left on the bus.", "\"was left on\""},
        {"Whoever has ten minutes left drinks tea.", "\"minutes left drinks\""},
        {"The captain plays on the left wing.", "\"the left wing\""},
        {"She holds the flag in her right hand, to the left of Tom.", "\"her right hand\""},
        {"Rosa stands right next to Samuel.", "\"stands right next\""},
        {"Right after lunch Vera opens her stall.", "\"right after\""},
        {"Tilda has the right of way.", "\"the right of\""},
        {"Samuel left early, to the right of Rosa.", "\"samuel left early\""},
    };
    for (const Case& c : cases) {
        const auto found = nonPlaceSideWord(c.sentence);
        if (c.problem) EXPECT_EQ(found.value_or("nothing"), c.problem) << c.sentence;
        else EXPECT_FALSE(found) << c.sentence << ": " << *found;
    }
    // The checker reports a hint row that uses one.
    auto r = shipped(3);
    r["data"][5]["name"] = "01. Ulric, who left the market early, sells honey.";
    const auto p = checkLibrary({{"riddle_en_3.json", writeJsonText(r)}}, files::facts());
    EXPECT_TRUE(reports(p, "hint row 1 uses \"who left the\" for something other than a place")) << listed(p);
}
