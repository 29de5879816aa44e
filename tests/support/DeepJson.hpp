// JSON texts nested a given number of levels deep, for the readers' bound.
#pragma once

#include <string>

namespace harness {

// `levels` arrays inside each other: [[[...]]].
inline std::string nestedArrays(int levels) { return std::string(levels, '[') + std::string(levels, ']'); }

// `levels` objects inside each other, each holding the next under "a",
// the innermost holding 1: {"a": {"a": ... 1}}.
inline std::string nestedObjects(int levels) {
    std::string text;
    for (int i = 1; i < levels; ++i) text += "{\"a\": ";
    text += "{\"a\": 1}";
    text += std::string(levels - 1, '}');
    return text;
}

}  // namespace harness
