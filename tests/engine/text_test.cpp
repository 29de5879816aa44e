// Text measurement with the real fonts: shaping, zero-width spaces, wrapping
// and the scripts of every interface language.
#include <engine/headless.hpp>
#include <engine/utf8.hpp>

#include <gtest/gtest.h>

using namespace engine;

namespace {
Size measure(HeadlessHost& h, const std::string& s, double wrap = 0, double size = 20) {
    return h.textEngine().layout(s, {SystemFont, size}, wrap, Align::Left)->size;
}
}  // namespace

TEST(Text, DevanagariShapesToFewerGlyphsThanCodePoints) {
    HeadlessHost h;
    const std::string word = "हिन्दी";
    EXPECT_EQ(utf8::length(word), 6u);
    EXPECT_LT(h.textEngine().shapedGlyphCount(word, {SystemFont, 20}), 6);
    EXPECT_NE(h.textEngine().fontFileFor(U'ह', {SystemFont, 20}).find("Devanagari"), std::string::npos);
}

TEST(Text, ZeroWidthSpaceAddsNoWidth) {
    HeadlessHost h;
    EXPECT_DOUBLE_EQ(measure(h, "Hint\u200B\u200Bs").width, measure(h, "Hints").width);
    EXPECT_DOUBLE_EQ(measure(h, "\u200B").width, 0);
}

TEST(Text, JapaneseAndKoreanRenderWithACoveringFont) {
    HeadlessHost h;
    TextEngine& t = h.textEngine();
    EXPECT_NE(t.fontFileFor(U'謎', {SystemFont, 20}).find("CJK"), std::string::npos);
    EXPECT_NE(t.fontFileFor(U'수', {SystemFont, 20}).find("CJK"), std::string::npos);
    // Rendered glyphs have ink.
    for (const char* s : {"なぞなぞ", "수수께끼"}) {
        auto layout = t.layout(s, {SystemFont, 20}, 0, Align::Left);
        Bitmap b = t.rasterize(*layout, 2);
        int ink = 0;
        for (size_t i = 3; i < b.rgba.size(); i += 4) ink += b.rgba[i] > 128;
        EXPECT_GT(ink, 100) << s;
    }
}

TEST(Text, MixedScriptsInOneLine) {
    HeadlessHost h;
    Size mixed = measure(h, "Українська हिन्दी 한국어 日本語");
    EXPECT_GT(mixed.width, measure(h, "Українська").width);
    EXPECT_EQ(h.textEngine().layout("Українська हिन्दी 한국어 日本語", {SystemFont, 20}, 0, Align::Left)->lineCount, 1);
}

TEST(Text, WrapsAtSpacesAndKeepsTheBoxWidth) {
    HeadlessHost h;
    const std::string para = "Five houses stand in a row, and every house hides one value of each category.";
    auto one = h.textEngine().layout(para, {SystemFont, 20}, 0, Align::Left);
    auto wrapped = h.textEngine().layout(para, {SystemFont, 20}, 200, Align::Left);
    EXPECT_EQ(one->lineCount, 1);
    EXPECT_GE(wrapped->lineCount, 3);
    EXPECT_DOUBLE_EQ(wrapped->size.width, 200);
    EXPECT_DOUBLE_EQ(wrapped->size.height, wrapped->lineCount * one->size.height);
}

TEST(Text, JapaneseWrapsBetweenCharactersAndLongWordsAreCut) {
    HeadlessHost h;
    auto ja = h.textEngine().layout("五軒の家が一列に並んでいます。それぞれの家には色があります。", {SystemFont, 20}, 150,
                                    Align::Left);
    EXPECT_GE(ja->lineCount, 3);
    auto longWord = h.textEngine().layout("Supercalifragilisticexpialidocious", {SystemFont, 20}, 100, Align::Left);
    EXPECT_GE(longWord->lineCount, 3);
}

TEST(Text, MeasurementDoesNotDependOnTheWindowScale) {
    HeadlessHost small({.pixelWidth = 540, .pixelHeight = 960});
    HeadlessHost large({.pixelWidth = 1080, .pixelHeight = 1920, .contentSize = Size{540, 960}});
    Text& a = small.runtime().display().newText(small.runtime().sceneLayer(), {.text = "Riddle #1", .fontSize = 24});
    Text& b = large.runtime().display().newText(large.runtime().sceneLayer(), {.text = "Riddle #1", .fontSize = 24});
    EXPECT_DOUBLE_EQ(a.size().width, b.size().width);
}

TEST(Text, NewlinesStartNewLines) {
    HeadlessHost h;
    EXPECT_EQ(h.textEngine().layout("one\ntwo\n\nfour", {SystemFont, 20}, 0, Align::Left)->lineCount, 4);
}

TEST(Text, PunctuationAndCountersStayWithWhatTheyFollow) {
    HeadlessHost h;
    TextEngine& t = h.textEngine();
    auto width = [&](const char* s) { return t.layout(s, {SystemFont, 20}, 0, Align::Left)->size.width; };
    // Room for "des pièces" but not for "des pièces :": the French blank before
    // the colon is no place to break, so "pièces :" moves down together.
    auto fr = t.layout("des pièces : 7", {SystemFont, 20}, width("des pièces") + 2, Align::Left);
    EXPECT_EQ(fr->lineTexts, (std::vector<std::string>{"des", "pièces : 7"}));
    // A number and its counter are never parted.
    auto ja = t.layout("あと7枚", {SystemFont, 20}, width("あと7") + 1, Align::Left);
    EXPECT_EQ(ja->lineTexts, (std::vector<std::string>{"あと", "7枚"}));
}
