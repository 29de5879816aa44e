// A fresh documents folder for one test, removed afterwards.
#pragma once

#include <engine/files.hpp>

#include <filesystem>
#include <random>
#include <string>

namespace fixtures {

class TempFolder {
public:
    TempFolder() {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() / ("play-tests-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }
    engine::Files files() const { return engine::Files(path_, path_); }

private:
    std::filesystem::path path_;
};

}  // namespace fixtures
