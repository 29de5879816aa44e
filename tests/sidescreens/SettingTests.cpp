// The settings screen: every row writes its key at once and keeps what
// other screens wrote meanwhile, the language row steps through all twelve
// languages relabelling the screen, the reset is confirmed first, and the
// symbolic-hint help shows the legend of the current language.
#include "SideRig.hpp"

#include "lib/languages.hpp"
#include "lib/settingRows.hpp"
#include "scenes/setting.hpp"

#include <engine/widget_scroll.hpp>
#include <engine/widget_switch.hpp>
#include <gtest/gtest.h>

namespace {

// Taps through the settings screen of a booted game and compares what the widgets show with the
// stored record, the language table and the logged analytics events. Each test boots its own game,
// reaches the screen through the side menu and then works by object name. openSettings therefore
// has to start from the main menu, and rows further down are brought into view with scrollTo
// before they are tapped. The label helpers read the screen and the language table separately, so
// a test can compare the two after every change of language.
void openSettings(side::Booted& b) {
    b.openSideMenu();
    b.tap("menuList_settings", 300);
    ASSERT_EQ(b.game.current(), "scenes.setting");
}

// The cast is to a reference, so a name that belongs to another kind of object throws
// std::bad_cast and fails the test there, instead of handing on a null pointer.
engine::Switch& switchNamed(side::Booted& b, const std::string& name) {
    return dynamic_cast<engine::Switch&>(engine::testkit::get(b.rt(), name));
}

// The texts of the screen's title and labels as shown now, by text key.
std::map<std::string, std::string> labels(side::Booted& b) {
    std::map<std::string, std::string> out;
    for (std::string_view key : setting::LabelKeys) {
        // The title is an object with a name of its own, while the other keys share a prefix. The
        // key "title" is read from "settingTitle"; a key "x" would be read from "settingLabel_x".
        const std::string name = key == "title" ? "settingTitle" : "settingLabel_" + std::string(key);
        out[std::string(key)] = b.text(name);
    }
    return out;
}

// Looks the texts up in the language that is current at the moment of the call, so call it after
// the switch. It walks the same keys as labels(), which makes the two maps equal only when every
// text matches.
std::map<std::string, std::string> expectedLabels(side::Booted& b) {
    std::map<std::string, std::string> out;
    for (std::string_view key : setting::LabelKeys)
        out[std::string(key)] = b.app().languages.getTextByLanguage("sceneSetting", key);
    return out;
}

// The settings row that holds a named object scrolled into view.
void scrollTo(side::Booted& b, double contentY) {
    auto& rows = dynamic_cast<engine::ScrollView&>(engine::testkit::get(b.rt(), "settingRows"));
    // The offset is that of the content, hence the minus sign: a contentY of 300 moves the rows up
    // by 300. The clock then runs 20 ms before the caller taps anything.
    rows.scrollToPosition(std::nullopt, -contentY);
    b.host().advance(20);
}

}  // namespace

TEST(SettingScreen, TheLanguageRowStepsThroughAllTwelveRelabellingTheScreenAndTheChoiceSurvivesARestart) {
    for (const harness::Setup& shape : side::bothShapes()) {
        SCOPED_TRACE(side::shapeName(shape));
        harness::TempDir documents("documents");
        // Both boots get a pointer to this one path. With a null pointer each Booted would use its
        // own temporary folder, and the second could not see what the first had stored.
        const std::filesystem::path dir = documents.path();
        // The expected order of the steps from English. The table begins with uk and ends with pl,
        // so the eleventh step, from pl to uk, wraps round, and the twelfth is back at en.
        const std::vector<std::string> forward = {"ru", "fr", "pt", "es", "de", "it",
                                                  "hi", "ko", "ja", "pl", "uk", "en"};
        {
            // The inner block destroys this game before the next one starts on the same folder, so
            // the second boot has only the files to go by.
            side::Booted b(&dir, shape);
            openSettings(b);
            scrollTo(b, 300);
            EXPECT_EQ(b.text("settingLanguageLabel"), "english");
            for (const std::string& id : forward) {
                SCOPED_TRACE(id);
                b.tap("settingLanguageNext", 50);
                EXPECT_EQ(b.app().thisLanguage, id);
                // getPositionLang counts from one, hence the minus one: "uk", the first entry, has
                // position 1 and index 0.
                const LanguageEntry& entry = b.app().languages.t()[static_cast<std::size_t>(
                    Languages::getPositionLang(b.app().languages.t(), id) - 1)];
                EXPECT_EQ(b.text("settingLanguageLabel"), entry.label);
                EXPECT_EQ(labels(b), expectedLabels(b)) << "every label in the new language at once";
                EXPECT_EQ(b.record()["language"], id);
            }
            // Back from English: Ukrainian, the first entry, then Polish, the last one.
            b.tap("settingLanguagePrev", 50);
            EXPECT_EQ(b.app().thisLanguage, "uk");
            b.tap("settingLanguagePrev", 50);
            EXPECT_EQ(b.app().thisLanguage, "pl");
            EXPECT_EQ(b.text("settingLanguageLabel"), "polski");
            for (int i = 0; i < 3; ++i) b.tap("settingLanguageNext", 50);  // uk, en, ru
            ASSERT_EQ(b.app().thisLanguage, "ru");
        }
        // The first run ended on Russian and not on the English it began with, so a boot that
        // ignored the stored choice would be noticed here.
        side::Booted again(&dir, shape);
        EXPECT_EQ(again.app().thisLanguage, "ru");
        const std::vector<std::string> buttons = again.game.shownTextsNamed("label");
        EXPECT_NE(std::find(buttons.begin(), buttons.end(),
                            again.app().languages.getTextByLanguage("sceneMenu", "thematicRiddlesButton")),
                  buttons.end());
        // The check above takes its text from the language table itself. This literal ties the
        // table to the real Russian words, so a table that still answered in English would not
        // pass.
        EXPECT_EQ(again.app().languages.getTextByLanguage("sceneMenu", "thematicRiddlesButton"),
                  "Тематические загадки");
        openSettings(again);
        EXPECT_EQ(again.text("settingTitle"), again.app().languages.getTextByLanguage("sceneSetting", "title"));
        EXPECT_NE(again.text("settingTitle"), "Settings");
    }
}

TEST(SettingScreen, EachSwitchWritesItsKeyAtOnceAndLogsItsState) {
    struct Case {
        const char* key;
        const char* word;  // of the analytics texts
    };
    const Case cases[] = {{"musicOn", "Music"},
                          {"autosave", "Autosave"},
                          {"autoCheckHint", "AutoCheckHint"},
                          {"checkboxForDisableValue", "checkboxForDisableValue"}};
    // The Android phone profile connects analytics; without it the taps would leave no events to
    // compare.
    side::Booted b(side::androidPhone());
    openSettings(b);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const std::string name = std::string("settingSwitch_") + c.key;
        engine::Switch& sw = switchNamed(b, name);
        // A key missing from the record reads as false, so the switch has to be built in the off
        // position for it.
        const bool before = settings::readBool(b.record(), c.key, false);
        EXPECT_EQ(sw.isOn(), before) << "built showing its key";
        // Scrolls so that the row stands 100 units below the top of the list: a row at y 400 gives
        // an offset of 300.
        scrollTo(b, sw.parent()->y - 100);
        // Discards what has been logged so far, such as the tap on the side menu's row, so that
        // the comparison below sees just the two taps on this switch.
        b.events();
        b.tap(name, 50);
        EXPECT_EQ(b.record()[c.key], !before);
        b.tap(name, 50);
        EXPECT_EQ(b.record()[c.key], before) << "switched back, the last state stays";
        // The first tap inverts the starting state and the second restores it, so both directions
        // are covered whatever the key held before.
        const setting::Event first = setting::switchEvent(c.word, !before),
                             second = setting::switchEvent(c.word, before);
        EXPECT_EQ(b.events(), (std::vector<std::string>{"setting|" + first.contentType + "|" + first.itemId,
                                                        "setting|" + second.contentType + "|" + second.itemId}));
    }
    // The loop builds its expectations with switchEvent itself and would follow any change in its
    // wording. These two literals pin the texts that are really sent.
    EXPECT_EQ(setting::switchEvent("Music", true).itemId, "setting_MusicOnButton");
    EXPECT_EQ(setting::switchEvent("checkboxForDisableValue", false).contentType,
              "Press button checkboxForDisableValue Off");
}

TEST(SettingScreen, AWriteKeepsWhatOtherScreensWroteWhileItWasOpen) {
    side::Booted b;
    openSettings(b);
    // While the screen stands, coins come in and a message is marked read elsewhere.
    b.app().settings.credit(settings::Balance::Coins, 55);
    // Both writes happen after the screen was built. If a row wrote back a record remembered from
    // opening, the 55 coins and the message number would be lost with the next tap.
    b.app().settings.set("idMessageLast", 9);
    const std::int64_t coins = b.app().settings.balance(settings::Balance::Coins);
    b.tap("settingSwitch_musicOn", 50);
    scrollTo(b, 300);
    b.tap("settingLanguageNext", 50);
    b.tap("settingValuesListNext", 50);
    EXPECT_EQ(b.app().settings.balance(settings::Balance::Coins), coins);
    EXPECT_EQ(b.record()["idMessageLast"], 9);
}

TEST(SettingScreen, TheNotationRadiosAndTheSizeChooserShowOddStoredValuesAsTheirDefaults) {
    side::Booted b;
    // The values must be stored before the screen opens, because it is built from them. 7 belongs
    // to no notation, so no radio is on; 9 belongs to no size, so the chooser shows X 1.0.
    b.app().settings.set("symbolicHint", 7);
    b.app().settings.set("valuesList", 9);
    openSettings(b);
    for (std::string_view id : setting::RadioIds)
        EXPECT_FALSE(switchNamed(b, "settingRadio_" + std::string(id)).isOn()) << id;
    b.tap("settingRadio_text", 50);
    EXPECT_EQ(b.record()["symbolicHint"], 2);
    EXPECT_TRUE(switchNamed(b, "settingRadio_text").isOn());
    b.tap("settingRadio_symbols", 50);
    EXPECT_EQ(b.record()["symbolicHint"], 3);
    EXPECT_FALSE(switchNamed(b, "settingRadio_text").isOn());
    b.tap("settingRadio_symbols", 50);
    EXPECT_TRUE(switchNamed(b, "settingRadio_symbols").isOn()) << "pressed again, it stays on";

    scrollTo(b, 300);
    EXPECT_EQ(b.text("settingValuesListLabel"), "X 1.0");
    // The odd 9 counts as the first size, so one step forward stores 2 and not 10.
    b.tap("settingValuesListNext", 50);
    EXPECT_EQ(b.text("settingValuesListLabel"), "X 1.5");
    EXPECT_EQ(b.record()["valuesList"], 2);
    // From 2, the first step back reaches the first size and the second wraps round to the last,
    // 3.
    b.tap("settingValuesListPrev", 50);
    b.tap("settingValuesListPrev", 50);
    EXPECT_EQ(b.text("settingValuesListLabel"), "X 2.0");
    EXPECT_EQ(b.record()["valuesList"], 3);
}

TEST(SettingScreen, TheResetIsAskedFirstAndACancelChangesNoFile) {
    struct Case {
        const char* language;
        const char* question;
    };
    for (const harness::Setup& shape : side::bothShapes())
        for (const Case c : {Case{"en", "Reset progress?"}, Case{"es", "\u00BFRestablecer el progreso?"},
                             Case{"de", "Fortschritt zur\u00FCcksetzen?"}}) {
            SCOPED_TRACE(side::shapeName(shape) + " " + c.language);
            // A copy, because the shape is shared by the three languages and must keep its own
            // settings.
            harness::Setup o = shape;
            o.language = c.language;
            side::Booted b(o);
            // A saved game as a marker: it must keep its content through both ways of cancelling
            // and be gone after OK.
            b.game.writeDocument("thematicRiddles/saves/autosave3.json", "[]");
            openSettings(b);
            b.tap("settingResetButton");
            ASSERT_EQ(b.overlay(), "scenes.dialogOkBack");
            EXPECT_EQ(b.text("dialogOkBackText"), c.question);
            b.tap("dialogOkBackBackButton");
            EXPECT_EQ(b.overlay(), "");
            EXPECT_EQ(b.game.readDocument("thematicRiddles/saves/autosave3.json"), "[]");
            // The back key cancels too.
            b.tap("settingResetButton");
            b.back();
            EXPECT_EQ(b.game.current(), "scenes.setting");
            EXPECT_EQ(b.game.readDocument("thematicRiddles/saves/autosave3.json"), "[]");
            // OK resets; the screen stays as it was.
            b.tap("settingResetButton");
            b.tap("dialogOkBackOkButton");
            EXPECT_EQ(b.game.current(), "scenes.setting");
            EXPECT_FALSE(
                std::filesystem::exists(b.host().files().documentsPath("thematicRiddles/saves/autosave3.json")));
            EXPECT_TRUE(b.host().native().alerts.empty());
        }
}

TEST(SettingScreen, TheHelpShowsTheLegendOfTheCurrentLanguage) {
    for (const harness::Setup& shape : side::bothShapes()) {
        SCOPED_TRACE(side::shapeName(shape));
        side::Booted b(shape);
        openSettings(b);
        b.tap("settingHelpButton");
        ASSERT_EQ(b.overlay(), "scenes.symbolicHintHelp");
        EXPECT_TRUE(b.flag("thisOpenSymbolicHintHelp"));
        const std::string english = b.text("symbolicHintHelpText");
        // Searching backwards from position 0 can match only at the very start, so a result of 0
        // means that the text begins with this heading and its first entry.
        EXPECT_EQ(english.rfind("          Symbolic representation of hints:\n^ - ", 0), 0u);
        EXPECT_EQ(std::count(english.begin(), english.end(), '\n'), 13);
        b.tap("symbolicHintHelpOkButton");
        EXPECT_EQ(b.overlay(), "");
        EXPECT_FALSE(b.flag("thisOpenSymbolicHintHelp"));
        EXPECT_EQ(b.game.current(), "scenes.setting");

        scrollTo(b, 300);
        for (int i = 0; i < 4; ++i) b.tap("settingLanguageNext", 50);  // ru, fr, pt, es
        ASSERT_EQ(b.app().thisLanguage, "es");
        scrollTo(b, 0);
        b.tap("settingHelpButton");
        EXPECT_EQ(b.text("symbolicHintHelpText"), setting::symbolicHintHelpText(b.app().languages));
        // The comparison above would also hold if the help stayed in English on both sides; this
        // one shows that the text really changed.
        EXPECT_NE(b.text("symbolicHintHelpText"), english);
        // Its flag is not watched: the back key leaves the settings for the main menu.
        b.back();
        EXPECT_EQ(b.game.current(), "scenes.menu");
        EXPECT_EQ(b.overlay(), "");
    }
}

TEST(SettingScreen, TheBackButtonLeadsToTheMainMenuUnderItsOwnEventName) {
    side::Booted b(side::androidPhone());
    openSettings(b);
    b.events();
    b.tap("settingBackButton", 300);
    EXPECT_EQ(b.game.current(), "scenes.menu");
    // The category here is "settings", while the switches on the same screen log under "setting".
    EXPECT_EQ(b.events(), std::vector<std::string>{"settings|Press button Back|settings_BackButton"});
    // And the back key does the same, without an event.
    openSettings(b);
    // Coming back through the side menu logged its own row, so the list is emptied again before
    // the key is pressed.
    b.events();
    b.back();
    EXPECT_EQ(b.game.current(), "scenes.menu");
    EXPECT_TRUE(b.events().empty());
}
