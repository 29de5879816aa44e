// The shipped UI text table meets its rules of form, and the checker finds
// each kind of fault a hand-edited or translated entry can have.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "contentcheck/LanguageCheck.hpp"
#include "support/TempDir.hpp"

namespace {

using langcheck::Json;
using langcheck::Problem;

const std::filesystem::path LanguagesFolder =
    std::filesystem::path(QF_SOURCE_DIR) / "data" / "lib" / "languages";

std::string listOf(const std::vector<Problem>& problems) {
    std::string out;
    for (const auto& p : problems) out += "  " + langcheck::describe(p) + "\n";
    return out;
}

const std::vector<Json>& shippedEntries() {
    static const std::vector<Json> entries = [] {
        auto table = langcheck::loadLanguageFolder(LanguagesFolder);
        EXPECT_TRUE(table.problems.empty()) << listOf(table.problems);
        return table.entries;
    }();
    return entries;
}

Json& entryOf(std::vector<Json>& entries, const std::string& id) {
    for (auto& entry : entries)
        if (entry["id"] == id) return entry;
    throw std::runtime_error("no entry " + id);
}

TEST(ShippedTable, MeetsEveryRuleOfForm) {
    const auto& entries = shippedEntries();
    ASSERT_EQ(entries.size(), langcheck::Entries.size());
    const auto problems = langcheck::checkLanguageTable(entries);
    EXPECT_TRUE(problems.empty()) << listOf(problems);
}

TEST(ShippedTable, RussianLabelKeepsItsLatinLetter) {
    // The chooser shows the label byte for byte; the third letter is the
    // one-byte Latin "c", which looks like the Cyrillic es.
    const std::string label = shippedEntries().at(2)["label"].get<std::string>();
    EXPECT_EQ(label, "\xD1\x80\xD1\x83\x63\xD1\x81\xD0\xBA\xD0\xB8\xD0\xB9");
}

// One fault each, made on a copy of the shipped table.
struct FaultCase {
    const char* name;
    std::function<void(std::vector<Json>&)> spoil;
    const char* entry;
    const char* section;
    const char* key;
    const char* messagePart;
};

void eraseKey(Json& object, const std::string& key) { object.erase(key); }

// Rebuilds an object with `first` moved right after `after`.
Json moved(const Json& object, const std::string& first, const std::string& after) {
    Json out = Json::object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (it.key() == first) continue;
        out[it.key()] = *it;
        if (it.key() == after) out[first] = object[first];
    }
    return out;
}

const FaultCase FaultCases[] = {
    {"missing key", [](auto& t) { eraseKey(entryOf(t, "fr")["sceneShop"], "pdf"); },
     "fr", "sceneShop", "pdf", "missing"},
    {"extra key", [](auto& t) { entryOf(t, "de")["sceneMenu"]["subtitle"] = "Rätsel"; },
     "de", "sceneMenu", "subtitle", "extra"},
    {"misplaced key",
     [](auto& t) { auto& e = entryOf(t, "es"); e["riddle"] = moved(e["riddle"], "riddle", "hints"); },
     "es", "riddle", "question", "out of order"},
    {"misspelt key", [](auto& t) {
         auto& s = entryOf(t, "pl")["sceneBonus"];
         s["Coins"] = s["Coints"];
         eraseKey(s, "Coints");
     }, "pl", "sceneBonus", "Coints", "missing"},
    {"missing section", [](auto& t) { eraseKey(entryOf(t, "it"), "sceneBecomeTranslator"); },
     "it", "sceneBecomeTranslator", "", "section missing"},
    {"extra section", [](auto& t) { entryOf(t, "ko")["sceneExtra"] = Json::object(); },
     "ko", "sceneExtra", "", "section extra"},
    {"misplaced section", [](auto& t) { auto& e = entryOf(t, "ja"); e = moved(e, "other", "riddle"); },
     "ja", "other", "", "out of order"},
    {"section that is no object", [](auto& t) { entryOf(t, "hi")["sceneAbout"] = "About"; },
     "hi", "sceneAbout", "", "not an object"},
    {"empty text", [](auto& t) { entryOf(t, "pt")["sceneAbout"]["title"] = ""; },
     "pt", "sceneAbout", "title", "empty"},
    {"number instead of a text", [](auto& t) { entryOf(t, "uk")["sceneLevels"]["teaserEn"] = 5; },
     "uk", "sceneLevels", "teaserEn", "expected a text"},
    {"placeholder dropped",
     [](auto& t) { entryOf(t, "ko")["sceneShop"]["rewardedVideo"] = "Watch a video ad to get coins"; },
     "ko", "sceneShop", "rewardedVideo", "occurs 0 times"},
    {"placeholder twice",
     [](auto& t) { entryOf(t, "ru")["sceneRewardedVideo"]["buttonRVText"] = "#buttonRVText# + #buttonRVText#"; },
     "ru", "sceneRewardedVideo", "buttonRVText", "occurs 2 times"},
    {"placeholder translated",
     [](auto& t) { entryOf(t, "it")["sceneDetailsRiddle"]["noCoint"] = "Ti mancano #monete# monete"; },
     "it", "sceneDetailsRiddle", "noCoint", "does not belong"},
    {"placeholder in the wrong key",
     [](auto& t) { entryOf(t, "de")["sceneShop"]["title"] = "Markt #rewardedVideo#"; },
     "de", "sceneShop", "title", "does not belong"},
    {"mail word lost",
     [](auto& t) { entryOf(t, "fr")["sceneCredits"]["txtToBodyMail"] = "Je veux traduire de <LangFrom>."; },
     "fr", "sceneCredits", "txtToBodyMail", "\"<LangTo>\" occurs 0 times"},
    {"continued text without its blank",
     [](auto& t) { entryOf(t, "es")["sceneResult"]["time"] = "Tiempo:"; },
     "es", "sceneResult", "time", "end with a blank"},
    {"zero-width space in a translation",
     [](auto& t) { entryOf(t, "de")["sceneSetting"]["sound"] = "Mu\u200Bsik"; },
     "de", "sceneSetting", "sound", "U+200B"},
    {"non-breaking space before a colon",
     [](auto& t) { entryOf(t, "fr")["sceneRewardedVideo"]["txtBalance"] = "Solde\u00A0:"; },
     "fr", "sceneRewardedVideo", "txtBalance", "U+00A0"},
    {"English switch label without its zero-width spaces",
     [](auto& t) { entryOf(t, "en")["sceneSetting"]["checkboxForDisableValue"] = "Buttons to turn off values in a cell"; },
     "en", "sceneSetting", "checkboxForDisableValue", "zero-width"},
    {"legend as one text",
     [](auto& t) { entryOf(t, "pt")["sceneSetting"]["symbolicHintHelpTexts"] = "legend"; },
     "pt", "sceneSetting", "symbolicHintHelpTexts", "expected a list of texts"},
    {"legend line lost",
     [](auto& t) { entryOf(t, "pl")["sceneSetting"]["symbolicHintHelpTexts"].erase(12); },
     "pl", "sceneSetting", "symbolicHintHelpTexts", "holds 12 texts"},
    {"legend line without its line feed",
     [](auto& t) { entryOf(t, "es")["sceneSetting"]["symbolicHintHelpTexts"][4] = "=<> # - no va en la columna"; },
     "es", "sceneSetting", "symbolicHintHelpTexts", "text 5 must end with its only line feed"},
    {"legend heading indented by nine",
     [](auto& t) { entryOf(t, "de")["sceneSetting"]["symbolicHintHelpTexts"][0] = "         Symbole:\n"; },
     "de", "sceneSetting", "symbolicHintHelpTexts", "exactly 10 blanks"},
    {"legend lines swapped", [](auto& t) {
         auto& legend = entryOf(t, "it")["sceneSetting"]["symbolicHintHelpTexts"];
         std::swap(legend[6], legend[7]);
     }, "it", "sceneSetting", "symbolicHintHelpTexts", "text 7 must begin with \"<< - \""},
    {"another language's way of writing a symbol",
     [](auto& t) { entryOf(t, "de")["sceneSetting"]["symbolicHintHelpTexts"][3] = "=# - in Spalte Nr.\n"; },
     "de", "sceneSetting", "symbolicHintHelpTexts", "text 4 must begin with \"= # - \""},
    {"credits as one record",
     [](auto& t) { entryOf(t, "ko")["sceneCredits"]["translateds"] = Json::object(); },
     "ko", "sceneCredits", "translateds", "expected a list of credit records"},
    {"credit records swapped", [](auto& t) {
         auto& credits = entryOf(t, "fr")["sceneCredits"]["translateds"];
         std::swap(credits[0], credits[1]);
     }, "fr", "sceneCredits", "translateds", "record 1 must have lang \"en\""},
    {"credit name with a link",
     [](auto& t) { entryOf(t, "pt")["sceneCredits"]["translateds"][7]["names"][0]["link"] = "https://example.org"; },
     "pt", "sceneCredits", "translateds", "record 8 name row 1 must hold only a text \"name\""},
    {"open slot filled",
     [](auto& t) { entryOf(t, "en")["sceneCredits"]["translateds"][8]["names"][1]["name"] = "Someone"; },
     "en", "sceneCredits", "translateds", "record 9 name row 2 must be an open slot"},
    {"credited name with a placeholder of another key",
     [](auto& t) { entryOf(t, "en")["sceneCredits"]["translateds"][0]["names"][0]["name"] = "#noCoint# team"; },
     "en", "sceneCredits", "translateds", "record 1 name row 1 holds \"#noCoint#\""},
    {"credited name with the riddles token twice",
     [](auto& t) { entryOf(t, "en")["sceneCredits"]["translateds"][0]["names"][0]["name"] = "#riddles# #riddles# team"; },
     "en", "sceneCredits", "translateds", "record 1 name row 1 holds \"#riddles#\""},
    {"credit name row dropped",
     [](auto& t) { entryOf(t, "es")["sceneCredits"]["translateds"][6]["names"].erase(0); },
     "es", "sceneCredits", "translateds", "record 7 holds 1 name rows, expected 2"},
    {"credited name changed outside the Polish entry",
     [](auto& t) { entryOf(t, "de")["sceneCredits"]["translateds"][3]["names"][0]["name"] = "Quillfens team"; },
     "de", "sceneCredits", "translateds", "record 4 name row 1 differs"},
    {"two credited names changed in the Polish entry", [](auto& t) {
         auto& credits = entryOf(t, "pl")["sceneCredits"]["translateds"];
         credits[0]["names"][0]["name"] = "#riddles# Zespół Quillfens riddles";
         credits[6]["names"][0]["name"] = "#riddles# Zespół Quillfens";
     }, "pl", "sceneCredits", "translateds", "record 7 name row 1 differs"},
    {"share message as a plain text",
     [](auto& t) { entryOf(t, "ja")["sceneResult"]["buttonShareMessage"] = "Share"; },
     "ja", "sceneResult", "buttonShareMessage", "must be an object"},
    {"share message without the hashtag",
     [](auto& t) { entryOf(t, "es")["sceneResult"]["buttonShareMessage"]["afterAppName"] = " de Melkora."; },
     "es", "sceneResult", "buttonShareMessage", "hashtag"},
    {"share message naming the publisher only in the hashtag",
     [](auto& t) { entryOf(t, "uk")["sceneResult"]["buttonShareMessage"]["afterAppName"] = " #Quillfens_riddles_Melkora"; },
     "uk", "sceneResult", "buttonShareMessage", "publisher"},
    {"consent text that does not begin with the display name",
     [](auto& t) { entryOf(t, "hi")["sceneGDPR"]["text"]["beforeAppName"] = "The app "; },
     "hi", "sceneGDPR", "text", "must begin with the display name"},
    {"translator invitation with another address",
     [](auto& t) { entryOf(t, "ko")["sceneBecomeTranslator"]["presentText"] = "Write to someone@else.example"; },
     "ko", "sceneBecomeTranslator", "presentText", "does not name the maker's address"},
    {"entries swapped", [](auto& t) { std::swap(t[0], t[1]); }, "en", "", "id", "position 1"},
    {"entry missing", [](auto& t) { t.pop_back(); }, "", "", "", "11 entries"},
    {"label capitalised", [](auto& t) { entryOf(t, "pl")["label"] = "Polski"; },
     "pl", "", "label", "label is not"},
    {"Russian label with the Cyrillic es",
     [](auto& t) { entryOf(t, "ru")["label"] = "\xD1\x80\xD1\x83\xD1\x81\xD1\x81\xD0\xBA\xD0\xB8\xD0\xB9"; },
     "ru", "", "label", "label is not"},
    {"entry switched off", [](auto& t) { entryOf(t, "hi")["enable"] = false; },
     "hi", "", "enable", "enable is not true"},
    {"enable as a text", [](auto& t) { entryOf(t, "ja")["enable"] = "true"; },
     "ja", "", "enable", "enable is not true"},
    {"head fields out of order", [](auto& t) {
         auto& e = entryOf(t, "ko");
         e = moved(e, "id", "label");
     }, "ko", "", "id", "field 1 is \"label\""},
    {"a key gone from every entry", [](auto& t) {
         for (auto& e : t) eraseKey(e["sceneBonus"], "RV");
     }, "en", "", "", "202 keys, expected 203"},
    {"a key the rules name gone from every entry", [](auto& t) {
         for (auto& e : t) {
             eraseKey(e["sceneShop"], "rewardedInterstitialVideo");
             e["sceneShop"]["extraOffer"] = "x";
         }
     }, "en", "sceneShop", "rewardedInterstitialVideo", "rules name this key"},
};

class FaultTest : public testing::TestWithParam<FaultCase> {};

TEST_P(FaultTest, IsReportedAtItsPlace) {
    const FaultCase& c = GetParam();
    std::vector<Json> table = shippedEntries();
    c.spoil(table);
    const auto problems = langcheck::checkLanguageTable(table);
    const bool found = std::any_of(problems.begin(), problems.end(), [&](const Problem& p) {
        return p.entry == c.entry && p.section == c.section && p.key == c.key &&
               p.message.find(c.messagePart) != std::string::npos;
    });
    EXPECT_TRUE(found) << "expected: entry '" << c.entry << "', section '" << c.section
                       << "', key '" << c.key << "': ..." << c.messagePart << "...\n"
                       << "reported:\n" << listOf(problems);
}

INSTANTIATE_TEST_SUITE_P(Checker, FaultTest, testing::ValuesIn(FaultCases),
                         [](const testing::TestParamInfo<FaultCase>& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

// Forms the rules allow: none of these may be reported.
TEST(Checker, AcceptsTheAllowedVariants) {
    std::vector<Json> table = shippedEntries();
    auto& fr = entryOf(table, "fr")["sceneSetting"]["symbolicHintHelpTexts"];
    fr[3] = "=# - la première valeur est dans la colonne n°\n";
    auto& pt = entryOf(table, "pt")["sceneSetting"]["symbolicHintHelpTexts"];
    pt[2] = "^ <> - o segundo valor não está na mesma coluna que o primeiro.\n";
    auto& ko = entryOf(table, "ko")["sceneSetting"]["symbolicHintHelpTexts"];
    ko[3] = "= #-첫 번째 값은 열 번호에 있습니다.\n";
    auto& ja = entryOf(table, "ja")["sceneSetting"]["symbolicHintHelpTexts"];
    ja[3] = "= \uFF03 - 最初の値は列番号にあります。\n";
    ja[4] = "=<> \uFF03 - 最初の値は列番号にありません。\n";
    // One credited name written in another script, in the Polish entry only.
    auto& credits = entryOf(table, "pl")["sceneCredits"]["translateds"];
    credits[3]["names"][0]["name"] = "(1-48) Kamila Durand-Vidal";
    credits[2]["names"][0]["name"] = entryOf(table, "en")["sceneCredits"]["translateds"][2]["names"][0]["name"];
    // Line feeds and the ideographic space are ordinary characters.
    entryOf(table, "ja")["sceneMenu"]["title"] = "一行目\n二行目\u3000終わり";
    const auto problems = langcheck::checkLanguageTable(table);
    EXPECT_TRUE(problems.empty()) << listOf(problems);
}

// The check for texts still in English: every shipped entry is translated, so
// English texts are copied into some of them to see the check report them.
TEST(Checker, UntranslatedTextsAreReportedWhenRequired) {
    std::vector<Json> table = shippedEntries();
    const Json& en = entryOf(table, "en");
    struct Planted {
        const char* entry;
        const char* section;
        const char* key;
    };
    const Planted planted[] = {{"de", "sceneMenu", "thematicRiddlesButton"},
                               {"ko", "sceneSetting", "symbolicHintHelpTexts"},
                               {"pt", "sceneCredits", "translateds"},
                               {"ja", "sceneResult", "buttonShareMessage"},
                               {"de", "riddle", "categoryes"}};
    for (const Planted& p : planted) entryOf(table, p.entry)[p.section][p.key] = en[p.section][p.key];
    langcheck::Options strict;
    strict.requireTranslatedTexts = true;
    const auto problems = langcheck::checkLanguageTable(table, strict);
    auto reported = [&](const std::string& entry, const std::string& section, const std::string& key) {
        return std::any_of(problems.begin(), problems.end(), [&](const Problem& p) {
            return p.entry == entry && p.section == section && p.key == key &&
                   p.message.find("English text") != std::string::npos;
        });
    };
    for (const Planted& p : planted) EXPECT_TRUE(reported(p.entry, p.section, p.key)) << p.entry << "." << p.key;
    // Identical by right: "Ok", symbols, names, and quoted texts that match.
    EXPECT_FALSE(reported("de", "sceneDialogs", "buttonOk"));
    EXPECT_FALSE(reported("pl", "sceneUsersRiddles", "tableRiddleLevel"));
    EXPECT_FALSE(reported("it", "sceneDonate", "patreon"));
    EXPECT_FALSE(reported("fr", "riddle", "question"));
    EXPECT_FALSE(reported("es", "sceneLevels", "teaserEn"));
    // Already translated, or the reference itself.
    EXPECT_FALSE(reported("uk", "riddle", "hints"));
    EXPECT_FALSE(reported("en", "sceneMenu", "thematicRiddlesButton"));
    // The same text identical where no exception covers it.
    entryOf(table, "de")["riddle"]["question"] = "Question:";
    const auto again = langcheck::checkLanguageTable(table, strict);
    EXPECT_TRUE(std::any_of(again.begin(), again.end(), [](const Problem& p) {
        return p.entry == "de" && p.section == "riddle" && p.key == "question";
    }));
}

// Reading the folder: the index decides the order and which files are read.
class FolderTest : public testing::Test {
protected:
    void write(const std::string& name, const std::string& text) {
        std::ofstream(folder_ / name, std::ios::binary) << text;
    }
    std::vector<Problem> problems() { return langcheck::loadLanguageFolder(folder_).problems; }
    static bool mentions(const std::vector<Problem>& problems, const std::string& part) {
        return std::any_of(problems.begin(), problems.end(),
                           [&](const Problem& p) { return langcheck::describe(p).find(part) != std::string::npos; });
    }
    harness::TempDir dir_{"languages"};
    const std::filesystem::path& folder_ = dir_.path();
};

TEST_F(FolderTest, ReadsEntriesInIndexOrder) {
    write("index.json", R"(["fr", "en"])");
    write("fr.json", R"({"id": "fr", "label": "française", "enable": true})");
    write("en.json", R"({"id": "en", "label": "english", "enable": true})");
    const auto table = langcheck::loadLanguageFolder(folder_);
    EXPECT_TRUE(table.problems.empty()) << listOf(table.problems);
    ASSERT_EQ(table.entries.size(), 2u);
    EXPECT_EQ(table.entries[0]["id"], "fr");
    EXPECT_EQ(table.entries[1]["id"], "en");
}

TEST_F(FolderTest, ReportsBadIndexAndFiles) {
    std::filesystem::create_directories(folder_ / "sub");
    write("sub/x.json", R"({"id": "xx"})");
    write("index.json", R"(["../sub/x", "EN", 3, "de", "fr", "it"])");
    write("de.json", R"({"id": "en"})");
    write("it.json", "{ not json");
    write("pl.json", R"({"id": "pl"})");
    const auto found = problems();
    EXPECT_TRUE(mentions(found, "\"../sub/x\", which is not a language id")) << listOf(found);
    EXPECT_TRUE(mentions(found, "\"EN\", which is not a language id")) << listOf(found);
    EXPECT_TRUE(mentions(found, "3, which is not a language id")) << listOf(found);
    EXPECT_TRUE(mentions(found, "de.json holds another id")) << listOf(found);
    EXPECT_TRUE(mentions(found, "entry 'fr': cannot read fr.json")) << listOf(found);
    EXPECT_TRUE(mentions(found, "it.json is not valid JSON")) << listOf(found);
    EXPECT_TRUE(mentions(found, "pl.json is not listed")) << listOf(found);
}

TEST_F(FolderTest, ReportsAMissingIndex) {
    EXPECT_TRUE(mentions(problems(), "cannot read index.json"));
}

}  // namespace
