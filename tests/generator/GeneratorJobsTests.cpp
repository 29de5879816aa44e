// The generator console's jobs without its screen: the skeleton list text,
// the registry of models found new, a batch from a fixed seed, the files a
// batch writes and refuses to write, and the export of the thematic models.
#include "support/Harness.hpp"

#include "excludeFiles/apk/lib/classicAlgoritmCreateSklets_v2.hpp"
#include "excludeFiles/apk/lib/classicAlgoritmCreateSkletsSolve.hpp"
#include "excludeFiles/apk/lib/generatorSklets.hpp"
#include "lib/riddles/RiddleCodec.hpp"
#include "lib/sklets.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;
using namespace console::generator;
using riddles::Action;
using riddles::makeCondition;

namespace {

// Read as binary so that comparisons see the exact bytes. A file that cannot be opened gives an
// empty text, which a JSON parse then rejects.
std::string read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A desk has its own empty documents folder and a generator that starts from the same seed each
// time, so two desks given the same calls can be compared file by file.
struct Desk {
    harness::TempDir documents{"documents"};
    engine::Files files{documents.path(), harness::shippedData()};
    std::mt19937 random{20190119};
    // Built from `random`, which therefore has to be declared before it. The same engine is handed
    // to create(), so both draw from one sequence.
    console::ClassicAlgoritmCreateSkletsV2 generator{random};
    std::vector<std::string> log;

    JobOutcome create(const std::string& first, const std::string& count,
                      std::function<riddles::RiddleModel()> generate = {}) {
        // An empty function means the real generator; a test passes its own to decide which models
        // are offered.
        if (!generate) generate = [this] { return generator.execute(); };
        return console::generator::create(first, count, files, generate, random,
                                          [this](const std::string& l) { log.push_back(l); });
    }
    // Throws when no registry has been written, so it is meant for use after a create() that
    // succeeded.
    engine::Json registry() { return engine::Json::parse(read(documents.path() / RegistryFile)); }
};

riddles::RiddleModel model(std::vector<riddles::Condition> conditions) {
    riddles::RiddleModel m;
    m.algo = "classic_v2_5x5";
    m.conditions = std::move(conditions);
    return m;
}

std::vector<riddles::Condition> threeConditions() {
    // The arguments are attribute1, value1, attribute2, value2 and the action, so the last
    // condition is a question about attribute 4, value 3, with its second pair left at 0.
    return {makeCondition(1, 1, 2, 1, Action::Inside), makeCondition(3, 2, 0, 2, Action::OneHouse),
            makeCondition(4, 3, 0, 0, Action::Question)};
}

}  // namespace

TEST(SkletListText, OneLinePerFieldAndConditionThatReadsBackAsASkeletonList) {
    const riddles::RiddleModel a = model(threeConditions());
    const riddles::RiddleModel b = model({makeCondition(2, 4, 5, 5, Action::NextRight)});
    // The entries point to `a` and `b` and do not own them, so both models have to live through
    // the call. The third field is the index, left out of the text when it is nullopt.
    const std::string text = skletListText({{&a, 3001, std::nullopt}, {&b, 3002, std::nullopt}});
    // Pins the tabs, the line breaks and the order of the fields at the start of the text, which a
    // parse alone would not notice.
    EXPECT_EQ(text.rfind("[\n\t{\n\t\t\"algo\": \"classic_v2_5x5\",\n\t\t\"numberRiddle\": 3001,\n\t\t\"conditions\": [\n\t\t\t{\"att", 0), 0u);
    // The closing brace is followed directly by the line break: the last condition of a list has
    // no comma, as JSON requires.
    EXPECT_NE(text.find("\t\t\t{\"attribute1\": 2, \"value1\": 4, \"attribute2\": 5, \"value2\": 5, \"action\": \"nextRight\"}\n"),
              std::string::npos);
    EXPECT_EQ(text.back(), ']');  // no line break after the last line

    auto list = Sklets::fromJson(engine::Json::parse(text));
    ASSERT_TRUE(list) << list.error();
    // Asserted first, because the pointers that entry() returns for 1 and 2 are used below without
    // a check.
    ASSERT_EQ(list.value().count(), 2);
    EXPECT_EQ(list.value().entry(1)->numberRiddle, 3001);
    EXPECT_EQ(list.value().entry(2)->numberRiddle, 3002);
    EXPECT_EQ(list.value().entry(1)->conditions.size(), 3u);

    // The thematic form carries `index` after numberRiddle; an empty list still reads.
    const std::string thematic = skletListText({{&a, 705, 1}});
    // The leading and trailing parts of the pattern pin the place of the index: right after
    // numberRiddle, on a line of its own.
    EXPECT_NE(thematic.find("\t\t\"numberRiddle\": 705,\n\t\t\"index\": 1,\n"), std::string::npos);
    EXPECT_EQ(engine::Json::parse(thematic)[0]["index"], 1);
    EXPECT_EQ(engine::Json::parse(skletListText({})), engine::Json::array());
}

TEST(DuplicateRegistry, AModelIsTheSameInAnyOrderOfItsConditions) {
    // No stored value stands for a registry that has not been written yet: it reads as an empty
    // one and not as an error.
    auto registry = DuplicateRegistry::fromJson(std::nullopt);
    ASSERT_TRUE(registry);
    auto conditions = threeConditions();
    registry->add(conditions);
    std::reverse(conditions.begin(), conditions.end());
    EXPECT_TRUE(registry->holds(conditions));
    // After the reversal the first condition is the question, so its value1 goes from 3 to 5 while
    // the other two conditions stay equal.
    conditions[0].value1 = 5;  // one field differs
    EXPECT_FALSE(registry->holds(conditions));
    // The first two of the three conditions alone are another model: a part of a registered list
    // must not count as a repeat.
    EXPECT_FALSE(registry->holds({threeConditions()[0], threeConditions()[1]}));  // a shorter list

    // Read back from its file, with an entry it cannot read kept as it is.
    engine::Json stored = registry->json();
    stored.push_back("not a list of conditions");
    auto again = DuplicateRegistry::fromJson(stored);
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->holds(threeConditions()));
    EXPECT_EQ(again->json().back(), "not a list of conditions");
    // An object is not a list of models, so reading fails as a whole, unlike the single bad entry
    // above, which is only carried along.
    EXPECT_FALSE(DuplicateRegistry::fromJson(engine::Json::object()));
}

TEST(GeneratorCreate, AFixedSeedMakesABatchOfUniqueModelsNumberedFromTheFirstNumber) {
    Desk d;
    const JobOutcome out = d.create("3001", "6");
    ASSERT_TRUE(out.ok) << out.message;
    // The count is part of the file name, so a batch of 6 is found in sklet_6.json.
    auto list = Sklets::fromJson(engine::Json::parse(read(d.documents.path() / "generator/sklets/sklet_6.json")));
    ASSERT_TRUE(list) << list.error();
    ASSERT_EQ(list.value().count(), 6);
    for (int p = 1; p <= 6; ++p) {
        const riddles::RiddleModel& m = *list.value().entry(p);
        // Positions count from 1, so p = 1 gives 3001, the first number asked for, and p = 6 gives
        // 3006.
        EXPECT_EQ(m.numberRiddle, 3000 + p);
        EXPECT_EQ(m.algo, "classic_v2_5x5");
        // A skeleton is accepted only with exactly one solution; none would be a contradiction and
        // two would leave the riddle open.
        EXPECT_EQ(console::ClassicAlgoritmCreateSkletsSolve::countSolutions(m.conditions, 2), 1) << "skeleton " << p;
    }
    // The number in this line is the place in the batch, 6, not the riddle number 3006.
    EXPECT_NE(std::find(d.log.begin(), d.log.end(), "Сформовано скелет для загадки № 6"), d.log.end());
    // Every model found new is registered, the accepted ones among them.
    auto registry = DuplicateRegistry::fromJson(d.registry());
    ASSERT_TRUE(registry);
    EXPECT_GE(registry->size(), 6u);
    for (int p = 1; p <= 6; ++p) EXPECT_TRUE(registry->holds(list.value().entry(p)->conditions));

    // The same seed gives the same batch.
    Desk e;
    // A second desk starts with a new random engine and an empty registry. Reusing the first would
    // go on from a later state and refuse the models made before.
    ASSERT_TRUE(e.create("3001", "6").ok);
    EXPECT_EQ(read(e.documents.path() / "generator/sklets/sklet_6.json"),
              read(d.documents.path() / "generator/sklets/sklet_6.json"));
}

TEST(GeneratorCreate, APermutedCopyOfAStoredModelIsRefused) {
    Desk d;
    ASSERT_TRUE(d.create("1", "1").ok);
    const auto stored = DuplicateRegistry::fromJson(d.registry());
    ASSERT_TRUE(stored);
    std::vector<riddles::Condition> copy;
    // Entry 0 is the first model registered in that run, which need not be the one accepted into
    // the list. Being registered is enough for a copy of it to be refused.
    for (const auto& c : stored->json()[0]) copy.push_back(riddles::decodeCondition(c).value());
    std::reverse(copy.begin(), copy.end());

    // The generator offers the copy twice, then new models.
    int offered = 0;
    const JobOutcome out = d.create("10", "1", [&]() {
        // Calls 1 and 2 return the copy; from the third on the real generator goes on from where
        // the first batch left its random engine.
        return ++offered <= 2 ? model(copy) : d.generator.execute();
    });
    ASSERT_TRUE(out.ok) << out.message;
    // Both refusals are counted in the message, so the repeat was noticed each time and not only
    // once.
    EXPECT_NE(out.message.find("2 repeated"), std::string::npos) << out.message;
    // The second batch also has a count of 1 and so the same file name. The list the console wrote
    // itself is replaced, unlike a foreign one.
    auto list = Sklets::fromJson(engine::Json::parse(read(d.documents.path() / "generator/sklets/sklet_1.json")));
    ASSERT_TRUE(list);
    // Turns each condition into text and sorts the texts, so two models compare equal whatever the
    // order of their conditions.
    auto sorted = [](std::vector<riddles::Condition> cs) {
        std::vector<std::string> keys;
        for (const auto& c : cs) keys.push_back(riddles::encodeCondition(c).dump());
        std::sort(keys.begin(), keys.end());
        return keys;
    };
    EXPECT_NE(sorted(list.value().entry(1)->conditions), sorted(copy));
    EXPECT_EQ(list.value().entry(1)->numberRiddle, 10);
}

TEST(GeneratorCreate, WhatItRefusesAndWhatAFailedWriteLeaves) {
    struct Case {
        const char* what;
        std::string first, count;
    };
    // One bad field per case, next to a usable one, so each refusal can be put down to that field.
    for (const Case& c : std::vector<Case>{{"empty count", "3001", ""},
                                           {"count not a number", "3001", "ten"},
                                           {"negative count", "3001", "-3"},
                                           {"empty first number", "", "3"},
                                           {"a path for a number", "../x", "3"}}) {
        Desk d;
        const JobOutcome out = d.create(c.first, c.count);
        EXPECT_FALSE(out.ok) << c.what;
        // Not even the folder may appear: the input is checked before anything is written.
        EXPECT_FALSE(fs::exists(d.documents.path() / "generator/sklets")) << c.what;
        EXPECT_FALSE(fs::exists(d.documents.path() / RegistryFile)) << c.what;
    }

    // A count of 0 writes an empty list named sklet_0.
    {
        Desk d;
        // Zero is a valid count, in contrast to the empty and negative ones above.
        ASSERT_TRUE(d.create("3001", "0").ok);
        EXPECT_EQ(engine::Json::parse(read(d.documents.path() / "generator/sklets/sklet_0.json")), engine::Json::array());
    }
    // A list text that cannot be written leaves the registry as it was.
    {
        Desk d;
        ASSERT_TRUE(d.create("1", "1").ok);
        // The first batch is there to leave a registry behind, so that the failed one has
        // something it could spoil.
        const std::string before = read(d.documents.path() / RegistryFile);
        fs::create_directories(d.documents.path() / "generator/sklets/sklet_2.json");  // a folder in the way
        const JobOutcome out = d.create("5", "2");
        EXPECT_FALSE(out.ok);
        EXPECT_EQ(out.message.rfind("File error: ", 0), 0u) << out.message;
        // Models of a list that was never written must stay unregistered, or later batches would
        // refuse them as repeats although nobody has them.
        EXPECT_EQ(read(d.documents.path() / RegistryFile), before);
    }
    // A list of the same name that the console did not write is not replaced.
    {
        Desk d;
        fs::create_directories(d.documents.path() / "generator/sklets");
        std::ofstream(d.documents.path() / "generator/sklets/sklet_1.json") << "mine";
        EXPECT_FALSE(d.create("1", "1").ok);
        EXPECT_EQ(read(d.documents.path() / "generator/sklets/sklet_1.json"), "mine");
        // The refusal comes before any registration, so no registry file appears either.
        EXPECT_FALSE(fs::exists(d.documents.path() / RegistryFile));
    }
    // A registry that is not a list is left alone and nothing is made.
    {
        Desk d;
        // Valid JSON of the wrong kind, so the refusal rests on the shape of the value and not on
        // a parse error.
        std::ofstream(d.documents.path() / RegistryFile) << "{\"a\": 1}";
        EXPECT_FALSE(d.create("1", "1").ok);
        EXPECT_EQ(read(d.documents.path() / RegistryFile), "{\"a\": 1}");
    }
}

TEST(ThematicExport, WritesTheModelsOfAllEnglishRiddlesWithTheirIndex) {
    Desk d;
    riddles::RiddleLibrary library{[&d](const std::string& relative) -> std::optional<std::string> {
                                       // The library is told that a file is absent through
                                       // nullopt, so existence is checked before the read.
                                       if (!d.files.resourceExists(relative)) return std::nullopt;
                                       return d.files.readResource(relative);
                                   },
                                   [](const std::string&) {}};
    const JobOutcome out = exportThematic(library, 331, d.files);
    ASSERT_TRUE(out.ok) << out.message;
    // The file lies at the top of the documents folder, not under generator/sklets, and carries
    // the number of models in its name.
    const engine::Json list = engine::Json::parse(read(d.documents.path() / "thematic_sklets_331.json"));
    ASSERT_EQ(list.size(), 331u);
    for (int n = 1; n <= 331; ++n) {
        // The entries follow the riddle numbers without gaps: riddle n is at index n - 1.
        const engine::Json& entry = list[static_cast<std::size_t>(n - 1)];
        const riddles::RiddleModel& own = library.load("en", n).value()->riddle_model;
        EXPECT_EQ(entry["index"], n);
        // A riddle without a number of its own is exported with 0, so the field is present in each
        // entry.
        EXPECT_EQ(entry["numberRiddle"], own.numberRiddle.value_or(0)) << n;
        EXPECT_EQ(entry["algo"], own.algo) << n;
        EXPECT_EQ(entry["conditions"].size(), own.conditions.size()) << n;
    }
    // The export reads back as a skeleton list.
    EXPECT_TRUE(Sklets::fromJson(list));
}

TEST(ShippedSkeletonLists, EachReadsAsASkeletonListNumberedAsItsNameSays) {
    struct Case {
        const char* file;
        int first;
        int count;
        bool thematic;
    };
    const fs::path folder = harness::shippedData() / "excludeFiles/apk/lib";
    // First number and count together give the range in the name: 1201 with 1000 entries ends at
    // 2200, and 1551 with 650 ends there too. The first number of the thematic list is not used.
    for (const Case& c : std::vector<Case>{{"sklets_gen.json", 3001, 300, false},
                                           {"sklets/sklet_1201-2200_.json", 1201, 1000, false},
                                           {"sklets/sklet_1551-2200.json", 1551, 650, false},
                                           {"sklets/sklet_2201-3000.json", 2201, 800, false},
                                           {"sklets/thematic_sklets_331_(1-104_705-788_1201-1346_189-200).json", 0, 331, true}}) {
        // With exceptions switched off a broken text comes back as a discarded value, so the
        // failure below can name the file.
        const engine::Json json = engine::Json::parse(read(folder / c.file), nullptr, false);
        ASSERT_FALSE(json.is_discarded()) << c.file;
        auto list = Sklets::fromJson(json);
        ASSERT_TRUE(list) << c.file << ": " << list.error();
        ASSERT_EQ(list.value().count(), c.count) << c.file;
        // A new registry for each file: repeats are looked for within one list only, since the
        // number ranges of two of the lists overlap.
        auto registry = DuplicateRegistry::fromJson(std::nullopt);
        for (int p = 1; p <= c.count; ++p) {
            const riddles::RiddleModel& m = *list.value().entry(p);
            if (c.thematic) {
                EXPECT_EQ(json[static_cast<std::size_t>(p - 1)]["index"], p) << c.file;
                // Thematic riddles keep their own numbers, which do not run on from one start, so
                // only the index is checked for them.
                continue;
            }
            EXPECT_EQ(m.numberRiddle, c.first + p - 1) << c.file;
            EXPECT_EQ(m.algo, "classic_v2_5x5") << c.file;
            // Asked before the model is added; the other way round each model would find itself
            // and count as a repeat.
            EXPECT_FALSE(registry->holds(m.conditions)) << c.file << " repeats entry " << p;
            registry->add(m.conditions);
            EXPECT_EQ(console::ClassicAlgoritmCreateSkletsSolve::countSolutions(m.conditions, 2), 1) << c.file << " " << p;
        }
    }
}
