#include "lib/constants.hpp"

#include <engine/log.hpp>

bool isServiceToken(const std::string& text) {
    if (text.size() != 32) return false;
    for (char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

Constants Constants::fromInstallation(const engine::Installation& installation) {
    Constants c;
    std::string token = installation.text("riddleServiceToken");
    if (isServiceToken(token)) {
        c.token = std::move(token);
    } else if (!token.empty()) {
        // The value itself stays out of the log.
        engine::log::warn("the riddle service token of the installation settings is not 32 hexadecimal characters; none is used");
    }
    return c;
}
