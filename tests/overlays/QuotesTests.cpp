// The quote lists: the shipped data of every interface language, the form a
// list must have, and the English fallback.
#include "overlay_rig.hpp"

#include "lib/languages.hpp"
#include "lib/quotes.hpp"

#include <engine/files.hpp>

#include <random>
#include <set>
#include <gtest/gtest.h>

namespace {

// Checks the quote lists in three ways: the shipped data is read for each interface language, the
// decoder is given small literal documents, and loadQuotes is run against files written to a
// temporary folder. The shipped-data test walks the path step by step: an id becomes a resource
// path, the resource becomes text, the text becomes JSON, and the JSON becomes quotes. Each step
// is asserted before the next one uses its result. The last test covers the random draw.
engine::Files shippedData() { return engine::Files(std::filesystem::temp_directory_path(), harness::shippedData()); }

bool trimmed(const std::string& s) {
    const std::string blanks = " \t\n\r";
    return !s.empty() && blanks.find(s.front()) == std::string::npos && blanks.find(s.back()) == std::string::npos;
}

// A resource folder of its own holding the given quote files.
struct QuoteFolder {
    // The relative path has to agree with what quoteListPath gives for the id, otherwise
    // loadQuotes would not find the file and would answer in English.
    void write(const std::string& id, const std::string& text) { dir.write("lib/quotes/" + id + ".json", text); }
    engine::Files files() const { return engine::Files(dir.path(), dir.path()); }
    harness::TempDir dir;
};

}  // namespace

TEST(QuoteData, EveryLanguageHasAtLeast25QuotesWithTextAndAuthor) {
    const engine::Files files = shippedData();
    for (std::string_view id : LanguageIds) {
        SCOPED_TRACE(std::string(id));
        const std::optional<std::string> path = quoteListPath(std::string(id));
        ASSERT_TRUE(path);
        const std::optional<std::string> text = files.readResource(*path);
        ASSERT_TRUE(text) << *path << " is missing";
        const std::optional<engine::Json> doc = engine::parseJson(*text);
        ASSERT_TRUE(doc) << *path << " is not JSON";
        const auto list = decodeQuoteList(*doc);
        ASSERT_TRUE(list.ok()) << list.error();
        EXPECT_GE(list.value().size(), 25u);
        // insert reports false for a text already in the set, so a quote listed twice fails even
        // when the two entries name different authors.
        std::set<std::string> seen;
        for (const Quote& q : list.value()) {
            EXPECT_TRUE(trimmed(q.name)) << "[" << q.name << "]";
            EXPECT_TRUE(trimmed(q.author)) << "[" << q.author << "] of " << q.name;
            EXPECT_TRUE(seen.insert(q.name).second) << "twice: " << q.name;
        }
        // The list is the language's own, not the English one.
        if (id != "en") {
            // loadQuotes can answer with the English list without failing, so its first quote is
            // compared with the one decoded directly above.
            EXPECT_EQ(loadQuotes(files, std::string(id)).front().name, list.value().front().name);
        }
    }
}

TEST(QuoteList, ItsForm) {
    struct Case {
        const char* name;
        const char* json;
        bool ok;
    };
    const Case cases[] = {
        {"two quotes", R"([{"name":"a","author":"b"},{"name":"c","author":"d"}])", true},
        {"unknown keys are ignored", R"([{"name":"a","author":"b","source":"x"}])", true},
        {"not a list", R"({"name":"a","author":"b"})", false},
        {"an empty list", R"([])", false},
        {"an entry that is no object", R"(["a"])", false},
        {"no author", R"([{"name":"a"}])", false},
        {"an empty author", R"([{"name":"a","author":""}])", false},
        {"an empty text", R"([{"name":"","author":"b"}])", false},
        {"a text that is a number", R"([{"name":7,"author":"b"}])", false},
    };
    for (const Case& c : cases) {
        // The literals are all well-formed JSON, so a refusal comes from the decoder and not from
        // the parser.
        EXPECT_EQ(decodeQuoteList(engine::Json::parse(c.json)).ok(), c.ok) << c.name;
    }
}

TEST(QuoteList, ALanguageWithoutAUsableListShowsEnglish) {
    QuoteFolder folder;
    folder.write("en", R"([{"name":"English","author":"E"}])");
    folder.write("de", R"([{"name":"Deutsch","author":"D"}])");
    // The broken lists fail at different stages: this one parses but has an empty text, the next
    // is not JSON at all, and "pl" has no file.
    folder.write("fr", R"([{"name":"","author":"F"}])");
    folder.write("it", "not json");
    const engine::Files files = folder.files();
    rig::LogCapture log;
    EXPECT_EQ(loadQuotes(files, std::string("de")).front().name, "Deutsch");
    EXPECT_EQ(loadQuotes(files, std::string("pl")).front().name, "English") << "no list";
    EXPECT_EQ(loadQuotes(files, std::string("fr")).front().name, "English") << "a list that does not decode";
    EXPECT_TRUE(log.contains("lib/quotes/fr.json"));
    EXPECT_EQ(loadQuotes(files, std::string("it")).front().name, "English") << "not JSON";
    EXPECT_EQ(loadQuotes(files, std::nullopt).front().name, "English") << "no current language";
    // An id that is not one of the twelve never becomes a path.
    EXPECT_FALSE(quoteListPath("../de"));
    EXPECT_EQ(loadQuotes(files, std::string("../de")).front().name, "English");
}

TEST(QuoteList, EveryQuoteCanBeDrawn) {
    std::vector<Quote> quotes{{"a", "1"}, {"b", "2"}, {"c", "3"}};
    // The fixed seed repeats the same draws on every run; with 200 draws from three quotes,
    // missing one would point to a quote that cannot be reached.
    std::mt19937 random(5);
    std::set<std::string> drawn;
    for (int i = 0; i < 200; ++i) drawn.insert(randomQuote(quotes, random)->name);
    EXPECT_EQ(drawn.size(), 3u);
    // An empty list yields no quote, so a caller has to test the result before using it.
    EXPECT_FALSE(randomQuote({}, random));
}
