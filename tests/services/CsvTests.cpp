#include <engine/csv.hpp>

#include <gtest/gtest.h>

namespace {

using engine::readCsv;
using Rows = std::vector<std::vector<std::string>>;

TEST(Csv, ReadsTables) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> header;
        Rows rows;
    };
    const Case cases[] = {
        {"plain", "KEY_ID,SRC_LNG,TRG_LNG\nRDL_1_TTL,Pets,Haustiere\n",
         {"KEY_ID", "SRC_LNG", "TRG_LNG"},
         {{"RDL_1_TTL", "Pets", "Haustiere"}}},
        {"quoted comma and doubled quote", "k,v\n\"a,b\",\"say \"\"hi\"\", then go\"\n",
         {"k", "v"},
         {{"a,b", "say \"hi\", then go"}}},
        {"byte-order mark", "\xEF\xBB\xBFKEY_ID,TRG_LNG\r\nA,\xD0\x9A\xD1\x96\xD1\x82\r\n",
         {"KEY_ID", "TRG_LNG"},
         {{"A", "\xD0\x9A\xD1\x96\xD1\x82"}}},
        {"embedded line ends", "k,v\nA,\"first line\nsecond line\"\nB,\"crlf\r\ninside\"\n",
         {"k", "v"},
         {{"A", "first line\nsecond line"}, {"B", "crlf\r\ninside"}}},
        {"no final line end, empty fields, blank line", "a,b,c\n\n,x,\n1,,\"\"",
         {"a", "b", "c"},
         {{"", "x", ""}, {"1", "", ""}}},
        {"spaces are kept", "k,v\n key , two words \n", {"k", "v"}, {{" key ", " two words "}}},
        {"header only", "KEY_ID,TRG_LNG\n", {"KEY_ID", "TRG_LNG"}, {}},
    };
    for (const Case& c : cases) {
        auto r = readCsv(c.text);
        ASSERT_TRUE(r.table) << c.what << ": " << r.error;
        EXPECT_EQ(r.table->header, c.header) << c.what;
        EXPECT_EQ(r.table->rows, c.rows) << c.what;
        EXPECT_TRUE(r.error.empty()) << c.what;
    }
}

TEST(Csv, ErrorsNameTheLineOfTheRow) {
    struct Case {
        const char* what;
        std::string text;
        std::string error;  // a part of the error text
    };
    const Case cases[] = {
        {"too few fields", "a,b,c\n1,2,3\n4,5\n", "line 3: 2 fields where the header row has 3"},
        {"too many fields", "a,b\n1,2\n3,4\n5,6,7\n", "line 4: 3 fields"},
        // The quoted field spans lines 2 and 3, so the short row stands on line 4.
        {"count after a multi-line field", "a,b\n1,\"x\ny\"\nz\n", "line 4: 1 fields"},
        {"after a byte-order mark", "\xEF\xBB\xBF" "a,b\n1\n", "line 2: 1 fields"},
        {"quote never closed", "a,b\n1,2\n3,\"open\nstill open\n", "line 3: a quoted field is never closed"},
        {"stray quote", "a,b\n1,x\"y\n", "line 2"},
        {"empty text", "", "empty"},
        {"only a byte-order mark and blank lines", "\xEF\xBB\xBF\n\n", "empty"},
    };
    for (const Case& c : cases) {
        auto r = readCsv(c.text);
        EXPECT_FALSE(r.table) << c.what;
        EXPECT_NE(r.error.find(c.error), std::string::npos) << c.what << ": got \"" << r.error << "\"";
    }
}

}  // namespace
