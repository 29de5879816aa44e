#include <engine/utf8.hpp>

namespace engine::utf8 {

char32_t next(std::string_view s, std::size_t& i) {
    auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
        ++i;
        return c;
    }
    std::size_t extra = 0;
    char32_t cp = 0;
    if ((c >> 5) == 0x6) {
        extra = 1;
        cp = c & 0x1F;
    } else if ((c >> 4) == 0xE) {
        extra = 2;
        cp = c & 0x0F;
    } else if ((c >> 3) == 0x1E) {
        extra = 3;
        cp = c & 0x07;
    } else {
        ++i;
        return 0xFFFD;
    }
    if (i + extra >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    for (std::size_t k = 1; k <= extra; ++k) {
        auto b = static_cast<unsigned char>(s[i + k]);
        if (!isContinuation(b)) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    i += extra + 1;
    return cp;
}

void append(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::vector<char32_t> decode(std::string_view s) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < s.size();) out.push_back(next(s, i));
    return out;
}

std::string encode(const std::vector<char32_t>& cps) {
    std::string out;
    for (char32_t cp : cps) append(out, cp);
    return out;
}

std::size_t length(std::string_view s) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size();) {
        next(s, i);
        ++n;
    }
    return n;
}

std::string_view prefixBytes(std::string_view s, std::size_t maxBytes) {
    if (maxBytes >= s.size()) return s;
    std::size_t end = maxBytes;
    while (end > 0 && isContinuation(static_cast<unsigned char>(s[end]))) --end;
    return s.substr(0, end);
}

std::size_t previousBoundary(std::string_view s, std::size_t i) {
    if (i == 0) return 0;
    --i;
    while (i > 0 && isContinuation(static_cast<unsigned char>(s[i]))) --i;
    return i;
}

}  // namespace engine::utf8
