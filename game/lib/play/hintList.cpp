#include "lib/play/hintList.hpp"

#include "lib/play/symbolicHint.hpp"

#include "lib/play/textCut.hpp"

namespace play {

namespace {

std::string numberPrefix(const std::string& t) { return std::string(textCut::prefixBytes(t, 4)); }

// Kinds whose hint rows are grouped `countColumns` to a list row: the static
// symbolic riddles (skeleton riddles of the console among them) and the
// dynamic ones.
bool symbolicKind(RiddleKind kind) {
    return kind == RiddleKind::StaticSymbolic || kind == RiddleKind::GeneratorSklet ||
           kind == RiddleKind::DynamicSymbolic;
}

}  // namespace

std::string hintRowText(const std::string& t, const std::string& n, RiddleKind kind, const HintTextSettings& s) {
    std::string text;
    const bool staticOrSklet = kind == RiddleKind::StaticSymbolic || kind == RiddleKind::GeneratorSklet;
    if ((staticOrSklet && !s.flagGenerateTexts) || kind == RiddleKind::DynamicSymbolic) {
        text = t + " " + n;
    } else if (s.symbolicHint == 1) {
        text = t + " (" + n + ")";
    } else if (s.symbolicHint == 3) {
        text = numberPrefix(t) + n;
    } else {
        text = t;
    }
    if (kind != RiddleKind::GeneratorSklet) return text;
    // Skeleton riddles of the console are rewritten once more from that text.
    if (s.generatorSymbolicHint) return numberPrefix(text) + n;
    if (s.symbolicHint == 1) return text + " (" + n + ")";
    if (s.symbolicHint == 3) return numberPrefix(text) + n;
    return text;
}

std::vector<HintListRow> hintListRows(const riddles::RiddleRecord& record, RiddleKind kind, int countColumns,
                                      const HintTextSettings& settings) {
    const auto& conditions = record.riddle_model.conditions;
    const int columns = symbolicKind(kind) ? std::max(1, countColumns) : 1;
    std::vector<HintListRow> rows;
    int cursor = 1;
    std::size_t i = 0;
    while (i < record.data.size()) {
        HintListRow row;
        const bool grouped = record.data[i].checkbox && symbolicKind(kind);
        const std::size_t take = grouped ? static_cast<std::size_t>(columns) : 1;
        row.heading = record.data[i].category == 1;
        row.shares = grouped ? columns : 1;
        for (std::size_t k = 0; k < take && i < record.data.size(); ++k, ++i) {
            const riddles::Row& data = record.data[i];
            HintListItem item{data.name, data.checkbox, static_cast<int>(i) + 1};
            if (data.checkbox) {
                const std::string n = formatSymbolicHint(conditions, record.categoryes, cursor);
                item.text = hintRowText(data.name, n, kind, settings);
                ++cursor;
            }
            row.items.push_back(std::move(item));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace play
