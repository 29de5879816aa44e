// What the templater reads, in a temporary folder of its own: a documents
// folder, and a resource folder holding the shipped UI texts and the fixture
// templates of tests/data/templateRiddles.
#pragma once

#include "support/TempDir.hpp"

#include <engine/files.hpp>

#include <filesystem>

namespace harness {

struct TemplateFolders {
    TemplateFolders() {
        std::filesystem::create_directories(docs());
        std::filesystem::create_directories(res() / "lib");
        std::filesystem::create_directory_symlink(std::filesystem::path(QF_SOURCE_DIR) / "data/lib/languages",
                                                  res() / "lib/languages");
        std::filesystem::create_directory_symlink(std::filesystem::path(QF_TEST_DATA_DIR) / "templateRiddles",
                                                  res() / "lib/templateRiddles");
    }
    const std::filesystem::path& root() const { return dir.path(); }
    std::filesystem::path docs() const { return dir / "docs"; }
    std::filesystem::path res() const { return dir / "res"; }
    engine::Files files() const { return engine::Files(docs(), res()); }

    TempDir dir{"templates"};
};

}  // namespace harness
