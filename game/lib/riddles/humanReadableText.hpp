// The hint-sentence builder: one sentence from one model condition, the
// value names of a category table and the sentence patterns
// (`generateTexts`) of the riddle that lends the categories. It keeps no
// state and touches no file; its only output besides the sentence is a
// developer line to the sink it is given.
//
// A pattern carries placeholders: "#value1" and "#value2" (value names; in a
// one-house pattern "#value2" is the house number), "#not" (where a negative
// sentence puts `patternNot`; written with a blank behind it, so the
// positive sentence drops both) and "#direction" (the phrase of a direction
// action). "#value1" always names the value of the pattern entry's `v1`
// category, whichever order the condition names its categories in; each of
// "#value1", "#value2" and "#not" is filled at its first occurrence only,
// "#direction" at every one. The sentence's first character is made
// upper-case when it is an ASCII letter a to z; any other (a digit, a
// Cyrillic letter) stays as it is.
//
// A condition the patterns cannot word gives a Failure whose reason is the
// developer's message; the callers then show the row's number and notation.
#pragma once

#include "lib/riddles/RiddleLibrary.hpp"
#include "lib/riddles/RiddleRecord.hpp"
#include "lib/riddles/Result.hpp"

#include <functional>
#include <string>
#include <vector>

namespace humanReadableText {

// Where the builder writes its developer lines; none: nowhere.
using LogSink = std::function<void(const std::string&)>;

// The line written when the pattern list an operation needs is absent; the
// operation then gives the empty sentence.
inline constexpr const char* MissingListLine = "В процесі реалізації...";

// Each operation takes (condition, category table in position order,
// patterns) and accepts only its own action(s):
//   inside       "inside"        from `insides`
//   insideNot    "insideNot"     from `insides` and `patternNot`
//   oneHouse     "oneHouse"      from `oneHouses` (the entry at the category's place)
//   oneHouseNot  "oneHouseNot"   from `oneHouses` and `patternNot`
//   anyLeft      nextLeft, left2n, left3n, left4n     from `directions` and the phrases
//   anyRight     nextRight, right2n, right3n, right4n from `directions` and the phrases
//   question     "question"      from `questions` (the caller adds the question mark)
using Operation = riddles::Result<std::string> (*)(const riddles::Condition&, const riddles::CategoryTable&,
                                                   const riddles::SentencePatterns&, const LogSink&);

riddles::Result<std::string> inside(const riddles::Condition& condition, const riddles::CategoryTable& table,
                                    const riddles::SentencePatterns& patterns, const LogSink& log = {});
riddles::Result<std::string> insideNot(const riddles::Condition& condition, const riddles::CategoryTable& table,
                                       const riddles::SentencePatterns& patterns, const LogSink& log = {});
riddles::Result<std::string> oneHouse(const riddles::Condition& condition, const riddles::CategoryTable& table,
                                      const riddles::SentencePatterns& patterns, const LogSink& log = {});
riddles::Result<std::string> oneHouseNot(const riddles::Condition& condition, const riddles::CategoryTable& table,
                                         const riddles::SentencePatterns& patterns, const LogSink& log = {});
riddles::Result<std::string> anyLeft(const riddles::Condition& condition, const riddles::CategoryTable& table,
                                     const riddles::SentencePatterns& patterns, const LogSink& log = {});
riddles::Result<std::string> anyRight(const riddles::Condition& condition, const riddles::CategoryTable& table,
                                      const riddles::SentencePatterns& patterns, const LogSink& log = {});
riddles::Result<std::string> question(const riddles::Condition& condition, const riddles::CategoryTable& table,
                                      const riddles::SentencePatterns& patterns, const LogSink& log = {});

// The operation that answers to an action: the seven above, anyLeft and
// anyRight for every leftward and rightward distance; nothing for "near",
// which no pattern words.
Operation operationFor(riddles::Action action);

// The sentence of a condition by the operation of its action; a Failure for
// "near".
riddles::Result<std::string> sentence(const riddles::Condition& condition, const riddles::CategoryTable& table,
                                      const riddles::SentencePatterns& patterns, const LogSink& log = {});

// Developer aid: writes to `log`, under a heading per kind of condition,
// every pattern made into a sentence numbered like a hint row (a question
// with "?" behind), for value 1 of the entry's first category and value 2 of
// its second. Patterns whose `flagGenerateTexts` is not true print nothing
// but the line saying so, and give false.
bool printAllConditions(const riddles::CategoryTable& table, const riddles::SentencePatterns& patterns, const LogSink& log);

// Developer aid: sentence patterns derived from a riddle's own texts. Each
// hint and question is read against its condition: the two value names
// become "#value1" and "#value2" (a one-house hint's house number, when it
// is written in digits, "#value2"); the text between the two names of a
// direction hint becomes "#direction" and the phrase of its action; where
// a pair has a hint and its negation differing by one word, that word is
// `patternNot` and its place "#not". Every pattern the riddle's texts do not
// give gets a plain default, with a note saying so.
struct DerivedPatterns {
    riddles::SentencePatterns patterns;
    std::vector<std::string> notes;
};
DerivedPatterns createTextToRiddle(const riddles::RiddleRecord& record);
// The record derived from the riddle `numberRiddle` (default 1) of `lang`
// (default "pl"; English when that language has none), written to `log` as
// JSON followed by its notes; false when no record loads.
bool createTextToRiddle(riddles::RiddleLibrary& library, const nlohmann::ordered_json& params, const LogSink& log);

// The first character upper-case when it is a lower-case ASCII letter.
std::string capitalised(std::string text);

}  // namespace humanReadableText
