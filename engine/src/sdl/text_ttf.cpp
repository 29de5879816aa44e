#include "text_ttf.hpp"

#include "surface.hpp"

#include <engine/log.hpp>
#include <engine/utf8.hpp>

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>
#include <hb.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace engine {

namespace {

// Layout is measured with fonts this many times the requested size, then
// divided back, so that hinting at small sizes does not skew the layout.
constexpr int MeasureScale = 4;

// Fonts are opened at 1 point and a resolution of 72 dots per point per
// pixel, so that a font can have any size in steps of 1/72 pixel: text is
// drawn at exactly the size it was laid out at, scaled, never rounded up to a
// whole pixel size (which would make full lines spill past their boxes).
constexpr double SizeSteps = 72;

// The font size key of a size in pixels: never larger than asked for.
int sizeKey(double pixels) { return std::max(1, static_cast<int>(std::floor(pixels * SizeSteps + 1e-6))); }

// A size at which a font answers which glyphs it has.
const int ProbeSize = sizeKey(16);

constexpr char32_t ZeroWidthSpace = 0x200B;

bool isHangul(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F) || (c >= 0xAC00 && c <= 0xD7AF);
}

// Japanese and Chinese characters: a line may break between any two of them.
bool isIdeographic(char32_t c) {
    return (c >= 0x3040 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF66 && c <= 0xFF9F);
}

// Punctuation that must not begin a line (it stays with the character before).
bool noBreakBefore(char32_t c) {
    switch (c) {
        case 0x3001: case 0x3002: case 0xFF0C: case 0xFF0E: case 0x300D: case 0x300F: case 0xFF09: case 0xFF01:
        case 0xFF1F: case 0x30FC: case 0x3063: case 0x30C3: case 0x3083: case 0x3085: case 0x3087: case 0x30E3:
        case 0x30E5: case 0x30E7: case 0x3041: case 0x3043: case 0x3045: case 0x3047: case 0x3049: case 0x30A1:
        case 0x30A3: case 0x30A5: case 0x30A7: case 0x30A9: case '.': case ',': case '!': case '?': case ':':
        case ';': case ')':
            return true;
        default:
            return false;
    }
}

// Marks and joiners belong to the character before them and never start a run.
bool isMark(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x0900 && c <= 0x0903) || (c >= 0x093A && c <= 0x094F) ||
           (c >= 0x0951 && c <= 0x0957) || (c >= 0x0962 && c <= 0x0963) || c == 0x200C || c == 0x200D ||
           (c >= 0xFE00 && c <= 0xFE0F) || c == 0x3099 || c == 0x309A;
}

// Characters any script uses: they stay in the current font when it has them.
bool isCommon(char32_t c) {
    return c < 0x80 || (c >= 0x2000 && c <= 0x206F) || c == 0xA0 || c == 0x0964 || c == 0x0965;
}

std::optional<TtfTextEngine::Face> matchFace(const char* family, bool bold, const char* script) {
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(family));
    if (!pat) return std::nullopt;
    FcPatternAddInteger(pat, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, pat, &result);
    FcPatternDestroy(pat);
    if (!match) return std::nullopt;
    std::optional<TtfTextEngine::Face> face;
    FcChar8* file = nullptr;
    FcChar8* fam = nullptr;
    int index = 0;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
        FcPatternGetString(match, FC_FAMILY, 0, &fam) == FcResultMatch) {
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        // fontconfig always answers; only take the family that was asked for.
        if (std::string(reinterpret_cast<char*>(fam)) == family) {
            face = TtfTextEngine::Face{reinterpret_cast<char*>(file), index, script};
        }
    }
    FcPatternDestroy(match);
    return face;
}

std::optional<TtfTextEngine::Face> matchCodepoint(char32_t cp, bool bold) {
    FcPattern* pat = FcPatternCreate();
    FcCharSet* cs = FcCharSetCreate();
    FcCharSetAddChar(cs, cp);
    FcPatternAddCharSet(pat, FC_CHARSET, cs);
    FcPatternAddInteger(pat, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, pat, &result);
    FcPatternDestroy(pat);
    FcCharSetDestroy(cs);
    if (!match) return std::nullopt;
    std::optional<TtfTextEngine::Face> face;
    FcChar8* file = nullptr;
    FcCharSet* have = nullptr;
    int index = 0;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
        FcPatternGetCharSet(match, FC_CHARSET, 0, &have) == FcResultMatch && FcCharSetHasChar(have, cp)) {
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        face = TtfTextEngine::Face{reinterpret_cast<char*>(file), index, nullptr};
    }
    FcPatternDestroy(match);
    return face;
}

struct Piece {
    std::string text;
    int face = 0;
};

struct LaidLine {
    std::vector<Piece> runs;
    double width = 0;  // content units
};

class TtfLayout : public TextLayout {
public:
    std::vector<LaidLine> lines;
    double boxWidth = 0;
    double lineHeight = 0;
    double ascent = 0;
    Align align = Align::Left;
    TextStyle style;
    const void* owner = nullptr;
};

// One code point with its font; `breakAfter` marks a line-break opportunity.
struct Atom {
    char32_t cp;
    int face;
    bool breakAfter;
    bool space;
};

void appendRun(std::vector<Piece>& runs, const Atom& a) {
    if (runs.empty() || runs.back().face != a.face) runs.push_back({"", a.face});
    utf8::append(runs.back().text, a.cp);
}

}  // namespace

TtfTextEngine::TtfTextEngine(std::filesystem::path resourceDir) : resources_(std::move(resourceDir)) {
    if (!TTF_WasInit() && TTF_Init() != 0) throw std::runtime_error(std::string("TTF_Init: ") + TTF_GetError());
    if (!FcInit()) throw std::runtime_error("fontconfig could not start");
    // The system font chains, regular and bold.
    for (bool bold : {false, true}) {
        Chain chain;
        chain.bold = bold;
        struct Want {
            const char* family;
            const char* script;
        };
        for (Want w : {Want{"Noto Sans", nullptr}, Want{"Noto Sans Devanagari", "Deva"},
                       Want{"Noto Sans CJK JP", nullptr}, Want{"Noto Sans CJK KR", "Hang"}}) {
            if (auto f = matchFace(w.family, bold, w.script)) chain.faces.push_back(addFace(*f));
        }
        if (chain.faces.empty()) {
            if (auto f = matchCodepoint('A', bold)) chain.faces.push_back(addFace(*f));
        }
        if (chain.faces.empty()) throw std::runtime_error("no usable font found (install fonts-noto-core)");
        chains_[bold ? SystemFontBold : SystemFont] = chain;
    }
}

TtfTextEngine::~TtfTextEngine() {
    for (auto& [key, f] : fonts_) TTF_CloseFont(f);
}

int TtfTextEngine::addFace(const Face& f) {
    for (size_t i = 0; i < faces_.size(); ++i) {
        if (faces_[i].file == f.file && faces_[i].index == f.index) return static_cast<int>(i);
    }
    faces_.push_back(f);
    return static_cast<int>(faces_.size() - 1);
}

const TtfTextEngine::Chain& TtfTextEngine::chainFor(const TextStyle& style) {
    auto it = chains_.find(style.font);
    if (it != chains_.end()) return it->second;
    // A font file of our own goes in front of the system chain.
    Chain chain = chains_.at(SystemFont);
    std::filesystem::path file = resources_ / style.font;
    if (std::filesystem::exists(file)) {
        chain.faces.insert(chain.faces.begin(), addFace({file.string(), 0, nullptr}));
    } else {
        log::warn("font not found: " + style.font + "; using the system font");
    }
    return chains_[style.font] = chain;
}

TTF_Font* TtfTextEngine::font(int face, int size) {
    auto key = std::make_pair(face, size);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    const Face& f = faces_.at(static_cast<size_t>(face));
    const auto dpi = static_cast<unsigned>(size);
    TTF_Font* font = TTF_OpenFontIndexDPI(f.file.c_str(), 1, f.index, dpi, dpi);
    if (!font) throw std::runtime_error("cannot open font " + f.file + ": " + TTF_GetError());
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    TTF_SetFontKerning(font, 1);
    if (f.script) TTF_SetFontScriptName(font, f.script);
    fonts_[key] = font;
    return font;
}

int TtfTextEngine::faceFor(char32_t cp, const Chain& chain, int current) {
    if (current >= 0 && (isMark(cp) || (isCommon(cp) && TTF_GlyphIsProvided32(font(current, ProbeSize), cp)))) {
        return current;
    }
    if (isHangul(cp)) {
        for (int f : chain.faces) {
            if (faces_[static_cast<size_t>(f)].script && std::string(faces_[static_cast<size_t>(f)].script) == "Hang" &&
                TTF_GlyphIsProvided32(font(f, ProbeSize), cp)) {
                return f;
            }
        }
    }
    for (int f : chain.faces) {
        if (TTF_GlyphIsProvided32(font(f, ProbeSize), cp)) return f;
    }
    auto it = fallbackByCodepoint_.find(cp);
    if (it != fallbackByCodepoint_.end()) return it->second;
    int face = chain.faces.front();
    if (auto f = matchCodepoint(cp, chain.bold)) face = addFace(*f);
    fallbackByCodepoint_[cp] = face;
    return face;
}

int TtfTextEngine::runWidth(int face, int size, const std::string& text) {
    if (text.empty()) return 0;
    std::string key = std::to_string(face) + "|" + std::to_string(size) + "|" + text;
    auto it = widths_.find(key);
    if (it != widths_.end()) return it->second;
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font(face, size), text.c_str(), &w, &h) != 0) w = 0;
    if (widths_.size() > 20000) widths_.clear();
    widths_[key] = w;
    return w;
}

std::shared_ptr<const TextLayout> TtfTextEngine::layout(const std::string& text, const TextStyle& style,
                                                        double wrapWidth, Align align) {
    const Chain& chain = chainFor(style);
    const int pt = sizeKey(style.fontSize * MeasureScale);
    auto measure = [&](const std::vector<Piece>& runs) {
        int w = 0;
        for (const Piece& p : runs) w += runWidth(p.face, pt, p.text);
        return w / static_cast<double>(MeasureScale);
    };
    auto out = std::make_shared<TtfLayout>();
    out->align = align;
    out->style = style;
    out->owner = this;
    std::vector<int> used{chain.faces.front()};

    size_t start = 0;
    while (start <= text.size()) {
        size_t nl = text.find('\n', start);
        std::string_view para(text.data() + start, (nl == std::string::npos ? text.size() : nl) - start);
        start = nl == std::string::npos ? text.size() + 1 : nl + 1;

        // Atoms with their fonts and break opportunities.
        std::vector<Atom> atoms;
        int current = -1;
        for (size_t i = 0; i < para.size();) {
            char32_t cp = utf8::next(para, i);
            if (cp == ZeroWidthSpace) {
                if (!atoms.empty()) atoms.back().breakAfter = true;
                continue;
            }
            if (cp == '\r') continue;
            int face = faceFor(cp, chain, current);
            current = face;
            if (std::find(used.begin(), used.end(), face) == used.end()) used.push_back(face);
            bool space = cp == ' ' || cp == 0x3000;
            // Between ideographs a line may break, but not between a number and
            // the counter after it ("7枚").
            const bool afterDigit = !atoms.empty() && atoms.back().cp < 0x80 && std::isdigit(static_cast<int>(atoms.back().cp));
            if (!atoms.empty() && !noBreakBefore(cp) && !isMark(cp) && !afterDigit &&
                (isIdeographic(cp) || isIdeographic(atoms.back().cp)) && !atoms.back().space) {
                atoms.back().breakAfter = true;
            }
            // Closing punctuation stays on the line of the word before it, also
            // across the blank French sets before ":", "?" and "!".
            if (!atoms.empty() && (noBreakBefore(cp) || isMark(cp))) atoms.back().breakAfter = false;
            atoms.push_back({cp, face, space, space});
        }
        // Units: atoms up to and including a break opportunity.
        struct Unit {
            size_t begin, end;  // atoms
            double width;       // with trailing spaces
            double inkWidth;    // without them
        };
        std::vector<Unit> units;
        for (size_t b = 0; b < atoms.size();) {
            size_t e = b;
            while (e < atoms.size() && !atoms[e].breakAfter) ++e;
            if (e < atoms.size()) ++e;
            // Spaces after a break stay with the unit before them.
            while (e < atoms.size() && atoms[e].space) ++e;
            std::vector<Piece> all, ink;
            size_t inkEnd = e;
            while (inkEnd > b && atoms[inkEnd - 1].space) --inkEnd;
            for (size_t k = b; k < e; ++k) appendRun(all, atoms[k]);
            for (size_t k = b; k < inkEnd; ++k) appendRun(ink, atoms[k]);
            units.push_back({b, e, measure(all), measure(ink)});
            b = e;
        }
        // Greedy filling of lines.
        auto emit = [&](size_t b, size_t e) {
            LaidLine line;
            while (e > b && atoms[e - 1].space) --e;
            for (size_t k = b; k < e; ++k) appendRun(line.runs, atoms[k]);
            line.width = measure(line.runs);
            out->lines.push_back(std::move(line));
        };
        if (units.empty()) {
            out->lines.push_back({});
            continue;
        }
        size_t lineBegin = units.front().begin;
        double lineWidth = 0;  // of whole units so far
        for (size_t u = 0; u < units.size(); ++u) {
            const Unit& unit = units[u];
            bool empty = unit.begin == lineBegin;
            if (wrapWidth <= 0 || lineWidth + unit.inkWidth <= wrapWidth + 1e-6) {
                lineWidth += unit.width;
                continue;
            }
            if (!empty) {
                emit(lineBegin, unit.begin);
                lineBegin = unit.begin;
                lineWidth = 0;
            }
            if (unit.inkWidth <= wrapWidth + 1e-6) {
                lineWidth = unit.width;
                continue;
            }
            // A unit wider than the line alone is cut between characters.
            size_t b = unit.begin;
            while (b < unit.end) {
                size_t e = b + 1;
                while (e < unit.end && isMark(atoms[e].cp)) ++e;
                for (;;) {
                    size_t next = e;
                    if (next >= unit.end) break;
                    ++next;
                    while (next < unit.end && isMark(atoms[next].cp)) ++next;
                    std::vector<Piece> runs;
                    for (size_t k = b; k < next; ++k) appendRun(runs, atoms[k]);
                    if (measure(runs) > wrapWidth + 1e-6) break;
                    e = next;
                }
                if (e >= unit.end) {
                    lineBegin = b;
                    std::vector<Piece> rest;
                    for (size_t k = b; k < unit.end; ++k) appendRun(rest, atoms[k]);
                    lineWidth = measure(rest);
                    break;
                }
                emit(b, e);
                b = e;
                lineBegin = b;
                lineWidth = 0;
            }
        }
        emit(lineBegin, atoms.size());
    }

    int lineSkip = 0, ascent = 0;
    for (int f : used) {
        lineSkip = std::max(lineSkip, TTF_FontLineSkip(font(f, pt)));
        ascent = std::max(ascent, TTF_FontAscent(font(f, pt)));
    }
    out->lineHeight = lineSkip / static_cast<double>(MeasureScale);
    out->ascent = ascent / static_cast<double>(MeasureScale);
    double widest = 0;
    for (const LaidLine& l : out->lines) widest = std::max(widest, l.width);
    out->boxWidth = wrapWidth > 0 ? wrapWidth : widest;
    out->lineCount = static_cast<int>(out->lines.size());
    for (const LaidLine& l : out->lines) {
        std::string text;
        for (const Piece& p : l.runs) text += p.text;
        out->lineTexts.push_back(std::move(text));
    }
    out->size = {out->boxWidth, out->lineHeight * out->lineCount};
    return out;
}

Bitmap TtfTextEngine::rasterize(const TextLayout& base, double pixelScale) {
    const auto& lay = static_cast<const TtfLayout&>(base);
    // The box in pixels: no drawn line may be wider, or it would spill past
    // the box the layout was made for.
    const int boxPixels = std::max(1, static_cast<int>(std::ceil(lay.boxWidth * pixelScale - 1e-6)));
    int pt = sizeKey(lay.style.fontSize * pixelScale);
    std::vector<int> lineWidths;
    auto measureLines = [&] {
        lineWidths.clear();
        int widest = 0;
        for (const LaidLine& l : lay.lines) {
            int w = 0;
            for (const Piece& p : l.runs) w += runWidth(p.face, pt, p.text);
            lineWidths.push_back(w);
            widest = std::max(widest, w);
        }
        return widest;
    };
    // Widths scale with the size, so the layout's lines fit at its size
    // times the scale; the rounding of the pixel grid can still add a pixel
    // to a full line, and then the text is drawn a hair smaller.
    int widest = measureLines();
    for (int tries = 0; widest > boxPixels && tries < 8; ++tries) {
        pt = std::max(1, std::min(pt - 1, static_cast<int>(std::floor(pt * (boxPixels / static_cast<double>(widest))))));
        widest = measureLines();
    }
    Bitmap bmp;
    bmp.width = std::max(boxPixels, widest);
    bmp.height = std::max(1, static_cast<int>(std::ceil(lay.size.height * pixelScale - 1e-6)));
    SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, bmp.width, bmp.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surf) return {};
    // Transparent white, so that blended glyph edges stay white, not grey.
    SDL_FillRect(surf, nullptr, SDL_MapRGBA(surf->format, 255, 255, 255, 0));
    const double lineHeightPx = lay.lineHeight * pixelScale;
    const double ascentPx = lay.ascent * pixelScale;
    for (size_t i = 0; i < lay.lines.size(); ++i) {
        const LaidLine& l = lay.lines[i];
        double x = 0;
        if (lay.align == Align::Center) x = (bmp.width - lineWidths[i]) / 2.0;
        if (lay.align == Align::Right) x = bmp.width - lineWidths[i];
        double baseline = i * lineHeightPx + ascentPx;
        for (const Piece& p : l.runs) {
            TTF_Font* f = font(p.face, pt);
            int advance = runWidth(p.face, pt, p.text);
            bool blank = p.text.find_first_not_of(' ') == std::string::npos;
            if (!blank) {
                SDL_Surface* glyphs = TTF_RenderUTF8_Blended(f, p.text.c_str(), SDL_Color{255, 255, 255, 255});
                if (glyphs) {
                    SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_BLEND);
                    SDL_Rect dst{static_cast<int>(std::lround(x)),
                                 static_cast<int>(std::lround(baseline - TTF_FontAscent(f))), glyphs->w, glyphs->h};
                    SDL_BlitSurface(glyphs, nullptr, surf, &dst);
                    SDL_FreeSurface(glyphs);
                }
            }
            x += advance;
        }
    }
    return surfaceToBitmap(surf, true);
}

int TtfTextEngine::shapedGlyphCount(const std::string& text, const TextStyle& style) {
    const Chain& chain = chainFor(style);
    size_t i = 0;
    if (text.empty()) return 0;
    char32_t first = utf8::next(text, i);
    const Face& f = faces_.at(static_cast<size_t>(faceFor(first, chain, -1)));
    hb_blob_t* blob = hb_blob_create_from_file(f.file.c_str());
    hb_face_t* face = hb_face_create(blob, static_cast<unsigned>(f.index));
    hb_font_t* font = hb_font_create(face);
    hb_buffer_t* buf = hb_buffer_create();
    hb_buffer_add_utf8(buf, text.c_str(), static_cast<int>(text.size()), 0, -1);
    hb_buffer_guess_segment_properties(buf);
    hb_shape(font, buf, nullptr, 0);
    int count = static_cast<int>(hb_buffer_get_length(buf));
    hb_buffer_destroy(buf);
    hb_font_destroy(font);
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    return count;
}

std::string TtfTextEngine::fontFileFor(char32_t cp, const TextStyle& style) {
    return faces_.at(static_cast<size_t>(faceFor(cp, chainFor(style), -1))).file;
}

}  // namespace engine
