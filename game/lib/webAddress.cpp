#include "lib/webAddress.hpp"

#include "lib/utility.hpp"

#include <engine/log.hpp>
#include <engine/native.hpp>

bool openWebAddress(engine::Native& native, const std::string& url) {
    const bool web = isWebAddress(url);
    if (web && native.openUrl(url)) return true;
    if (!web) engine::log::warn("not opened, not a web address: \"" + url + "\"");
    native.showAlert("Alert", "URL is not opened!", {"OK"}, [](int) {});
    return false;
}
