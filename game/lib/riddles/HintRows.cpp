#include "lib/riddles/HintRows.hpp"

#include <algorithm>
#include <cstdio>

namespace riddles {

std::vector<std::optional<std::size_t>> hintRowConditions(const std::vector<Row>& data, std::span<const Condition> conditions) {
    std::vector<std::optional<std::size_t>> out;
    std::size_t cursor = 0;
    for (const Row& row : data) {
        if (!row.checkbox) continue;
        while (cursor < conditions.size() && conditions[cursor].action == Action::Question) ++cursor;
        if (cursor < conditions.size()) out.emplace_back(cursor++);
        else out.emplace_back(std::nullopt);
    }
    return out;
}

std::optional<int> hintNumber(std::string_view name) {
    auto digit = [](char ch) { return ch >= '0' && ch <= '9'; };
    if (name.size() < 4 || !digit(name[0]) || !digit(name[1]) || name[2] != '.' || name[3] != ' ') return std::nullopt;
    return (name[0] - '0') * 10 + (name[1] - '0');
}

std::string hintPrefix(int n) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d. ", n);
    return buf;
}

std::optional<std::string> hintNumberingProblem(const std::vector<Row>& data, std::span<const int> continuationRows) {
    int expected = 1;
    int hintRow = 0;
    for (const Row& row : data) {
        if (!row.checkbox) continue;
        ++hintRow;
        const bool continuation = std::find(continuationRows.begin(), continuationRows.end(), hintRow) != continuationRows.end();
        const auto number = hintNumber(row.name);
        const std::string where = "hint row " + std::to_string(hintRow);
        if (continuation) {
            if (number) return where + " continues the hint above and carries no number, but begins with \"" + hintPrefix(*number) + "\"";
            continue;
        }
        if (!number || *number != expected) {
            std::size_t cut = std::min<std::size_t>(row.name.size(), 4);
            while (cut < row.name.size() && cut > 0 && (static_cast<unsigned char>(row.name[cut]) & 0xC0) == 0x80) --cut;
            const std::string begins = row.name.substr(0, cut);
            return where + " begins with \"" + begins + "\" where \"" + hintPrefix(expected) + "\" is due";
        }
        ++expected;
    }
    return std::nullopt;
}

}  // namespace riddles
