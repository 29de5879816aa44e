// The PDF request built from a riddle record, the reading of the service's
// reply, and the address rules of the riddle service client; no service runs.
#include "lib/apiRequest.hpp"
#include "lib/pdfCreator.hpp"

#include <gtest/gtest.h>

#include <set>

namespace {

using riddles::Action;

// A record of `hints` hint rows and the given conditions, its values named
// "c<category>v<value>".
riddles::RiddleRecord record(std::vector<riddles::Condition> conditions, int hints) {
    riddles::RiddleRecord r;
    for (const char* name : {"Title", "Intro", "Question:", "Who keeps the fish?", "Hints:"}) {
        riddles::Row row;
        row.name = name;
        r.data.push_back(row);
    }
    for (int i = 1; i <= hints; ++i) {
        riddles::Row row;
        row.name = std::string("0").append(std::to_string(i)).append(". A hint.");
        row.checkbox = true;
        r.data.push_back(row);
    }
    for (int c = 0; c < 5; ++c) {
        r.categoryes[c][0] = {c + 1, 1, 1, "------->", std::nullopt, {}};
        for (int p = 2; p <= 6; ++p) {
            // Built by appending: g++ 12 warns falsely (-Wrestrict) on "literal" + string.
            std::string name = std::string("c").append(std::to_string(c + 1)).append("v").append(std::to_string(p - 1));
            r.categoryes[c][p - 1] = {c + 1, p, p, name, std::nullopt, {}};
        }
    }
    r.titleCategoryes = std::array<std::string, 5>{"Colour", "Drink", "Pet", "Job", "Car"};
    r.riddle_model.conditions = std::move(conditions);
    return r;
}

riddles::Condition cond(int a1, int v1, int a2, int v2, Action action) { return {a1, v1, a2, v2, action, {}}; }

}  // namespace

TEST(PdfRequest, SymbolicKindsNoteEachHintsConditionPastTheQuestions) {
    // The first condition is the question: the first hint gets the second's notation.
    const auto r = record({cond(3, 2, 0, 0, Action::Question), cond(1, 1, 2, 3, Action::Inside),
                           cond(4, 5, 0, 5, Action::OneHouse), cond(2, 4, 0, 0, Action::Question),
                           cond(5, 3, 1, 2, Action::NextLeft)},
                          4);
    std::mt19937 random(1);
    struct Case {
        const char* name;
        bool symbolic;
        bool dynamic;
        std::vector<std::string> hints;
    };
    const Case cases[] = {
        {"thematic: no notation", false, false, {"01. A hint.", "02. A hint.", "03. A hint.", "04. A hint."}},
        {"static symbolic",
         true,
         false,
         {"01. A hint. c1v1 ^ c2v3", "02. A hint. c4v5 = #5", "03. A hint. c1v2 < c5v3", "04. A hint."}},
        {"dynamic symbolic",
         false,
         true,
         {"01. A hint. c1v1 ^ c2v3", "02. A hint. c4v5 = #5", "03. A hint. c1v2 < c5v3", "04. A hint."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pdf::Source s;
        s.record = &r;
        s.symbolicRiddle = c.symbolic;
        s.dynamicSymbolicRiddle = c.dynamic;
        const engine::Json got = pdf::getRiddle(s, "de", random);
        EXPECT_EQ(got["hints"], engine::Json(c.hints));
        EXPECT_EQ(got["title"], "Title");
        EXPECT_EQ(got["questions"], "Who keeps the fish?");
        EXPECT_EQ(got["author"], "VANTROW Lab");
        EXPECT_EQ(got["lang"], "de");
        EXPECT_EQ(got["categories"], (engine::Json{"Colour", "Drink", "Pet", "Job", "Car"}));
    }
}

TEST(PdfRequest, EachExportShufflesTheCategoryValuesAfresh) {
    const auto r = record({cond(1, 1, 2, 1, Action::Inside)}, 1);
    pdf::Source s;
    s.record = &r;
    std::mt19937 random(7);
    const engine::Json first = pdf::getRiddle(s, "en", random);
    std::set<std::string> orders;
    for (int i = 0; i < 20; ++i) {
        const engine::Json again = pdf::getRiddle(s, "en", random);
        EXPECT_EQ(again["categories"], first["categories"]);
        EXPECT_EQ(again["hints"], first["hints"]);
        orders.insert(again["category_values"][0].get<std::string>());
    }
    EXPECT_GT(orders.size(), 1u);
    for (const std::string& line : orders) EXPECT_EQ(line.rfind("Colour: ", 0), 0u);
}

TEST(PdfRequest, RowsAScreenAddedAboveAreLeftOutAndTheRecordsAuthorIsNamed) {
    auto r = record({cond(1, 1, 2, 1, Action::Inside)}, 1);
    r.raw = engine::Json{{"author", "oksana_zirka"}};
    riddles::Row author, lang;
    author.name = "Author: oksana_zirka";
    author.category = 1;
    lang.name = "Language: uk    Version: 2";
    r.data.insert(r.data.begin(), {author, lang});
    std::mt19937 random(3);
    pdf::Source s;
    s.record = &r;
    EXPECT_EQ(pdf::getRiddle(s, "en", random)["title"], "Author: oksana_zirka");
    s.rowsAddedAbove = 2;
    const engine::Json got = pdf::getRiddle(s, "en", random);
    EXPECT_EQ(got["title"], "Title");
    EXPECT_EQ(got["intro"], "Intro");
    EXPECT_EQ(got["hints"], (engine::Json{"01. A hint."}));
    EXPECT_EQ(got["author"], "oksana_zirka");
    // A record with fewer rows than the request has places sends them empty.
    riddles::RiddleRecord tiny = record({}, 0);
    tiny.data.resize(2);
    s.record = &tiny;
    s.rowsAddedAbove = 0;
    const engine::Json small = pdf::getRiddle(s, "en", random);
    EXPECT_EQ(small["questions"], "");
    EXPECT_EQ(small["hints"], engine::Json::array());
}

TEST(PdfReply, IsMadeOnlyWithTheBooleanFalseAndAnAddressTheGameOpens) {
    struct Case {
        const char* name;
        bool networkError;
        int status;
        std::optional<std::string> text;
        bool made;
    };
    const std::string ok = R"({"error": false, "url": "https://pdf.example.org/r/12.pdf"})";
    const Case cases[] = {
        {"made", false, 200, ok, true},
        {"made on this machine over http", false, 200, R"({"error": false, "url": "http://127.0.0.1:8081/a.pdf"})",
         true},
        {"http elsewhere", false, 200, R"({"error": false, "url": "http://pdf.example.org/a.pdf"})", false},
        {"a host that only starts like this machine", false, 200,
         R"({"error": false, "url": "http://127.0.0.1.example.org/a.pdf"})", false},
        {"another scheme", false, 200, R"({"error": false, "url": "file:///etc/passwd"})", false},
        {"no url", false, 200, R"({"error": false})", false},
        {"error true", false, 200, R"({"error": true, "url": "https://pdf.example.org/a.pdf"})", false},
        {"error the text false", false, 200, R"({"error": "false", "url": "https://pdf.example.org/a.pdf"})", false},
        {"no error key", false, 200, R"({"url": "https://pdf.example.org/a.pdf"})", false},
        {"status 500", false, 500, ok, false},
        {"status 302", false, 302, ok, false},
        {"not JSON", false, 200, "<html></html>", false},
        {"an empty body", false, 200, "", false},
        {"a list", false, 200, "[false]", false},
        {"no file", false, 200, std::nullopt, false},
        {"no reply at all", true, 0, std::nullopt, false},
    };
    for (const Case& c : cases) {
        api::ServiceCall call;
        call.done = true;
        call.networkError = c.networkError;
        call.httpStatus = c.status;
        const pdf::ReplyDecision d = pdf::decideReply(call, c.text);
        EXPECT_EQ(d.made, c.made) << c.name << ": " << d.why;
        EXPECT_EQ(d.why.empty(), c.made) << c.name;
    }
}

TEST(ServiceAddresses, PercentEncodingKeepsOnlyTheUnreservedBytes) {
    EXPECT_EQ(api::percentEncode("AZaz09-._~"), "AZaz09-._~");
    EXPECT_EQ(api::percentEncode("a b&c=d+e%f/g?h#i"), "a%20b%26c%3Dd%2Be%25f%2Fg%3Fh%23i");
    EXPECT_EQ(api::percentEncode("ü\n"), "%C3%BC%0A");
    EXPECT_EQ(api::percentEncode(R"({"a":1})"), "%7B%22a%22%3A1%7D");
}

TEST(ServiceAddresses, LoopbackIsThisMachineOnly) {
    struct Case {
        const char* url;
        bool loopback;
    };
    const Case cases[] = {
        {"http://127.0.0.1:8080/a.pdf", true}, {"http://127.1.2.3/", true},         {"http://localhost/a", true},
        {"http://[::1]:99/a", true},           {"http://user@127.0.0.1/a", true},   {"http://127.0.0.1.evil.org/", false},
        {"http://128.0.0.1/", false},          {"http://localhost.evil.org/", false}, {"http://10.0.0.1/", false},
        {"http://evil.org/127.0.0.1", false},  {"http://127.0.0/", false},          {"http://127.0.0.1@evil.org/", false},
    };
    for (const Case& c : cases) EXPECT_EQ(api::isLoopbackAddress(c.url), c.loopback) << c.url;
}
