// Opening an address in the browser for a link of a side screen: only a web
// address (isWebAddress of lib/utility), so that an address from data or
// the installation settings cannot start anything else; and the alert when
// the browser cannot open it.
#pragma once

#include <string>

namespace engine {
class Native;
}

// Opens the address in the browser; when it is no web address or the browser
// cannot open it, the alert "Alert" / "URL is not opened!" with one "OK"
// button. True when it was opened.
bool openWebAddress(engine::Native& native, const std::string& url);
