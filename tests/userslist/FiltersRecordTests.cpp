// The filters record's codec: what it reads, what it fills, and that every
// key it does not know (and every element key) is written back.
#include "lib/usersRiddlesList.hpp"

#include <gtest/gtest.h>

namespace {

using engine::Json;

users::FiltersRecord decode(const Json& j) {
    std::vector<std::string> problems;
    return users::decodeFilters(j, problems);
}

std::vector<std::string> keys(const Json& j) {
    std::vector<std::string> out;
    for (auto it = j.begin(); it != j.end(); ++it) out.push_back(it.key());
    return out;
}

}  // namespace

TEST(UsersRiddlesFiltersRecord, KeysItDoesNotKnowSurviveAChange) {
    const Json stored = Json::parse(R"({
      "email": "me@example.org", "loadToStart": false,
      "languages": [{"lang": "en", "choice": true, "seen": 3}, {"code": "xx"}],
      "hideComplited": "sometimes", "sortList": "ratingUp", "later": {"x": 1}
    })");
    users::FiltersRecord r = decode(stored);
    EXPECT_FALSE(r.hidesComplited());
    EXPECT_EQ(r.order(), users::SortOrder::RatingDescending);
    ASSERT_TRUE(r.languages);
    ASSERT_EQ(r.languages->size(), 2u);
    EXPECT_FALSE((*r.languages)[1].value);

    // Nothing changed: written back as it was.
    EXPECT_EQ(users::encodeFilters(r), stored);

    r.sortList = Json(2);
    r.showOnlyMyRiddle = false;
    (*r.languages)[0].choice = false;
    const Json out = users::encodeFilters(r);
    EXPECT_EQ(out["email"], "me@example.org");
    EXPECT_EQ(out["loadToStart"], false);
    EXPECT_EQ(out["later"], Json::parse(R"({"x": 1})"));
    EXPECT_EQ(out["hideComplited"], "sometimes");  // unusable, and left until a change replaces it
    EXPECT_EQ(out["languages"], Json::parse(R"([{"lang": "en", "choice": false, "seen": 3}, {"code": "xx"}])"));
    EXPECT_EQ(out["sortList"], 2);
    // Stored keys keep their places; a new key follows them.
    EXPECT_EQ(keys(out), (std::vector<std::string>{"email", "loadToStart", "languages", "hideComplited", "sortList", "later",
                                                   "showOnlyMyRiddle"}));
}

TEST(UsersRiddlesFiltersRecord, TheDefaultRecordAndTheRecordOfOneList) {
    EXPECT_EQ(users::encodeFilters(users::FiltersRecord::defaults()),
              Json::parse(R"({"languages": [], "authors": [], "hideComplited": false, "showOnlyMyRiddle": false, "sortList": 1})"));
    // A choice overlay that finds no file writes its list alone.
    users::FiltersRecord fromNothing;
    users::fillChoices(fromNothing.choices(users::ChoiceKind::Authors), {"ann", "bob"});
    EXPECT_EQ(users::encodeFilters(fromNothing),
              Json::parse(R"({"authors": [{"author": "ann", "choice": true}, {"author": "bob", "choice": true}]})"));
}

TEST(UsersRiddlesFiltersRecord, FillingAddsOnlyWhatTheListLacksInListOrder) {
    users::FiltersRecord r = decode(Json::parse(R"({"languages": [{"lang": "de", "choice": false}, {"lang": "uk", "choice": true}]})"));
    auto& list = r.choices(users::ChoiceKind::Languages);
    EXPECT_EQ(users::fillChoices(list, {"en", "de", "fr", "en"}), 2);
    std::vector<std::pair<std::string, bool>> got;
    for (const auto& e : list) got.emplace_back(*e.value, e.choice);
    // de keeps its choice, uk stays though no riddle is in it any more.
    EXPECT_EQ(got, (std::vector<std::pair<std::string, bool>>{{"de", false}, {"uk", true}, {"en", true}, {"fr", true}}));
    EXPECT_EQ(users::fillChoices(list, {"en", "de"}), 0);
}

TEST(UsersRiddlesFiltersRecord, PassesLetsAnEmptyListThroughAndAsksTheFirstElement) {
    users::FiltersRecord r = decode(Json::parse(
        R"({"authors": [{"author": "ann", "choice": false}, {"author": "ann", "choice": true}, {"author": "bob", "choice": true}]})"));
    EXPECT_FALSE(users::passes(r.choiceList(users::ChoiceKind::Authors), "ann"));
    EXPECT_TRUE(users::passes(r.choiceList(users::ChoiceKind::Authors), "bob"));
    EXPECT_FALSE(users::passes(r.choiceList(users::ChoiceKind::Authors), "cy"));
    EXPECT_TRUE(users::passes(r.choiceList(users::ChoiceKind::Languages), "anything"));  // absent
    const std::vector<users::ChoiceElement> empty;
    EXPECT_TRUE(users::passes(&empty, "anything"));
}
