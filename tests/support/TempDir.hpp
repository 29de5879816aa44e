// A fresh temporary folder for a test.
#pragma once

#include <engine/files.hpp>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include <unistd.h>

namespace harness {

// A fresh temporary folder, removed with everything in it when it goes.
class TempDir {
public:
    explicit TempDir(const std::string& what = "test") {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() /
                ("qf-" + what + "-" + std::to_string(::getpid()) + "-" + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
    // Writes `text` to a file of the folder, making the folders on its way.
    void write(const std::string& relative, const std::string& text) const {
        std::filesystem::create_directories((path_ / relative).parent_path());
        std::ofstream(path_ / relative, std::ios::binary) << text;
    }
    // The folder as both the documents and the resource folder of the game's files.
    engine::Files files() const { return engine::Files(path_, path_); }

private:
    std::filesystem::path path_;
};

}  // namespace harness
