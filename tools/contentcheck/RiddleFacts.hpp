// The facts that content must obey: the usual form of every record, the form
// of each language's records, and the facts fixed for particular riddle
// numbers (algorithm, numberRiddle, price, counts, question places, actions,
// fixed conditions, chooser columns, solution counts...). They are kept as one
// JSON table whose every row names the riddle numbers it holds for; the
// content checker and the model maker read it.
//
// A number's facts are the general ones, then the language's, then every row
// naming the number without a language, then every row naming it with the
// language; a later row overrides the fields it gives, except the facts about
// texts (values, titles, rows), which add up.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lib/riddles/RiddleModel.hpp"
#include "lib/riddles/Result.hpp"

namespace riddles {

// A partial condition: every field given must match. It is placed by its
// place in the condition list, by the hint row that states it (the k-th
// condition that is not a question) or as the k-th question.
struct ConditionPattern {
    std::optional<int> condition;  // 1-based place in the condition list
    std::optional<int> hint;       // 1-based hint row
    std::optional<int> question;   // 1-based among the questions
    std::optional<Action> action;
    std::vector<Action> anyOf;     // one of these actions, where `action` is not given
    std::optional<int> attribute1;
    std::optional<int> value1;
    std::optional<int> attribute2;
    std::optional<int> value2;
    std::optional<bool> sameCategory;          // attribute1 == attribute2
    std::optional<std::pair<int, int>> names;  // this item (category, value) is A or B
    std::optional<int> namesCategory;          // A or B is a value of this category

    bool matches(const Condition& c) const;
    std::string describe() const;
    // Where the pattern stands: "condition 7", "hint 14", "question 1".
    std::string place() const;
};

// A text that must match (or must not match) a pattern: an ECMAScript regular
// expression over the UTF-8 bytes.
struct TextPattern {
    std::string pattern;
    bool negated = false;  // "notMatches"

    bool holds(const std::string& text) const;  // false also for a broken pattern
    std::string describe() const;
};

// Names of one category: one value's, or how many of the five (all five when
// no count is given).
struct ValueFact {
    int category = 0;
    std::optional<int> value;
    std::optional<int> count;
    TextPattern text;
};

struct TitleFact {
    int category = 0;
    TextPattern text;
};

// Rows of `data`: one row (1-based), one hint row, or every row or every hint
// row at once.
struct TextFact {
    enum class Rows { One, Hint, All, Hints };
    Rows rows = Rows::One;
    int at = 0;
    TextPattern text;
};

// One value trading houses with another in the second arrangement.
struct ValueSwap {
    int category = 0;
    int value1 = 0;
    int value2 = 0;
};

// What holds for one riddle number in every language (the twin rule makes the
// model, the columns and the price one per number).
struct ModelFacts {
    std::optional<std::string> algo;
    std::optional<int> numberRiddle;
    std::optional<int> conditions;
    std::optional<int> hintRows;
    std::optional<std::vector<int>> questionsAt;
    std::optional<int> questions;
    std::map<Action, int> actions;  // exact counts of the actions listed
    bool allActionsListed = false;  // no action outside `actions`
    std::optional<std::map<Action, int>> uncommonActions;  // exact over the actions beyond the five common ones
    std::vector<Action> absentActions;
    std::vector<Action> presentActions;
    std::vector<ConditionPattern> fixed;       // with `condition` set
    std::vector<ConditionPattern> firstHints;  // the k-th condition that is not a question
    std::optional<std::vector<int>> oneHouseHouses;
    bool oneHouseHousesOrdered = true;
    std::optional<int> sameCategoryDirections;
    std::optional<std::vector<int>> identityIndexCategories;  // exactly these lists have index == position
    std::optional<int> priceInEffect;
    int solutions = 1;
    std::vector<ValueSwap> secondSolutionSwaps;
    bool questionsDifferInSecond = false;
    std::optional<int> looseSolutions;  // with nextLeft/nextRight read as anywhere on that side
    std::optional<bool> minimal;        // every non-question condition needed for one solution
    std::optional<int> sameConditionsAs;
    std::vector<int> continuationRows;  // hint rows that carry no number
};

// What holds for one record of one language.
struct RecordFacts {
    ModelFacts model;
    // Usual form, used where the number has no exact fact of its own.
    std::pair<int, int> conditionRange{16, 20};
    std::pair<int, int> hintRowRange{14, 18};
    std::vector<std::string> usualAlgos;
    std::optional<std::vector<Action>> usualUncommonActions;
    // Text and keys.
    std::optional<std::string> title;  // ECMAScript pattern, "{n}" standing for the number
    std::vector<std::string> questionHeadings;
    std::vector<std::string> hintsHeadings;
    bool questionMarks = false;  // the question row holds one "?" per question
    bool videoTutorialURL = false;  // carries the key; its link is empty or one of the videos that exist
    std::optional<bool> priceKey;  // whether `price` is stored
    std::vector<std::string> keys;           // allowed top-level keys in their stored order
    std::vector<std::string> keysAnywhere;   // allowed keys whose place is free
    std::optional<std::vector<std::string>> conditionKeys;  // the stored order of every condition's keys
    // What the texts say. These lists add up over the rows that name the
    // record, where other fields are overridden.
    std::vector<ValueFact> values;
    std::vector<TitleFact> titles;
    std::vector<TextFact> texts;
    std::optional<bool> introductionListsValues;  // false: the introduction names no value
    std::vector<int> namesAsEnglish;               // categories whose names are the English record's
};

struct LanguageFacts {
    std::string language;
    std::vector<std::pair<int, int>> numbers;  // the numbers the language holds (ranges)
    bool onlyListed = false;                   // no record of another number
};

struct ActionTotals {
    int from = 0;
    int to = 0;
    std::map<Action, int> totals;
};

struct GeneralFacts {
    std::pair<int, int> conditions{16, 20};
    std::pair<int, int> questions{1, 2};
    int hintRowsAtMost = 30;
    std::map<std::string, std::pair<int, int>> actionRanges;  // an action name or "directions"
    std::vector<int> prices;
    std::map<std::string, std::vector<Action>> algorithms;    // actions each algorithm writes
    std::optional<std::string> videoLink;                     // pattern of a solution-video link
    std::vector<std::string> videoLinks;                      // the solution videos that exist; a record links no other
};

class RiddleFacts {
public:
    static Result<RiddleFacts> fromJsonText(std::string_view text);

    const GeneralFacts& general() const { return general_; }
    const std::vector<LanguageFacts>& languages() const { return languageList_; }
    const std::vector<ActionTotals>& totals() const { return totals_; }

    // The facts of one record (language and number).
    RecordFacts forRecord(std::string_view language, int number) const;
    // The facts of a number shared by every language.
    ModelFacts forNumber(int number) const { return forRecord("", number).model; }

private:
    GeneralFacts general_;
    std::vector<LanguageFacts> languageList_;
    std::map<std::string, nlohmann::ordered_json, std::less<>> languageDefaults_;
    std::vector<std::pair<std::pair<int, int>, nlohmann::ordered_json>> rows_;  // numbers, row object
    std::vector<ActionTotals> totals_;
};

}  // namespace riddles
