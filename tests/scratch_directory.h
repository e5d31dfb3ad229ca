#pragma once

// A directory of its own for each test, under the system's temporary
// directory, removed with all it holds when the test ends (made writable
// first, for tests that take the right away); the working directory is put
// back where it was too.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace tessalune::testing {

class ScratchDirectoryTest : public ::testing::Test {
protected:
    explicit ScratchDirectoryTest(std::string prefix) : prefix_(std::move(prefix)) {}

    void SetUp() override {
        namespace fs = std::filesystem;
        startDir_ = fs::current_path();
        dir_ = fs::temp_directory_path() / (prefix_ + "-" + std::to_string(getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }

    void TearDown() override {
        namespace fs = std::filesystem;
        fs::current_path(startDir_);
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
        for (const auto& entry : fs::recursive_directory_iterator(dir_))
            if (fs::is_directory(entry.symlink_status()))
                fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir_);
    }

public:
    std::string PathOf(const std::string& name) const { return (dir_ / name).string(); }

    // Everything in the directory, temporary files included.
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir_))
            names.push_back(entry.path().lexically_relative(dir_).string());
        std::sort(names.begin(), names.end());
        return names;
    }

    void EnterDirectory() const { std::filesystem::current_path(dir_); }

    // Writes the text to the file of that name in the directory; its path.
    std::string Write(const std::string& name, const std::string& text) const {
        std::ofstream(PathOf(name), std::ios::binary) << text;
        return PathOf(name);
    }

private:
    std::string prefix_;
    std::filesystem::path startDir_;
    std::filesystem::path dir_;
};

}  // namespace tessalune::testing
