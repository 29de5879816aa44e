// The translator's way out and back: riddle records into a key file, a
// translated table (as a translation tool returns it) into riddle module
// texts that the library reads, and every input that must write nothing.
#include "support/Harness.hpp"

#include "excludeFiles/apk/lib/translatorTables.hpp"
#include "excludeFiles/apk/scenes/consoleTranslator.hpp"
#include "lib/riddles/RiddleCodec.hpp"

#include "lib/dialogs/overlayParts.hpp"

#include <engine/headless.hpp>
#include <engine/widget_text_field.hpp>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace fs = std::filesystem;
using namespace console::translator;

namespace {

// The order of the members matters: files is built from the path of documents, and library reads
// through files. The library's reader captures this, so a copied or moved Desk would still read
// through the old one; each test makes its own in place.
struct Desk {
    harness::TempDir documents{"documents"};
    engine::Files files{documents.path(), harness::shippedData()};
    riddles::RiddleLibrary library{[this](const std::string& relative) -> std::optional<std::string> {
                                       // An absent resource is reported as no text rather than
                                       // read, so a riddle missing in some language becomes a
                                       // failed load that the tests can provoke.
                                       if (!files.resourceExists(relative)) return std::nullopt;
                                       return files.readResource(relative);
                                   },
                                   [](const std::string&) {}};
    // The folder is created here because the export refuses one that does not exist.
    fs::path folder(const std::string& name) {
        const fs::path p = documents.path() / name;
        fs::create_directories(p);
        return p;
    }
};

// Binary mode keeps line ends and the byte-order mark as they are on disk. A file that can't be
// opened reads as an empty string.
std::string read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The stream is a temporary, closed at the end of the statement, so the text is on disk before the
// next call reads it. An existing file is replaced.
void write(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

// A line end after the last line adds no empty entry: "a\nb\n" and "a\nb" both give two lines.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// A CSV field as a translation tool writes it: quoted, quotes doubled.
std::string csvField(const std::string& s) {
    std::string out = "\"";
    // For example, O "Safari" becomes "O ""Safari""", with the outer pair of quotes added around
    // the doubled ones.
    for (char c : s) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

// The translated table a tool would return for `keyFile`: a byte-order mark,
// a header with an extra column, every value quoted, each text "PT " + text
// and a few made awkward.
std::string translatedTable(const std::string& keyFile) {
    std::string out = "\xEF\xBB\xBFKEY_ID,SRC_LNG,TRG_LNG,NOTE\n";
    for (const std::string& line : lines(keyFile)) {
        // Only the first semicolon separates key from value; later ones belong to the text.
        const auto semi = line.find(';');
        const std::string k = line.substr(0, semi), v = line.substr(semi + 1);
        // The number, the closing line and the placeholder entries must come back unchanged.
        // RDL_LANG does get the prefix and becomes "PT en", which does no harm because the import
        // takes the language from its own field.
        std::string t = k == "RDL_NO" || k == "RDL_BR" || v == "------->" ? v : "PT " + v;
        // The title carries a quote, a semicolon and a percent sign, so it tests the quoting on
        // the way in and the escaping in the written module.
        if (k == "RDL_TITLE") t = "O \"Safari\"; 100% verdade";
        out += csvField(k) + "," + csvField(v) + "," + csvField(t) + ",\"\"\n";
    }
    return out;
}

}  // namespace

TEST(TranslatorKeyFile, OneRiddleTakesFortyThreeLinesAndItsHints) {
    Desk d;
    const fs::path out = d.folder("out");
    const JobOutcome done = exportKeyFile({"118", "118", out.string(), "en"}, d.library, d.files);
    ASSERT_TRUE(done.ok) << done.message;
    const fs::path file = out / "riddles_118-118_en.csv";
    ASSERT_EQ(done.written, std::vector<fs::path>{file});
    const std::vector<std::string> l = lines(read(file));
    const riddles::RiddleRecord& r = *d.library.load("en", 118).value();
    const std::size_t hints = r.data.size() - 5;
    // The 43 are the number and the language (2), the title and the other texts before the hints
    // (5), five categories of one title and six values each (5 * 7 = 35), and the closing line
    // (1).
    ASSERT_EQ(l.size(), 43 + hints);
    EXPECT_EQ(l[0], "RDL_NO;[118]");
    EXPECT_EQ(l[1], "RDL_LANG;en");
    EXPECT_EQ(l[2], "RDL_TITLE;" + r.data[0].name);
    EXPECT_EQ(l[6], "RDL_HINTS;" + r.data[4].name);
    EXPECT_EQ(l[7], "RDL_HINT_1;" + r.data[5].name);
    EXPECT_EQ(l[6 + hints], "RDL_HINT_" + std::to_string(hints) + ";" + r.data.back().name);
    // Seven lines stand before the first hint, so the categories begin at index 7 + hints. Each
    // takes seven lines, which puts the second at 14 + hints.
    EXPECT_EQ(l[7 + hints], "RDL_CTGR_1;" + (*r.titleCategoryes)[0]);
    EXPECT_EQ(l[8 + hints], "RDL_CTGR_1_VAL_1;------->");
    EXPECT_EQ(l[9 + hints], "RDL_CTGR_1_VAL_2;" + r.categoryes[0][1].name);
    EXPECT_EQ(l[14 + hints], "RDL_CTGR_2;" + (*r.titleCategoryes)[1]);
    EXPECT_EQ(l.back(), "RDL_BR;" + std::string(40, '#'));
}

TEST(TranslatorKeyFile, RangesDefaultsAndAbsentTexts) {
    Desk d;
    // Every field empty: riddles 118 to 137 in English, in the developer folder.
    JobOutcome all = exportKeyFile({}, d.library, d.files);
    ASSERT_TRUE(all.ok) << all.message;
    const std::string text = read(developerFolder(d.files) / "riddles_118-137_en.csv");
    // The helper also counts a last line without a line end, so equal counts mean that the last
    // line is terminated too.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), static_cast<long>(lines(text).size()));
    std::size_t riddles = 0;
    for (const std::string& line : lines(text)) riddles += line.rfind("RDL_NO;", 0) == 0;
    // Both ends of the range are included: 137 - 118 + 1 = 20.
    EXPECT_EQ(riddles, 20u);
    // A first number above the last: an empty file under both numbers.
    const fs::path out = d.folder("out");
    const JobOutcome empty = exportKeyFile({"5", "4", out.string(), ""}, d.library, d.files);
    ASSERT_TRUE(empty.ok) << empty.message;
    EXPECT_TRUE(fs::exists(out / "riddles_5-4_en.csv"));
    EXPECT_EQ(fs::file_size(out / "riddles_5-4_en.csv"), 0u);
    // More than thirty hints: the first thirty; a missing title: its key, empty.
    riddles::RiddleRecord big = *d.library.load("en", 1).value();
    while (big.data.size() < 5 + 33) big.data.push_back({"99. More.", 0, true, {}});
    // big is a copy of the library's record, so changing it here leaves the library alone. It now
    // has 38 entries, five texts and 33 hints, and no category titles at all.
    big.titleCategoryes.reset();
    const std::vector<KeyEntry> entries = createDictionary(big, 1, "en");
    EXPECT_EQ(std::count_if(entries.begin(), entries.end(), [](const KeyEntry& e) { return e.key.rfind("RDL_HINT_", 0) == 0; }), 30);
    const std::vector<std::string> keyLines = lines(keyFileText({entries}).value());
    // The missing title keeps its line with nothing after the semicolon, so the layout of the file
    // doesn't depend on what a record lacks.
    EXPECT_NE(std::find(keyLines.begin(), keyLines.end(), "RDL_CTGR_3;"), keyLines.end());
    // A value holding a line end cannot be written.
    big.data[0].name = "Two\nlines";
    // The format has one entry a line, so a line end inside a value would split the entry. The
    // whole text is refused instead.
    EXPECT_FALSE(keyFileText({createDictionary(big, 1, "en")}));
}

TEST(TranslatorRoundTrip, TheTranslationComesBackWithTheSourceModelAndIndexes) {
    Desk d;
    const fs::path csv = d.folder("csv"), modules = d.folder("modules");
    ASSERT_TRUE(exportKeyFile({"118", "119", csv.string(), "en"}, d.library, d.files).ok);
    // The tool returns the table under the target language's name.
    write(csv / "riddles_118-119_pt.csv", translatedTable(read(csv / "riddles_118-119_en.csv")));
    // The fields are the first and last number, the folder of the table, the target language, the
    // output folder and the source language. The table's file name is built from the numbers and
    // the target language, which is why it was written above as riddles_118-119_pt.csv.
    const JobOutcome done = importTable({"118", "119", csv.string(), "pt", modules.string() + "/", "en"}, d.library, d.files);
    ASSERT_TRUE(done.ok) << done.message;
    ASSERT_EQ(done.written.size(), 2u);
    for (int n : {118, 119}) {
        SCOPED_TRACE(n);
        // The source record is the measure for everything but the texts: categories, checkboxes,
        // indexes and the model must come from it, since the table carries none of them.
        const riddles::RiddleRecord& en = *d.library.load("en", n).value();
        const std::string text = read(modules / ("riddle_pt_" + std::to_string(n) + ".json"));
        auto back = riddles::decodeLibraryRecordText(text);
        ASSERT_TRUE(back) << back.error();
        const riddles::RiddleRecord& pt = back.value();
        EXPECT_EQ(pt.data.size(), en.data.size());
        EXPECT_EQ(pt.data[0].name, "O \"Safari\"; 100% verdade");
        EXPECT_EQ(pt.data[1].name, "PT " + en.data[1].name);
        for (std::size_t i = 0; i < en.data.size(); ++i) {
            EXPECT_EQ(pt.data[i].category, en.data[i].category);
            EXPECT_EQ(pt.data[i].checkbox, en.data[i].checkbox);
        }
        for (int c = 0; c < 5; ++c)
            for (int j = 0; j < 6; ++j) {
                EXPECT_EQ(pt.categoryes[c][j].index, en.categoryes[c][j].index);
                // Positions count from 1 in list order, while the index is the source's own and
                // need not follow that order. Entry 0 is the placeholder and keeps its text.
                EXPECT_EQ(pt.categoryes[c][j].position, j + 1);
                EXPECT_EQ(pt.categoryes[c][j].name, j == 0 ? "------->" : "PT " + en.categoryes[c][j].name);
            }
        EXPECT_EQ((*pt.titleCategoryes)[4], "PT " + (*en.titleCategoryes)[4]);
        EXPECT_EQ(riddles::encodeRiddleModel(pt.riddle_model), riddles::encodeRiddleModel(en.riddle_model));
        // Nothing else: no price, no video.
        EXPECT_EQ(riddles::decodeLibraryRecordText(text).value().raw.size(), 4u);
        // This and the next check look at the raw text, since decoding hides both the escaping and
        // the layout of one data entry a line.
        EXPECT_NE(text.find("\\\"Safari\\\""), std::string::npos);
        EXPECT_NE(text.find("\n    \"data\": [\n        {\"name\": "), std::string::npos);
    }
}

TEST(TranslatorRoundTrip, RowsOutOfTheUsualOrder) {
    const std::vector<std::string> header = {"KEY_ID", "TRG_LNG"};
    // RDL_NO opens a riddle and RDL_BR completes it. The first title comes before any riddle and
    // is dropped; riddle 7 never reaches its RDL_BR and is dropped with its title. A repeated
    // RDL_HINTS or RDL_CTGR_1 starts that part again, so "a" and "x" are lost. Hint 31 is past the
    // limit of thirty.
    const std::vector<std::vector<std::string>> rows = {
        {"RDL_TITLE", "before any riddle"},
        {"RDL_NO", "[7]"}, {"RDL_TITLE", "unfinished"},
        {"RDL_NO", "1[1]8"}, {"RDL_LANG", "en"}, {"RDL_HINTS", "H"}, {"RDL_HINT_1", "a"},
        {"RDL_HINTS", "H again"}, {"RDL_HINT_1", "b"}, {"RDL_HINT_31", "ignored"}, {"RDL_ODD", "ignored"},
        {"RDL_CTGR_1", "x"}, {"RDL_CTGR_1", "t1"}, {"RDL_CTGR_1_VAL_1", "p"}, {"RDL_CTGR_2_VAL_1", "q"},
        {"RDL_CTGR_1_VAL_1", "p2"}, {"RDL_BR", "#"},
    };
    auto parsed = parseTable(header, rows, "pt");
    ASSERT_TRUE(parsed);
    ASSERT_EQ(parsed.value().size(), 1u);
    const TranslatedRiddle& r = parsed.value()[0];
    // The brackets are removed wherever they stand, so 1[1]8 gives 118. The language is the
    // argument "pt", not the "en" of the row.
    EXPECT_EQ(r.no, "118");
    EXPECT_EQ(r.lang, "pt");
    EXPECT_EQ(r.title, "");
    EXPECT_EQ(r.hintsLabel, "H again");
    EXPECT_EQ(r.hints, std::vector<std::string>{"b"});
    EXPECT_EQ(r.categories, std::vector<std::string>{"t1"});
    // The second first value replaces "p" instead of joining it. The "q" of category 2, which had
    // no title row, is not kept.
    EXPECT_EQ(r.values[0], std::vector<std::string>{"p2"});
    EXPECT_TRUE(r.values[1].empty());
    // Columns are found by their header names, so without KEY_ID the whole table is an error.
    EXPECT_FALSE(parseTable({"KEY", "TRG_LNG"}, rows, "pt"));
}

TEST(TranslatorRoundTrip, WhatMustWriteNothing) {
    struct Case {
        const char* what;
        std::function<void(std::string& table)> spoil;
        ImportFields fields;  // {} parts are filled below
    };
    // Each case breaks one thing in an otherwise good import. The first changes the last [118] in
    // the table, which is the one in the translated column; the source column keeps its number.
    const Case cases[] = {
        {"a table paired with the wrong record",
         [](std::string& t) { t.replace(t.rfind("[118]"), 5, "[117]"); }, {}},
        {"a hint fewer than the model has",
         [](std::string& t) {
             // The closing quote is part of the search, so RDL_HINT_10 can't match. The erase
             // takes the line end as well, leaving no blank row.
             const auto at = t.find("\"RDL_HINT_1\"");
             t.erase(at, t.find('\n', at) - at + 1);
         },
         {}},
        {"a placeholder entry translated",
         [](std::string& t) {
             // The match begins at the source column. Its 12 characters are a quote, the eight of
             // the arrow, a quote, a comma and a quote, so at + 12 is the start of the translated
             // column. The replacement also has eight characters and leaves the rest of the row in
             // place.
             const auto at = t.find("\"------->\",\"");
             t.replace(t.find("------->", at + 12), 8, "-------)");
         },
         {}},
        {"a broken CSV", [](std::string& t) { t += "\"RDL_BR,\"open\n"; }, {}},
        {"a traversal in a number field", [](std::string&) {}, {"../118", "118", "", "pt", "", "en"}},
        {"a language id that is none of the twelve", [](std::string&) {}, {"118", "118", "", "xx", "", "en"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Desk d;
        const fs::path csv = d.folder("csv"), modules = d.folder("modules");
        ASSERT_TRUE(exportKeyFile({"118", "118", csv.string(), "en"}, d.library, d.files).ok);
        std::string table = translatedTable(read(csv / "riddles_118-118_en.csv"));
        c.spoil(table);
        write(csv / "riddles_118-118_pt.csv", table);
        // An empty target language marks a case that spoils only the table and gets good fields.
        // Both folders are filled in for all cases, so they can't be the reason for the failure.
        ImportFields f = c.fields.targetLang.empty() ? ImportFields{"118", "118", "", "pt", "", "en"} : c.fields;
        f.inputCsvPath = csv.string();
        f.outputFolderPath = modules.string() + "/";
        const JobOutcome done = importTable(f, d.library, d.files);
        EXPECT_FALSE(done.ok);
        EXPECT_FALSE(done.message.empty());
        // Checks the folder and not one file name, so a module left under another name is caught
        // too.
        EXPECT_TRUE(fs::is_empty(modules));
    }
}

TEST(TranslatorRoundTrip, OnlyFilesTheConsoleWroteAreReplaced) {
    Desk d;
    const fs::path out = d.folder("out");
    write(out / "riddles_118-118_en.csv", "someone else's file\n");
    // The name is exactly the one the export would write, so only the content can tell that the
    // file is not its own.
    JobOutcome refused = exportKeyFile({"118", "118", out.string(), "en"}, d.library, d.files);
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(read(out / "riddles_118-118_en.csv"), "someone else's file\n");
    // Its own file it writes again.
    fs::remove(out / "riddles_118-118_en.csv");
    ASSERT_TRUE(exportKeyFile({"118", "118", out.string(), "en"}, d.library, d.files).ok);
    EXPECT_TRUE(exportKeyFile({"118", "118", out.string(), "en"}, d.library, d.files).ok);
    // A record missing in the chosen language: an older file stays.
    const std::string before = read(out / "riddles_118-118_en.csv");
    EXPECT_FALSE(exportKeyFile({"118", "118", out.string(), "de"}, d.library, d.files).ok);
    // No file may remain after the failure, not even an empty one, since an empty file is what a
    // successful export of an empty range leaves.
    EXPECT_FALSE(fs::exists(out / "riddles_118-118_de.csv"));
    // A folder that does not exist.
    EXPECT_FALSE(exportKeyFile({"118", "118", (out / "nowhere").string(), "en"}, d.library, d.files).ok);
    EXPECT_EQ(read(out / "riddles_118-118_en.csv"), before);
}

TEST(TranslatorFields, NumbersAreWholeNumbersOrNothing) {
    struct Case {
        const char* text;
        bool ok;
        // Two levels: ok tells whether the field is accepted, and an accepted field may still hold
        // no number. Blank text is that second case, and the jobs then use their defaults.
        std::optional<int> value;
    };
    // Spaces around a number are dropped, but signs, letters and path characters are refused. The
    // numbers become part of file names such as riddles_118-137_en.csv, so nothing but digits may
    // get through.
    const Case cases[] = {{"", true, std::nullopt}, {"  ", true, std::nullopt}, {" 12 ", true, 12}, {"7", true, 7},
                          {"../1", false, {}},      {"1/..", false, {}},         {"-3", false, {}}, {"+3", false, {}},
                          {"12a", false, {}},       {"1e3", false, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto n = fieldNumber(c.text);
        ASSERT_EQ(static_cast<bool>(n), c.ok);
        if (c.ok) {
            EXPECT_EQ(n.value(), c.value);
        }
    }
}

TEST(TranslatorScreen, FieldsKeepWhatIsTypedAndTheExportReportsOnScreen) {
    // Static, so it is built once and outlives the game that uses it. The documents folder is
    // declared before the game for the same reason: it is removed after the game has gone.
    static const harness::Resources resources;
    harness::TempDir documents("documents");
    harness::Setup o;
    o.pixelWidth = 1280;
    o.pixelHeight = 720;
    harness::Game g(resources, documents.path(), o);
    g.start();
    gotoFreshScene(g.rt().scenes(), ConsoleTranslator::Name);
    g.host().advance(300);
    ASSERT_EQ(g.current(), ConsoleTranslator::Name);
    EXPECT_EQ(g.text("consoleTranslatorNumberRiddleStartLabel"), "Номер першої загадки:");

    // Taps the field for focus, types, and ends the entry with enter. The wait gives the screen
    // time to store the text before a test reads the record.
    const auto type = [&](const std::string& field, const std::string& text) {
        g.tap(field, 50);
        engine::testkit::typeText(g.host(), text);
        engine::testkit::pressKey(g.host(), "enter");
        g.host().advance(100);
    };
    type("consoleTranslatorNumberRiddleStart", "120");
    // The record is keyed by the field's name and holds the text as typed, a string and not a
    // number.
    EXPECT_EQ(g.record()["consoleTranslatorNumberRiddleStart"], "120");
    type("consoleTranslatorNumberRiddleFinish", "121");
    g.tap("consoleTranslatorExportButton", 100);
    // rfind with position 0 tests for a prefix; on failure the status itself is printed. The
    // folder field was left empty, so the file goes to the developer folder.
    EXPECT_EQ(g.text("consoleTranslatorStatus").rfind("Written: ", 0), 0u) << g.text("consoleTranslatorStatus");
    EXPECT_TRUE(fs::exists(developerFolder(g.rt().files()) / "riddles_120-121_en.csv"));
    // A language id the game does not know: said on screen, nothing written.
    type("consoleTranslatorLangInputCsv", "xx");
    g.tap("consoleTranslatorExportButton", 100);
    EXPECT_NE(g.text("consoleTranslatorStatus").find("\"xx\""), std::string::npos);
    EXPECT_FALSE(fs::exists(developerFolder(g.rt().files()) / "riddles_120-121_xx.csv"));

    // Built again, the fields show what was stored.
    gotoFreshScene(g.rt().scenes(), "scenes.menu");
    g.host().advance(300);
    // The screen is built anew, so the text shown can only come from the stored record.
    gotoFreshScene(g.rt().scenes(), ConsoleTranslator::Name);
    g.host().advance(300);
    EXPECT_EQ(dynamic_cast<engine::TextField&>(engine::testkit::get(g.rt(), "consoleTranslatorNumberRiddleFinish")).text(), "121");
    // The refused language id is stored like any other text: a failed export does not clear the
    // field.
    EXPECT_EQ(g.record()["consoleTranslatorLangInputCsv"], "xx");
}
