// The transient messages of one screen: at most one stands at a time, since
// each new one removes those shown before it, and the screen removes the
// last one when it starts to hide. A message may stand on a plate of its own
// colour, which fades with it, so that it reads over whatever lies beneath.
#pragma once

#include "lib/utility.hpp"

#include <memory>
#include <optional>
#include <vector>

namespace engine {
class Runtime;
}

class ScreenMessages {
public:
    ScreenMessages(engine::Runtime& runtime, const Utility& utility) : runtime_(runtime), utility_(utility) {}

    // Removes the earlier messages, then shows this one (on a plate of
    // `plate` colour when given; the message needs a parent then).
    engine::Text& show(const MessageParams& params, std::optional<engine::Color> plate = std::nullopt);
    // A notice in bold indigo near the bottom of the visible screen, on a
    // light plate, in `parent` (the symbolic screens' "no players' riddles").
    engine::Text& showNotice(engine::Group& parent, const std::string& text, const std::string& name);
    // Removes every message still standing.
    void clear();

private:
    engine::Runtime& runtime_;
    const Utility& utility_;
    std::vector<std::pair<engine::DisplayObject*, std::weak_ptr<void>>> shown_;
};
