// From a list file, a filters record and the time records to the rows the
// users' riddles list shows: numbers, order under every sort code and legacy
// text, ties, hidden rows, zebra shading, time texts, stamps, star widths and
// rating texts.
#include "lib/usersRiddlesList.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Json;

std::string hashOf(char c) { return std::string(32, c); }

// Numbers as stored (the third entry has none and takes its place, 3), one
// entry skipped for its hash, ratings with a tie of the average.
Json listWithNumbers() {
    return Json::parse(R"([
      {"number": 4, "lang": "en", "title": "Apple Row", "author": "ann", "hash": ")" + hashOf('a') + R"(", "version": "1", "rating_avg": 4, "rating_qty": 10},
      {"number": 2, "lang": "de", "title": "Birkenweg", "author": "bob", "hash": ")" + hashOf('b') + R"(", "version": "2", "rating_avg": 4, "rating_qty": 2},
      {"lang": "en", "title": "Cedar Yard", "author": "ann", "hash": ")" + hashOf('c') + R"(", "version": 1, "rating_avg": 3.5, "rating_qty": 7},
      {"number": 5, "lang": "fr", "title": "Dunes", "author": "cy", "hash": "../x", "version": "1"},
      {"number": 1, "lang": "en", "title": "Elm Court", "author": "dee", "hash": ")" + hashOf('e') + R"(", "version": "1"},
      {"number": 6, "lang": "pl", "title": "Fiołki", "author": "bob", "hash": ")" + hashOf('f') + R"(", "version": "3", "rating_avg": 4.25, "rating_qty": 3,
       "edit_url": "https://quillfens.example/"}
    ])");
}

// Time records: Apple Row solved in 125 s; Cedar Yard's record under its hash
// comes first and counts (not solved, a hundred hours), not the later one
// under its number; Elm Court solved in 0 s; Birkenweg's record does not pass
// its check.
std::vector<play::TimeRecord> times() {
    return users::decodeTimeLevels(Json::parse(R"({"timeLevels": [
      {"level": 4, "seconds": 125, "complited": true},
      {"level": ")" + hashOf('c') + R"(", "seconds": 360000, "complited": false},
      {"level": 3, "seconds": 7, "complited": true},
      {"level": 1, "seconds": 0, "complited": true},
      {"level": 2, "seconds": "a while", "complited": true}
    ]})"));
}

users::FiltersRecord filters(const std::string& text) {
    std::vector<std::string> problems;
    return users::decodeFilters(Json::parse(text), problems);
}

std::vector<long long> numbers(const std::vector<users::ListRow>& rows) {
    std::vector<long long> out;
    for (const auto& r : rows) out.push_back(r.entry.number);
    return out;
}

std::vector<users::ListRow> rowsFor(const std::string& filtersText) {
    return users::buildRows(users::decodeList(listWithNumbers()).entries, filters(filtersText), times());
}

}  // namespace

TEST(UsersRiddlesRows, OrderAndVisibilityFollowTheFiltersRecord) {
    struct Case {
        const char* name;
        const char* filters;
        std::vector<long long> shown;
    };
    const Case cases[] = {
        {"no record keys: number ascending", R"({})", {1, 2, 3, 4, 6}},
        {"code 1", R"({"sortList": 1})", {1, 2, 3, 4, 6}},
        {"code 2", R"({"sortList": 2})", {6, 4, 3, 2, 1}},
        // Averages 0, 3.5, 4 (2 votes), 4 (10 votes), 4.25.
        {"code 3: equal averages by count ascending", R"({"sortList": 3})", {1, 3, 2, 4, 6}},
        {"code 4: equal averages by count descending", R"({"sortList": 4})", {6, 4, 2, 3, 1}},
        {"legacy numberDown sorts as code 1", R"({"sortList": "numberDown"})", {1, 2, 3, 4, 6}},
        {"legacy numberUp sorts as code 2", R"({"sortList": "numberUp"})", {6, 4, 3, 2, 1}},
        {"legacy ratingDown sorts as code 3", R"({"sortList": "ratingDown"})", {1, 3, 2, 4, 6}},
        {"legacy ratingUp sorts as code 4", R"({"sortList": "ratingUp"})", {6, 4, 2, 3, 1}},
        {"another code: file order", R"({"sortList": 7})", {4, 2, 3, 1, 6}},
        {"another text: file order", R"({"sortList": "byTitle"})", {4, 2, 3, 1, 6}},
        {"hideComplited hides the solved, not the begun", R"({"hideComplited": true})", {2, 3, 6}},
        {"hideComplited false", R"({"hideComplited": false})", {1, 2, 3, 4, 6}},
        {"an empty language list lets every language through", R"({"languages": []})", {1, 2, 3, 4, 6}},
        {"a language switched off, a third language not listed",
         R"({"languages": [{"lang": "en", "choice": true}, {"lang": "de", "choice": false}]})", {1, 3, 4}},
        {"a choice that is no true hides",
         R"({"languages": [{"lang": "en", "choice": "yes"}, {"lang": "de", "choice": true}, {"lang": "pl", "choice": true}]})", {2, 6}},
        {"the first element of an author decides",
         R"({"authors": [{"author": "ann", "choice": true}, {"author": "bob", "choice": false}, {"author": "bob", "choice": true},
                         {"author": "dee", "choice": true}]})", {1, 3, 4}},
        {"an author not listed is hidden", R"({"authors": [{"author": "ann", "choice": true}, {"author": "bob", "choice": true}]})", {2, 3, 4, 6}},
        {"all together", R"({"sortList": 2, "hideComplited": true, "languages": [{"lang": "en", "choice": true}, {"lang": "de", "choice": true}]})", {3, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto rows = rowsFor(c.filters);
        EXPECT_EQ(numbers(rows), c.shown);
        // The zebra counts shown rows only: 0.1, 0.2, 0.1 ...
        for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_DOUBLE_EQ(rows[i].zebraAlpha, i % 2 == 0 ? 0.1 : 0.2) << i;
    }
}

TEST(UsersRiddlesRows, EachRowCarriesItsTimeStampAndRating) {
    struct Expect {
        long long number;
        const char* title;
        const char* version;
        const char* time;
        bool stamp;
        const char* rating;
        double starsWidth;
        double starsCut;
    };
    const Expect expected[] = {
        {1, "Elm Court", "1", "00:00:00", true, "0 / 0", 0, 0},           // no rating: the empty strip
        {2, "Birkenweg", "2", "00:00:00", false, "4 / 2", 60, 204},       // its record fails its check
        {3, "Cedar Yard", "1", "100:00:00", false, "3.5 / 7", 52.5, 178.5},  // a stored number as version
        {4, "Apple Row", "1", "00:02:05", true, "4 / 10", 60, 204},
        {6, "Fiołki", "3", "00:00:00", false, "4.25 / 3", 63.75, 216.75},
    };
    const auto rows = rowsFor("{}");
    ASSERT_EQ(rows.size(), std::size(expected));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Expect& e = expected[i];
        const users::ListRow& r = rows[i];
        SCOPED_TRACE(e.title);
        EXPECT_EQ(r.entry.number, e.number);
        EXPECT_EQ(r.entry.title, e.title);
        EXPECT_EQ(r.entry.version, e.version);
        EXPECT_EQ(r.timeText, e.time);
        EXPECT_EQ(r.complited, e.stamp);
        EXPECT_EQ(r.ratingText, e.rating);
        EXPECT_DOUBLE_EQ(r.starsWidth, e.starsWidth);
        EXPECT_DOUBLE_EQ(r.starsCut, e.starsCut);
    }
    EXPECT_EQ(rows[4].entry.edit_url, "https://quillfens.example/");
    EXPECT_FALSE(rows[0].entry.edit_url);
}

TEST(UsersRiddlesRows, WithoutANumberFirstEveryEntryTakesItsPlaceInTheFile) {
    // The first entry has no number, so the later number 99 gives way to the
    // entry's place; places count the skipped entry too, so that a riddle
    // keeps its number, and with it its time and saves, whatever the order.
    const Json list = Json::parse(R"([
      {"lang": "en", "title": "One", "author": "a", "hash": ")" + hashOf('1') + R"(", "version": "1", "rating_avg": 2},
      {"lang": "en", "title": "Broken", "author": "a", "hash": ")" + std::string(32, 'A') + R"(", "version": "1"},
      {"number": 99, "lang": "en", "title": "Three", "author": "a", "hash": ")" + hashOf('3') + R"(", "version": "1", "rating_avg": 5},
      {"lang": "en", "title": "Four", "author": "a", "hash": ")" + hashOf('4') + R"(", "version": "1", "rating_avg": 1}
    ])");
    const auto entries = users::decodeList(list).entries;
    for (const char* sort : {"1", "2", "3", "4"}) {
        SCOPED_TRACE(sort);
        const auto rows = users::buildRows(entries, filters(std::string(R"({"sortList": )") + sort + "}"), {});
        for (const auto& r : rows) {
            const long long expected = r.entry.title == "One" ? 1 : r.entry.title == "Three" ? 3 : 4;
            EXPECT_EQ(r.entry.number, expected) << r.entry.title;
        }
    }
    EXPECT_EQ(numbers(users::buildRows(entries, filters(R"({"sortList": 4})"), {})), (std::vector<long long>{3, 1, 4}));
}

TEST(UsersRiddlesRows, AnEntryWithoutANumberAfterNumberedOnesTakesItsPlace) {
    const Json list = Json::parse(R"([
      {"number": 10, "lang": "en", "title": "Ten", "author": "a", "hash": ")" + hashOf('a') + R"(", "version": "1"},
      {"lang": "en", "title": "Second", "author": "a", "hash": ")" + hashOf('b') + R"(", "version": "1"},
      {"number": -3, "lang": "en", "title": "Third", "author": "a", "hash": ")" + hashOf('c') + R"(", "version": "1"}
    ])");
    const auto decoded = users::decodeList(list);
    ASSERT_EQ(decoded.entries.size(), 3u);
    EXPECT_EQ(decoded.entries[0].number, 10);
    EXPECT_EQ(decoded.entries[1].number, 2);
    EXPECT_EQ(decoded.entries[2].number, 3);  // no whole number from 0: its place, and a logged line
    EXPECT_EQ(decoded.problems.size(), 1u);
}

TEST(UsersRiddlesRows, EntriesWithoutTheirExactHashAreSkipped) {
    // Nothing is built from a hash that is not 32 lower-case hexadecimal
    // characters: it names a file.
    for (const Json& hash : {Json("../x"), Json("../../myData"), Json(std::string(32, 'A')), Json(std::string(31, 'a')),
                             Json(std::string(33, 'a')), Json(std::string(31, 'a') + "/"), Json(12), Json(nullptr)}) {
        SCOPED_TRACE(hash.dump());
        const Json list = Json::array({Json{{"lang", "en"}, {"title", "T"}, {"author", "a"}, {"hash", hash}, {"version", "1"}}});
        const auto decoded = users::decodeList(list);
        EXPECT_TRUE(decoded.entries.empty());
        EXPECT_EQ(decoded.problems.size(), 1u);
    }
}

TEST(UsersRiddlesRows, UnusableValuesCountAsMissing) {
    const Json list = Json::parse(R"([
      {"lang": "en", "title": "T", "author": "a", "hash": ")" + hashOf('a') + R"(", "version": "1",
       "rating_avg": 7.5, "rating_qty": 2.5, "edit_url": 12},
      {"lang": "en", "title": 3, "author": "a", "hash": ")" + hashOf('b') + R"(", "version": "1"},
      "not an entry"
    ])");
    const auto decoded = users::decodeList(list);
    ASSERT_EQ(decoded.entries.size(), 1u);
    EXPECT_EQ(decoded.entries[0].rating_avg, 0);
    EXPECT_EQ(decoded.entries[0].rating_qty, 0);
    EXPECT_FALSE(decoded.entries[0].edit_url);
    EXPECT_EQ(decoded.problems.size(), 5u);
    EXPECT_TRUE(users::decodeList(Json::object()).entries.empty());
}

TEST(UsersRiddlesRows, RatingsAreWrittenInTheirShortestForm) {
    EXPECT_EQ(users::formatNumber(4), "4");
    EXPECT_EQ(users::formatNumber(4.4), "4.4");
    EXPECT_EQ(users::formatNumber(0), "0");
    EXPECT_EQ(users::formatNumber(1.0 / 3), "0.33333333333333");
}

TEST(UsersRiddlesSort, TheOverlayShowsEachStoredValueOnItsRadio) {
    struct Case {
        Json stored;
        int radio;
        users::SortOrder order;
    };
    // Texts show the radio of their own id, which orders the other way round.
    const Case cases[] = {
        {1, 1, users::SortOrder::NumberAscending},      {2, 2, users::SortOrder::NumberDescending},
        {3, 3, users::SortOrder::RatingAscending},      {4, 4, users::SortOrder::RatingDescending},
        {"numberUp", 1, users::SortOrder::NumberDescending},  {"numberDown", 2, users::SortOrder::NumberAscending},
        {"ratingUp", 3, users::SortOrder::RatingDescending},  {"ratingDown", 4, users::SortOrder::RatingAscending},
        {0, 0, users::SortOrder::FileOrder},            {"4", 0, users::SortOrder::FileOrder},
        {2.5, 0, users::SortOrder::FileOrder},          {Json::object(), 0, users::SortOrder::FileOrder},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.dump());
        EXPECT_EQ(users::radioIndexOf(c.stored), c.radio);
        EXPECT_EQ(users::sortOrderOf(c.stored), c.order);
    }
}
