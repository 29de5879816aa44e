// The riddle library: one object per address, English fallback, failures not
// cached, checked addresses.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/TestRecords.hpp"
#include "lib/riddles/JsonText.hpp"
#include "lib/riddles/RiddleLibrary.hpp"

using namespace riddles;

namespace {

// A reader over a map of paths, counting every read.
struct FakeResources {
    std::map<std::string, std::string> files;
    std::vector<std::string> reads;

    RiddleLibrary::ResourceReader reader() {
        return [this](const std::string& path) -> std::optional<std::string> {
            reads.push_back(path);
            auto it = files.find(path);
            if (it == files.end()) return std::nullopt;
            return it->second;
        };
    }
};

std::string validText() { return writeJsonText(testrecords::record(testrecords::uniqueConditions())); }

}  // namespace

TEST(RiddleLibrary, OneObjectPerAddress) {
    FakeResources res;
    res.files["lib/riddles/riddle_en_12.json"] = validText();
    res.files["lib/riddles/riddle_de_12.json"] = validText();
    RiddleLibrary library(res.reader(), {});
    auto first = library.load("en", 12);
    ASSERT_TRUE(first) << first.error();
    first.value()->videoTutorialURL = "https://example.org/video";  // the one writer a record has
    auto second = library.load("en", 12);
    ASSERT_TRUE(second);
    EXPECT_EQ(first.value(), second.value());
    EXPECT_EQ(second.value()->videoTutorialURL, "https://example.org/video");
    EXPECT_EQ(res.reads.size(), 1u);
    // Another language is another address with its own object.
    auto german = library.load("de", 12);
    ASSERT_TRUE(german);
    EXPECT_NE(german.value(), first.value());
}

TEST(RiddleLibrary, FallsBackToEnglish) {
    FakeResources res;
    res.files["lib/riddles/riddle_en_40.json"] = validText();
    res.files["lib/riddles/riddle_fr_41.json"] = validText();
    res.files["lib/riddles/riddle_en_41.json"] = validText();
    RiddleLibrary library(res.reader(), {});
    auto english = library.load("en", 40);
    ASSERT_TRUE(english);
    auto viaFrench = library.loadWithFallback("fr", 40);
    ASSERT_TRUE(viaFrench);
    EXPECT_EQ(viaFrench.value(), english.value());
    auto french = library.loadWithFallback("fr", 41);
    ASSERT_TRUE(french);
    EXPECT_NE(french.value(), library.load("en", 41).value());
    // Hindi holds no records: always English. The catalogue's test does not fall back.
    EXPECT_EQ(library.loadWithFallback("hi", 40).value(), english.value());
    EXPECT_FALSE(library.loadTest("hi", 40));
    EXPECT_TRUE(library.loadTest("en", 40));
    // Nothing at all for the number: the failure is a value.
    auto none = library.loadWithFallback("fr", 42);
    ASSERT_FALSE(none);
    EXPECT_NE(none.error().find("riddle_en_42.json: absent"), std::string::npos);
}

TEST(RiddleLibrary, FailuresAreNotCached) {
    FakeResources res;
    std::vector<std::string> log;
    RiddleLibrary library(res.reader(), [&](const std::string& line) { log.push_back(line); });
    EXPECT_FALSE(library.load("it", 7));
    EXPECT_FALSE(library.load("it", 7));
    EXPECT_EQ(res.reads.size(), 2u);  // an absent address is searched every time
    EXPECT_TRUE(log.empty());         // and silently

    res.files["lib/riddles/riddle_it_7.json"] = "{\"data\": []}";
    auto broken = library.load("it", 7);
    ASSERT_FALSE(broken);
    ASSERT_EQ(log.size(), 1u);  // a record that does not decode is logged
    EXPECT_NE(log[0].find("riddle_it_7.json"), std::string::npos);

    res.files["lib/riddles/riddle_it_7.json"] = validText();
    EXPECT_TRUE(library.load("it", 7));
    EXPECT_EQ(res.reads.size(), 4u);
}

TEST(RiddleLibrary, ChecksIdAndNumberBeforeFormingAPath) {
    // Resources where an unchecked "riddle_" + id + "_" + n would find a record:
    // tests/data/riddles/library holds lib/riddles/riddle_../x_1.json.
    const std::filesystem::path root = std::filesystem::path(QF_TEST_DATA_DIR) / "riddles" / "library";
    ASSERT_TRUE(std::filesystem::exists(root / "lib/riddles/riddle_../x_1.json"));
    std::vector<std::string> reads;
    RiddleLibrary library(
        [&](const std::string& path) -> std::optional<std::string> {
            reads.push_back(path);
            std::ifstream in(root / path);
            if (!in) return std::nullopt;
            std::stringstream s;
            s << in.rdbuf();
            return s.str();
        },
        {});
    struct Case {
        const char* id;
        int number;
        const char* reason;
    };
    const Case cases[] = {
        {"../x", 1, "language id \"../x\" is not one of the twelve"},
        {"EN", 1, "is not one of the twelve"},
        {"", 1, "is not one of the twelve"},
        {"en", 0, "riddle number 0 is not in 1..331"},
        {"en", 332, "riddle number 332"},
        {"en", -5, "riddle number -5"},
    };
    for (const Case& tc : cases) {
        auto result = library.load(tc.id, tc.number);
        ASSERT_FALSE(result) << tc.id << " " << tc.number;
        EXPECT_NE(result.error().find(tc.reason), std::string::npos) << result.error();
    }
    EXPECT_TRUE(reads.empty());  // no path was ever formed
    EXPECT_EQ(riddleRecordPath("ja", 331).value(), "lib/riddles/riddle_ja_331.json");
}
