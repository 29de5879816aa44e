// The users' riddles scene tests' rig: the real game booted to the main menu
// on the virtual clock in a 1280 x 720 window (the 960 x 540 content area),
// with a users' riddle list of the test's own in the documents folder. Each
// riddle file is a shipped users' riddle under the fixture's hash and title.
#pragma once

#include "support/Harness.hpp"

#include "lib/riddles/JsonText.hpp"
#include "lib/usersRiddlesFiles.hpp"
#include "scenes/usersRiddles.hpp"

#include <engine/headless.hpp>
#include <engine/widget_table.hpp>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace usersrig {

using engine::Json;

// A shipped English users' riddle, the body of every fixture riddle.
inline Json shippedRiddle() {
    std::ifstream in(harness::shippedData() / "lib/usersRiddles/riddles/24f60c59d1bd6e4c97b72c21e218c1ac.json");
    std::ostringstream s;
    s << in.rdbuf();
    return Json::parse(s.str());
}

// A hash of its exact form for fixture riddle n.
inline std::string hashOf(int n) {
    char buf[33];
    std::snprintf(buf, sizeof buf, "%032x", 0xabc000 + n);
    return buf;
}

struct Riddle {
    int number;
    std::string lang;
    std::string author;
    double rating = 4;
    int votes = 10;
};

// Twenty riddles: numbers 1..20 in file order, German for 4, 9, 14 and 19,
// two authors.
inline std::vector<Riddle> twenty() {
    std::vector<Riddle> out;
    for (int n = 1; n <= 20; ++n)
        out.push_back({n, n % 5 == 4 ? "de" : "en", n % 2 ? "ann" : "bob", 3 + (n % 5) * 0.5, n * 3});
    return out;
}

inline Json listOf(const std::vector<Riddle>& riddles) {
    Json list = Json::array();
    for (const Riddle& r : riddles)
        list.push_back(Json{{"number", r.number},
                            {"lang", r.lang},
                            {"title", "Riddle number " + std::to_string(r.number)},
                            {"author", r.author},
                            {"hash", hashOf(r.number)},
                            {"version", "1"},
                            {"rating_avg", r.rating},
                            {"rating_qty", r.votes}});
    return list;
}

// Replaces the installed users' riddles by `riddles`, each with its file.
inline void install(harness::Game& g, const std::vector<Riddle>& riddles) {
    g.writeDocument(users::ListFile, listOf(riddles).dump());
    for (const Riddle& r : riddles) {
        Json file = shippedRiddle();
        file["hash"] = hashOf(r.number);
        file["author"] = r.author;
        file["data"][0]["name"] = "Riddle number " + std::to_string(r.number);
        g.writeDocument("usersRiddles/riddles/" + hashOf(r.number) + ".json", file.dump());
    }
}

inline harness::Setup landscape() {
    harness::Setup o;
    o.pixelWidth = 1280;
    o.pixelHeight = 720;
    return o;
}

inline UsersRiddles* list(harness::Game& g) { return dynamic_cast<UsersRiddles*>(g.rt().scenes().currentScene()); }

inline std::vector<long long> shownNumbers(harness::Game& g) {
    std::vector<long long> out;
    if (auto* l = list(g))
        for (const auto& r : l->rows()) out.push_back(r.entry.number);
    return out;
}

inline Json document(harness::Game& g, const std::string& relative) {
    const std::string text = g.readDocument(relative);
    return text.empty() ? Json() : Json::parse(text);
}

}  // namespace usersrig
