// The symbolic riddle settings as the settings screen reads and stores them:
// defaults and ranges of what it shows, and the keys it writes back.
#include <gtest/gtest.h>

#include "lib/symbolicSettings.hpp"

using engine::Json;
using symbolic::SourceType;

TEST(SymbolicSettings, TheScreenShowsEveryNumberInsideItsRange) {
    const struct {
        const char* what;
        Json stored;
        int usersCount;
        symbolic::SettingsChoice shown;
    } cases[] = {
        {"a missing file", Json(), 3, {1, SourceType::Template, 1, 1, 1}},
        {"as stored", Json{{"typeCategories", "usersRiddles"}, {"countColumns", 4}, {"numberCategoryThematicsRiddles", 200},
                           {"numberCategoryUsersRiddles", 2}, {"numberCategoryTemplateRiddles", 3}},
         3, {4, SourceType::Users, 200, 2, 3}},
        {"out of range", Json{{"typeCategories", "thematicsRiddles"}, {"countColumns", 9}, {"numberCategoryThematicsRiddles", 400},
                              {"numberCategoryUsersRiddles", 7}, {"numberCategoryTemplateRiddles", 0}},
         3, {5, SourceType::Thematic, 331, 3, 1}},
        {"no users' riddles", Json{{"typeCategories", "usersRiddles"}, {"numberCategoryUsersRiddles", 4}}, 0,
         {1, SourceType::Thematic, 1, 1, 1}},
        {"unreadable values", Json{{"typeCategories", "somethingElse"}, {"countColumns", "2"}, {"numberCategoryThematicsRiddles", 7.0},
                                   {"numberCategoryUsersRiddles", 1.5}},
         3, {1, SourceType::Template, 7, 1, 1}},
    };
    for (const auto& c : cases) {
        symbolic::SettingsRanges ranges;
        ranges.usersCount = c.usersCount;
        const symbolic::SettingsChoice shown = symbolic::choiceOf(symbolic::SymbolicSettings(c.stored), ranges);
        EXPECT_EQ(shown.countColumns, c.shown.countColumns) << c.what;
        EXPECT_EQ(shown.type, c.shown.type) << c.what;
        EXPECT_EQ(shown.thematic, c.shown.thematic) << c.what;
        EXPECT_EQ(shown.users, c.shown.users) << c.what;
        EXPECT_EQ(shown.templateNumber, c.shown.templateNumber) << c.what;
    }
}

TEST(SymbolicSettings, StoringTheChoiceKeepsEveryOtherKeyAndOnlyTheEditedRiddlesTemplate) {
    const Json stored{{"timeLevels", Json::array({{{"level", 3}, {"time", 40}}})},
                      {"tableUsedTemplates", Json::array({2, 4})},
                      {"numbersRiddlesTemplates", Json::array({{{"level", 3}, {"numberCategoryTemplateRiddles", 2}},
                                                               {{"level", 8}, {"numberCategoryTemplateRiddles", 4}}})}};
    const symbolic::SettingsChoice choice{2, SourceType::Users, 17, 2, 1};

    symbolic::SymbolicSettings edited(stored);
    symbolic::storeChoice(edited, choice, 8);
    Json expected = stored;
    expected["numbersRiddlesTemplates"][1]["numberCategoryTemplateRiddles"] = 1;
    expected["numberCategoryThematicsRiddles"] = 17;
    expected["numberCategoryUsersRiddles"] = 2;
    expected["numberCategoryTemplateRiddles"] = 1;
    expected["typeSelectTemplateRiddles"] = 1;
    expected["typeCategories"] = "usersRiddles";
    expected["countColumns"] = 2;
    EXPECT_EQ(edited.json(), expected);

    // A riddle without an association gets one; with templates not chosen
    // per riddle, none is written.
    symbolic::SymbolicSettings fresh(Json{{"typeSelectTemplateRiddles", 1}});
    symbolic::storeChoice(fresh, choice, 5);
    EXPECT_EQ(fresh.json()["numbersRiddlesTemplates"], Json::array({{{"level", 5}, {"numberCategoryTemplateRiddles", 1}}}));
    symbolic::SymbolicSettings shared(Json{{"typeSelectTemplateRiddles", 2}});
    symbolic::storeChoice(shared, choice, 5);
    EXPECT_FALSE(shared.json().contains("numbersRiddlesTemplates"));
    EXPECT_EQ(shared.json()["typeSelectTemplateRiddles"], 2);
}
