// Tables shipped as installation data: read by name from the resource
// folder, decoded and checked in full by their codec. A table that is absent
// or fails the check is not used at all; the loader gives the codec's empty
// value and logs what is lost.
#pragma once

#include <engine/files.hpp>
#include <engine/json.hpp>
#include <engine/log.hpp>

#include <string>

// `T::fromJson(json)` gives a riddles::Result<T>; `lost` names what the game
// goes without ("no solution videos").
template <class T>
T loadResourceTable(const engine::Files& files, const std::string& name, const std::string& lost) {
    const auto text = files.readResource(name);
    if (!text) return T{};
    const auto json = engine::parseJson(*text);
    if (!json) {
        engine::log::warn(name + ": not valid JSON; " + lost);
        return T{};
    }
    auto table = T::fromJson(*json);
    if (!table) {
        engine::log::warn(name + ": " + table.error() + "; " + lost);
        return T{};
    }
    return std::move(table).value();
}
