// Device flags, the content-size rule and the device language.
#include "config.hpp"
#include "lib/device.hpp"
#include "lib/languages.hpp"

#include <gtest/gtest.h>

TEST(DeviceFlags, Table) {
    struct Case {
        const char* environment;
        const char* model;
        DeviceFlags expected;  // isDevice, isSimulator, isApple, isAndroid, isGoogle, isKindleFire, isNook
    };
    const Case cases[] = {
        {"device", "Pixel 7", {true, false, false, true, true, false, false}},
        {"simulator", "Desktop", {false, true, false, true, true, false, false}},
        {"device", "iPhone14,2", {true, false, true, false, false, false, false}},
        {"simulator", "iPad13,1", {false, true, true, false, false, false, false}},
        {"device", "ipad", {true, false, false, true, true, false, false}},  // lower case is not Apple
        {"device", "KFTHWI", {true, false, false, true, false, true, false}},
        {"device", "Kindle Fire", {true, false, false, true, false, true, false}},
        {"device", "WFJWI", {true, false, false, true, false, true, false}},
        {"device", "Kindle Fire HD", {true, false, false, true, true, false, false}},
        {"device", "BNTV250", {true, false, false, true, false, false, true}},
        {"device", "BNRV200", {true, false, false, true, false, false, true}},
        {"device", "NookColor", {true, false, false, true, false, false, true}},
        {"device", "nook", {true, false, false, true, true, false, false}},
        {"device", "KFNook", {true, false, false, true, false, true, false}},  // only the Kindle test
        {"browser", "Pixel 7", {false, false, false, true, true, false, false}},
        {"", "", {false, false, false, true, true, false, false}},
    };
    for (const Case& c : cases) {
        DeviceFlags f = computeDeviceFlags(c.environment, c.model);
        const std::string what = std::string(c.environment) + " / " + c.model;
        EXPECT_EQ(f.isDevice, c.expected.isDevice) << what;
        EXPECT_EQ(f.isSimulator, c.expected.isSimulator) << what;
        EXPECT_EQ(f.isApple, c.expected.isApple) << what;
        EXPECT_EQ(f.isAndroid, c.expected.isAndroid) << what;
        EXPECT_EQ(f.isGoogle, c.expected.isGoogle) << what;
        EXPECT_EQ(f.isKindleFire, c.expected.isKindleFire) << what;
        EXPECT_EQ(f.isNook, c.expected.isNook) << what;
    }
    // A name that passes both tests sets both flags.
    DeviceFlags both = computeDeviceFlags("device", "KF");
    EXPECT_TRUE(both.isKindleFire);
    both = computeDeviceFlags("device", "Nook");
    EXPECT_TRUE(both.isNook);
}

TEST(ContentSize, Table) {
    struct Case {
        int width, height;
        double contentWidth, contentHeight;
    };
    const Case cases[] = {
        {540, 960, 540, 960},   {1080, 1920, 540, 960}, {480, 800, 540, 900},  {600, 960, 540, 864},
        {375, 667, 540, 961},   {600, 800, 720, 960},   {640, 960, 640, 960},  {320, 480, 640, 960},
        {1000, 1000, 960, 960}, {641, 960, 641, 960},   {639, 960, 540, 812},
        // Wider than tall: the upright area turned on its side.
        {1280, 720, 960, 540},  {1920, 1080, 960, 540}, {1366, 768, 961, 540}, {1024, 768, 960, 720},
        {800, 600, 960, 720},   {960, 640, 960, 640},   {960, 639, 812, 540},  {1001, 1000, 960, 960},
    };
    for (const Case& c : cases) {
        engine::Size s = config::contentSize(c.width, c.height);
        EXPECT_EQ(s.width, c.contentWidth) << c.width << "x" << c.height;
        EXPECT_EQ(s.height, c.contentHeight) << c.width << "x" << c.height;
    }
}

TEST(DeviceLanguage, Table) {
    const std::pair<const char*, const char*> cases[] = {
        {"ko", "ko"}, {"de", "de"}, {"uk", "uk"}, {"hi", "hi"}, {"pl", "pl"}, {"en", "en"},
        {"pt-BR", "en"}, {"DE", "en"}, {"zh", "en"}, {"", "en"}, {"d", "en"}, {"deu", "en"},
    };
    for (const auto& [locale, expected] : cases) EXPECT_EQ(DetermineTheLanguage(locale), expected) << locale;
    for (std::string_view id : LanguageIds) EXPECT_EQ(DetermineTheLanguage(std::string(id)), id);
}
