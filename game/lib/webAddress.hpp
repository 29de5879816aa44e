// Addresses the game opens in the browser: only http and https ones, so that
// an address from data or the installation settings cannot start anything
// else; and the alert when the browser cannot open one.
#pragma once

#include <string>

namespace engine {
class Native;
}

// An http:// or https:// address (scheme in any case) that the platform's
// opener accepts.
bool isWebAddress(const std::string& url);

// Opens the address in the browser; when it is no web address or the browser
// cannot open it, the alert "Alert" / "URL is not opened!" with one "OK"
// button. True when it was opened.
bool openWebAddress(engine::Native& native, const std::string& url);
