// The checker of riddle templates: what a shipped template must offer so that
// every riddle it can word reads in full. Each problem is one line.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "lib/riddles/RiddleModel.hpp"
#include "lib/riddles/RiddleTemplate.hpp"

namespace riddles {

struct TemplateRules {
    int minRows = 15;  // every candidate list holds minRows..maxRows names
    int maxRows = 30;
};

// Problems of one template against the models it may word: a (category pair,
// action) or question category that some condition needs and no wording
// serves; a wording whose placeholders are broken (a mark of another or of no
// category, a needed mark missing or repeated, a house mark outside the
// house wordings); lists of unequal or wrong length, empty names or titles;
// fewer than five rows whose names differ pairwise in every category.
std::vector<std::string> checkTemplate(const RiddleTemplate& t, std::span<const RiddleModel> models,
                                       const TemplateRules& rules = {});

// Whether five rows exist whose names differ pairwise in every category.
bool hasFiveDistinctRows(const RiddleTemplate& t);

// The content languages that ship templates, and the template numbers each holds.
inline constexpr const char* TemplateLanguages[] = {"en", "de", "es", "fr", "it", "pl", "pt", "ru", "uk"};
inline constexpr int TemplateCount = 4;

// Every template of a folder laid out as <lang>/template_<n>.json: each
// language of TemplateLanguages must hold numbers 1..TemplateCount, and every
// file must decode and pass checkTemplate. Lines are "<lang>/template_<n>: ...".
std::vector<std::string> checkTemplateFolder(const std::filesystem::path& folder, std::span<const RiddleModel> models);

// The models of a skeleton list file (a JSON list of riddle models); the
// error names the first entry that does not decode.
Result<std::vector<RiddleModel>> readModelList(const std::filesystem::path& file);

}  // namespace riddles
