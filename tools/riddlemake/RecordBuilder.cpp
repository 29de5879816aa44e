#include "RecordBuilder.hpp"

#include <algorithm>
#include <random>

#include "Realiser.hpp"
#include "lib/riddles/HintRows.hpp"
#include "lib/riddles/RiddleCodec.hpp"

namespace riddlemake {

using json = nlohmann::ordered_json;
using riddles::Action;
using riddles::Failure;

namespace {

// A sentence that follows "and": its first word loses its capital unless it
// is a name.
std::string continuedSentence(std::string s) {
    static const char* const Openers[] = {"The ", "Whoever ", "In ", "At ", "On ", "Directly ", "Immediately ", "Two ", "Three ", "Four "};
    for (const char* opener : Openers)
        if (s.rfind(opener, 0) == 0) {
            s[0] = static_cast<char>(s[0] - 'A' + 'a');
            break;
        }
    return s;
}

json row(const std::string& name, int category, bool checkbox) {
    return json{{"name", name}, {"category", category}, {"checkbox", checkbox}};
}

}  // namespace

riddles::Result<json> buildRecord(const Sheet& sheet, const riddles::RiddleModel& model, const riddles::RiddleFacts& facts) {
    const riddles::RecordFacts f = facts.forRecord(sheet.language, sheet.number);
    Realiser realiser(sheet, sheet.seed);
    std::mt19937 random(sheet.seed * 7919u + 17u);

    json data = json::array();
    data.push_back(row(sheet.title ? *sheet.title : "Riddle #" + std::to_string(sheet.number) + " " + sheet.topic, 1, false));
    data.push_back(row(sheet.introduction, 0, false));
    data.push_back(row(sheet.questionHeading, 1, false));
    std::string questionRow;
    for (const riddles::Condition& c : model.conditions)
        if (c.action == Action::Question) {
            if (!questionRow.empty()) questionRow += ' ';
            questionRow += realiser.question(c);
        }
    data.push_back(row(sheet.question ? *sheet.question : questionRow, 0, false));
    data.push_back(row(sheet.hintsHeading, 1, false));
    // A hint row listed as a continuation carries on the hint above it: that
    // row ends in a comma, this one begins with "and" and carries no number.
    const auto& continuations = f.model.continuationRows;
    int k = 0;
    int number = 0;
    for (const riddles::Condition& c : model.conditions) {
        if (c.action == Action::Question) continue;
        ++k;
        std::string sentence = realiser.hint(c);
        if (auto polished = sheet.hints.find(k); polished != sheet.hints.end()) sentence = polished->second;
        const bool continuation = std::find(continuations.begin(), continuations.end(), k) != continuations.end();
        if (continuation && k > 1) {
            std::string& above = data.back()["name"].get_ref<std::string&>();
            if (!above.empty() && above.back() == '.') above.back() = ',';
            data.push_back(row("and " + continuedSentence(sentence), 0, true));
        } else {
            data.push_back(row(riddles::hintPrefix(++number) + sentence, 0, true));
        }
    }
    for (const auto& [number, text] : sheet.hints)
        if (number < 1 || number > k) return Failure{"hints: the sheet polishes hint " + std::to_string(number) + ", which the model does not have"};

    json table = json::array();
    const auto& identity = f.model.identityIndexCategories;
    for (int c = 1; c <= 5; ++c) {
        const SheetCategory& cat = sheet.categories[static_cast<std::size_t>(c - 1)];
        std::array<int, 5> index{2, 3, 4, 5, 6};
        const bool houseOrder = identity && std::find(identity->begin(), identity->end(), c) != identity->end();
        if (cat.index) index = *cat.index;
        else if (!houseOrder)
            do std::shuffle(index.begin(), index.end(), random);
            while (index == std::array<int, 5>{2, 3, 4, 5, 6});
        json list = json::array();
        list.push_back(json{{"category", c}, {"index", 1}, {"position", 1}, {"name", std::string(riddles::PlaceholderName)}});
        for (int v = 1; v <= 5; ++v)
            list.push_back(json{{"category", c}, {"index", index[static_cast<std::size_t>(v - 1)]}, {"position", v + 1},
                                {"name", cat.values[static_cast<std::size_t>(v - 1)].name}});
        table.push_back(list);
    }
    json titles = json::array();
    for (const SheetCategory& cat : sheet.categories) titles.push_back(cat.title);

    json record = json::object();
    record["data"] = data;
    record["categoryes"] = table;
    record["titleCategoryes"] = titles;
    const int price = f.model.priceInEffect.value_or(0);
    if (f.priceKey.value_or(price != 0)) record["price"] = price;
    if (sheet.videoTutorialURL) record["videoTutorialURL"] = *sheet.videoTutorialURL;
    record["riddle_model"] = riddles::encodeRiddleModel(model);
    if (sheet.generateTexts) {
        auto decoded = riddles::decodeCategoryTable(table, false);
        if (!decoded) return Failure{"categories: " + decoded.error()};
        const riddles::SentencePatterns patterns = realiser.patterns();
        const auto problems = patternProblems(patterns, decoded.value());
        if (!problems.empty()) return Failure{"sentence patterns: " + problems.front()};
        record["generateTexts"] = riddles::encodeSentencePatterns(patterns);
    }
    return record;
}

}  // namespace riddlemake
