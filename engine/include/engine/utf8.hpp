// UTF-8 helpers: decoding code points and cutting only at character boundaries.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine::utf8 {

inline bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Decodes the code point at `i` and moves `i` past it. Invalid bytes decode as
// U+FFFD one byte at a time, so a scan always advances.
char32_t next(std::string_view s, std::size_t& i);

void append(std::string& out, char32_t cp);

std::vector<char32_t> decode(std::string_view s);
std::string encode(const std::vector<char32_t>& cps);

// Number of code points.
std::size_t length(std::string_view s);

// The longest prefix of at most `maxBytes` bytes that ends on a character boundary.
std::string_view prefixBytes(std::string_view s, std::size_t maxBytes);

// The byte offset of the boundary before `i` (0 at the start).
std::size_t previousBoundary(std::string_view s, std::size_t i);

}  // namespace engine::utf8
