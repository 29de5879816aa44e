// Text fields: focus on tap, typing, IME composition, editing keys on
// multi-byte text, the length limit, submit and the ways editing ends.
#include "widget_rig.hpp"

#include <gtest/gtest.h>

#include <vector>

using namespace widgets_test;

namespace {
struct FieldRig : Rig {
    std::vector<std::string> log;

    TextField& make(const std::string& id, double y, std::size_t maxLength = 0, const std::string& text = "") {
        TextFieldOptions o;
        o.id = id;
        o.x = 400;
        o.y = y;
        o.width = 300;
        o.height = 44;
        o.text = text;
        o.placeholder = "ms";
        o.maxLength = maxLength;
        o.listener = [this](const UserInputEvent& e) {
            static const char* names[] = {"began", "editing", "submitted", "ended"};
            log.push_back(e.target->id + " " + names[static_cast<int>(e.phase)] + " " + e.text);
        };
        TextField& f = newTextField(rt, layer, o);
        f.name = id;
        return f;
    }

    std::string shown(TextField& f) { return static_cast<Text&>(*f.find("text")).text(); }
    void keys(const std::vector<std::string>& names) {
        for (const auto& k : names) testkit::pressKey(host, k);
    }
};
}  // namespace

TEST(TextField, TapFocusesAndTypedTextArrives) {
    FieldRig r;
    TextField& f = r.make("delay", 100);
    EXPECT_TRUE(testkit::isShown(r.rt, "placeholder"));
    EXPECT_FALSE(f.isFocused());
    testkit::typeText(r.host, "lost");
    EXPECT_EQ(f.text(), "") << "nothing arrives before the field is focused";

    testkit::tap(r.host, "delay");
    EXPECT_TRUE(f.isFocused());
    EXPECT_EQ(r.rt.textInputTarget(), &f);
    testkit::typeText(r.host, "10");
    testkit::typeText(r.host, "00");
    EXPECT_EQ(f.text(), "1000");
    EXPECT_EQ(r.shown(f), "1000");
    EXPECT_FALSE(testkit::isShown(r.rt, "placeholder"));
    EXPECT_EQ(f.cursor(), 4u);
    EXPECT_EQ(r.log, (std::vector<std::string>{"delay began ", "delay editing 10", "delay editing 1000"}));
}

TEST(TextField, EditingKeysNeverCutACharacter) {
    // "aé€😀" holds characters of 1, 2, 3 and 4 bytes.
    const std::string text = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80";
    struct Case {
        std::vector<std::string> keys;
        std::string expected;
        std::size_t cursor;
    };
    const std::vector<Case> cases = {
        {{"backspace"}, "a\xC3\xA9\xE2\x82\xAC", 6},
        {{"backspace", "backspace"}, "a\xC3\xA9", 3},
        {{"backspace", "backspace", "backspace", "backspace", "backspace"}, "", 0},
        {{"left", "backspace"}, "a\xC3\xA9\xF0\x9F\x98\x80", 3},
        {{"home", "delete"}, "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", 0},
        {{"home", "right", "right", "delete"}, "a\xC3\xA9\xF0\x9F\x98\x80", 3},
        {{"end", "delete"}, text, 10},
        {{"home", "backspace", "left"}, text, 0},
        {{"left", "left", "left", "left", "left"}, text, 0},
    };
    for (const Case& c : cases) {
        FieldRig r;
        TextField& f = r.make("name", 100, 0, text);
        f.focus();
        r.keys(c.keys);
        EXPECT_EQ(f.text(), c.expected) << c.keys.size() << " keys from " << c.keys.front();
        EXPECT_EQ(f.cursor(), c.cursor) << c.keys.size() << " keys from " << c.keys.front();
    }
}

TEST(TextField, TypingGoesInAtTheCaret) {
    FieldRig r;
    TextField& f = r.make("path", 100, 0, "ac");
    f.focus();
    r.keys({"left"});
    testkit::typeText(r.host, "b");
    EXPECT_EQ(f.text(), "abc");
    EXPECT_EQ(f.cursor(), 2u);
}

TEST(TextField, ImeCompositionIsShownUnderlinedUntilCommitted) {
    FieldRig r;
    TextField& f = r.make("lang", 100, 0, "ab");
    f.focus();
    r.keys({"left"});
    r.rt.textEditing("\xE3\x81\x8B\xE3\x81\xAA", 1);  // "かな", caret after "か"
    EXPECT_EQ(f.text(), "ab") << "a composition is not text yet";
    EXPECT_EQ(r.shown(f), "a\xE3\x81\x8B\xE3\x81\xAA" "b");
    EXPECT_TRUE(testkit::isShown(r.rt, "composition"));
    auto& line = static_cast<Line&>(*f.find("composition"));
    EXPECT_GT(line.points[1].x, line.points[0].x);
    EXPECT_EQ(r.log.back(), "lang began ab");

    // Editing keys belong to the IME while it composes.
    r.keys({"backspace", "enter"});
    EXPECT_EQ(f.text(), "ab");
    EXPECT_EQ(r.log.back(), "lang began ab");

    r.rt.textInput("\xE4\xBB\xAE\xE5\x90\x8D");  // committed as "仮名"
    EXPECT_EQ(f.text(), "a\xE4\xBB\xAE\xE5\x90\x8D" "b");
    EXPECT_EQ(f.composition(), "");
    EXPECT_FALSE(testkit::isShown(r.rt, "composition"));
    EXPECT_EQ(r.log.back(), "lang editing a\xE4\xBB\xAE\xE5\x90\x8D" "b");
    r.keys({"backspace"});
    EXPECT_EQ(f.text(), "a\xE4\xBB\xAE" "b");
}

TEST(TextField, MaxLengthCountsCharactersAndCutsOnlyBetweenThem) {
    FieldRig r;
    TextField& f = r.make("code", 100, 3);
    f.focus();
    testkit::typeText(r.host, "a\xE2\x82\xAC\xF0\x9F\x98\x80xyz");
    EXPECT_EQ(f.text(), "a\xE2\x82\xAC\xF0\x9F\x98\x80");
    testkit::typeText(r.host, "q");
    EXPECT_EQ(f.text(), "a\xE2\x82\xAC\xF0\x9F\x98\x80");
    f.setText("\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9");
    EXPECT_EQ(f.text(), "\xC3\xA9\xC3\xA9\xC3\xA9");
}

TEST(TextField, InvalidBytesAndControlCharactersAreDropped) {
    FieldRig r;
    TextField& f = r.make("raw", 100);
    f.focus();
    testkit::typeText(r.host, "a\xC3" "b\n\x80" "c\xEF\xBF\xBD");
    EXPECT_EQ(f.text(), "abc\xEF\xBF\xBD");
}

TEST(TextField, EnterSubmitsAndEditingEndsByTabOutsideTouchOrAnotherField) {
    FieldRig r;
    TextField& a = r.make("first", 100);
    TextField& b = r.make("second", 200);
    testkit::tap(r.host, "first");
    testkit::typeText(r.host, "5");
    testkit::pressKey(r.host, "enter");
    EXPECT_TRUE(a.isFocused()) << "submitting keeps the field focused";
    EXPECT_EQ(r.log, (std::vector<std::string>{"first began ", "first editing 5", "first submitted 5"}));

    r.log.clear();
    testkit::tap(r.host, "second");
    EXPECT_FALSE(a.isFocused());
    EXPECT_TRUE(b.isFocused());
    EXPECT_EQ(r.log, (std::vector<std::string>{"first ended 5", "second began "}));

    r.log.clear();
    testkit::pressKey(r.host, "tab");
    EXPECT_FALSE(b.isFocused());
    EXPECT_EQ(r.rt.textInputTarget(), nullptr);
    EXPECT_EQ(r.log, (std::vector<std::string>{"second ended "}));

    // A touch elsewhere ends editing and still reaches what it touched.
    int beneath = 0;
    RectObject& button = r.rt.display().newRect(r.layer, 100, 500, 80, 40);
    button.addTouchListener([&](const TouchEvent& e) {
        if (e.phase == TouchPhase::Began) ++beneath;
        return true;
    });
    testkit::tap(r.host, "first");
    r.log.clear();
    testkit::tapAt(r.host, {100, 500});
    EXPECT_FALSE(a.isFocused());
    EXPECT_EQ(r.log, (std::vector<std::string>{"first ended 5"}));
    EXPECT_EQ(beneath, 1);

    // A touch on the focused field itself keeps it focused.
    testkit::tap(r.host, "first");
    testkit::tap(r.host, "first");
    EXPECT_TRUE(a.isFocused());
}

TEST(TextField, FocusedFieldTakesEveryKeySoShortcutsDoNotFire) {
    FieldRig r;
    TextField& f = r.make("field", 100);
    std::vector<std::string> shortcuts;
    r.rt.addKeyListener([&](const KeyEvent& e) {
        if (e.phase == KeyPhase::Down) shortcuts.push_back(e.keyName);
        return true;
    });
    testkit::pressKey(r.host, "c");
    f.focus();
    testkit::pressKey(r.host, "c");
    testkit::pressKey(r.host, "back");  // ends editing instead of going back
    EXPECT_FALSE(f.isFocused());
    testkit::pressKey(r.host, "back");
    EXPECT_EQ(shortcuts, (std::vector<std::string>{"c", "back"}));
}

TEST(TextField, CaretBlinksOnTheEngineClockWhileFocused) {
    FieldRig r;
    TextField& f = r.make("blink", 100);
    DisplayObject& caret = *f.find("caret");
    EXPECT_FALSE(caret.isVisible);
    f.focus();
    EXPECT_TRUE(caret.isVisible);
    r.advance(TextField::BlinkMs);
    EXPECT_FALSE(caret.isVisible);
    r.advance(TextField::BlinkMs);
    EXPECT_TRUE(caret.isVisible);
    r.advance(TextField::BlinkMs / 2);
    testkit::typeText(r.host, "x");  // typing shows the caret at once and restarts the blink
    r.advance(TextField::BlinkMs - 1);
    EXPECT_TRUE(caret.isVisible);
    r.advance(1);
    EXPECT_FALSE(caret.isVisible);
    f.blur();
    r.advance(3 * TextField::BlinkMs);
    EXPECT_FALSE(caret.isVisible);
}

TEST(TextField, CaretMovesWithTheTextAndStaysInsideTheBox) {
    FieldRig r;
    TextField& f = r.make("long", 100);
    f.focus();
    DisplayObject& caret = *f.find("caret");
    double start = caret.x;
    testkit::typeText(r.host, "a ");
    double afterSpace = caret.x;
    EXPECT_GT(afterSpace, start);
    testkit::typeText(r.host, "b");
    EXPECT_GT(caret.x, afterSpace) << "a typed space moves the caret";
    for (int i = 0; i < 10; ++i) testkit::typeText(r.host, "wide text ");
    EXPECT_LE(caret.x, 150) << "the text scrolls to keep the caret in the box";
    EXPECT_GE(caret.x, -150);
    testkit::pressKey(r.host, "home");
    EXPECT_NEAR(caret.x, start, 1e-9);
}

TEST(TextField, DestroyingTheFocusedFieldLeavesNoTarget) {
    FieldRig r;
    TextField& f = r.make("gone", 100);
    f.focus();
    f.removeSelf();
    r.host.flush();
    EXPECT_EQ(r.rt.textInputTarget(), nullptr);
    testkit::typeText(r.host, "x");  // must not reach the destroyed field
    testkit::tapAt(r.host, {10, 10});
    r.advance(2 * TextField::BlinkMs);
    EXPECT_TRUE(r.log.size() == 1u) << "only the began event, nothing after the field was removed";
}
