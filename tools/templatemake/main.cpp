// templatemake: writes the riddle templates the game ships from their source
// form under content/templates/.
//
//   templatemake [--check] [SOURCE_FOLDER] [DATA_FOLDER]
//
// With --check nothing is written: every template the source makes must
// already stand in DATA_FOLDER exactly as it would be written.
//
// SOURCE_FOLDER (content/templates) holds frames.json, the sentence frames of
// each language, and template_<n>.json, one per template number:
//
//   frames.json      {"<lang>": {"inside", "nextLeft", "nextRight", "oneHouse",
//                                "question", "questionFirst"}}
//   template_<n>.json {"ids": {"c0" .. "c5"},
//                      "<lang>": {"title", "intro", "frames"?: {...},
//                                 "categories": [{"title", "rel", "pred", "names"} x 5]}}
//
// A frame names its items with {rel1} / {pred1} (the first item's category)
// and {rel2} / {pred2} (the second's); {house} is the house number. `rel` is
// the clause that picks out the one who has a value, `pred` what is said of
// the one who has it; each holds its category's placeholder where the value
// name goes. A template's own "frames" replace the language's frames they
// name. The output is DATA_FOLDER/<lang>/template_<n>.json (data/lib/
// templateRiddles): every inside pair of two categories, nextLeft and
// nextRight for every pair (a category with itself included), oneHouse for
// every category, and one question per category ("questionFirst" for
// category 1, whose question asks for a house). Exit status 1 on any error.
#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ToolFiles.hpp"

namespace fs = std::filesystem;
using json = nlohmann::ordered_json;

namespace {

const char* const FrameKeys[] = {"inside", "nextLeft", "nextRight", "oneHouse", "question", "questionFirst"};

std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) text.replace(at, from.size(), to);
    return text;
}

struct Category {
    std::string id, rel, pred;
};

std::string fill(const std::string& frame, const Category& a, const Category* b, const std::string& houseMark) {
    std::string out = replaceAll(frame, "{rel1}", a.rel);
    out = replaceAll(out, "{pred1}", a.pred);
    if (b) {
        out = replaceAll(out, "{rel2}", b->rel);
        out = replaceAll(out, "{pred2}", b->pred);
    }
    return replaceAll(out, "{house}", houseMark);
}

std::string key(int c1, int c2, const char* action) { return "c" + std::to_string(c1) + "_c" + std::to_string(c2) + "_" + action; }

// One language of one template; the error is the reason it cannot be made.
std::string make(const json& ids, const json& source, const json& frames, json& out) {
    for (const char* k : FrameKeys)
        if (!frames.contains(k) || !frames[k].is_string()) return std::string("frame \"") + k + "\" is missing";
    const auto& cats = source.at("categories");
    if (!cats.is_array() || cats.size() != 5) return "\"categories\" is not a list of five";
    Category c[6];
    const std::string house = ids.at("c0").get<std::string>();
    out = json::object();
    json params = {{"title", source.at("title")}, {"intro", source.at("intro")}};
    json catIds = json::object();
    catIds["c0"] = house;
    json catData = json::object();
    for (int i = 1; i <= 5; ++i) {
        const json& cat = cats[static_cast<std::size_t>(i - 1)];
        c[i] = {ids.at("c" + std::to_string(i)).get<std::string>(), cat.at("rel").get<std::string>(), cat.at("pred").get<std::string>()};
        params["c" + std::to_string(i) + "_name"] = cat.at("title");
        catIds["c" + std::to_string(i)] = c[i].id;
        catData[c[i].id] = cat.at("names");
    }
    json questions = json::array();
    for (int i = 1; i <= 5; ++i)
        questions.push_back({{"key", "q" + std::to_string(i)},
                             {"template", fill(frames[i == 1 ? "questionFirst" : "question"].get<std::string>(), c[i], nullptr, house)},
                             {"c1", c[i].id}});
    json hints = json::array();
    for (int a = 1; a <= 5; ++a)
        for (int b = 1; b <= 5; ++b)
            if (a != b)
                hints.push_back({{"key", key(a, b, "inside")}, {"template", fill(frames["inside"], c[a], &c[b], house)},
                                 {"c1", c[a].id}, {"c2", c[b].id}, {"action", "inside"}});
    for (const char* action : {"nextLeft", "nextRight"})
        for (int a = 1; a <= 5; ++a)
            for (int b = 1; b <= 5; ++b)
                hints.push_back({{"key", key(a, b, action)}, {"template", fill(frames[action], c[a], &c[b], house)},
                                 {"c1", c[a].id}, {"c2", c[b].id}, {"action", action}});
    for (int a = 1; a <= 5; ++a)
        hints.push_back({{"key", key(a, 0, "oneHouse")}, {"template", fill(frames["oneHouse"], c[a], nullptr, house)},
                         {"c1", c[a].id}, {"c2", house}, {"action", "oneHouse"}});
    for (const auto& h : hints) {
        const std::string text = h["template"].get<std::string>();
        for (const char* slot : {"{rel", "{pred", "{house}"})
            if (text.find(slot) != std::string::npos) return "the frame slot " + std::string(slot) + "... is not filled in \"" + text + "\"";
    }
    out["riddleParams"] = params;
    out["catIds"] = catIds;
    out["catData"] = catData;
    out["questions"] = questions;
    out["hints"] = hints;
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    bool check = false;
    std::vector<fs::path> folders;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--check") check = true;
        else folders.emplace_back(arg);
    }
    const fs::path sourceDir = folders.size() > 0 ? folders[0] : fs::path(QF_SOURCE_DIR) / "content/templates";
    const fs::path dataDir = folders.size() > 1 ? folders[1] : fs::path(QF_SOURCE_DIR) / "data/lib/templateRiddles";
    const auto framesText = toolfiles::readFile(sourceDir / "frames.json");
    if (!framesText) {
        std::cerr << sourceDir / "frames.json" << ": cannot be read\n";
        return 1;
    }
    const json frames = json::parse(*framesText, nullptr, false);
    if (frames.is_discarded()) {
        std::cerr << "frames.json: not valid JSON\n";
        return 1;
    }
    int errors = 0;
    int written = 0;
    for (int n = 1; n <= 9; ++n) {
        const fs::path file = sourceDir / ("template_" + std::to_string(n) + ".json");
        if (!fs::exists(file)) continue;
        const json source = json::parse(*toolfiles::readFile(file), nullptr, false);
        if (source.is_discarded() || !source.contains("ids")) {
            std::cerr << file.filename().string() << ": not valid JSON or no \"ids\"\n";
            ++errors;
            continue;
        }
        for (const auto& [lang, body] : source.items()) {
            if (lang == "ids") continue;
            const std::string where = file.filename().string() + " " + lang + ": ";
            if (!frames.contains(lang)) {
                std::cerr << where << "frames.json has no frames for this language\n";
                ++errors;
                continue;
            }
            json own = frames[lang];
            if (body.contains("frames"))
                for (const auto& [k, v] : body["frames"].items()) own[k] = v;
            json out;
            std::string problem;
            try {
                problem = make(source["ids"], body, own, out);
            } catch (const json::exception& e) {
                problem = e.what();
            }
            if (!problem.empty()) {
                std::cerr << where << problem << "\n";
                ++errors;
                continue;
            }
            const fs::path target = dataDir / lang / ("template_" + std::to_string(n) + ".json");
            const std::string text = out.dump(2, ' ', false) + "\n";
            if (check) {
                if (toolfiles::readFile(target) != text) {
                    std::cerr << target.string() << ": differs from what " << file.filename().string() << " makes; run templatemake\n";
                    ++errors;
                }
                ++written;
                continue;
            }
            fs::create_directories(target.parent_path());
            if (!toolfiles::writeFileAtomically(target, text)) {
                std::cerr << target << ": cannot be written\n";
                ++errors;
                continue;
            }
            ++written;
        }
    }
    std::cout << written << (check ? " templates checked\n" : " templates written\n");
    return errors ? 1 : 0;
}
