// Device facts and installation settings. The desktop reads them from
// data/installation.json, overridden by the user's
// $XDG_CONFIG_HOME/quillfens-riddles/installation.json and, for tests, by an
// injected profile. The same settings hold the addresses, mail addresses,
// store links, advert ids, the recorder path and the riddle service token
// (a secret: never logged or shown).
//
// Form: the facts live under "device" {"environment", "model", "platform",
// "preferredLanguage", "locale", "osVersion", "pixelWidth", "pixelHeight",
// "appName", "appVersion", and the facts only Android reports:
// "androidVersionCode", "androidApiLevel", "densityDpi"}; every other setting
// is a top-level key (see data/installation.json).
#pragma once

#include <engine/geometry.hpp>
#include <engine/json.hpp>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

struct DeviceFacts {
    std::string environment = "simulator";  // "device" or "simulator"
    std::string model = "Desktop";
    std::string platform = "linux";
    std::string preferredLanguage = "en";   // language code of the locale ("de", "pt-BR"...)
    std::string locale;                      // the locale identifier ("de_DE"), "" when unknown
    std::string osVersion;                   // the operating system and its version, "" when unknown
    int pixelWidth = 540;                    // the screen in pixels
    int pixelHeight = 960;
    std::string appName = "Quillfens riddles";
    std::string appVersion = "1.20.3";
    // Reported by Android only; "" everywhere else (a profile may set them).
    std::string androidVersionCode;
    std::string androidApiLevel;
    std::string densityDpi;  // the display's approximate density, dots per inch
};

class Installation {
public:
    Installation() = default;
    explicit Installation(Json settings) : settings_(std::move(settings)) {}

    // data/installation.json, then the preferred language and the locale
    // identifier from the environment's locale and the running system's
    // name and release, then the user's override file merged over them (so
    // that a device profile in the override file decides the language).
    // A missing or bad override file is ignored (a bad one is logged).
    static Installation load(const std::filesystem::path& resourceDir);
    // The same with the override file, the locale name and the system given.
    static Installation load(const std::filesystem::path& resourceDir, const std::filesystem::path& userFile,
                             const std::string& locale, const std::string& osVersion = "");
    // The running system's name and release ("Linux 6.1.0-18-amd64"), "" when unknown.
    static std::string systemVersion();
    // $XDG_CONFIG_HOME/quillfens-riddles (~/.config by default); empty
    // when neither variable names a folder.
    static std::filesystem::path userConfigDir();
    // userConfigDir()/installation.json.
    static std::filesystem::path userOverrideFile();
    // The locale that names the language of messages: LC_ALL, else LC_MESSAGES, else LANG.
    static std::string environmentLocale();

    // Merges `profile` (an object of the same form) over the settings; nested
    // objects merge key by key, anything else replaces.
    void apply(const Json& profile);

    // The facts under "device"; a value of the wrong type or range keeps its default.
    DeviceFacts device() const;
    // The screen size a device profile names (both pixel facts given and
    // valid); nothing when the settings leave the screen to the window.
    std::optional<Size> screen() const;
    // A setting by key ("" or the fallback when absent or not a string).
    std::string text(const std::string& key, const std::string& fallback = "") const;
    // A whole-number setting by key (the fallback when absent or not an integer).
    std::int64_t number(const std::string& key, std::int64_t fallback) const;
    const Json& settings() const { return settings_; }

private:
    Json settings_ = Json::object();
};

// The language code of a POSIX locale name ("de_DE.UTF-8" -> "de", "pt_BR" -> "pt-BR");
// "" for "C", "POSIX" or nothing.
std::string languageFromLocale(const std::string& locale);
// The locale identifier of a POSIX locale name, without codeset and modifier
// ("de_DE.UTF-8" -> "de_DE"); "" for "C", "POSIX" or nothing.
std::string localeIdentifier(const std::string& locale);

}  // namespace engine
