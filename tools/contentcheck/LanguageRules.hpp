// The rules of form of the UI text table, kept in one place.
//
// The English entry is the reference for every section and key: their names,
// their order and the kind of value each one holds. What the English entry
// cannot say by itself (the twelve entries and their order, the placeholders,
// the list layouts, the texts joined with the display name, the allowed
// invisible characters) is written down here once, for every language.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace langcheck {

// Every entry is translated: a text of another
// entry that is identical to the English one is reported, unless listed in
// IdenticalToEnglishAllowed below.
inline constexpr bool RequireTranslatedTexts = true;

inline constexpr std::string_view ReferenceEntryId = "en";

// The entries in table order, which is also the language chooser's order.
// The Hindi label and flag are our choice; every other triple is fixed.
struct EntryHead {
    std::string_view id;
    std::string_view label;
    bool enable;
};
inline constexpr std::array<EntryHead, 12> Entries{{
    {"uk", "українська", true},
    {"en", "english", true},
    {"ru", "ру" "c" "ский", true},  // the middle "c" is the Latin letter, on purpose
    {"fr", "française", true},
    {"pt", "portuguesa", true},
    {"es", "español", true},
    {"de", "deutsche", true},
    {"it", "italiana", true},
    {"hi", "हिन्दी", true},
    {"ko", "한국어", true},
    {"ja", "日本語", true},
    {"pl", "polski", true},
}};

// Size of the reference entry; guards against a key vanishing from every
// entry at once, which a comparison with English alone would not notice.
inline constexpr std::size_t SectionCount = 29;
inline constexpr std::size_t KeyCount = 203;

struct KeyRef {
    std::string_view section;
    std::string_view key;
};

// Tokens a text must hold exactly once. The "#word#" tokens are filled with
// a number of coins by the screens; a "#word#" token anywhere else is an
// error. The two angle-bracket words of the translator mail are replaced by
// language ids, the brackets stay.
struct PlaceholderRule {
    KeyRef where;
    std::array<std::string_view, 2> tokens;  // unused slots are empty
};
inline constexpr std::array<PlaceholderRule, 7> Placeholders{{
    {{"sceneRewardedVideo", "buttonRVText"}, {"#buttonRVText#", ""}},
    {{"sceneRewardedVideo", "noCoint"}, {"#noCoint#", ""}},
    {{"sceneRewardedVideo", "noPDFCoint"}, {"#noPDFCoint#", ""}},
    {{"sceneShop", "rewardedVideo"}, {"#rewardedVideo#", ""}},
    {{"sceneShop", "rewardedInterstitialVideo"}, {"#rewardedInterstitialVideo#", ""}},
    {{"sceneDetailsRiddle", "noCoint"}, {"#noCoint#", ""}},
    {{"sceneCredits", "txtToBodyMail"}, {"<LangFrom>", "<LangTo>"}},
}};

// Texts that a screen continues directly, so they end with a blank.
inline constexpr std::array<KeyRef, 2> EndsWithBlank{{
    {"sceneResult", "time"},
    {"sceneDetailsRiddle", "title"},
}};

// Texts stored as {beforeAppName, afterAppName}; the table's loader joins the
// application's display name between the two halves.
inline constexpr std::string_view BeforeAppName = "beforeAppName";
inline constexpr std::string_view AfterAppName = "afterAppName";
inline constexpr KeyRef ShareMessage{"sceneResult", "buttonShareMessage"};
inline constexpr KeyRef ConsentText{"sceneGDPR", "text"};  // begins with the name
inline constexpr std::string_view ShareHashtag = "#Quillfens_riddles_Melkora";
inline constexpr std::string_view PublisherBrand = "Melkora";

// The translator invitation names the maker's address; it is the same in
// every entry, so it is taken from the English text.
inline constexpr KeyRef TranslatorInvitation{"sceneBecomeTranslator", "presentText"};

// The symbolic-hint legend: a heading after exactly ten blanks, then one
// line per symbol, each "<symbol> - <meaning>\n".
inline constexpr KeyRef HintLegend{"sceneSetting", "symbolicHintHelpTexts"};
inline constexpr std::size_t LegendHeadingIndent = 10;
inline constexpr std::string_view LegendSeparator = " - ";
inline constexpr std::array<std::string_view, 12> LegendSymbols{
    "^", "^<>", "= #", "=<> #", "<", "<<", "<<<", "<<<<", ">", ">>", ">>>", ">>>>"};

// Line starts some entries write in their own way (symbol and separator
// together); the usual form is accepted as well.
struct LegendVariant {
    std::string_view entry;
    std::size_t symbol;  // index into LegendSymbols
    std::string_view lineStart;
};
inline constexpr std::array<LegendVariant, 5> LegendVariants{{
    {"fr", 2, "=# - "},
    {"pt", 1, "^ <> - "},
    {"ko", 2, "= #-"},
    {"ja", 2, "= \uFF03 - "},  // full-width number sign
    {"ja", 3, "=<> \uFF03 - "},
}};

// The credits list: one record per language in this order, with this many
// name rows, the last one an open translator slot (an empty name) where
// marked. Name rows hold only "name". The game's texts were written by its
// own team, credited once in every language's record; a name may hold the
// token that the credits screen replaces by the riddle numbers the record's
// language holds, and no other "#word#".
struct CreditRecordRule {
    std::string_view lang;
    std::size_t nameRows;
    bool lastRowOpen;
};
inline constexpr KeyRef Credits{"sceneCredits", "translateds"};
inline constexpr std::array<CreditRecordRule, 12> CreditRecords{{
    {"en", 1, false}, {"es", 2, true}, {"ru", 1, false}, {"fr", 1, false},
    {"it", 2, true},  {"pl", 2, true}, {"de", 2, true},  {"pt", 1, false},
    {"hi", 2, true},  {"ko", 2, true}, {"ja", 2, true},  {"--", 1, true},
}};
inline constexpr std::string_view CreditRiddlesToken = "#riddles#";
// The names are the same in every entry, but the Polish entry may write one
// of them in another script.
inline constexpr std::string_view CreditNameScriptEntry = "pl";
inline constexpr std::size_t CreditNamesAllowedToDiffer = 1;

// The one place where an invisible character is correct: two zero-width
// spaces in the English switch label, right before "in".
struct InvisibleAllowed {
    std::string_view entry;
    KeyRef where;
    std::string_view fragment;
};
inline constexpr InvisibleAllowed ZeroWidthSpaces{
    "en", {"sceneSetting", "checkboxForDisableValue"}, "values \u200B\u200Bin"};

// Texts that may stay identical to English in a translated entry: names,
// "Ok", symbols and quoted texts that happen to match. An empty entry list
// means every entry.
struct IdenticalAllowedRule {
    KeyRef where;
    std::array<std::string_view, 4> entries;
};
inline constexpr std::array<IdenticalAllowedRule, 16> IdenticalToEnglishAllowed{{
    {{"sceneDialogs", "buttonOk"}, {}},
    {{"sceneUsersRiddles", "tableRiddleLevel"}, {}},  // "#"
    {{"sceneDonate", "patreon"}, {}},
    {{"sceneDonate", "dogecoin"}, {}},
    {{"sceneDonate", "litecoin"}, {}},
    {{"sceneDonate", "tron"}, {}},
    {{"sceneLevels", "teaserEn"}, {"fr", "pt", "es", "it"}},  // "Teaser (En)"
    {{"sceneLevels", "teaserEn"}, {"de"}},                    // German "Teaser (En)" as well
    {{"riddle", "question"}, {"fr"}},                         // "Question:"
    {{"sceneUsersRiddles", "tableRiddleHash"}, {"ko", "ja"}},  // "ID" is the usual heading there
    {{"sceneDynamicSymbolicsRiddles", "tableRiddleStatus"}, {"de"}},  // German "Status"
    {{"sceneUsersRiddles", "tableRiddleVersion"}, {"de"}},            // German "Version"
    {{"sceneResult", "no"}, {"es", "it"}},                   // "NO": the same word
    {{"sceneDialogs", "buttonNo"}, {"es", "it"}},            // "No": the same word
    {{"sceneUsersRiddles", "tableRiddleVersion"}, {"fr"}},   // French "Version"
    {{"sceneRiddleMenu", "shopButton"}, {"de"}},              // German "Shop", as the shop's title reads
}};

}  // namespace langcheck
