#include "lib/detailsList.hpp"

#include "lib/play/hintList.hpp"
#include "lib/play/symbolicHint.hpp"

#include <engine/utf8.hpp>

#include <algorithm>
#include <array>

namespace details {

std::string hintText(const riddles::RiddleRecord& record, const riddles::Row& row, const ListOptions& options,
                     int& cursor) {
    const auto& conditions = record.riddle_model.conditions;
    const bool symbolic = options.kind == play::RiddleKind::StaticSymbolic;
    const bool sentences = !symbolic || options.flagGenerateTexts;
    if (options.kind == play::RiddleKind::Thematic && record.priceInEffect() > 0 && !options.unlocked &&
        cursor > ReadableCursorLimit) {
        return std::string(engine::utf8::prefixBytes(row.name, 4)) + HiddenHintText;
    }
    // The notation is computed only where it is shown: with the sentence
    // alone the cursor does not skip question conditions.
    const bool notation = !sentences || options.symbolicHint == 1 || options.symbolicHint == 3;
    const std::string n = notation ? play::formatSymbolicHint(conditions, record.categoryes, cursor) : std::string();
    play::HintTextSettings settings;
    settings.symbolicHint = options.symbolicHint;
    settings.flagGenerateTexts = sentences;
    return play::hintRowText(row.name, n, options.kind, settings);
}

std::vector<std::string> categoryLines(const riddles::RiddleRecord& record) {
    std::vector<std::string> lines;
    for (int c = 0; c < riddles::CategoryCount; ++c) {
        const riddles::CategoryList& list = record.categoryes[static_cast<std::size_t>(c)];
        std::array<const riddles::CategoryEntry*, 5> values{};
        for (std::size_t k = 1; k < list.size(); ++k) values[k - 1] = &list[k];
        std::stable_sort(values.begin(), values.end(),
                         [](const riddles::CategoryEntry* a, const riddles::CategoryEntry* b) { return a->index < b->index; });
        std::string line = record.titleCategoryes ? (*record.titleCategoryes)[static_cast<std::size_t>(c)]
                                                  : std::string(riddles::PlaceholderName);
        line += ": ";
        for (std::size_t k = 0; k < values.size(); ++k) {
            if (k) line += "; ";
            line += values[k]->name;
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<ListRow> buildList(const riddles::RiddleRecord& record, const ListOptions& options) {
    std::vector<ListRow> rows;
    const int conditionCount = static_cast<int>(record.riddle_model.conditions.size());
    const bool symbolic = options.kind == play::RiddleKind::StaticSymbolic;
    const int columns = symbolic ? std::clamp(options.countColumns, 1, 5) : 1;
    int cursor = 1;
    auto passedLast = [&] { return cursor > conditionCount; };
    std::size_t i = 0;
    while (i < record.data.size()) {
        const riddles::Row& first = record.data[i];
        ListRow row;
        row.look = first.category == 1 ? ListRow::Look::Heading : ListRow::Look::Text;
        if (!first.checkbox) {
            row.columns.push_back(first.name);
            ++i;
            rows.push_back(std::move(row));
            continue;
        }
        // A hint row: alone, or with the next hint rows of a static symbolic riddle.
        const int take = symbolic ? columns : 1;
        row.shares = take;
        for (int k = 0; k < take && i < record.data.size(); ++k) {
            if (k > 0 && (!record.data[i].checkbox || (columns > 1 && passedLast()))) break;
            row.columns.push_back(hintText(record, record.data[i], options, cursor));
            ++cursor;
            ++i;
        }
        rows.push_back(std::move(row));
        if (symbolic && passedLast()) break;
    }
    rows.push_back({ListRow::Look::Heading, {options.categoryesHeading}});
    for (std::string& line : categoryLines(record)) rows.push_back({ListRow::Look::Category, {std::move(line)}});
    return rows;
}

void insertUsersRows(riddles::RiddleRecord& record, const UsersRiddleFacts& facts, const UsersRowsLabels& labels) {
    riddles::Row author;
    author.name = labels.author + ": " + facts.author;
    author.category = 1;
    riddles::Row language;
    language.name = labels.language + ": " + facts.lang + "    " + labels.version + ": " + facts.version;
    record.data.insert(record.data.begin(), {std::move(author), std::move(language)});
}

}  // namespace details
