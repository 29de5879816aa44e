#include "lib/symbolicAssembly.hpp"

#include "lib/riddles/RiddleCodec.hpp"

#include <cstdio>

namespace symbolic {

std::string riddleId(int sourceNumber, int level) {
    char text[32];
    std::snprintf(text, sizeof text, "%05d%05d", sourceNumber, level);
    return text;
}

std::array<std::string, 5> titlesOf(const riddles::RiddleRecord& source) {
    if (source.titleCategoryes) return *source.titleCategoryes;
    std::array<std::string, 5> placeholders;
    placeholders.fill(std::string(riddles::PlaceholderName));
    return placeholders;
}

std::string introductionOf(const riddles::RiddleRecord& source) {
    return source.data.size() >= 2 ? source.data[1].name : std::string();
}

std::array<std::string, 5> previewLines(const riddles::RiddleRecord& source, std::mt19937& random) {
    const auto titles = titlesOf(source);
    const auto names = riddles::randomListing(source.categoryes, random);
    std::array<std::string, 5> lines;
    for (std::size_t c = 0; c < 5; ++c) {
        lines[c] = titles[c] + ": ";
        for (std::size_t k = 0; k < 5; ++k) lines[c] += (k ? "; " : "") + names[c][k];
    }
    return lines;
}

std::string hintNumber(int number) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", number);
    return text;
}

ConditionTexts numbersOnly(const riddles::CategoryTable& table) {
    return {[&table](const riddles::Condition& c) { return riddles::resolveItem(table, c.attribute1, c.value1).name + "? "; },
            [](const riddles::Condition&, int number) { return hintNumber(number) + "."; }};
}

namespace {

riddles::Row row(std::string name, bool heading, bool hint = false) {
    riddles::Row r;
    r.name = std::move(name);
    r.category = heading ? 1 : 0;
    r.checkbox = hint;
    return r;
}

}  // namespace

std::vector<riddles::Row> assembleRows(const std::string& id, const std::string& introduction, const RowLabels& labels,
                                       const riddles::RiddleModel& model, const ConditionTexts& texts) {
    std::vector<riddles::Row> rows;
    rows.reserve(riddles::FirstHintRow + model.conditions.size());
    rows.push_back(row(labels.riddle + " # " + id, true));
    rows.push_back(row(introduction, false));
    rows.push_back(row(labels.question, true));
    rows.push_back(row("", false));
    rows.push_back(row(labels.hints, true));
    std::string& slot = rows[3].name;
    int number = 0;
    for (const riddles::Condition& c : model.conditions) {
        if (c.action == riddles::Action::Question) slot += texts.question(c);
        else rows.push_back(row(texts.hint(c, ++number), false, true));
    }
    return rows;
}

riddles::Result<riddles::AssembledRecord> finish(const riddles::AssembledRecord& assembled) {
    return riddles::decodeAssembledRecord(riddles::encodeAssembledRecord(assembled));
}

}  // namespace symbolic
