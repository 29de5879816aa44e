// The settings record: the ordered repairs over old records, the filter-file
// repair, wrong values, unknown keys, the release flags after the repairs,
// and writers that re-read the file before they change it.
#include "startup_rig.hpp"

#include <limits>
#include <gtest/gtest.h>

using engine::Json;

namespace {

// Runs the repairs with an optional filter file and counts the release-28 runs.
struct Repaired {
    // The record as the repairs left it, moved out of the working copy.
    Json record;
    int release28Runs = 0;
    // The lines written while the repairs ran, in order.
    std::vector<std::string> log;
};

// Takes the record by value, so the caller's Json stays as it was and can be compared with the
// result. Leaving out the filters acts like a filter file with nothing in it.
Repaired repair(Json record, std::optional<Json> filters = std::nullopt) {
    Repaired out;
    settings::RepairContext c;
    c.loadFilters = [filters] { return filters.value_or(Json::object()); };
    // Captures out by reference, which holds because the context lives and is called only inside
    // this function.
    c.updateToRelease28 = [&out] { ++out.release28Runs; };
    // The value the repair falls back to for a missing or empty recorder path; the expected
    // records below repeat it.
    c.recorderPath = "C:\\rec.exe";
    // Capturing starts right before the repairs, so the exact list of lines can be compared with
    // nothing else mixed in.
    rig::LogCapture log;
    // The repairs edit the record in place, so it is moved into the result only afterwards.
    settings::applyRepairs(record, c);
    out.record = std::move(record);
    out.log = log.lines;
    return out;
}

// Matches a whole line. For part of a line, as with the wrong-value message, the tests search the
// log themselves.
bool logged(const Repaired& r, const std::string& line) {
    return std::find(r.log.begin(), r.log.end(), line) != r.log.end();
}

}  // namespace

TEST(SettingsRepairs, AnEmptyRecordGetsEveryRepairInOrder) {
    Repaired r = repair(Json::object());
    const Json expected = Json::parse(R"({
        "countCoins": 100, "countBonus": 3, "countPDF": 3, "musicOn": true, "idMessageLast": 0,
        "autosave": true, "symbolicHint": 1, "email": "", "loadToStart": true, "checkUpdateRelease28": true,
        "valuesList": 1, "autoCheckHint": true, "checkboxForDisableValue": true,
        "dateUploadRiddleUsers": {"year": 2020, "month": 7, "day": 1},
        "removeBanner": false, "removeInterstitial": false, "checkAllHintsAndUpdateDisableValues": false,
        "videoRecording": false, "delaySolverSave": 1000, "delaySolverLoad": 1000, "delaySolverBlinkCell": 1000,
        "consoleVideoRecordingNameWindowToProgramVideoRecording": "CamStudio",
        "consoleVideoRecordingNameWindowToStagoraSimulator": "Quillfens riddles - Stagora Simulator",
        "consoleVideoRecordingPathToProgramVideoRecording": "C:\\rec.exe"})");
    // Comparing the dumps as text checks the key order as well as the values, so moving a repair
    // within the sequence fails here.
    EXPECT_EQ(r.record.dump(), Json(expected).dump());
    EXPECT_EQ(r.release28Runs, 1);
    // A line per repaired key, except where the repair has none.
    const std::vector<std::string> lines = {
        "countCoins=nil", "countBonus=nil", "countPDF=nil", "musicOn=nil", "idMessageLast=nil", "autosave=nil",
        "symbolicHint=nil", "valuesList=nil", "autoCheckHint=nil", "checkboxForDisableValue=nil",
        "dateUploadRiddleUsers=nil", "removeBanner=nil", "removeInterstitial=nil", "videoRecording=nil",
        "delaySolverSave=nil", "delaySolverLoad=nil", "delaySolverBlinkCell=nil",
        "consoleVideoRecordingNameWindowToProgramVideoRecording=nil",
        "consoleVideoRecordingNameWindowToStagoraSimulator=nil",
        "consoleVideoRecordingPathToProgramVideoRecording=nil"};
    // Four keys are filled in without a line: email, loadToStart, checkUpdateRelease28 and
    // checkAllHintsAndUpdateDisableValues.
    EXPECT_EQ(r.log, lines);
    // No repair touches the keys that have none.
    for (const char* key : {"language", "numberPage", "gdprResult", "timeLevels", "checkUpdateRelease31",
                            "checkUpdateRelease122"}) {
        // A missing release flag is what makes its migration run later. If the repairs set
        // checkUpdateRelease31 to true, the release 31 step would be skipped on old records.
        EXPECT_FALSE(r.record.contains(key)) << key;
    }
}

TEST(SettingsRepairs, RepairTable) {
    // One row is one record as JSON text and the one key looked at afterwards. The expected value
    // is a Json so that its type counts too: the text "250" and the number 250 are different
    // results.
    struct Case {
        const char* name;
        const char* record;
        const char* key;
        Json expected;
    };
    // A stored value survives if its type and range are right, so 0 tips and music off are kept,
    // not taken for missing. symbolicHint also has a boolean form, converted as true to 1 and
    // false to 2, while 7 falls back to 1. The solver delays may be numbers or the console's text,
    // but empty text or a flag gives 1000.
    const Case cases[] = {
        {"missing coins get 100", R"({})", "countCoins", 100},
        {"null counts as missing", R"({"countCoins": null})", "countCoins", 100},
        {"coins kept", R"({"countCoins": 7})", "countCoins", 7},
        {"coins as text are wrong", R"({"countCoins": "50"})", "countCoins", 100},
        {"negative coins are wrong", R"({"countCoins": -5})", "countCoins", 100},
        {"tips kept", R"({"countBonus": 0})", "countBonus", 0},
        {"music missing is on", R"({})", "musicOn", true},
        {"music off kept", R"({"musicOn": false})", "musicOn", false},
        {"music as a number is wrong", R"({"musicOn": 1})", "musicOn", true},
        {"symbolicHint true is 1", R"({"symbolicHint": true})", "symbolicHint", 1},
        {"symbolicHint false is 2", R"({"symbolicHint": false})", "symbolicHint", 2},
        {"symbolicHint 3 stays", R"({"symbolicHint": 3})", "symbolicHint", 3},
        {"symbolicHint missing is 1", R"({})", "symbolicHint", 1},
        {"symbolicHint 7 is wrong", R"({"symbolicHint": 7})", "symbolicHint", 1},
        {"valuesList 2 stays", R"({"valuesList": 2})", "valuesList", 2},
        {"valuesList 4 is wrong", R"({"valuesList": 4})", "valuesList", 1},
        {"a date of another form", R"({"dateUploadRiddleUsers": "2020-07-01"})", "dateUploadRiddleUsers",
         Json{{"year", 2020}, {"month", 7}, {"day", 1}}},
        {"delay as empty text", R"({"delaySolverSave": ""})", "delaySolverSave", 1000},
        {"delay 250 stays", R"({"delaySolverSave": 250})", "delaySolverSave", 250},
        {"delay as the console's text stays", R"({"delaySolverLoad": "250"})", "delaySolverLoad", "250"},
        {"delay as a flag is wrong", R"({"delaySolverBlinkCell": true})", "delaySolverBlinkCell", 1000},
        {"window title empty", R"({"consoleVideoRecordingNameWindowToProgramVideoRecording": ""})",
         "consoleVideoRecordingNameWindowToProgramVideoRecording", "CamStudio"},
        {"recorder path kept", R"({"consoleVideoRecordingPathToProgramVideoRecording": "/opt/rec"})",
         "consoleVideoRecordingPathToProgramVideoRecording", "/opt/rec"},
        {"recorder path empty", R"({"consoleVideoRecordingPathToProgramVideoRecording": ""})",
         "consoleVideoRecordingPathToProgramVideoRecording", "C:\\rec.exe"},
    };
    for (const Case& c : cases) {
        // Each row starts from its own record, so no repair carries over into the next one.
        Repaired r = repair(Json::parse(c.record));
        EXPECT_EQ(r.record[c.key], c.expected) << c.name;
    }
}

TEST(SettingsRepairs, WrongValuesAreLoggedAndMissingConversionsAreNot) {
    Repaired wrong = repair(Json::parse(R"({"countCoins": "50", "symbolicHint": false})"));
    // The "=nil" line is kept for absent values. A value that is present but wrong is quoted in
    // its own message, so the log shows what was replaced.
    EXPECT_FALSE(logged(wrong, "countCoins=nil"));
    EXPECT_TRUE(std::any_of(wrong.log.begin(), wrong.log.end(), [](const std::string& l) {
        return l.find("countCoins=\"50\" is not a valid value") != std::string::npos;
    }));
    EXPECT_FALSE(logged(wrong, "symbolicHint=nil"));  // a conversion, not a repair

    // A huge wrong value is shown by its first few hundred bytes only.
    Json big = Json::object();
    // 1 << 20 gives a text of 1048576 characters, far above the logging limit.
    big["musicOn"] = std::string(1 << 20, 'm');
    Repaired cut = repair(big);
    auto line = std::find_if(cut.log.begin(), cut.log.end(),
                             [](const std::string& l) { return l.find("musicOn=\"mmm") != std::string::npos; });
    // An assertion that stops the test, because the iterator is dereferenced right below.
    ASSERT_NE(line, cut.log.end());
    // The extra 100 bytes leave room for the key and the fixed words around the cut value. The end
    // of the message must survive the cut, which the next check confirms.
    EXPECT_LT(line->size(), engine::log::MaxValueBytes + 100);
    EXPECT_NE(line->find("is not a valid value"), std::string::npos);
}

TEST(SettingsRepairs, LoadToStartAndEmailComeTogetherFromTheFilterFile) {
    const Json filters = Json{{"email", "player@mail.example"}, {"loadToStart", false}, {"language", "en"}};
    Repaired both = repair(Json::object(), filters);
    EXPECT_EQ(both.record["email"], "player@mail.example");
    EXPECT_EQ(both.record["loadToStart"], false);
    // Taking email from the file is silent, just as filling it with the empty default is.
    EXPECT_FALSE(logged(both, "email=nil"));

    Repaired noFile = repair(Json::object());
    EXPECT_EQ(noFile.record["email"], "");
    EXPECT_EQ(noFile.record["loadToStart"], true);

    // Only email is missing: loadToStart is replaced from the file all the same.
    Repaired onlyEmail = repair(Json{{"loadToStart", true}}, filters);
    // The two keys are repaired as a pair, so the stored true is lost although it was valid.
    EXPECT_EQ(onlyEmail.record["loadToStart"], false);
    EXPECT_EQ(onlyEmail.record["email"], "player@mail.example");

    // Both present: the file is not consulted.
    Repaired neither = repair(Json{{"loadToStart", true}, {"email", "a@b.example"}}, filters);
    EXPECT_EQ(neither.record["email"], "a@b.example");
    EXPECT_EQ(neither.record["loadToStart"], true);

    // Values of the wrong type in the file are not taken.
    Repaired odd = repair(Json::object(), Json{{"email", 12}, {"loadToStart", "no"}});
    // Each value of the wrong type falls back to the same default as with no file: empty text and
    // true.
    EXPECT_EQ(odd.record["email"], "");
    EXPECT_EQ(odd.record["loadToStart"], true);
}

TEST(SettingsRepairs, UnknownKeysStayWhereTheyAreAndTheRelease28StepRunsOnlyWhenItsFlagIsMissing) {
    Repaired r = repair(Json::parse(R"({"zFirst": [1, 2], "countCoins": 5, "console": {"x": "y"},
                                       "checkUpdateRelease28": true})"));
    // The flag is already true, so the release 28 step must not run a second time.
    EXPECT_EQ(r.release28Runs, 0);
    // The first three keys keep their places: zFirst is not sorted behind the others, and
    // countCoins, which has a repair, is not taken out and appended again. Keys filled in by the
    // repairs come after them.
    auto it = r.record.begin();
    EXPECT_EQ(it.key(), "zFirst");
    EXPECT_EQ((++it).key(), "countCoins");
    EXPECT_EQ((++it).key(), "console");
    EXPECT_EQ(r.record["zFirst"], Json::parse("[1, 2]"));
    EXPECT_EQ(r.record["console"], (Json{{"x", "y"}}));

    Repaired nullFlag = repair(Json::parse(R"({"checkUpdateRelease28": null})"));
    // A null flag counts as missing: the step runs once and the flag then becomes true.
    EXPECT_EQ(nullFlag.release28Runs, 1);
    EXPECT_EQ(nullFlag.record["checkUpdateRelease28"], true);
}

TEST(SettingsRepairs, AFreshRecordHasNothingToRepair) {
    // Uses the same recorder path as the repair helper, so a difference in the dumps could only
    // come from a repair that finds fault with the defaults.
    const Json fresh = settings::firstRunDefaults("ko", "C:\\rec.exe");
    Repaired r = repair(fresh);
    EXPECT_EQ(r.record.dump(), fresh.dump());
    EXPECT_TRUE(r.log.empty());
    EXPECT_EQ(r.release28Runs, 0);
    // The first-run coins differ from the repair default.
    EXPECT_EQ(fresh["countCoins"], 30);
    // Music differs likewise: off on a first run, but on when the repair fills in a missing key.
    EXPECT_EQ(fresh["musicOn"], false);
}

TEST(ReleaseFlags, EachMissingFlagRunsItsMigrationOnceInOrderAndMigrationWritesSurvive) {
    rig::Boot b;
    std::vector<std::string> ran;
    // Each migration that rewrites the record leaves a mark in the file.
    ReleaseMigrations m;
    m.updateToRelease31 = [&] {
        ran.push_back("31");
        // Release 31 and release 51 both write timeLevels, so the value left at the end tells
        // which of them wrote last.
        b.app.settings.set("timeLevels", Json::parse(R"([{"level": 4, "seconds": 9, "complited": true}])"));
    };
    m.release46 = [&] { ran.push_back("46"); };
    m.updateToRelease51 = [&] {
        ran.push_back("51");
        b.app.settings.set("timeLevels", Json::array());
        // This key exists only in the file and not in the copy loaded before the migrations, so it
        // would vanish if that copy were saved whole.
        b.app.settings.set("movedBy51", true);
    };
    m.updateToRelease123 = [&] { ran.push_back("123"); };
    b.write("myData.json", R"({"timeLevels": [{"level": 4, "seconds": 9}], "keep": 1})");
    // Loaded before the migrations run, so this copy is out of date as soon as one of them writes
    // to the file.
    Json working = b.app.settings.load().value();
    rig::LogCapture log;
    runReleaseMigrations(m, b.app.settings, working);
    EXPECT_EQ(ran, (std::vector<std::string>{"31", "46", "51", "123"}));
    Json r = b.record();
    // The empty array comes from release 51. Saving the old working copy over the file would bring
    // level 4 back.
    EXPECT_EQ(r["timeLevels"], Json::array());
    EXPECT_EQ(r["movedBy51"], true);
    EXPECT_EQ(r["keep"], 1);
    for (const char* flag : {"checkUpdateRelease31", "checkUpdateRelease46", "checkUpdateRelease51",
                             "checkUpdateRelease123"}) {
        EXPECT_EQ(r[flag], true) << flag;
    }
    // This flag is recorded as false, unlike the four above, though its absence is logged in the
    // same way.
    EXPECT_EQ(r["checkUpdateRelease121"], false);
    EXPECT_TRUE(log.contains("checkUpdateRelease121=nil"));
    EXPECT_TRUE(log.contains("checkUpdateRelease123=nil"));

    // A second start runs nothing again.
    ran.clear();
    // Loads the record from the file again, as a new start would, with the flags written by the
    // first run.
    working = b.app.settings.load().value();
    runReleaseMigrations(m, b.app.settings, working);
    // checkUpdateRelease121 is still false at this point, and that brings none of the four
    // recorded migrations back.
    EXPECT_TRUE(ran.empty());
}

TEST(SettingsRecordFile, WritersReReadTheFileSoAStaleCopyUndoesNothing) {
    rig::Boot b;
    b.write("myData.json", R"({"countCoins": 30, "countPDF": 0, "musicOn": false, "later": "x"})");
    // This copy holds 30 coins and music off. The two writes below make it out of date.
    const Json stale = b.app.settings.load().value();
    // Another screen changes the record meanwhile.
    b.app.settings.set("countCoins", 50);
    b.app.settings.set("musicOn", true);

    // The file holds 50 by now, so 50 - 20 leaves 30. Working from the stale copy would give 30 -
    // 20 = 10 and turn the music off again.
    EXPECT_TRUE(b.app.settings.spend(settings::Balance::Coins, 20));
    EXPECT_EQ(b.record()["countCoins"], 30);
    EXPECT_EQ(b.record()["musicOn"], true);
    EXPECT_EQ(stale["countCoins"], 30);  // the stale copy was not used

    // With 30 coins, a price of 31 is refused as a whole; the balance is not taken down to zero.
    EXPECT_FALSE(b.app.settings.spend(settings::Balance::Coins, 31));
    EXPECT_EQ(b.record()["countCoins"], 30);
    // countPDF never goes below zero.
    EXPECT_FALSE(b.app.settings.spend(settings::Balance::PDF, 1));
    EXPECT_EQ(b.record()["countPDF"], 0);
    // credit returns the new balance, not the amount added: 0 + 2 = 2.
    EXPECT_EQ(b.app.settings.credit(settings::Balance::PDF, 2), std::optional<std::int64_t>(2));
    EXPECT_EQ(b.app.settings.balance(settings::Balance::PDF), 2);
    // countBonus is not in this record, so the credit counts from 0. The 3 tips for a missing key
    // come from the start-up repairs, which do not run here.
    EXPECT_EQ(b.app.settings.credit(settings::Balance::Bonus, 1), std::optional<std::int64_t>(1));
    EXPECT_EQ(b.record()["later"], "x");
}

TEST(SettingsRecordFile, BalancesStayWithinZeroAndTheMaximumWhateverIsStored) {
    constexpr std::int64_t Max = settings::MaxBalance;
    struct Case {
        // Kept as text so that fractions and numbers above the int64 range reach the parser
        // exactly as a file would hold them.
        const char* stored;      // the text of countCoins in the file
        std::int64_t read;       // the balance read
        std::int64_t afterGift;  // after a credit of 10
        // Reading and repairing treat bad values differently. -5 and 12.5 read as 0, but the
        // repair replaces them with the default of 100; a number that is too large becomes the
        // maximum in both.
        Json repaired;           // what the start-up repairs leave
    };
    // In the second row 999999995 + 10 would be 1000000005, which is above the maximum, so the
    // credit stops at Max.
    const Case cases[] = {
        {"30", 30, 40, 30},
        {"999999995", 999999995, Max, 999999995},
        {"1000000000", Max, Max, Max},
        // Above the int64 range: once read as -1.
        {"18446744073709551615", Max, Max, Max},
        // Near the top of the int64 range: a gift once overflowed it.
        {"9223372036854775800", Max, Max, Max},
        {"-5", 0, 10, 100},
        {"12.5", 0, 10, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // A new boot for each row, because the credit below rewrites the file.
        rig::Boot b;
        b.write("myData.json", std::string(R"({"countCoins": )") + c.stored + "}");
        EXPECT_EQ(b.app.settings.balance(settings::Balance::Coins), c.read);
        // Both ways of reading must agree, and both come before the credit, which changes the
        // stored value.
        EXPECT_EQ(settings::storedBalance(b.record(), settings::Balance::Coins), c.read);
        EXPECT_EQ(b.app.settings.credit(settings::Balance::Coins, 10), std::optional<std::int64_t>(c.afterGift));
        EXPECT_EQ(b.record()["countCoins"], c.afterGift);
        // Repairs the original text, not the file, which already holds the credited balance.
        EXPECT_EQ(repair(Json::parse(std::string(R"({"countCoins": )") + c.stored + "}")).record["countCoins"], c.repaired);
    }
    // A credit larger than the maximum stops there too.
    rig::Boot b;
    b.write("myData.json", R"({"countBonus": 5})");
    // A plain 5 + the int64 maximum would overflow, so the limit has to be applied without forming
    // that sum first.
    EXPECT_EQ(b.app.settings.credit(settings::Balance::Bonus, std::numeric_limits<std::int64_t>::max()),
              std::optional<std::int64_t>(Max));
}

TEST(SettingsRecordFile, WithoutARecordNothingIsWritten) {
    rig::Boot b;
    rig::LogCapture log;
    EXPECT_FALSE(b.app.settings.set("musicOn", true));
    // The empty optional means that nothing was credited, which a returned balance of 0 could not
    // express.
    EXPECT_FALSE(b.app.settings.credit(settings::Balance::Coins, 5).has_value());
    EXPECT_FALSE(std::filesystem::exists(b.docs("myData.json")));
    b.write("myData.json", "{broken");
    EXPECT_FALSE(b.app.settings.spend(settings::Balance::Coins, 1));
    // A file that cannot be parsed is left as it is, not replaced by a new record that would lose
    // its content.
    EXPECT_EQ(b.read("myData.json"), "{broken");
}

TEST(SettingsRecordFile, TypedReads) {
    const Json r = Json::parse(R"({"musicOn": "yes", "numberPage": 4, "language": "hi", "email": 3})");
    // The text "yes" is not converted. A value of the wrong type gives the fallback, just as a
    // missing key does two lines below.
    EXPECT_TRUE(settings::readBool(r, "musicOn", true));
    EXPECT_EQ(settings::readInt(r, "numberPage", 1), 4);
    EXPECT_EQ(settings::readInt(r, "numberPageSymbolicRiddle", 1), 1);
    // A number is not turned into text either, so the result is the fallback and not "3".
    EXPECT_EQ(settings::readText(r, "email", ""), "");
    EXPECT_EQ(settings::readLanguage(r), std::optional<std::string>("hi"));
    // Being text is not enough: "xx" is refused as a language. The reader returns no value instead
    // of choosing a default, so the caller has to decide what to use.
    EXPECT_EQ(settings::readLanguage(Json{{"language", "xx"}}), std::nullopt);
    EXPECT_EQ(settings::readLanguage(Json{{"language", 1}}), std::nullopt);
}
