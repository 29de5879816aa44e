#include "lib/webAddress.hpp"

#include <engine/log.hpp>
#include <engine/native.hpp>

#include <cctype>

bool isWebAddress(const std::string& url) {
    std::string scheme = url.substr(0, url.find(':'));
    for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return (scheme == "http" || scheme == "https") && engine::isOpenableUrl(url);
}

bool openWebAddress(engine::Native& native, const std::string& url) {
    if (isWebAddress(url) && native.openUrl(url)) return true;
    if (!isWebAddress(url)) engine::log::warn("not opened, not a web address: \"" + url + "\"");
    native.showAlert("Alert", "URL is not opened!", {"OK"}, [](int) {});
    return false;
}
