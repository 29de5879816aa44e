// The reset of progress of the settings screen: every file lying directly
// in the folders of the four riddle kinds goes (times, saves, stored and
// generated riddles, the users' riddles and their filters and settings; sub-
// folders stay), the documents folder layout is made whole again, each kind
// settings file starts afresh with an empty time record list, and the
// settings record's own `timeLevels` and `dateUploadRiddleUsers` are reset.
//
// Everything else stays: every other key of the settings record (coins,
// tips, PDF downloads, unlocked riddles, pages, settings, release flags,
// consent), the folders `riddleSolvingSteps` and `generator`, and the files
// at the root of the documents folder. The shipped users' riddles come back
// at the next start, which installs them whenever their list is missing.
// Running it twice leaves what running it once does.
#pragma once

#include <array>
#include <string_view>

class OldRelease;
class SettingsRecord;
class Utility;

// Emptied in this order, each sub-folder before its parent.
inline constexpr std::array<std::string_view, 11> ResetFolders = {
    "thematicRiddles/saves",        "thematicRiddles",        "symbolicRiddles/riddles",
    "symbolicRiddles/saves",        "symbolicRiddles",        "dynamicSymbolicRiddles/riddles",
    "dynamicSymbolicRiddles/saves", "dynamicSymbolicRiddles", "usersRiddles/riddles",
    "usersRiddles/saves",           "usersRiddles",
};

// Written afresh as {"timeLevels": []}, in this order.
inline constexpr std::array<std::string_view, 4> ResetKindSettingsFiles = {
    "thematicRiddles/settings.json", "symbolicRiddles/settings.json", "dynamicSymbolicRiddles/settings.json",
    "usersRiddles/settings.json"};

// False when the settings record or a kind settings file could not be
// written (the rest of the reset has run all the same).
bool resetProgress(const OldRelease& oldRelease, const Utility& utility, const SettingsRecord& settings);
