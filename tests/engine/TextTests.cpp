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

// A paragraph laid out once (in content units) and drawn at window scales
// that are not whole: every drawn line must stay inside the wrap width, or
// full lines spill past the boxes the screens made for them.
TEST(Text, NoDrawnLineIsWiderThanItsWrapWidth) {
    HeadlessHost h;
    TextEngine& t = h.textEngine();
    const std::string paragraphs[] = {
        "Legend has it that a great scientist made up this riddle when he was still a boy, and claimed that only two "
        "percent of people can solve it in their head. Making notes as you go is fair play, but the true masters "
        "solve it without any notes at all.",
        "Кажуть, що цю загадку вигадав великий учений, коли був ще хлопчиком, і що розв'язати її в голові може лише "
        "два відсотки людей.",
        "कहा जाता है कि यह पहेली एक महान वैज्ञानिक ने बचपन में बनाई थी और केवल दो प्रतिशत लोग ही इसे मन में हल कर सकते हैं।",
    };
    int lines = 0;
    for (const std::string& text : paragraphs) {
        for (double size : {20.0, 22.0, 24.0, 30.0}) {
            for (double wrap = 260; wrap <= 700; wrap += 37) {
                auto layout = t.layout(text, {SystemFont, size}, wrap, Align::Left);
                for (double scale : {0.75, 0.8, 1.0667, 1.25, 1.3333, 1.5}) {
                    const Bitmap b = t.rasterize(*layout, scale);
                    const int limit = static_cast<int>(std::ceil(wrap * scale - 1e-6));
                    ASSERT_LE(b.width, limit) << size << " at " << scale << ", wrapped to " << wrap;
                    // The rightmost inked column of each line's band.
                    const double band = b.height / static_cast<double>(layout->lineCount);
                    for (int line = 0; line < layout->lineCount; ++line, ++lines) {
                        int right = -1;
                        const int y0 = static_cast<int>(line * band), y1 = static_cast<int>((line + 1) * band);
                        for (int y = y0; y < y1 && y < b.height; ++y)
                            for (int x = b.width - 1; x > right; --x)
                                if (b.rgba[static_cast<std::size_t>((y * b.width + x) * 4 + 3)] > 0) right = x;
                        EXPECT_LT(right, limit) << layout->lineTexts[static_cast<std::size_t>(line)] << " (" << size
                                                << " at " << scale << ")";
                    }
                }
            }
        }
    }
    EXPECT_GT(lines, 1000);
}
