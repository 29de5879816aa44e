// A riddle template: five category titles, long parallel lists of candidate
// value names, an introduction, and the wording of questions and hints with
// placeholders where the value names go. Stored as JSON:
//
//   riddleParams  {title, intro, c1_name .. c5_name}
//   catIds        {c0 .. c5}: the id of each category; c0 is the house number
//   catData       {id: [name, ...]}: row r of a template is the r-th name of
//                 every list
//   questions     [{key, template, c1}]            (optional)
//   hints         [{key, template, c1, c2, action}] (optional)
//
// `c1` and `c2` of a wording hold category ids. The placeholder of an id is
// "[" + the id without its first and last characters + "]", so an id written
// in square brackets is its own placeholder. For oneHouse and oneHouseNot
// `c2` is the id of c0, and its text itself marks where the house number goes.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "lib/riddles/Result.hpp"
#include "lib/riddles/RiddleModel.hpp"
#include "lib/riddles/RiddleRecord.hpp"

namespace riddles {

struct QuestionWording {
    std::string key;
    std::string text;  // the stored `template`
    std::string c1;
};

struct HintWording {
    std::string key;
    std::string text;  // the stored `template`
    std::string c1;
    std::string c2;
    Action action = Action::Inside;
};

struct RiddleTemplate {
    std::string title;
    std::string intro;
    std::array<std::string, 5> categoryTitles;
    // ids[0] is the house number's id, ids[c] the id of category c (1..5).
    std::array<std::string, 6> ids;
    std::map<std::string, std::vector<std::string>> catData;
    // Absent lists give empty sentences; an empty list is a list.
    std::optional<std::vector<QuestionWording>> questions;
    std::optional<std::vector<HintWording>> hints;

    // Checks the form in full (keys, types, every category id with a list,
    // known actions); the first problem is the failure's reason.
    static Result<RiddleTemplate> fromJson(const nlohmann::ordered_json& json);

    // The candidate names of category c (1..5).
    const std::vector<std::string>& names(int category) const { return catData.at(ids[category]); }
    // The number of candidate rows: the length of the shortest of the five lists.
    int rowCount() const;

    // The hint sentence of one condition, its names taken from `table`
    // (value v of category c is the entry at place v + 1 of list c); empty
    // when no wording matches or the template has no hints.
    std::string hintSentence(const Condition& condition, const CategoryTable& table) const;
    // The question sentence of a question condition; empty when no wording
    // matches. The caller makes sure the action is "question".
    std::string questionSentence(const Condition& condition, const CategoryTable& table) const;

    // The wording used for a condition, when there is one, and the categories
    // (1..5, 0 for the house number) its first and second placeholder name.
    struct Match {
        const HintWording* wording = nullptr;
        int first = 0;
        int second = 0;
        bool bFirst = false;  // item B is named first
    };
    Match hintFor(const Condition& condition) const;
};

// "[" + id without its first and last characters + "]".
std::string templatePlaceholder(std::string_view id);

// A lower-case ASCII letter at the start becomes upper case; anything else stays.
std::string capitalizeFirst(std::string text);

}  // namespace riddles
