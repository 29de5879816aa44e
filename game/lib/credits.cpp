#include "lib/credits.hpp"

#include "lib/languages.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>

using engine::Json;

namespace credits {

namespace {

constexpr std::string_view Prefix = "riddle_";
constexpr std::string_view Suffix = ".json";
constexpr int MaxNumber = 331;

bool allDigits(std::string_view s) {
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

bool isText(const Json& record, const char* key) { return record.contains(key) && record[key].is_string(); }

}  // namespace

Holdings riddleHoldings(const std::vector<std::string>& fileNames) {
    Holdings out;
    for (std::string_view name : fileNames) {
        if (name.size() <= Prefix.size() + Suffix.size() || name.substr(0, Prefix.size()) != Prefix ||
            name.substr(name.size() - Suffix.size()) != Suffix)
            continue;
        const std::string_view middle = name.substr(Prefix.size(), name.size() - Prefix.size() - Suffix.size());
        const std::size_t underscore = middle.find('_');
        if (underscore == std::string_view::npos) continue;
        const std::string_view lang = middle.substr(0, underscore), number = middle.substr(underscore + 1);
        if (!isLanguageId(lang) || !allDigits(number) || number.size() > 3 || number.front() == '0') continue;
        const int n = std::stoi(std::string(number));
        if (n < 1 || n > MaxNumber) continue;
        out[std::string(lang)].push_back(n);
    }
    for (auto& [lang, numbers] : out) {
        std::sort(numbers.begin(), numbers.end());
        numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    }
    return out;
}

std::string rangesText(const std::vector<int>& ascending) {
    std::string out;
    for (std::size_t i = 0; i < ascending.size();) {
        std::size_t j = i;
        while (j + 1 < ascending.size() && ascending[j + 1] == ascending[j] + 1) ++j;
        if (!out.empty()) out += ", ";
        out += std::to_string(ascending[i]);
        if (j > i) {
            out += '-';
            out += std::to_string(ascending[j]);
        }
        i = j + 1;
    }
    return out;
}

std::string creditName(std::string_view stored, const std::string& ranges) {
    std::string name(stored);
    const std::size_t at = name.find(RiddlesToken);
    if (at == std::string::npos) return name;
    if (ranges.empty()) {
        std::size_t length = RiddlesToken.size();
        if (at + length < name.size() && name[at + length] == ' ') ++length;
        name.erase(at, length);
    } else {
        name.replace(at, RiddlesToken.size(), "(" + ranges + ")");
    }
    return name;
}

std::vector<Row> creditRows(const Json& translateds, const std::string& openSlotText, const Holdings& holdings) {
    std::vector<Row> rows;
    if (!translateds.is_array()) return rows;
    for (const Json& record : translateds) {
        if (!record.is_object() || !isText(record, "lang") || !isText(record, "text") || !record.contains("names") ||
            !record["names"].is_array())
            continue;
        const std::string lang = record["lang"].get<std::string>();
        const auto held = holdings.find(lang);
        const std::string ranges = held == holdings.end() ? std::string() : rangesText(held->second);
        bool first = true;
        for (const Json& entry : record["names"]) {
            if (!entry.is_object() || !isText(entry, "name")) continue;
            Row row;
            row.label = first ? record["text"].get<std::string>() : std::string();
            row.lang = lang;
            const std::string name = entry["name"].get<std::string>();
            if (name.empty()) {
                row.kind = Row::Kind::OpenSlot;
                row.text = openSlotText;
            } else {
                row.text = creditName(name, ranges);
                if (isText(entry, "link")) {
                    row.kind = Row::Kind::Link;
                    row.link = entry["link"].get<std::string>();
                }
            }
            rows.push_back(std::move(row));
            first = false;
        }
    }
    return rows;
}

engine::Point thanksOffset(double t) {
    const double angle = 0.35 * std::numbers::pi * t;
    return {std::floor(10 * std::cos(angle)), std::floor(100 * std::sin(angle))};
}

}  // namespace credits
