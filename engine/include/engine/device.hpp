// Device facts and installation settings. The desktop reads them from
// data/installation.json, overridden by the user's
// $XDG_CONFIG_HOME/quillfens-riddles/installation.json and, for tests, by an
// injected profile. The same settings hold the addresses, mail addresses,
// store links, advert ids, the recorder path and the riddle service token.
#pragma once

#include <engine/json.hpp>

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

struct DeviceFacts {
    std::string environment = "simulator";  // "device" or "simulator"
    std::string model = "Desktop";
    std::string platform = "linux";
    std::string preferredLanguage = "en";   // language code of the locale ("de", "pt-BR"...)
    int pixelWidth = 540;                    // the screen in pixels
    int pixelHeight = 960;
    std::string appName = "Quillfens riddles";
    std::string appVersion = "1.20.3";
};

class Installation {
public:
    Installation() = default;
    explicit Installation(Json settings) : settings_(std::move(settings)) {}

    // data/installation.json, then the user's override file merged over it,
    // then the environment's locale for the preferred language.
    static Installation load(const std::filesystem::path& resourceDir);
    // Merges `profile` (an object of the same form) over the settings.
    void apply(const Json& profile);

    DeviceFacts device() const;
    // A setting by key ("" or the fallback when absent or not a string).
    std::string text(const std::string& key, const std::string& fallback = "") const;
    const Json& settings() const { return settings_; }

private:
    Json settings_ = Json::object();
};

// The language code of a POSIX locale name ("de_DE.UTF-8" -> "de", "pt_BR" -> "pt-BR");
// "" for "C", "POSIX" or nothing.
std::string languageFromLocale(const std::string& locale);

}  // namespace engine
