// The 17 folders of the documents folder, parents first, in the order the
// game makes them: the expected layout of every test that reads the folder.
#pragma once

#include <array>
#include <string_view>

namespace harness {

inline constexpr std::array<std::string_view, 17> DocumentsFolders = {
    "thematicRiddles",
    "thematicRiddles/saves",
    "symbolicRiddles",
    "symbolicRiddles/riddles",
    "symbolicRiddles/saves",
    "dynamicSymbolicRiddles",
    "dynamicSymbolicRiddles/riddles",
    "dynamicSymbolicRiddles/saves",
    "usersRiddles",
    "usersRiddles/riddles",
    "usersRiddles/saves",
    "riddleSolvingSteps",
    "riddleSolvingSteps/complited",
    "generator",
    "generator/sklets",
    "generator/sklets/riddles",
    "generator/sklets/saves",
};

}  // namespace harness
