// The realiser: turns model conditions into English hint sentences and
// questions from a sheet's phrasing, and makes the record's sentence
// patterns (`generateTexts`) from the same phrasing.
//
// Each sentence states its condition exactly: the two values, the relation,
// the side and the distance ("directly to the left of", "Rosa's left-hand
// neighbour", "two houses apart, Rosa on the left", "one lower than"), in the
// words the content checker reads back (lib/riddles/HintWording.hpp).
// Wordings are varied by a seeded choice among equivalent forms (which value
// is named first, inverted order, alternative nouns), never by loosening what
// is said.
#pragma once

#include <random>
#include <string>
#include <vector>

#include "Sheet.hpp"
#include "lib/riddles/RiddleRecord.hpp"

namespace riddlemake {

class Realiser {
public:
    Realiser(const Sheet& sheet, unsigned seed);

    std::string hint(const riddles::Condition& condition);
    // One question about the condition's item, ending in "?".
    std::string question(const riddles::Condition& condition);
    // The sentence patterns of the record, complete for every pair of categories.
    riddles::SentencePatterns patterns() const;

private:
    std::string noun(int category, int value, bool variant);
    std::string has(int category, int value, bool variant);
    std::string hasNot(int category, int value);
    std::string direction(const riddles::Condition& condition);
    bool bare(int category, int value) const;     // the value names its holder by itself ("Rosa")
    bool ownable(int category, int value) const;  // bare, and its category takes "'s"
    std::string sideWord(int offset) const;
    std::string sidePhrase(int offset, int form) const;
    std::string placeCalled(int house);
    static std::string possessive(const std::string& name);
    std::string ordinal(int house) const;
    int choose(std::size_t slot, int forms);
    int pick(int n);

    const Sheet& sheet_;
    std::mt19937 random_;
    std::vector<int> last_;  // the form chosen last, per action
    int lastSide_ = -1;      // the side phrase chosen last
};

// The hint-sentence builder's reading of sentence patterns: the sentence it
// makes for a condition, or nothing where the patterns give none (an action
// it does not build, a missing entry or phrase).
std::optional<std::string> patternSentence(const riddles::Condition& condition, const riddles::CategoryTable& table,
                                           const riddles::SentencePatterns& patterns);

// Every sentence the builder can make from the patterns with the table's
// values, each checked for placeholders left in it; the problems found.
std::vector<std::string> patternProblems(const riddles::SentencePatterns& patterns, const riddles::CategoryTable& table);

// The first character upper-case when it is a lower-case ASCII letter.
std::string capitalised(std::string s);

}  // namespace riddlemake
