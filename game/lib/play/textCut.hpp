// Cuts of UTF-8 text that never split a character, for the rules that shorten
// names and hint texts. A byte 10xxxxxx continues a character; every other
// byte starts one.
#pragma once

#include <cstddef>
#include <string_view>

namespace play::textCut {

inline bool continues(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The longest prefix of at most `maxBytes` bytes that ends on a character boundary.
inline std::string_view prefixBytes(std::string_view s, std::size_t maxBytes) {
    if (maxBytes >= s.size()) return s;
    std::size_t end = maxBytes;
    while (end > 0 && continues(s[end])) --end;
    return s.substr(0, end);
}

// `s` without its last `n` characters (empty when it has no more).
inline std::string_view dropLastCharacters(std::string_view s, std::size_t n) {
    std::size_t end = s.size();
    for (; n > 0 && end > 0; --n) {
        --end;
        while (end > 0 && continues(s[end])) --end;
    }
    return s.substr(0, end);
}

}  // namespace play::textCut
