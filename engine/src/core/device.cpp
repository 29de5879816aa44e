// Installation settings and the device facts read from them.
#include <engine/device.hpp>
#include <engine/log.hpp>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <system_error>

#if __has_include(<sys/utsname.h>)
#include <sys/utsname.h>
#endif

namespace engine {

namespace fs = std::filesystem;

namespace {

// Pixel sizes above this are taken for a mistake in the settings.
constexpr std::int64_t MaxPixels = 100000;

std::string envValue(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

enum class FileState { Missing, Bad, Read };

// An object from a JSON file; `state` tells a missing file from a bad one.
Json readObject(const fs::path& path, FileState& state) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        state = FileState::Missing;
        return Json::object();
    }
    std::ostringstream text;
    text << in.rdbuf();
    auto value = parseJson(text.str());
    if (!value || !value->is_object()) {
        state = FileState::Bad;
        return Json::object();
    }
    state = FileState::Read;
    return *value;
}

void mergeInto(Json& target, const Json& over) {
    for (auto it = over.begin(); it != over.end(); ++it) {
        auto found = target.find(it.key());
        if (found != target.end() && found->is_object() && it->is_object()) {
            mergeInto(*found, *it);
        } else {
            target[it.key()] = *it;
        }
    }
}

const char* const StringFacts[] = {"environment", "model",      "platform",           "preferredLanguage",
                                   "locale",      "osVersion",  "appName",            "appVersion",
                                   "androidVersionCode", "androidApiLevel", "densityDpi"};
const char* const PixelFacts[] = {"pixelWidth", "pixelHeight"};

bool validPixels(const Json& v) {
    return v.is_number_integer() && v.get<std::int64_t>() > 0 && v.get<std::int64_t>() <= MaxPixels;
}

// Logs every device fact that device() will not take (it keeps the default).
void checkDevice(const Json& settings) {
    auto dev = settings.find("device");
    if (dev == settings.end()) return;
    if (!dev->is_object()) {
        log::warn("installation settings: \"device\" is not an object; the default facts apply");
        return;
    }
    for (const char* key : StringFacts) {
        auto v = dev->find(key);
        if (v != dev->end() && !v->is_string())
            log::warn(std::string("installation settings: device.") + key + " is not a text");
    }
    for (const char* key : PixelFacts) {
        auto v = dev->find(key);
        if (v != dev->end() && !validPixels(*v))
            log::warn(std::string("installation settings: device.") + key + " is not a pixel count");
    }
}

bool allAlpha(const std::string& s) {
    for (char c : s)
        if (!std::isalpha(static_cast<unsigned char>(c))) return false;
    return true;
}

bool allDigits(const std::string& s) {
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

}  // namespace

std::string localeIdentifier(const std::string& locale) {
    std::string name = locale.substr(0, locale.find_first_of(".@"));
    if (name == "C" || name == "POSIX") return "";
    return name;
}

std::string Installation::systemVersion() {
#if __has_include(<sys/utsname.h>)
    utsname u{};
    if (::uname(&u) != 0) return "";
    std::string v = u.sysname;
    if (u.release[0] != '\0') {
        v += ' ';
        v += u.release;
    }
    return v;
#else
    return "";
#endif
}

std::string languageFromLocale(const std::string& locale) {
    // "language[_territory][.codeset][@modifier]"
    std::string name = locale.substr(0, locale.find_first_of(".@"));
    if (name.empty() || name == "C" || name == "POSIX") return "";
    std::string lang = name.substr(0, name.find('_'));
    std::string region = name.find('_') == std::string::npos ? "" : name.substr(name.find('_') + 1);
    if (lang.size() < 2 || lang.size() > 3 || !allAlpha(lang)) return "";
    for (char& c : lang) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (char& c : region) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    bool regionValid = (region.size() == 2 && allAlpha(region)) || (region.size() == 3 && allDigits(region));
    if (!regionValid) return lang;
    // Phones list a language once, except where its regional forms are
    // separate entries (Brazilian beside European Portuguese, British beside
    // American English...). Those keep a region other than their home one;
    // every other language is reported without its region ("de_AT" is "de").
    // Chinese has no home form here: it always keeps its region.
    static const std::map<std::string, std::string> homeRegion = {
        {"en", "US"}, {"fr", "FR"}, {"es", "ES"}, {"pt", "PT"}, {"zh", ""}};
    auto home = homeRegion.find(lang);
    if (home == homeRegion.end() || home->second == region) return lang;
    return lang + "-" + region;
}

fs::path Installation::userConfigDir() {
    std::string xdg = envValue("XDG_CONFIG_HOME");
    fs::path base;
    if (!xdg.empty() && fs::path(xdg).is_absolute()) {
        base = xdg;
    } else {
        std::string home = envValue("HOME");
        if (home.empty()) return {};
        base = fs::path(home) / ".config";
    }
    return base / "quillfens-riddles";
}

fs::path Installation::userOverrideFile() {
    const fs::path folder = userConfigDir();
    return folder.empty() ? folder : folder / "installation.json";
}

std::string Installation::environmentLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        std::string v = envValue(name);
        if (!v.empty()) return v;
    }
    return "";
}

Installation Installation::load(const fs::path& resourceDir) {
    return load(resourceDir, userOverrideFile(), environmentLocale(), systemVersion());
}

Installation Installation::load(const fs::path& resourceDir, const fs::path& userFile, const std::string& locale,
                                const std::string& osVersion) {
    FileState state;
    fs::path shipped = resourceDir / "installation.json";
    Json settings = readObject(shipped, state);
    if (state == FileState::Missing) log::warn("installation settings not found: " + shipped.string());
    if (state == FileState::Bad) log::error("installation settings are not a JSON object: " + shipped.string());
    Installation inst(std::move(settings));

    std::string language = languageFromLocale(locale);
    if (!language.empty()) inst.apply(Json{{"device", {{"preferredLanguage", language}}}});
    if (std::string id = localeIdentifier(locale); !id.empty()) inst.apply(Json{{"device", {{"locale", id}}}});
    if (!osVersion.empty()) inst.apply(Json{{"device", {{"osVersion", osVersion}}}});

    if (!userFile.empty()) {
        Json over = readObject(userFile, state);
        if (state == FileState::Bad)
            log::warn("ignored installation override that is not a JSON object: " + userFile.string());
        if (state == FileState::Read) inst.apply(over);
    }
    checkDevice(inst.settings_);
    return inst;
}

void Installation::apply(const Json& profile) {
    if (!profile.is_object()) {
        log::warn("installation profile ignored: not an object");
        return;
    }
    // A "device" that is not an object cannot take the profile's facts key by key.
    auto dev = settings_.find("device");
    if (dev != settings_.end() && !dev->is_object() && profile.contains("device")) settings_.erase("device");
    mergeInto(settings_, profile);
}

DeviceFacts Installation::device() const {
    DeviceFacts facts;
    auto dev = settings_.find("device");
    if (dev == settings_.end() || !dev->is_object()) return facts;
    auto str = [&](const char* key, std::string& out) {
        auto v = dev->find(key);
        if (v != dev->end() && v->is_string()) out = v->get<std::string>();
    };
    auto px = [&](const char* key, int& out) {
        auto v = dev->find(key);
        if (v != dev->end() && validPixels(*v)) out = static_cast<int>(v->get<std::int64_t>());
    };
    str("environment", facts.environment);
    str("model", facts.model);
    str("platform", facts.platform);
    str("preferredLanguage", facts.preferredLanguage);
    str("appName", facts.appName);
    str("appVersion", facts.appVersion);
    str("locale", facts.locale);
    str("osVersion", facts.osVersion);
    str("androidVersionCode", facts.androidVersionCode);
    str("androidApiLevel", facts.androidApiLevel);
    str("densityDpi", facts.densityDpi);
    px("pixelWidth", facts.pixelWidth);
    px("pixelHeight", facts.pixelHeight);
    return facts;
}

std::optional<Size> Installation::screen() const {
    auto dev = settings_.find("device");
    if (dev == settings_.end() || !dev->is_object()) return std::nullopt;
    auto w = dev->find("pixelWidth"), h = dev->find("pixelHeight");
    if (w == dev->end() || h == dev->end() || !validPixels(*w) || !validPixels(*h)) return std::nullopt;
    return Size{static_cast<double>(w->get<std::int64_t>()), static_cast<double>(h->get<std::int64_t>())};
}

std::string Installation::text(const std::string& key, const std::string& fallback) const {
    auto v = settings_.find(key);
    if (v == settings_.end() || !v->is_string()) return fallback;
    return v->get<std::string>();
}

std::int64_t Installation::number(const std::string& key, std::int64_t fallback) const {
    auto v = settings_.find(key);
    if (v == settings_.end() || !v->is_number_integer()) return fallback;
    if (v->is_number_unsigned() && v->get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX)) return fallback;
    return v->get<std::int64_t>();
}

}  // namespace engine
