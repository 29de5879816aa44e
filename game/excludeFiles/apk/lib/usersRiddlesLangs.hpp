// The language codes a developer can give a users' riddle by hand, in the
// order the override overlay lists them. The list is the riddle service's,
// not the interface's: it has Czech as "cz" and more languages than the
// game's twelve, and lacks Hindi and Japanese.
#pragma once

#include <array>
#include <string_view>

namespace console {

inline constexpr std::array<std::string_view, 19> UsersRiddlesLangs = {
    "en", "fr", "de", "ru", "pt", "pl", "it", "es", "ko", "cz", "fi", "hu", "uk", "da", "id", "sv", "sk", "he", "nl"};

}  // namespace console
