// Records of other languages: made from a sheet of texts over the English
// twin's model and chooser order, and checked like English records, every
// hint read back with the language's word table and the sheet's forms.
#include <gtest/gtest.h>

#include "Files.hpp"
#include "TranslationSheet.hpp"
#include "WordingFiles.hpp"
#include "lib/riddles/JsonText.hpp"
#include "lib/riddles/RiddleCodec.hpp"

using namespace riddles;
using namespace riddlemake;
using json = nlohmann::ordered_json;

namespace {

json fixtureSheet() { return parseJsonText(files::read(std::filesystem::path(QF_TEST_DATA_DIR) / "riddles/translation/de_3.json")).value(); }

RiddleRecord english(int n) { return decodeLibraryRecordText(files::read(files::library() / ("riddle_en_" + std::to_string(n) + ".json"))).value(); }

std::string englishText(int n) { return files::read(files::library() / ("riddle_en_" + std::to_string(n) + ".json")); }

json build(const json& sheetJson, int twin = 3) {
    auto sheet = decodeTranslationSheet(sheetJson);
    EXPECT_TRUE(sheet) << sheet.error();
    auto record = buildTranslatedRecord(sheet.value(), english(twin), files::facts());
    EXPECT_TRUE(record) << record.error();
    return record.value();
}

const WordingAids& contentWording() {
    static const WordingAids aids = [] {
        auto a = toolfiles::loadWording(std::filesystem::path(QF_SOURCE_DIR) / "content/words", std::filesystem::path(QF_SOURCE_DIR) / "content/sheets");
        if (!a) throw std::runtime_error("the content's word tables or sheets do not load");
        return *a;
    }();
    return aids;
}

// The checker's problems with the German record made from `sheet`, beside its English twin.
std::vector<std::string> problemsOf(const json& sheet, const json& record) {
    WordingAids aids = contentWording();
    aids.sheets[{"de", 3}] = sheetValuesOf(sheet).value();
    const std::vector<RecordFile> files{{"riddle_en_3.json", englishText(3)}, {"riddle_de_3.json", writeJsonText(record)}};
    std::vector<std::string> out;
    for (const CheckProblem& p : checkLibrary(files, files::facts(), {.wording = &aids})) out.push_back(formatProblem(p));
    return out;
}

}  // namespace

TEST(Translation, TheRecordTakesItsRiddleFromTheEnglishTwin) {
    const json record = build(fixtureSheet());
    const RiddleRecord twin = english(3);
    auto decoded = decodeLibraryRecord(record);
    ASSERT_TRUE(decoded) << decoded.error();
    const RiddleRecord& de = decoded.value();
    // The language's key order, no sentence patterns, no price where the number has none.
    std::vector<std::string> keys;
    for (auto it = record.begin(); it != record.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"data", "categoryes", "titleCategoryes", "riddle_model"}));
    // The twin's model, written with the German key order, and its chooser order.
    ASSERT_EQ(de.riddle_model.conditions.size(), twin.riddle_model.conditions.size());
    for (std::size_t i = 0; i < twin.riddle_model.conditions.size(); ++i) EXPECT_TRUE(de.riddle_model.conditions[i].sameAs(twin.riddle_model.conditions[i])) << i;
    EXPECT_EQ(record["riddle_model"]["conditions"][0].begin().key(), "attribute1");
    for (std::size_t c = 0; c < 5; ++c)
        for (std::size_t k = 0; k < 6; ++k) EXPECT_EQ(de.categoryes[c][k].index, twin.categoryes[c][k].index) << c << "/" << k;
    // The sheet's texts, the headings the facts name, the rows numbered.
    EXPECT_EQ(de.data[0].name, "Rätsel Nr. 3 Markttag");
    EXPECT_EQ(de.data[2].name, "Frage:");
    EXPECT_EQ(de.data[4].name, "Hinweise:");
    EXPECT_EQ(de.data[5].name, "01. Ulrich verkauft Honig.");
    EXPECT_EQ(de.data.back().name.substr(0, 4), "15. ");
    EXPECT_EQ(de.categoryes[1][3].name, "Äpfel");
    EXPECT_EQ((*de.titleCategoryes)[4], "Öffnet um");
    // The condition keys of a language whose records store the action first.
    json ru = fixtureSheet();
    ru["language"] = "ru";
    ru["title"] = "Загадка #3 Рынок";
    ru["questionHeading"] = "Вопрос:";
    EXPECT_EQ(build(ru)["riddle_model"]["conditions"][0].begin().key(), "action");
}

TEST(Translation, ContinuationRowsCarryNoNumber) {
    // Riddle 6: hint rows 2 and 4 continue the hints above them.
    json sheet = fixtureSheet();
    sheet["number"] = 6;
    sheet["title"] = "Rätsel #6 Nachbarn";
    json hints = json::array();
    for (int k = 1; k <= 18; ++k) hints.push_back((k == 2 || k == 4 ? "und Satz " : "Satz ") + std::to_string(k) + ".");
    sheet["hints"] = hints;
    const json record = build(sheet, 6);
    EXPECT_EQ(record["data"][5]["name"], "01. Satz 1.");
    EXPECT_EQ(record["data"][6]["name"], "und Satz 2.");
    EXPECT_EQ(record["data"][7]["name"], "02. Satz 3.");
    EXPECT_EQ(record["data"][8]["name"], "und Satz 4.");
    EXPECT_EQ(record["data"][22]["name"], "16. Satz 18.");
    EXPECT_TRUE(record["data"][6]["checkbox"].get<bool>());
}

TEST(Translation, SheetsThatCannotMakeARecord) {
    struct Case {
        const char* what;
        void (*change)(json&);
        const char* message;
    };
    const Case cases[] = {
        {"a model of its own", [](json& s) { s["model"] = json::object(); }, "takes its riddle from its English twin"},
        {"a chooser order of its own", [](json& s) { s["categories"][1]["index"] = json::array({2, 3, 4, 5, 6}); }, "the chooser order is the English twin's"},
        {"an English sheet's key", [](json& s) { s["topic"] = "Markt"; }, "\"topic\" is no key"},
        {"a numbered hint", [](json& s) { s["hints"][0] = "01. Ulrich verkauft Honig."; }, "carries a number"},
        {"a hint too few", [](json& s) { s["hints"].erase(s["hints"].size() - 1); }, "14 sentences where the English twin has 15 hint rows"},
        {"no question", [](json& s) { s.erase("question"); }, "question is missing"},
        {"a form that is no text", [](json& s) { s["categories"][1]["values"][1]["forms"] = json::array({3}); }, "forms holds something"},
        {"English", [](json& s) { s["language"] = "en"; }, "is not one of the eleven"},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.what);
        json s = fixtureSheet();
        tc.change(s);
        auto sheet = decodeTranslationSheet(s);
        std::string error = sheet ? std::string() : sheet.error();
        if (sheet) {
            auto record = buildTranslatedRecord(sheet.value(), english(3), files::facts());
            error = record ? std::string("no problem") : record.error();
        }
        EXPECT_NE(error.find(tc.message), std::string::npos) << error;
    }
}

TEST(Translation, EveryHintIsReadBackAgainstItsCondition) {
    const json sheet = fixtureSheet();
    EXPECT_EQ(problemsOf(sheet, build(sheet)), std::vector<std::string>{});
    struct Case {
        const char* what;
        std::size_t hint;  // 1-based; 0 for the question row
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"a value by a compound", 15, "Wer direkt rechts neben dem Käsestand steht, hat die Markise in Grün.", "hint 15 does not name \"Käse\""},
        {"a form the sheet does not declare", 3, "Wer Apfel verkauft, öffnet um 6:30 Uhr.", "hint 03 does not name \"Äpfel\" or a form of it"},
        {"the wrong side", 6, "Wer um 8 Uhr öffnet, steht direkt rechts neben Samuel.", "hint 06 puts \"8 Uhr\" on the right of \"Samuel\""},
        {"no distance", 7, "Wer aus Eichwalde kommt, steht links von Rosa.", "hint 07 does not say how far apart the two stand"},
        {"the wrong house", 2, "Wer um 6:30 Uhr öffnet, steht am vierten Stand.", "hint 02 does not name place 3"},
        {"a negation", 1, "Ulrich verkauft keinen Honig.", "hint 01 reads as a negation"},
        {"a question that names nobody asked about", 0, "Was verkauft Tilda?", "the question row does not name \"Vera\""},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.what);
        json s = sheet;
        if (tc.hint) s["hints"][tc.hint - 1] = tc.text;
        else s["question"] = tc.text;
        const auto problems = problemsOf(s, build(s));
        ASSERT_EQ(problems.size(), 1u) << (problems.empty() ? "no problem" : problems[0]);
        EXPECT_NE(problems[0].find(tc.message), std::string::npos) << problems[0];
    }
}

TEST(Translation, TheSheetAndTheRecordMustAgree) {
    const json sheet = fixtureSheet();
    // A record made before its sheet renamed a value: the forms no longer fit.
    json renamed = sheet;
    renamed["categories"][0]["values"][0] = "Tilde";
    auto p = problemsOf(renamed, build(sheet));
    ASSERT_FALSE(p.empty());
    EXPECT_NE(p[0].find("its sheet names category 1, value 1 \"Tilde\", where the record has \"Tilda\""), std::string::npos) << p[0];
    // A form of one value that is another's name leaves a hint's words ambiguous.
    json clash = sheet;
    clash["categories"][1]["values"][0] = json{{"name", "Käse"}, {"forms", {"Brot"}}};
    p = problemsOf(clash, build(clash));
    ASSERT_FALSE(p.empty());
    EXPECT_NE(p[0].find("the form \"Brot\" of \"Käse\" is also the name or a form of \"Brot\""), std::string::npos) << p[0];
    // A language that has records and no word table.
    json es = sheet;
    es["language"] = "es";
    es["title"] = "Acertijo # 3 El mercado";
    es["question"] = "¿Qué vende Vera?";
    es["questionHeading"] = "Pregunta:";
    WordingAids aids = contentWording();
    aids.wordTables.erase("es");
    const std::vector<RecordFile> files{{"riddle_en_3.json", englishText(3)}, {"riddle_es_3.json", writeJsonText(build(es))}};
    const auto problems = checkLibrary(files, files::facts(), {.wording = &aids});
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].message, "its hints cannot be read back: there is no word table for \"es\"");
}
