#include "contentcheck/LanguageCheck.hpp"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string_view>

namespace langcheck {
namespace {

constexpr std::string_view HeadKeys[] = {"id", "label", "enable"};

bool isHeadKey(std::string_view key) {
    return std::find(std::begin(HeadKeys), std::end(HeadKeys), key) != std::end(HeadKeys);
}

bool same(const KeyRef& ref, std::string_view section, std::string_view key) {
    return ref.section == section && ref.key == key;
}

// The kind of value a key holds; every key not named here holds a text.
enum class ValueKind { Text, Legend, Credits, AppNameText };

ValueKind kindOf(std::string_view section, std::string_view key) {
    if (same(HintLegend, section, key)) return ValueKind::Legend;
    if (same(Credits, section, key)) return ValueKind::Credits;
    if (same(ShareMessage, section, key) || same(ConsentText, section, key))
        return ValueKind::AppNameText;
    return ValueKind::Text;
}

std::vector<std::string_view> requiredTokens(std::string_view section, std::string_view key) {
    std::vector<std::string_view> tokens;
    for (const auto& rule : Placeholders)
        if (same(rule.where, section, key))
            for (auto token : rule.tokens)
                if (!token.empty()) tokens.push_back(token);
    return tokens;
}

std::size_t countOccurrences(std::string_view text, std::string_view token) {
    std::size_t count = 0;
    for (auto at = text.find(token); at != std::string_view::npos;
         at = text.find(token, at + token.size()))
        ++count;
    return count;
}

// "#word#" tokens in a text, scanning left to right without overlaps.
std::vector<std::string> hashTokens(std::string_view text) {
    std::vector<std::string> found;
    std::size_t i = 0;
    while ((i = text.find('#', i)) != std::string_view::npos) {
        std::size_t j = i + 1;
        while (j < text.size() &&
               (std::isalnum(static_cast<unsigned char>(text[j])) || text[j] == '_'))
            ++j;
        if (j > i + 1 && j < text.size() && text[j] == '#') {
            found.emplace_back(text.substr(i, j - i + 1));
            i = j + 1;
        } else {
            i = j;
        }
    }
    return found;
}

// Decodes UTF-8; nullopt when the bytes are not valid UTF-8.
std::optional<std::vector<char32_t>> decodeUtf8(std::string_view text) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto b0 = static_cast<unsigned char>(text[i]);
        std::size_t len = b0 < 0x80 ? 1 : (b0 >> 5) == 0x6 ? 2 : (b0 >> 4) == 0xE ? 3
                                                      : (b0 >> 3) == 0x1E ? 4 : 0;
        if (len == 0 || i + len > text.size()) return std::nullopt;
        char32_t cp = len == 1 ? b0 : len == 2 ? (b0 & 0x1F) : len == 3 ? (b0 & 0x0F) : (b0 & 0x07);
        for (std::size_t k = 1; k < len; ++k) {
            const auto b = static_cast<unsigned char>(text[i + k]);
            if ((b >> 6) != 0x2) return std::nullopt;
            cp = (cp << 6) | (b & 0x3F);
        }
        constexpr char32_t minimum[] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < minimum[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return std::nullopt;
        out.push_back(cp);
        i += len;
    }
    return out;
}

// Characters that take no room or do not show as what they are: controls
// (line feed aside), zero-width and joining characters, non-breaking and
// other special blanks, direction marks, the byte order mark.
bool isInvisible(char32_t cp) {
    if (cp == U'\n') return false;
    if (cp < 0x20 || (cp >= 0x7F && cp <= 0x9F)) return true;
    switch (cp) {
    case 0x00A0: case 0x00AD: case 0x034F: case 0x061C: case 0x115F: case 0x1160:
    case 0x17B4: case 0x17B5: case 0x180E: case 0x2011: case 0x3164: case 0xFEFF:
    case 0xFFA0:
        return true;
    default:
        break;
    }
    return (cp >= 0x2000 && cp <= 0x200F) || (cp >= 0x2028 && cp <= 0x202F) ||
           (cp >= 0x205F && cp <= 0x206F) || (cp >= 0xFFF9 && cp <= 0xFFFB) ||
           (cp >= 0xE0000 && cp <= 0xE007F);
}

std::string codePointName(char32_t cp) {
    std::ostringstream s;
    s << "U+" << std::uppercase << std::hex;
    s.width(4);
    s.fill('0');
    s << static_cast<std::uint32_t>(cp);
    return s.str();
}

std::string inQuotes(std::string_view text) {
    std::string out(1, '"');
    out.append(text);
    out.push_back('"');
    return out;
}

std::string typeName(const Json& value) { return value.type_name(); }

class Checker {
public:
    Checker(const std::vector<Json>& entries, const Options& options)
        : entries_(entries), options_(options) {}

    std::vector<Problem> run() {
        checkEntryList();
        const Json* english = findEntry(ReferenceEntryId);
        if (!english) {
            report(std::string(ReferenceEntryId), "", "", "the reference entry is missing");
            return std::move(problems_);
        }
        english_ = english;
        checkReferenceShape();
        mailAddress_ = findMailAddress();
        for (const auto& entry : entries_) checkEntry(entry);
        return std::move(problems_);
    }

private:
    void report(std::string entry, std::string section, std::string key, std::string message) {
        problems_.push_back({std::move(entry), std::move(section), std::move(key), std::move(message)});
    }

    static std::string idOf(const Json& entry) {
        if (entry.is_object() && entry.contains("id") && entry["id"].is_string())
            return entry["id"].get<std::string>();
        return "?";
    }

    const Json* findEntry(std::string_view id) const {
        for (const auto& entry : entries_)
            if (idOf(entry) == id) return &entry;
        return nullptr;
    }

    // Number of entries, their order and their id, label and enable.
    void checkEntryList() {
        if (entries_.size() != Entries.size())
            report("", "", "", "the table holds " + std::to_string(entries_.size()) +
                                   " entries, expected " + std::to_string(Entries.size()));
        std::set<std::string> seen;
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            const Json& entry = entries_[i];
            const std::string id = idOf(entry);
            const std::string place = "position " + std::to_string(i + 1);
            if (!entry.is_object()) {
                report(id, "", "", place + " is not an object");
                continue;
            }
            if (!seen.insert(id).second) report(id, "", "", "the id appears more than once");
            std::size_t k = 0;
            for (auto it = entry.begin(); it != entry.end() && k < std::size(HeadKeys); ++it, ++k)
                if (it.key() != HeadKeys[k])
                    report(id, "", std::string(HeadKeys[k]),
                           place + ": field " + std::to_string(k + 1) + " is \"" + it.key() +
                               "\", expected \"" + std::string(HeadKeys[k]) + "\"");
            if (i >= Entries.size()) {
                report(id, "", "", place + " is beyond the last entry");
                continue;
            }
            const EntryHead& want = Entries[i];
            if (id != want.id)
                report(id, "", "id",
                       place + " holds \"" + id + "\", expected \"" + std::string(want.id) + "\"");
            if (!entry.contains("label") || !entry["label"].is_string() ||
                entry["label"].get<std::string>() != want.label)
                report(id, "", "label", "the label is not " + inQuotes(want.label));
            if (!entry.contains("enable") || !entry["enable"].is_boolean() ||
                entry["enable"].get<bool>() != want.enable)
                report(id, "", "enable",
                       std::string("enable is not ") + (want.enable ? "true" : "false"));
        }
    }

    // The English entry defines the sections and keys; make sure it is the
    // full table and holds every key the rules speak of.
    void checkReferenceShape() {
        const std::string en(ReferenceEntryId);
        std::size_t sections = 0;
        std::size_t keys = 0;
        for (auto it = english_->begin(); it != english_->end(); ++it) {
            if (isHeadKey(it.key())) continue;
            ++sections;
            if (it->is_object()) keys += it->size();  // other sections are reported per entry
        }
        if (sections != SectionCount)
            report(en, "", "", "the reference entry holds " + std::to_string(sections) +
                                   " sections, expected " + std::to_string(SectionCount));
        if (keys != KeyCount)
            report(en, "", "", "the reference entry holds " + std::to_string(keys) +
                                   " keys, expected " + std::to_string(KeyCount));
        std::vector<KeyRef> named = {ShareMessage, ConsentText, TranslatorInvitation, HintLegend,
                                     Credits, ZeroWidthSpaces.where};
        for (const auto& rule : Placeholders) named.push_back(rule.where);
        for (const auto& ref : EndsWithBlank) named.push_back(ref);
        for (const auto& rule : IdenticalToEnglishAllowed) named.push_back(rule.where);
        for (const auto& ref : named) {
            const std::string section(ref.section), key(ref.key);
            if (!english_->contains(section) || !(*english_)[section].is_object() ||
                !(*english_)[section].contains(key))
                report(en, section, key, "the rules name this key but the reference entry lacks it");
        }
    }

    std::string findMailAddress() {
        const std::string section(TranslatorInvitation.section), key(TranslatorInvitation.key);
        const Json* value = lookup(*english_, section, key);
        if (!value || !value->is_string()) return {};
        const std::string text = value->get<std::string>();
        const auto at = text.find('@');
        if (at == std::string::npos) {
            report(std::string(ReferenceEntryId), section, key, "names no mail address");
            return {};
        }
        auto isMailChar = [](char c) {
            return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' ||
                   c == '-' || c == '+';
        };
        std::size_t begin = at, end = at + 1;
        while (begin > 0 && isMailChar(text[begin - 1])) --begin;
        while (end < text.size() && isMailChar(text[end])) ++end;
        while (end > at + 1 && text[end - 1] == '.') --end;  // a full stop after the address
        std::string address = text.substr(begin, end - begin);
        if (begin == at || address.find('.', at - begin) == std::string::npos) {
            report(std::string(ReferenceEntryId), section, key, "names no complete mail address");
            return {};
        }
        return address;
    }

    static const Json* lookup(const Json& entry, const std::string& section, const std::string& key) {
        if (!entry.is_object() || !entry.contains(section)) return nullptr;
        const Json& s = entry[section];
        if (!s.is_object() || !s.contains(key)) return nullptr;
        return &s[key];
    }

    void checkEntry(const Json& entry) {
        if (!entry.is_object()) return;  // reported with the entry list
        const std::string id = idOf(entry);
        checkSectionOrder(entry, id);
        for (auto it = english_->begin(); it != english_->end(); ++it) {
            if (isHeadKey(it.key()) || !entry.contains(it.key())) continue;
            const Json& section = entry[it.key()];
            if (!section.is_object()) {
                report(id, it.key(), "", "the section is a " + typeName(section) + ", not an object");
                continue;
            }
            if (!it->is_object()) continue;  // the reference entry's own fault, reported below
            checkKeyOrder(*it, section, id, it.key());
            for (auto key = it->begin(); key != it->end(); ++key)
                if (section.contains(key.key()))
                    checkValue(id, it.key(), key.key(), section[key.key()], *key);
        }
    }

    // Reports missing, extra and misplaced names between `reference` and
    // `actual` (both objects). Names for the head fields are skipped.
    template <typename Report>
    static void compareNames(const Json& reference, const Json& actual, Report&& problem) {
        std::vector<std::string> want, have;
        for (auto it = reference.begin(); it != reference.end(); ++it)
            if (!isHeadKey(it.key())) want.push_back(it.key());
        for (auto it = actual.begin(); it != actual.end(); ++it)
            if (!isHeadKey(it.key())) have.push_back(it.key());
        std::vector<std::string> common;
        for (const auto& name : want) {
            if (std::find(have.begin(), have.end(), name) == have.end())
                problem(name, "missing");
            else
                common.push_back(name);
        }
        std::vector<std::string> commonInActualOrder;
        for (const auto& name : have) {
            if (std::find(want.begin(), want.end(), name) == want.end())
                problem(name, "extra (the reference entry has no such name)");
            else
                commonInActualOrder.push_back(name);
        }
        for (std::size_t i = 0; i < common.size(); ++i)
            if (common[i] != commonInActualOrder[i]) {
                problem(commonInActualOrder[i],
                        "out of order: expected \"" + common[i] + "\" at this place");
                break;  // one misplacement shifts everything after it
            }
    }

    void checkSectionOrder(const Json& entry, const std::string& id) {
        compareNames(*english_, entry, [&](const std::string& name, const std::string& what) {
            report(id, name, "", "section " + what);
        });
    }

    void checkKeyOrder(const Json& reference, const Json& section, const std::string& id,
                       const std::string& sectionName) {
        compareNames(reference, section, [&](const std::string& name, const std::string& what) {
            report(id, sectionName, name, "key " + what);
        });
    }

    void checkValue(const std::string& id, const std::string& section, const std::string& key,
                    const Json& value, const Json& reference) {
        auto problem = [&](const std::string& message) { report(id, section, key, message); };
        switch (kindOf(section, key)) {
        case ValueKind::Text:
            if (!value.is_string()) {
                problem("the value is a " + typeName(value) + ", expected a text");
                return;
            }
            checkText(id, section, key, value.get<std::string>(), "");
            checkPlaceholders(id, section, key, value.get<std::string>());
            checkEnding(id, section, key, value.get<std::string>());
            if (same(TranslatorInvitation, section, key) && !mailAddress_.empty() &&
                value.get<std::string>().find(mailAddress_) == std::string::npos)
                problem("does not name the maker's address " + mailAddress_);
            checkTranslated(id, section, key, value, reference, "");
            return;
        case ValueKind::Legend:
            checkLegend(id, section, key, value, reference);
            return;
        case ValueKind::Credits:
            checkCredits(id, section, key, value, reference);
            return;
        case ValueKind::AppNameText:
            checkAppNameText(id, section, key, value, reference);
            return;
        }
    }

    // Non-empty, valid UTF-8, no invisible characters (but the one allowed).
    void checkText(const std::string& id, const std::string& section, const std::string& key,
                   const std::string& text, const std::string& where, bool mayBeEmpty = false) {
        auto problem = [&](const std::string& message) {
            report(id, section, key, where.empty() ? message : where + ": " + message);
        };
        if (text.empty()) {
            if (!mayBeEmpty) problem("the text is empty");
            return;
        }
        std::string_view rest = text;
        std::string withoutAllowed;
        if (id == ZeroWidthSpaces.entry && same(ZeroWidthSpaces.where, section, key) && where.empty()) {
            const auto at = text.find(ZeroWidthSpaces.fragment);
            if (at == std::string::npos || countOccurrences(text, ZeroWidthSpaces.fragment) != 1) {
                problem("must hold the two zero-width spaces once, as in " +
                        inQuotes("values \\u200B\\u200Bin"));
            } else {
                std::string plain(ZeroWidthSpaces.fragment);
                for (auto zw = plain.find("\u200B"); zw != std::string::npos; zw = plain.find("\u200B"))
                    plain.erase(zw, std::string_view("\u200B").size());
                withoutAllowed = text;
                withoutAllowed.replace(at, ZeroWidthSpaces.fragment.size(), plain);
                rest = withoutAllowed;
            }
        }
        const auto decoded = decodeUtf8(rest);
        if (!decoded) {
            problem("the text is not valid UTF-8");
            return;
        }
        for (char32_t cp : *decoded)
            if (isInvisible(cp)) {
                problem("holds the invisible or special character " + codePointName(cp));
                return;
            }
    }

    void checkPlaceholders(const std::string& id, const std::string& section,
                           const std::string& key, const std::string& text) {
        const auto required = requiredTokens(section, key);
        for (auto token : required) {
            const auto n = countOccurrences(text, token);
            if (n != 1)
                report(id, section, key,
                       "placeholder " + inQuotes(token) + " occurs " + std::to_string(n) +
                           " times, expected once");
        }
        for (const auto& token : hashTokens(text))
            if (std::find(required.begin(), required.end(), token) == required.end())
                report(id, section, key, "holds the placeholder " + inQuotes(token) +
                                             ", which does not belong to this key");
    }

    void checkEnding(const std::string& id, const std::string& section, const std::string& key,
                     const std::string& text) {
        for (const auto& ref : EndsWithBlank)
            if (same(ref, section, key) && (text.empty() || text.back() != ' '))
                report(id, section, key, "must end with a blank, the screen continues it");
    }

    bool identicalAllowed(const std::string& id, const std::string& section,
                          const std::string& key) const {
        for (const auto& rule : IdenticalToEnglishAllowed) {
            if (!same(rule.where, section, key)) continue;
            bool any = true;
            for (auto e : rule.entries)
                if (!e.empty()) {
                    any = false;
                    if (e == id) return true;
                }
            if (any) return true;
        }
        return false;
    }

    void checkTranslated(const std::string& id, const std::string& section,
                         const std::string& key, const Json& value, const Json& reference,
                         const std::string& where) {
        if (!options_.requireTranslatedTexts || id == ReferenceEntryId) return;
        if (!value.is_string() || !reference.is_string() || value.get<std::string>().empty())
            return;
        if (value == reference && !identicalAllowed(id, section, key))
            report(id, section, key,
                   (where.empty() ? std::string() : where + ": ") +
                       "still holds the English text " + inQuotes(value.get<std::string>()));
    }

    void checkLegend(const std::string& id, const std::string& section, const std::string& key,
                     const Json& value, const Json& reference) {
        auto problem = [&](const std::string& message) { report(id, section, key, message); };
        if (!value.is_array()) {
            problem("the value is a " + typeName(value) + ", expected a list of texts");
            return;
        }
        const std::size_t lines = LegendSymbols.size() + 1;
        if (value.size() != lines) {
            problem("holds " + std::to_string(value.size()) + " texts, expected " +
                    std::to_string(lines));
            return;
        }
        for (std::size_t i = 0; i < lines; ++i) {
            const std::string where = "text " + std::to_string(i + 1);
            if (!value[i].is_string()) {
                problem(where + " is a " + typeName(value[i]) + ", expected a text");
                continue;
            }
            const std::string line = value[i].get<std::string>();
            checkText(id, section, key, line, where);
            if (line.empty()) continue;
            checkPlaceholders(id, section, key, line);
            if (line.back() != '\n' || line.find('\n') != line.size() - 1)
                problem(where + " must end with its only line feed");
            if (i == 0) {
                const auto indent = line.find_first_not_of(' ');
                if (indent != LegendHeadingIndent || line[indent] == '\n')
                    problem(where + " must be a heading after exactly " +
                            std::to_string(LegendHeadingIndent) + " blanks");
            } else {
                checkLegendLine(id, i - 1, line, problem, where);
            }
            if (reference.is_array() && i < reference.size())
                checkTranslated(id, section, key, value[i], reference[i], where);
        }
    }

    template <typename Problem>
    static void checkLegendLine(const std::string& id, std::size_t symbol, const std::string& line,
                                Problem&& problem, const std::string& where) {
        std::vector<std::string> starts{std::string(LegendSymbols[symbol]) +
                                        std::string(LegendSeparator)};
        for (const auto& variant : LegendVariants)
            if (variant.entry == id && variant.symbol == symbol)
                starts.emplace_back(variant.lineStart);
        for (const auto& start : starts)
            if (line.compare(0, start.size(), start) == 0) {
                const std::string meaning = line.substr(start.size());
                if (meaning.find_first_not_of(" \n") == std::string::npos)
                    problem(where + " gives no meaning for " + inQuotes(LegendSymbols[symbol]));
                return;
            }
        problem(where + " must begin with " + inQuotes(starts.front()) + " (symbol " +
                inQuotes(LegendSymbols[symbol]) + ")");
    }

    void checkCredits(const std::string& id, const std::string& section, const std::string& key,
                      const Json& value, const Json& reference) {
        auto problem = [&](const std::string& message) { report(id, section, key, message); };
        if (!value.is_array()) {
            problem("the value is a " + typeName(value) + ", expected a list of credit records");
            return;
        }
        if (value.size() != CreditRecords.size()) {
            problem("holds " + std::to_string(value.size()) + " credit records, expected " +
                    std::to_string(CreditRecords.size()));
            return;
        }
        const bool isReference = id == ReferenceEntryId;
        std::size_t differingNames = 0;
        for (std::size_t r = 0; r < CreditRecords.size(); ++r) {
            const CreditRecordRule& rule = CreditRecords[r];
            const std::string where = "record " + std::to_string(r + 1);
            const Json& record = value[r];
            if (!record.is_object()) {
                problem(where + " is a " + typeName(record) + ", expected an object");
                continue;
            }
            std::vector<std::string> fields;
            for (auto it = record.begin(); it != record.end(); ++it) fields.push_back(it.key());
            if (fields != std::vector<std::string>{"lang", "text", "names"}) {
                problem(where + " must hold exactly \"lang\", \"text\", \"names\" in this order");
                continue;
            }
            if (!record["lang"].is_string() || record["lang"].get<std::string>() != rule.lang)
                problem(where + " must have lang " + inQuotes(rule.lang));
            if (!record["text"].is_string()) {
                problem(where + ": text is a " + typeName(record["text"]) + ", expected a text");
            } else {
                checkText(id, section, key, record["text"].get<std::string>(), where + " text");
                checkPlaceholders(id, section, key, record["text"].get<std::string>());
                if (reference.is_array() && r < reference.size() && reference[r].is_object() &&
                    reference[r].contains("text"))
                    checkTranslated(id, section, key, record["text"], reference[r]["text"],
                                    where + " text");
            }
            const Json& names = record["names"];
            if (!names.is_array()) {
                problem(where + ": names is a " + typeName(names) + ", expected a list");
                continue;
            }
            if (names.size() != rule.nameRows) {
                problem(where + " holds " + std::to_string(names.size()) + " name rows, expected " +
                        std::to_string(rule.nameRows));
                continue;
            }
            for (std::size_t n = 0; n < names.size(); ++n) {
                const std::string row = where + " name row " + std::to_string(n + 1);
                const Json& nameRow = names[n];
                if (!nameRow.is_object() || nameRow.size() != 1 || !nameRow.contains("name") ||
                    !nameRow["name"].is_string()) {
                    problem(row + " must hold only a text \"name\" (no link)");
                    continue;
                }
                const std::string name = nameRow["name"].get<std::string>();
                const bool open = rule.lastRowOpen && n + 1 == names.size();
                if (open && !name.empty()) problem(row + " must be an open slot (empty name)");
                if (!open && name.empty()) problem(row + " must name a translator");
                checkText(id, section, key, name, row, true);
                for (const auto& token : hashTokens(name)) {
                    if (token != CreditRiddlesToken || countOccurrences(name, token) != 1)
                        problem(row + " holds " + inQuotes(token) + ", which no name may hold");
                }
                if (isReference || !reference.is_array() || r >= reference.size()) continue;
                const Json* referenceName = nullptr;
                if (reference[r].is_object() && reference[r].contains("names") &&
                    reference[r]["names"].is_array() && n < reference[r]["names"].size() &&
                    reference[r]["names"][n].is_object() && reference[r]["names"][n].contains("name"))
                    referenceName = &reference[r]["names"][n]["name"];
                if (referenceName && *referenceName != nameRow["name"]) {
                    ++differingNames;
                    const std::size_t allowed =
                        id == CreditNameScriptEntry ? CreditNamesAllowedToDiffer : 0;
                    if (differingNames > allowed)
                        problem(row + " differs from the reference entry's name");
                }
            }
        }
    }

    void checkAppNameText(const std::string& id, const std::string& section,
                          const std::string& key, const Json& value, const Json& reference) {
        auto problem = [&](const std::string& message) { report(id, section, key, message); };
        const std::string before(BeforeAppName), after(AfterAppName);
        if (!value.is_object() || value.size() != 2 || !value.contains(before) ||
            !value.contains(after) || value.begin().key() != before || !value[before].is_string() ||
            !value[after].is_string()) {
            problem("must be an object of the texts \"" + before + "\" and \"" + after +
                    "\", in this order");
            return;
        }
        const std::string head = value[before].get<std::string>();
        const std::string tail = value[after].get<std::string>();
        const bool share = same(ShareMessage, section, key);
        checkText(id, section, key, head, before, !share);
        checkText(id, section, key, tail, after);
        if (!share && !head.empty()) problem("must begin with the display name: " + before + " is not empty");
        for (const auto& part : {head, tail}) checkPlaceholders(id, section, key, part);
        if (share) {
            if (tail.size() < ShareHashtag.size() ||
                tail.compare(tail.size() - ShareHashtag.size(), ShareHashtag.size(), ShareHashtag) != 0)
                problem("must end with the hashtag " + inQuotes(ShareHashtag));
            const std::string body = head + tail.substr(0, tail.size() - std::min(tail.size(), ShareHashtag.size()));
            if (body.find(PublisherBrand) == std::string::npos)
                problem("must name the publisher " + inQuotes(PublisherBrand) + " besides the hashtag");
        }
        if (reference.is_object() && reference.contains(before) && reference.contains(after)) {
            checkTranslated(id, section, key, value[before], reference[before], before);
            checkTranslated(id, section, key, value[after], reference[after], after);
        }
    }

    const std::vector<Json>& entries_;
    Options options_;
    const Json* english_ = nullptr;
    std::string mailAddress_;
    std::vector<Problem> problems_;
};

bool isLanguageId(std::string_view id) {
    return id.size() == 2 && std::all_of(id.begin(), id.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

std::optional<Json> readJson(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read " + file.filename().string();
        return std::nullopt;
    }
    std::stringstream content;
    content << in.rdbuf();
    try {
        return Json::parse(content.str());
    } catch (const Json::parse_error& e) {
        error = file.filename().string() + " is not valid JSON: " + e.what();
        return std::nullopt;
    }
}

}  // namespace

std::string describe(const Problem& problem) {
    std::string out = problem.entry.empty() ? "table" : "entry '" + problem.entry + "'";
    if (!problem.section.empty()) out += ", section '" + problem.section + "'";
    if (!problem.key.empty()) out += ", key '" + problem.key + "'";
    return out + ": " + problem.message;
}

LoadedTable loadLanguageFolder(const std::filesystem::path& folder) {
    LoadedTable table;
    std::string error;
    const auto index = readJson(folder / "index.json", error);
    if (!index) {
        table.problems.push_back({"", "", "", error});
        return table;
    }
    if (!index->is_array()) {
        table.problems.push_back({"", "", "", "index.json must be a list of language ids"});
        return table;
    }
    std::set<std::string> listed;
    for (const auto& item : *index) {
        if (!item.is_string() || !isLanguageId(item.get<std::string>())) {
            table.problems.push_back(
                {"", "", "", "index.json holds " + item.dump() + ", which is not a language id"});
            continue;
        }
        const std::string id = item.get<std::string>();
        listed.insert(id);
        const auto entry = readJson(folder / (id + ".json"), error);
        if (!entry) {
            table.problems.push_back({id, "", "", error});
            continue;
        }
        if (!entry->is_object() || !entry->contains("id") || (*entry)["id"] != id) {
            table.problems.push_back({id, "", "id", "the file " + id + ".json holds another id"});
            continue;
        }
        table.entries.push_back(*entry);
    }
    std::error_code ec;
    for (const auto& file : std::filesystem::directory_iterator(folder, ec)) {
        const auto name = file.path().filename().string();
        if (file.path().extension() != ".json" || name == "index.json") continue;
        if (!listed.count(file.path().stem().string()))
            table.problems.push_back(
                {file.path().stem().string(), "", "", name + " is not listed in index.json"});
    }
    return table;
}

std::vector<Problem> checkLanguageTable(const std::vector<Json>& entries, const Options& options) {
    return Checker(entries, options).run();
}

}  // namespace langcheck
