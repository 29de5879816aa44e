// The UI text table as loaded from the resource folder: the chooser over
// all twelve labels, lookups in the current entry only, placeholders, the
// texts joined with the display name; and the value-size choices.
#include "startup_rig.hpp"

#include "lib/cyclicStep.hpp"

#include <gtest/gtest.h>

namespace {

struct Table : ::testing::Test {
    void SetUp() override {
        engine::Files files(std::filesystem::temp_directory_path(), harness::shippedData());
        auto loaded = languages.load(files, "Quillfens riddles");
        ASSERT_TRUE(loaded.ok()) << loaded.error();
    }
    std::optional<std::string> thisLanguage;
    Languages languages{thisLanguage};
};

const std::vector<std::string> Labels = {"українська", "english",   "руcский", "française", "portuguesa", "español",
                                         "deutsche",   "italiana",  "हिन्दी",     "한국어",      "日本語",       "polski"};

}  // namespace

TEST_F(Table, TwelveEntriesInChooserOrder) {
    ASSERT_EQ(languages.t().size(), 12u);
    for (std::size_t i = 0; i < 12; ++i) {
        EXPECT_EQ(languages.t()[i].id, LanguageIds[i]);
        EXPECT_EQ(languages.t()[i].label, Labels[i]);
        EXPECT_TRUE(languages.t()[i].enable);
    }
    // The Russian label's third letter is the Latin c.
    EXPECT_EQ(languages.t()[2].label.substr(4, 1), "c");
}

TEST_F(Table, TheChooserStepsThroughAllTwelveBothWays) {
    thisLanguage = "uk";
    for (std::size_t i = 1; i <= 12; ++i) {
        EXPECT_EQ(languages.getLabelLanguage(1), Labels[i % 12]);
        EXPECT_EQ(thisLanguage, std::optional<std::string>(LanguageIds[i % 12]));
    }
    for (std::size_t i = 1; i <= 12; ++i) {
        const std::size_t expected = (12 - i) % 12;
        EXPECT_EQ(languages.getLabelLanguage(-1), Labels[expected]);
        EXPECT_EQ(thisLanguage, std::optional<std::string>(LanguageIds[expected]));
    }
    thisLanguage = "pl";
    EXPECT_EQ(languages.getLabelLanguage(1), "українська");
    EXPECT_EQ(thisLanguage, std::optional<std::string>("uk"));
    EXPECT_EQ(languages.getLabelLanguage(-1), "polski");
    thisLanguage = "ja";
    EXPECT_EQ(languages.getLabelLanguage(0), "日本語");
    EXPECT_EQ(thisLanguage, std::optional<std::string>("ja"));
    thisLanguage.reset();
    EXPECT_EQ(languages.getLabelLanguage(0), "українська");
    EXPECT_EQ(thisLanguage, std::optional<std::string>("uk"));
    thisLanguage = "xx";
    EXPECT_EQ(languages.getLabelLanguage(1), "english");
}

TEST_F(Table, LookupsAnswerFromTheCurrentEntryOnly) {
    thisLanguage = "de";
    EXPECT_EQ(languages.getTextByLanguage("riddle", "riddle"), "Rätsel");
    EXPECT_EQ(languages.getTextByLanguage("riddle", "nope"), "");
    EXPECT_EQ(languages.getTextByLanguage("nope", "riddle"), "");
    thisLanguage = "en";
    EXPECT_EQ(languages.getTextByLanguage("other", "noInternet"), "Can't connect to the internet");
    EXPECT_EQ(languages.getTextByLanguageByValue("sceneDetailsRiddle", "noCoint", "#noCoint#", 7),
              "You don't have enough 7 coins to get a riddle");
    EXPECT_EQ(languages.getTextByLanguageByValue("other", "noInternet", "#noCoint#", 7),
              "Can't connect to the internet");
    // A value is inserted literally.
    EXPECT_EQ(languages.getTextByLanguageByValue("sceneShop", "rewardedVideo", "#rewardedVideo#", "#50%"),
              "Watch video ad to get #50% coins");
    // No entry, or an unknown id: the first entry answers.
    thisLanguage.reset();
    EXPECT_EQ(languages.getTextByLanguage("riddle", "riddle"), "Загадка");
    thisLanguage = "../en";
    EXPECT_EQ(languages.getTextByLanguage("riddle", "question"), "Питання:");
    // The two lists come back as lists.
    thisLanguage = "en";
    const engine::Json* help = languages.getValueByLanguage("sceneSetting", "symbolicHintHelpTexts");
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->size(), 13u);
    EXPECT_EQ(languages.getTextByLanguage("sceneSetting", "symbolicHintHelpTexts"), "");
    EXPECT_EQ(languages.getValueByLanguage("sceneCredits", "translateds")->size(), 12u);
}

TEST_F(Table, EveryPlaceholderIsFilledInEveryLanguage) {
    const std::tuple<const char*, const char*, const char*> texts[] = {
        {"sceneRewardedVideo", "buttonRVText", "#buttonRVText#"},
        {"sceneRewardedVideo", "noCoint", "#noCoint#"},
        {"sceneRewardedVideo", "noPDFCoint", "#noPDFCoint#"},
        {"sceneShop", "rewardedVideo", "#rewardedVideo#"},
        {"sceneDetailsRiddle", "noCoint", "#noCoint#"},
    };
    for (std::string_view id : LanguageIds) {
        thisLanguage = std::string(id);
        for (const auto& [section, key, placeholder] : texts) {
            const std::string filled = languages.getTextByLanguageByValue(section, key, placeholder, 417);
            EXPECT_NE(filled.find("417"), std::string::npos) << id << " " << key;
            EXPECT_EQ(filled.find(placeholder), std::string::npos) << id << " " << key;
        }
    }
}

TEST_F(Table, TheDisplayNameIsJoinedIntoItsTwoTexts) {
    for (std::string_view id : LanguageIds) {
        thisLanguage = std::string(id);
        const std::string share = languages.getTextByLanguage("sceneResult", "buttonShareMessage");
        const std::size_t at = share.find("Quillfens riddles");
        EXPECT_NE(at, std::string::npos) << id;
        EXPECT_EQ(share.find("Quillfens riddles", at + 1), std::string::npos) << id;
        EXPECT_TRUE(share.ends_with("#Quillfens_riddles_Melkora")) << id;
        EXPECT_TRUE(languages.getTextByLanguage("sceneGDPR", "text").starts_with("Quillfens riddles")) << id;
    }
    EXPECT_EQ(languages.tableLangNoShowingMessageBecomeTranslator().size(), 12u);
}

TEST(TextTable, AnEntryOfTheWrongFormIsRefused) {
    const harness::TempDir folder("languages");
    const std::filesystem::path& dir = folder.path();
    std::filesystem::create_directories(dir / "lib/languages");
    auto write = [&](const std::string& name, const std::string& text) {
        std::ofstream(dir / "lib/languages" / name) << text;
    };
    std::optional<std::string> lang;
    Languages languages(lang);
    engine::Files files(dir, dir);
    rig::LogCapture log;
    struct Case {
        const char* index;
        const char* entry;
        const char* reason;
    };
    const Case cases[] = {
        {R"(["../x"])", "{}", "two lower-case letters"},
        {R"(["EN"])", "{}", "two lower-case letters"},
        {R"(["en", "en"])", R"({"id":"en","label":"e","enable":true})", "twice"},
        {R"(["en"])", R"({"id":"de","label":"e","enable":true})", "\"id\""},
        {R"(["en"])", R"({"id":"en","enable":true})", "label"},
        {R"(["en"])", R"({"id":"en","label":"e","enable":"yes"})", "enable"},
        {R"(["en"])", R"({"id":"en","label":"e","enable":true,"other":[1]})", "not an object"},
        {R"(["en"])", R"({"id":"en","label":"e","enable":true,"other":{"k":1}})", "neither a text nor a list"},
        {R"(["en", "fr"])", R"({"id":"en","label":"e","enable":true})", "fr.json is missing"},
        {R"({})", "{}", "not a list"},
    };
    for (const Case& c : cases) {
        write("index.json", c.index);
        write("en.json", c.entry);
        auto loaded = languages.load(files, "App");
        ASSERT_FALSE(loaded.ok()) << c.index << " " << c.entry;
        EXPECT_NE(loaded.error().find(c.reason), std::string::npos) << loaded.error();
        EXPECT_TRUE(languages.t().empty());
    }
    write("index.json", R"(["en"])");
    write("en.json", R"({"id":"en","label":"e","enable":true,"s":{"k":{"beforeAppName":"A ","afterAppName":" B"}}})");
    ASSERT_TRUE(languages.load(files, "App").ok());
    lang = "en";
    EXPECT_EQ(languages.getTextByLanguage("s", "k"), "A App B");
}

TEST(ChooserStep, DisabledEntriesArePassedOver) {
    auto step = [](std::vector<bool> enabled, int p, int s) {
        return cyclicStep(static_cast<int>(enabled.size()), p, s,
                          [&](int i) { return static_cast<bool>(enabled[static_cast<std::size_t>(i - 1)]); });
    };
    // The last disabled: forward from the one before it reaches the first; back from the first the one before the last.
    EXPECT_EQ(step({true, true, true, false}, 3, 1), 1);
    EXPECT_EQ(step({true, true, true, false}, 1, -1), 3);
    // The first disabled: back from the second reaches the last.
    EXPECT_EQ(step({false, true, true, true}, 2, -1), 4);
    // Step 0 on a disabled entry goes forward, wrapping.
    EXPECT_EQ(step({true, true, true, false}, 4, 0), 1);
    EXPECT_EQ(step({true, false, true}, 2, 0), 3);
    // Nothing enabled: the current position stays.
    EXPECT_EQ(step({false, false}, 2, 1), 2);
}

TEST(ValueSizes, LabelsAndFactors) {
    LibValuesList v;
    EXPECT_EQ(v.getLabel(1, 3), (std::pair<int, std::string>{1, "X 1.0"}));
    EXPECT_EQ(v.getLabel(-1, 1), (std::pair<int, std::string>{3, "X 2.0"}));
    EXPECT_EQ(v.getLabel(0, std::nullopt), (std::pair<int, std::string>{1, "X 1.0"}));
    EXPECT_EQ(v.getLabel(1, 1), (std::pair<int, std::string>{2, "X 1.5"}));
    EXPECT_EQ(v.getLabel(1, 9), (std::pair<int, std::string>{2, "X 1.5"}));
    EXPECT_EQ(v.getValue(std::nullopt), 1);
    EXPECT_EQ(v.getValue(2), 1.5);
    EXPECT_EQ(v.getValue(3), 2);
    EXPECT_EQ(v.getValue(7), 1);
    EXPECT_EQ(LibValuesList::getPosition(v.t(), 3), 3);
}
