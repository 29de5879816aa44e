/*
 * Builds installation settings from layers and checks which layer each value comes from: the
 * shipped JSON, then the locale string, then the user's own file, then a profile applied at run
 * time. The fixture writes the shipped layer before each of its tests; a test adds the user's
 * layer by writing into the config folder before it calls load. The tests without the fixture
 * cover the environment variables behind the locale and the user file's path, the mapping from
 * locale to language, the installation file in the source tree, and when a profile names a screen.
 */
#include "test_support.hpp"

#include "support/DeepJson.hpp"

#include <engine/device.hpp>
#include <engine/files.hpp>
#include <engine/native.hpp>

#include <gtest/gtest.h>

namespace {

using engine::Installation;
using engine::Json;
using harness::LogCapture;
using qftest::ScopedEnv;
using harness::TempDir;

// Names no language and no locale, so a test can see these come from the locale string or a
// default. The token is present but empty, which lets a test tell an empty setting from an absent
// one.
const char* Shipped = R"({
  "device": {"environment": "simulator", "model": "Desktop", "platform": "linux",
             "pixelWidth": 540, "pixelHeight": 960, "appName": "Quillfens riddles", "appVersion": "1.20.3"},
  "riddleServiceUrl": "https://riddles.quillfens.example/",
  "riddleServiceToken": "",
  "probeTimeoutMs": 4000
})";

// Only the shipped file exists when a test starts. userFile() names a path that nothing has
// written yet, so loading without writing it first covers a user who has no file.
class InstallationTest : public ::testing::Test {
protected:
    TempDir data;
    TempDir config;
    void SetUp() override { data.write("installation.json", Shipped); }
    std::filesystem::path userFile() const { return config / "installation.json"; }
};

TEST_F(InstallationTest, ShippedFileAloneGivesItsFactsAndSettings) {
    Installation inst = Installation::load(data.path(), userFile(), "");
    auto d = inst.device();
    EXPECT_EQ(d.environment, "simulator");
    EXPECT_EQ(d.model, "Desktop");
    EXPECT_EQ(d.preferredLanguage, "en");  // no locale: the default
    EXPECT_EQ(inst.text("riddleServiceUrl"), "https://riddles.quillfens.example/");
    // A setting that is present but empty is returned as it is; the fallback serves only a missing
    // key, as the next check shows.
    EXPECT_EQ(inst.text("riddleServiceToken", "unset"), "");
    EXPECT_EQ(inst.text("missing", "fallback"), "fallback");
    EXPECT_EQ(inst.number("probeTimeoutMs", 1), 4000);
    EXPECT_EQ(inst.number("riddleServiceUrl", 7), 7);  // not a number
}

TEST_F(InstallationTest, LocaleThenUserFileThenProfile) {
    // The locale gives the language; the user's file (a device profile) wins
    // over it key by key inside "device"; an injected profile wins over both.
    config.write("installation.json", R"({"device": {"environment": "device", "model": "SM-A525F",
        "platform": "Android", "preferredLanguage": "ko"}, "riddleServiceToken": "0123456789abcdef0123456789abcdef"})");
    // The user's file already exists, so a path that does not is passed to leave that layer out
    // and show what the locale gives by itself.
    Installation withLocaleOnly = Installation::load(data.path(), config / "absent.json", "de_DE.UTF-8");
    EXPECT_EQ(withLocaleOnly.device().preferredLanguage, "de");

    Installation inst = Installation::load(data.path(), userFile(), "de_DE.UTF-8");
    auto d = inst.device();
    EXPECT_EQ(d.environment, "device");
    EXPECT_EQ(d.model, "SM-A525F");
    EXPECT_EQ(d.platform, "Android");
    EXPECT_EQ(d.preferredLanguage, "ko");
    EXPECT_EQ(d.pixelWidth, 540);  // kept from the shipped file
    EXPECT_EQ(d.appVersion, "1.20.3");
    EXPECT_EQ(inst.text("riddleServiceToken"), "0123456789abcdef0123456789abcdef");
    // The user's file sets only the token beside "device", so the address still comes from the
    // shipped file.
    EXPECT_EQ(inst.text("riddleServiceUrl"), "https://riddles.quillfens.example/");

    // Names two facts only. pixelWidth goes from 540 to 1200, while platform stays Android from
    // the user's file: apply merges inside "device" and does not replace the whole object.
    inst.apply(Json{{"device", {{"model", "KFTHWI"}, {"pixelWidth", 1200}}}});
    EXPECT_EQ(inst.device().model, "KFTHWI");
    EXPECT_EQ(inst.device().pixelWidth, 1200);
    EXPECT_EQ(inst.device().platform, "Android");
}

TEST_F(InstallationTest, TheLocaleIdentifierAndTheSystemComeWithTheFacts) {
    // One locale string yields two facts. Both drop the charset and the modifier; the identifier
    // keeps the underscore, pt_BR, and the language becomes the tag pt-BR.
    Installation inst = Installation::load(data.path(), userFile(), "pt_BR.UTF-8@euro", "Linux 6.1.0");
    EXPECT_EQ(inst.device().preferredLanguage, "pt-BR");
    EXPECT_EQ(inst.device().locale, "pt_BR");
    EXPECT_EQ(inst.device().osVersion, "Linux 6.1.0");
    // Only Android reports these.
    EXPECT_EQ(inst.device().androidApiLevel, "");
    EXPECT_EQ(inst.device().androidVersionCode, "");
    EXPECT_EQ(inst.device().densityDpi, "");

    // A phone's profile speaks for the phone.
    config.write("installation.json", R"({"device": {"locale": "ko_KR", "osVersion": "13",
        "androidVersionCode": "123", "androidApiLevel": "33", "densityDpi": "420"}})");
    // The user's ko_KR and 13 win over the de_DE and Linux 6.1.0 that come in as arguments.
    inst = Installation::load(data.path(), userFile(), "de_DE.UTF-8", "Linux 6.1.0");
    EXPECT_EQ(inst.device().locale, "ko_KR");
    EXPECT_EQ(inst.device().osVersion, "13");
    EXPECT_EQ(inst.device().androidVersionCode, "123");
    EXPECT_EQ(inst.device().androidApiLevel, "33");
    EXPECT_EQ(inst.device().densityDpi, "420");

    // The C and POSIX locales name no language, so they give the same empty identifier as no
    // locale at all. The absent file matters here: the user's file written above sets ko_KR, which
    // would hide the result.
    for (const char* none : {"", "C", "POSIX", "C.UTF-8"}) {
        EXPECT_EQ(engine::localeIdentifier(none), "") << none;
        EXPECT_EQ(Installation::load(data.path(), config / "absent.json", none).device().locale, "") << none;
    }
    EXPECT_EQ(engine::localeIdentifier("de_DE"), "de_DE");
    // The text depends on the machine the test runs on, so only its presence can be checked.
    EXPECT_FALSE(Installation::systemVersion().empty());
}

TEST_F(InstallationTest, BadUserFileIsLoggedAndIgnored) {
    // Four unusable files: JSON cut off in the middle, valid JSON that is a list and not an
    // object, an empty file, and objects nested one level past the bound.
    for (const std::string& bad : {std::string("{\"device\": {\"model\": "), std::string("[1, 2]"), std::string(),
                                   harness::nestedObjects(engine::MaxJsonDepth + 1)}) {
        config.write("installation.json", bad);
        // Made anew in each round, so every bad file has to produce its own message; one left from
        // an earlier round cannot satisfy the check.
        LogCapture log;
        Installation inst = Installation::load(data.path(), userFile(), "fr_FR.UTF-8");
        // Losing the user's layer must not disturb the others: the shipped file still gives the
        // model and the address, and the locale still gives the language.
        EXPECT_EQ(inst.device().model, "Desktop") << bad;
        EXPECT_EQ(inst.device().preferredLanguage, "fr") << bad;
        EXPECT_EQ(inst.text("riddleServiceUrl"), "https://riddles.quillfens.example/") << bad;
        EXPECT_TRUE(log.contains("ignored installation override")) << bad;
    }
}

TEST_F(InstallationTest, FactsOfTheWrongTypeKeepTheirDefaultsAndAreLogged) {
    // Each fact is judged by itself: 42 is not text, -5 is a number but no valid width, and "tall"
    // is not a number. The platform beside them is still taken.
    config.write("installation.json",
                 R"({"device": {"model": 42, "pixelWidth": -5, "pixelHeight": "tall", "platform": "Android"}})");
    LogCapture log;
    Installation inst = Installation::load(data.path(), userFile(), "");
    auto d = inst.device();
    EXPECT_EQ(d.model, "Desktop");
    EXPECT_EQ(d.pixelWidth, 540);
    EXPECT_EQ(d.pixelHeight, 960);
    EXPECT_EQ(d.platform, "Android");
    EXPECT_TRUE(log.contains("device.model"));
    EXPECT_TRUE(log.contains("device.pixelWidth"));
    EXPECT_TRUE(log.contains("device.pixelHeight"));
}

TEST_F(InstallationTest, MissingShippedFileGivesDefaultFacts) {
    // Used in place of the fixture's data folder, so no shipped file is found. userFile() does not
    // exist either, which leaves the locale and the built-in defaults.
    TempDir empty;
    LogCapture log;
    Installation inst = Installation::load(empty.path(), userFile(), "ja_JP.UTF-8");
    EXPECT_EQ(inst.device().environment, "simulator");
    EXPECT_EQ(inst.device().preferredLanguage, "ja");
    EXPECT_TRUE(log.contains("installation settings not found"));
}

TEST(InstallationEnvironment, LocaleAndUserFileComeFromTheEnvironment) {
    {
        // All three variables are set or cleared in each block, so the environment the tests are
        // run in cannot decide the result. LC_ALL comes first, then LC_MESSAGES, then LANG.
        ScopedEnv all("LC_ALL", "uk_UA.UTF-8"), messages("LC_MESSAGES", "de_DE"), lang("LANG", "fr_FR");
        EXPECT_EQ(Installation::environmentLocale(), "uk_UA.UTF-8");
    }
    {
        // An empty variable counts as unset, so the search moves on to LC_MESSAGES.
        ScopedEnv all("LC_ALL", ""), messages("LC_MESSAGES", "de_DE"), lang("LANG", "fr_FR");
        EXPECT_EQ(Installation::environmentLocale(), "de_DE");
    }
    {
        ScopedEnv all("LC_ALL", std::nullopt), messages("LC_MESSAGES", std::nullopt), lang("LANG", "fr_FR");
        EXPECT_EQ(Installation::environmentLocale(), "fr_FR");
    }
    {
        ScopedEnv xdg("XDG_CONFIG_HOME", "/cfg"), home("HOME", "/home/p");
        EXPECT_EQ(Installation::userOverrideFile(), std::filesystem::path("/cfg/quillfens-riddles/installation.json"));
    }
    {
        // Without the XDG variable the same file is looked for under .config in the home folder.
        ScopedEnv xdg("XDG_CONFIG_HOME", std::nullopt), home("HOME", "/home/p");
        EXPECT_EQ(Installation::userOverrideFile(),
                  std::filesystem::path("/home/p/.config/quillfens-riddles/installation.json"));
    }
}

TEST(LanguageFromLocale, Table) {
    struct Case {
        const char* locale;
        const char* language;
    };
    // A region is kept for some languages and places only: en_GB gives en-GB but en_US gives en,
    // and pt_BR gives pt-BR but pt_PT gives pt. A malformed region, as in de_DEUTSCH, is dropped
    // and the language kept, while a language part of one letter or of digits gives an empty text.
    const Case cases[] = {
        {"de_DE.UTF-8", "de"},  {"de_AT.UTF-8", "de"},  {"ko_KR.UTF-8", "ko"},   {"uk_UA", "uk"},
        {"hi_IN.UTF-8", "hi"},  {"ja_JP.eucJP", "ja"},  {"pl_PL", "pl"},         {"ru_RU.KOI8-R", "ru"},
        {"en_US.UTF-8", "en"},  {"en_GB.UTF-8", "en-GB"}, {"pt_PT.UTF-8", "pt"}, {"pt_BR", "pt-BR"},
        {"fr_FR@euro", "fr"},   {"fr_CA.UTF-8", "fr-CA"}, {"es_ES", "es"},       {"es_419", "es-419"},
        {"zh_CN.UTF-8", "zh-CN"}, {"it", "it"},         {"sr_RS@latin", "sr"},   {"C", ""},
        {"C.UTF-8", ""},        {"POSIX", ""},          {"", ""},                {"x", ""},
        {"1234", ""},           {"de_DEUTSCH", "de"},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::languageFromLocale(c.locale), c.language) << c.locale;
}

// The installation settings shipped with the program.
TEST(ShippedInstallation, HoldsEveryAddressAndIdAndNoToken) {
    // The second folder is the data folder of the source tree, so this reads the real file and not
    // the Shipped text above.
    engine::Files files(".", std::filesystem::path(QF_SOURCE_DIR) / "data");
    auto j = files.loadJson(files.resourcePath("installation.json"));
    // Has to end the test on failure, since *j below would have nothing to refer to.
    ASSERT_TRUE(j && j->is_object());
    Installation inst(*j);
    // With "absent" as the fallback, an empty result proves that the key is there and holds an
    // empty text.
    EXPECT_EQ(inst.text("riddleServiceToken", "absent"), "");
    // No service host is shipped that does not exist: the installation names
    // its riddle service, message server and probe page, or none at all.
    for (const char* key : {"riddleServiceUrl", "riddleServiceCaFile", "messageServerUrl", "probeUrl"}) {
        EXPECT_EQ(inst.text(key, "absent"), "") << key;
    }
    EXPECT_EQ(inst.text("riddleServiceRaterId").size(), 32u);
    for (const char* key : {"googlePlayUrl", "amazonStoreUrl", "developerPageUrl", "videoChannelUrl", "homePageUrl",
                            "adsPrivacyPolicyUrl"}) {
        std::string url = inst.text(key);
        EXPECT_TRUE(engine::isOpenableUrl(url)) << key << " = " << url;
        // isOpenableUrl accepts mailto: as well as web addresses, so this keeps a mail address out
        // of a key meant for a page.
        EXPECT_EQ(url.rfind("mailto:", 0), std::string::npos) << key;
    }
    for (const char* key : {"feedbackMail", "translatorsMail"}) {
        std::string mail = inst.text(key);
        EXPECT_NE(mail.find('@'), std::string::npos) << key;
        // The setting holds the bare address, so the scheme is put in front before the check.
        EXPECT_TRUE(engine::isOpenableUrl("mailto:" + mail)) << key;
    }
    for (const char* key : {"adsAppId", "adsBannerUnitId", "adsInterstitialUnitId", "adsRewardedVideoUnitId",
                            "storePackageId", "recorderPath"}) {
        EXPECT_FALSE(inst.text(key).empty()) << key;
    }
    // The fallback of 0 fails this check, so a missing key is caught too.
    EXPECT_GT(inst.number("probeTimeoutMs", 0), 0);
    EXPECT_EQ(inst.device().environment, "simulator");
}

}  // namespace

namespace {
// The desktop's screen is its window unless a device profile names one, with
// both of its pixel facts valid.
TEST(InstallationScreen, OnlyAProfileWithBothPixelFactsNamesAScreen) {
    struct Case {
        const char* device;
        std::optional<engine::Size> screen;
    };
    // One valid number is not enough: a missing height, a height given as text and a width of 0
    // each leave the whole size out.
    const Case cases[] = {
        {R"({"model": "Desktop"})", std::nullopt},
        {R"({"pixelWidth": 1080, "pixelHeight": 1920})", engine::Size{1080, 1920}},
        {R"({"pixelWidth": 1080})", std::nullopt},
        {R"({"pixelWidth": 1080, "pixelHeight": "tall"})", std::nullopt},
        {R"({"pixelWidth": 0, "pixelHeight": 1920})", std::nullopt},
    };
    for (const Case& c : cases) {
        // The constructor takes the JSON without load, so no shipped file can fill in the pixel
        // facts a case leaves out.
        Installation inst(Json{{"device", Json::parse(c.device)}});
        EXPECT_EQ(inst.screen(), c.screen) << c.device;
    }
    // A "device" that is not an object is accepted and names no screen.
    EXPECT_EQ(Installation(Json{{"device", 3}}).screen(), std::nullopt);
}
}  // namespace
