// templatecheck: checks the shipped riddle templates against the skeleton
// list whose riddles they word. Prints one line per problem and exits with
// status 1 when there is any, 2 when the skeleton list cannot be read.
//
//   templatecheck [TEMPLATE_FOLDER] [SKELETON_LIST]
//
// TEMPLATE_FOLDER defaults to the source tree's data/lib/templateRiddles,
// SKELETON_LIST to its data/lib/sklets.json.
#include <filesystem>
#include <iostream>

#include "lib/riddles/TemplateCheck.hpp"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    const fs::path folder = argc > 1 ? fs::path(argv[1]) : fs::path(QF_SOURCE_DIR) / "data/lib/templateRiddles";
    const fs::path sklets = argc > 2 ? fs::path(argv[2]) : fs::path(QF_SOURCE_DIR) / "data/lib/sklets.json";
    const auto models = riddles::readModelList(sklets);
    if (!models) {
        std::cerr << models.error() << "\n";
        return 2;
    }
    const auto problems = riddles::checkTemplateFolder(folder, models.value());
    for (const auto& p : problems) std::cout << p << "\n";
    std::cout << problems.size() << " problems in the templates of " << folder.string() << "\n";
    return problems.empty() ? 0 : 1;
}
