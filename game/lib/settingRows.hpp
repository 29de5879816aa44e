// The rows of the settings screen: what each one shows and which settings
// key it writes, the analytics texts of its controls, the legend of the
// symbolic-hint help, and how a stored value that is out of range is shown.
#pragma once

#include <engine/json.hpp>

#include <array>
#include <optional>
#include <string>
#include <string_view>

class Languages;

namespace setting {

enum class Control { Reset, Checkbox, Help, Radios, Language, ValuesList };

struct Row {
    Control control;
    const char* labelKey;     // of section "sceneSetting"; none for the radios, which label themselves
    const char* settingsKey;  // none for the reset and the help
    const char* eventName;    // checkboxes: the word of their analytics texts
};

// Top to bottom.
inline constexpr std::array<Row, 9> Rows{{
    {Control::Reset, "reset", nullptr, nullptr},
    {Control::Checkbox, "sound", "musicOn", "Music"},
    {Control::Checkbox, "autosave", "autosave", "Autosave"},
    {Control::Help, "symbolicHint", nullptr, nullptr},
    {Control::Radios, nullptr, "symbolicHint", nullptr},
    {Control::Language, "language", "language", nullptr},
    {Control::ValuesList, "valuesList", "valuesList", nullptr},
    {Control::Checkbox, "autoCheckHint", "autoCheckHint", "AutoCheckHint"},
    {Control::Checkbox, "checkboxForDisableValue", "checkboxForDisableValue", "checkboxForDisableValue"},
}};

// The radios of row 5, storing 1, 2 and 3, with their label keys.
inline constexpr std::array<std::string_view, 3> RadioIds{"textAndSymbols", "text", "symbols"};
inline constexpr std::array<std::string_view, 3> RadioLabelKeys{"symbolicHintRadioButton1", "symbolicHintRadioButton2",
                                                                "symbolicHintRadioButton3"};

// The title and the eleven labels that change with the language, in this order.
inline constexpr std::array<std::string_view, 12> LabelKeys{"title",
                                                            "reset",
                                                            "sound",
                                                            "autosave",
                                                            "symbolicHint",
                                                            "symbolicHintRadioButton1",
                                                            "symbolicHintRadioButton2",
                                                            "symbolicHintRadioButton3",
                                                            "language",
                                                            "valuesList",
                                                            "autoCheckHint",
                                                            "checkboxForDisableValue"};

struct Event {
    std::string contentType;
    std::string itemId;
};
Event switchEvent(std::string_view eventName, bool on);
Event radioEvent(std::string_view radioId);
Event languageEvent(std::string_view languageId);
Event valuesListEvent(int id);

// The radio that stands on for the stored `symbolicHint`: 1 to 3, or none
// (every radio off) for any other value.
std::optional<int> radioOn(const engine::Json& record);
// The stored `valuesList` when it is a choice's id (1 to 3), else 1.
int valuesListId(const engine::Json& record);

// The confirmation question of the reset: the `reset` text with "?" after
// it, and in Spanish "¿" before it too.
std::string resetQuestion(std::string_view languageId, const std::string& resetText);

// The lines of `sceneSetting` / `symbolicHintHelpTexts` of the current
// language joined in order with nothing between them (each ends in its own
// line break).
std::string symbolicHintHelpText(const Languages& languages);

}  // namespace setting
