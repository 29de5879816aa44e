// The UI text table and its lookups: the twelve language entries loaded from
// the resource folder (lib/languages/index.json, then <id>.json per entry),
// the text lookup in the current language, placeholder filling, the language
// chooser's cyclic step and the device language.
//
// The current language is the process-wide `thisLanguage` of the AppContext;
// this object holds a reference to it. An absent id, or one that names no
// entry, reads the first entry ("uk"); no text is ever taken from another
// entry than the current one.
#pragma once

#include "lib/riddles/Result.hpp"

#include <engine/files.hpp>
#include <engine/json.hpp>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The twelve interface language ids, in the table's order.
inline constexpr std::array<std::string_view, 12> LanguageIds = {"uk", "en", "ru", "fr", "pt", "es",
                                                                 "de", "it", "hi", "ko", "ja", "pl"};

// True when `id` is one of the twelve interface languages.
bool isLanguageId(std::string_view id);

// The interface language of a first start: the device locale's language code
// when it is one of the twelve (compared whole and case-sensitively: "pt-BR"
// and "DE" are not), else "en".
std::string DetermineTheLanguage(const std::string& localeLanguage);

struct LanguageEntry {
    std::string id;
    std::string label;  // the language's own name, shown by the chooser as it stands
    bool enable = false;
    // The sections in stored order; each maps keys to a text or, for
    // `sceneSetting.symbolicHintHelpTexts` and `sceneCredits.translateds`, a list.
    engine::Json sections = engine::Json::object();
};

class Languages {
public:
    explicit Languages(std::optional<std::string>& thisLanguage) : thisLanguage_(thisLanguage) {}

    // Loads the table from the resource folder. The texts stored as
    // {beforeAppName, afterAppName} become one text with `displayName`
    // between the halves. Fails (and leaves the table empty) when the index
    // or an entry is missing or not of its form.
    riddles::Status load(const engine::Files& files, const std::string& displayName);

    // The language entries in chooser order.
    const std::vector<LanguageEntry>& t() const { return t_; }

    // 1-based position of the first entry with that id; 1 when none has it.
    static int getPositionLang(const std::vector<LanguageEntry>& list, const std::optional<std::string>& id);

    // The text under `key` of `section` in the current language; empty when
    // the entry lacks it or it is not a text.
    std::string getTextByLanguage(std::string_view section, std::string_view key) const;
    // The stored value itself (a text or one of the two lists), or null.
    const engine::Json* getValueByLanguage(std::string_view section, std::string_view key) const;
    // The text with every occurrence of `placeholder` replaced, from the left
    // and without overlaps, by the value written in decimal or as it stands.
    std::string getTextByLanguageByValue(std::string_view section, std::string_view key,
                                         std::string_view placeholder, std::int64_t value) const;
    std::string getTextByLanguageByValue(std::string_view section, std::string_view key,
                                         std::string_view placeholder, std::string_view value) const;

    // Steps the current language by -1, 0 or +1 over the enabled entries,
    // sets `thisLanguage` to the entry reached and returns its label.
    std::string getLabelLanguage(int step);

    // Languages in which the translator invitation is not offered (all twelve).
    const std::vector<std::string>& tableLangNoShowingMessageBecomeTranslator() const { return noPrompt_; }

private:
    const LanguageEntry* current() const;

    std::optional<std::string>& thisLanguage_;
    std::vector<LanguageEntry> t_;
    std::vector<std::string> noPrompt_{"en", "ru", "uk", "fr", "pt", "es", "de", "it", "hi", "ko", "ja", "pl"};
};

// Replaces every occurrence of `placeholder` in `text` by `value`, literally.
std::string replaceAll(std::string text, std::string_view placeholder, std::string_view value);
