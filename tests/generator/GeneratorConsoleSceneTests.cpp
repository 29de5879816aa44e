// The generator console on the virtual clock: the skeleton played with the
// names of a thematic riddle and the parameters handed to the loading screen,
// the arrangement a skeleton keeps, the symbolic switch, Clear, the choosers
// over a short or empty skeleton list, and Create from the fields.
#include "support/Harness.hpp"

#include "excludeFiles/apk/lib/generatorSklets.hpp"
#include "excludeFiles/apk/scenes/consoleGeneratorSklets.hpp"
#include "lib/dialogs/overlayParts.hpp"
#include "lib/playParams.hpp"
#include "lib/riddles/Items.hpp"
#include "lib/riddles/RiddleCodec.hpp"

#include <engine/headless.hpp>
#include <engine/widget_button.hpp>
#include <engine/widget_scroll.hpp>
#include <engine/widget_step_slider.hpp>
#include <engine/widget_switch.hpp>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

namespace fs = std::filesystem;
using namespace console::generator;

namespace {

// Stands in for the loading screen: keeps the play parameters it is opened with.
struct LoadingScreen : engine::Scene {
    // The vector is held by reference and outlives the scene: Console declares it before the game,
    // so the game and its scenes are destroyed first.
    explicit LoadingScreen(std::vector<play::PlayParams>& got) : got_(got) {}
    void create(const std::any& params) override {
        // Parameters that playParamsOf cannot read as play parameters add nothing, so the size of
        // the vector counts the starts that carried usable ones.
        if (auto p = play::playParamsOf(params)) got_.push_back(*p);
    }
    std::vector<play::PlayParams>& got_;
};

// The shipped resources, the console's skeleton list replaced when `list` is given.
std::unique_ptr<harness::Resources> resourcesWith(const std::optional<std::string>& list) {
    auto r = std::make_unique<harness::Resources>();
    // Without a list the shipped resources stay as they are; an empty string still counts as a
    // list and would be written as one.
    if (!list) return r;
    const fs::path excluded = r->path() / "excludeFiles";
    // remove deletes a single entry and throws on a folder with contents, so excludeFiles has to
    // be a link or an empty folder here. For a link only the link goes and its target is kept.
    fs::remove(excluded);
    fs::create_directories(excluded / "apk/lib");
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before the resources are handed out.
    std::ofstream(excluded / "apk/lib/sklets_gen.json") << *list;
    return r;
}

const harness::Resources& shipped() {
    // Built on the first call and then shared by each Console that brings no list of its own,
    // hence the const reference.
    static const auto r = resourcesWith(std::nullopt);
    return *r;
}

struct Console {
    // The order of the members matters: they are destroyed from the last to the first, so the game
    // goes while the documents folder, its resources and the list of starts still exist.
    harness::TempDir documents{"documents"};
    std::unique_ptr<harness::Resources> own;
    std::vector<play::PlayParams> started;
    std::unique_ptr<harness::Game> game;

    explicit Console(std::optional<std::string> list = std::nullopt, bool realLoading = false) {
        const int width = 1280, height = 720;
        // Has to come before the game is made, because the game is built from whichever resources
        // are chosen here.
        if (list) own = resourcesWith(list);
        harness::Setup o;
        o.pixelWidth = width;
        o.pixelHeight = height;
        game = std::make_unique<harness::Game>(own ? *own : shipped(), documents.path(), o);
        game->start([this, realLoading](engine::SceneManager& scenes) {
            if (!realLoading)
                scenes.registerScene("scenes.reloadRiddle", [this] { return std::make_unique<LoadingScreen>(started); });
        });
    }
    harness::Game& g() { return *game; }
    void open() {
        // A fresh scene is asked for so that the console reads its settings file again; files a
        // test prepares must be written before this call.
        gotoFreshScene(game->rt().scenes(), ConsoleGeneratorSklets::Name);
        game->host().advance(300);
        // An ASSERT leaves only this function, not the test that called it. It also needs a void
        // return type, which is why open() returns nothing.
        ASSERT_EQ(game->current(), ConsoleGeneratorSklets::Name);
    }
    engine::StepSlider& chooser(const std::string& name) {
        // A cast to a reference throws when the widget is of another type, so a renamed or
        // replaced control shows up here and not in a later expectation.
        return dynamic_cast<engine::StepSlider&>(engine::testkit::get(game->rt(), name));
    }
    engine::Json json(const std::string& relative) {
        const std::string text = game->readDocument(relative);
        // Parsing an empty text would throw, so it becomes a null value.
        return text.empty() ? engine::Json() : engine::Json::parse(text);
    }
    // Writes the settings the console starts from. To be called before open(), while no console is
    // on screen that would write its own choices at hide.
    void choose(int skeleton, int category) {
        fs::create_directories(documents.path() / "generator/sklets");
        game->writeDocument(SkletSettingsFile, engine::Json{{"numberCategory", category},
                                                            {"numberAlgorithm", skeleton},
                                                            {"countColumns", 3},
                                                            {"timeLevels", engine::Json::array()}}
                                                   .dump());
    }
    // Brings the lower rows into view.
    void scrollDown() {
        // The symbolic switch and the Clear button lie in the lower rows, so tests call this
        // between open() and the tap on them.
        dynamic_cast<engine::ScrollView&>(engine::testkit::get(game->rt(), "consoleGeneratorSkletsRows"))
            .scrollToPosition(std::nullopt, -1000);
        game->host().advance(50);
    }
    // Returns a reference into `started`. Another play() may grow the vector and move its
    // elements, so a test that plays twice copies what it needs from the first result.
    const play::PlayParams& play() {
        game->tap("consoleGeneratorSkletsPlayButton", 200);
        EXPECT_FALSE(started.empty());
        return started.back();
    }
};

const riddles::RiddleModel& shippedSkeleton(int p) {
    // Parsed once and kept for the whole run, so the returned reference stays valid. Positions
    // count from 1: entry(1) is the first skeleton of the list.
    static const Sklets list = [] {
        std::ifstream in(harness::shippedData() / SkletsGenResource);
        return Sklets::fromJson(engine::Json::parse(in)).value();
    }();
    return *list.entry(p);
}

std::string twoDigits(int n) {
    char text[16];
    // Pads to at least two digits and cuts nothing off: 7 gives "07", 12 gives "12" and 100 gives
    // "100". The 16 characters hold an int of the usual 32 bits with its sign.
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

}  // namespace

TEST(GeneratorConsolePlay, Skeleton7WithSource12PlaysAsGeneratorSkeletonRiddleWithOneRowPerHint) {
    Console c;
    c.choose(7, 12);
    c.open();
    EXPECT_EQ(c.g().text("consoleGeneratorSkletsNumberAlgorithmValue"), "7");
    EXPECT_EQ(c.g().text("consoleGeneratorSkletsNumberCategoryValue"), "12");
    const play::PlayParams& p = c.play();
    // The skeleton number doubles as the level key, which is how times are later kept per
    // skeleton.
    EXPECT_EQ(p.level, play::LevelKey::number(7).value());
    EXPECT_EQ(p.numberAlgorithm, 7);
    EXPECT_EQ(p.numberCategory, 12);
    EXPECT_EQ(p.countColumns, 3);
    EXPECT_TRUE(p.symbolicRiddle && p.generatorSkletRiddle);
    EXPECT_FALSE(p.thematicRiddle || p.dynamicSymbolicRiddle || p.usersRiddle);

    const auto& rows = p.riddleData.data;
    const riddles::RiddleModel& model = shippedSkeleton(7);
    EXPECT_EQ(p.riddleData.riddle_model.conditions.size(), model.conditions.size());
    // The id is the source and the skeleton, each padded to five digits: 12 gives 00012 and 7
    // gives 00007, together 0001200007.
    EXPECT_EQ(rows[0].name, "Riddle # 0001200007");
    EXPECT_EQ(rows[0].category, 1);
    const auto* source = c.g().app().riddleLibrary.load("en", 12).value();
    // Row 1 is the introduction, taken word for word from the source riddle. Row 3 holds the
    // questions between the two headings, rows 2 and 4.
    EXPECT_EQ(rows[1].name, source->data[1].name);
    EXPECT_EQ(rows[2].name, "Question:");
    EXPECT_EQ(rows[4].name, "Hints:");
    int questions = 0, hints = 0;
    // Whatever is not a question counts as a hint, so the two sums together cover all conditions
    // of the skeleton.
    for (const auto& cond : model.conditions) cond.action == riddles::Action::Question ? ++questions : ++hints;
    // Asserted and not just expected, because the loop below indexes as far as the last hint row.
    ASSERT_EQ(rows.size(), riddles::FirstHintRow + static_cast<std::size_t>(hints));
    // Source 12 has sentence patterns: every hint row is a numbered sentence.
    for (int k = 1; k <= hints; ++k) {
        const auto& row = rows[riddles::FirstHintRow + static_cast<std::size_t>(k - 1)];
        // rfind with position 0 can match only at the start of the text, so a result of 0 means
        // that the name begins with the number.
        EXPECT_EQ(row.name.rfind(twoDigits(k) + ". ", 0), 0u) << row.name;
        // The prefix "01. " takes four characters, so a length above 6 means that at least three
        // more follow the number.
        EXPECT_GT(row.name.size(), 6u) << row.name;
        EXPECT_TRUE(row.checkbox);
    }
    std::size_t marks = 0;
    // Each question is expected to end in "? ", the last one included: "A? B? " counts as two. The
    // search goes on one character further, so no mark is counted twice.
    for (std::size_t at = rows[3].name.find("? "); at != std::string::npos; at = rows[3].name.find("? ", at + 1)) ++marks;
    EXPECT_EQ(marks, static_cast<std::size_t>(questions)) << rows[3].name;

    const engine::Json stored = c.json(storedSkletRiddleFile(7));
    EXPECT_EQ(stored["numberCategoryThematicsRiddles"], 12);
    EXPECT_EQ(stored["typeCategories"], "symbolicRiddles");
    EXPECT_EQ(stored["countColumns"], 3);
    EXPECT_EQ(stored["riddleData"]["id"], "0001200007");
    EXPECT_EQ(stored["riddleData"]["level"], 7);
}

TEST(GeneratorConsolePlay, ASkeletonKeepsItsArrangementWhileTheNamesFollowTheSource) {
    Console c;
    c.choose(7, 12);
    c.open();
    // A copy, since the second play() below adds to `started` and may move the element this came
    // from.
    const riddles::CategoryTable first = c.play().riddleData.categoryes;

    gotoFreshScene(c.g().rt().scenes(), ConsoleGeneratorSklets::Name);
    c.g().host().advance(300);
    // Only the source changes, from 12 to 13; the skeleton stays 7, so its stored arrangement has
    // to be found again.
    c.g().tap("consoleGeneratorSkletsNumberCategory_plus", 100);  // source 13
    EXPECT_EQ(c.g().text("consoleGeneratorSkletsNumberCategoryValue"), "13");
    const play::PlayParams& again = c.play();
    EXPECT_EQ(again.riddleData.data[0].name, "Riddle # 0001300007");
    const auto* source13 = c.g().app().riddleLibrary.load("en", 13).value();
    // Entries are compared from index 1 on; index 0 of each category is left out.
    for (std::size_t cat = 0; cat < first.size(); ++cat)
        for (std::size_t e = 1; e < first[cat].size(); ++e) {
            const auto& was = first[cat][e];
            const auto& now = again.riddleData.categoryes[cat][e];
            EXPECT_EQ(now.position, was.position);
            EXPECT_EQ(now.positionOriginal, was.positionOriginal);
            // positionOriginal counts from 1, so 3 picks index 2 of the category in source 13. The
            // place is the old one, the name the new one.
            EXPECT_EQ(now.name, source13->categoryes[cat][static_cast<std::size_t>(*now.positionOriginal - 1)].name);
        }
    // The hide of the screen kept the choices.
    EXPECT_EQ(c.json(SkletSettingsFile)["numberCategory"], 13);
}

TEST(GeneratorConsolePlay, TheSymbolicSwitchLeavesTheIntroductionEmptyAndTheHintsBareNumbers) {
    Console c;
    c.choose(2, 12);
    c.open();
    c.scrollDown();
    c.g().tap("generatorSymbolicHint", 100);
    EXPECT_EQ(c.g().record()["generatorSymbolicHint"], true);
    const auto& rows = c.play().riddleData.data;
    EXPECT_EQ(rows[1].name, "");
    // The whole name is compared, not just its start: the first hint row must be "01." with no
    // text or space behind it.
    for (std::size_t r = riddles::FirstHintRow; r < rows.size(); ++r)
        EXPECT_EQ(rows[r].name, twoDigits(static_cast<int>(r - riddles::FirstHintRow + 1)) + ".");
}

TEST(GeneratorConsoleClear, RemovesThePlayedSkeletonsAndListsButKeepsTheRegistry) {
    Console c;
    c.choose(7, 12);
    c.open();
    // Playing writes the riddle file of skeleton 7, the first of the three files that Clear has to
    // remove; the other two are planted below.
    c.play();
    fs::create_directories(c.documents.path() / "generator/sklets/saves");
    c.g().writeDocument("generator/sklets/saves/save7.json", "[]");
    c.g().writeDocument("generator/sklets/sklet_3.json", "[]");
    // One empty entry, so that an untouched registry can be told from one reset to an empty list.
    c.g().writeDocument(RegistryFile, "[[]]");
    engine::Json settings = c.json(SkletSettingsFile);
    settings["timeLevels"] = engine::Json::array({{{"level", 7}, {"seconds", 40}, {"complited", true}}});
    // Written while the loading screen is the current scene. With the console on screen, its hide
    // would write the settings again over this entry.
    c.g().writeDocument(SkletSettingsFile, settings.dump());

    gotoFreshScene(c.g().rt().scenes(), ConsoleGeneratorSklets::Name);
    c.g().host().advance(300);
    // The mark proves that the planted time was read, so its absence after Clear means something.
    EXPECT_TRUE(c.g().shown("consoleGeneratorSkletsSolved"));
    c.scrollDown();
    c.g().tap("consoleGeneratorSkletsClearButton", 100);
    for (const char* gone : {"generator/sklets/riddles/7.json", "generator/sklets/saves/save7.json", "generator/sklets/sklet_3.json"})
        EXPECT_FALSE(fs::exists(c.documents.path() / gone)) << gone;
    EXPECT_EQ(c.g().readDocument(RegistryFile), "[[]]");
    EXPECT_EQ(c.json(SkletSettingsFile)["timeLevels"], engine::Json::array());
    // The choices stay as shown and are written at hide.
    gotoFreshScene(c.g().rt().scenes(), "scenes.menu");
    c.g().host().advance(300);
    EXPECT_EQ(c.json(SkletSettingsFile)["numberAlgorithm"], 7);
    // Checked a second time after the hide, which writes the settings anew and must not bring the
    // cleared time back.
    EXPECT_EQ(c.json(SkletSettingsFile)["timeLevels"], engine::Json::array());
}

TEST(GeneratorConsoleChoosers, TheSkeletonChooserEndsAtTheListAndAnEmptyListCannotBePlayed) {
    const std::string one = R"([{"algo": "classic_v2_5x5", "numberRiddle": 3001, "conditions": [
        {"attribute1": 1, "value1": 1, "attribute2": 0, "value2": 0, "action": "question"}]}])";
    struct Case {
        std::optional<std::string> list;
        int maximum;
        bool playable;
    };
    // The settings ask for skeleton 9 each time. The shipped list allows it, a list of one pulls
    // it down to 1, and an empty list also shows 1 but leaves nothing to play.
    for (const Case& k : {Case{std::nullopt, 300, true}, Case{one, 1, true}, Case{"[]", 1, false}}) {
        Console c(k.list);
        c.choose(9, 12);
        c.open();
        engine::StepSlider& s = c.chooser("consoleGeneratorSkletsNumberAlgorithm");
        EXPECT_EQ(s.maximum(), k.maximum);
        EXPECT_EQ(s.value(), std::min(9, k.maximum));
        auto& play = dynamic_cast<engine::Button&>(engine::testkit::get(c.g().rt(), "consoleGeneratorSkletsPlayButton"));
        EXPECT_EQ(play.isEnabled(), k.playable);
        c.g().tap("consoleGeneratorSkletsNumberAlgorithm_plus", 100);
        // One step up from 9 gives 10 in the list of 300; at the end of a short list the step
        // changes nothing and the value stays 1.
        EXPECT_EQ(s.value(), std::min(10, k.maximum));
        // Tapped even when disabled: with the empty list the tap must not open the loading screen,
        // so `started` stays empty.
        c.g().tap("consoleGeneratorSkletsPlayButton", 100);
        EXPECT_EQ(c.started.size(), k.playable ? 1u : 0u);
    }
}

TEST(GeneratorConsoleCreate, TheFieldsAreStoredAndCreateReportsOnScreen) {
    Console c;
    c.open();
    // The tap gives the field the focus, the text goes in as key input, and enter ends the entry
    // before the next field is tapped.
    const auto type = [&](const std::string& field, const std::string& text) {
        c.g().tap(field, 50);
        engine::testkit::typeText(c.g().host(), text);
        engine::testkit::pressKey(c.g().host(), "enter");
        c.g().host().advance(100);
    };
    type("consoleGeneratorNumberRiddle", "3001");
    type("consoleGeneratorCountSklets", "2");
    // The record keeps the text as typed, a string and not a number.
    EXPECT_EQ(c.g().record()["consoleGeneratorNumberRiddle"], "3001");
    c.g().tap("consoleGeneratorSkletsCreateButton", 100);
    EXPECT_EQ(c.g().text("consoleGeneratorSkletsStatus").rfind("Written: ", 0), 0u) << c.g().text("consoleGeneratorSkletsStatus");
    // The count names the file: 2 gives sklet_2.json with two entries, numbered 3001 and 3001 + 1
    // = 3002.
    EXPECT_EQ(c.json("generator/sklets/sklet_2.json").size(), 2u);
    EXPECT_EQ(c.json("generator/sklets/sklet_2.json")[1]["numberRiddle"], 3002);
}

TEST(GeneratorConsolePlay, TheSkeletonReachesThePlayScreenWhichKeepsItsTimeUnderTheSkeletonNumber) {
    Console c(std::nullopt, true);
    c.choose(7, 12);
    c.open();
    c.g().tap("consoleGeneratorSkletsPlayButton", 100);
    c.g().host().advance(1500);  // the loading screen's wait for a skeleton
    ASSERT_EQ(c.g().current(), "scenes.riddle");
    // Stays on the play screen for a while, so that there is time spent to keep when it is left.
    c.g().host().advance(3000);
    gotoFreshScene(c.g().rt().scenes(), ConsoleGeneratorSklets::Name);
    c.g().host().advance(300);
    const engine::Json times = c.json(SkletSettingsFile)["timeLevels"];
    ASSERT_EQ(times.size(), 1u) << times.dump();
    EXPECT_EQ(times[0]["level"], 7);
    // A time was stored but the riddle was not solved, so the entry alone must not bring up the
    // mark.
    EXPECT_FALSE(c.g().shown("consoleGeneratorSkletsSolved"));
}
