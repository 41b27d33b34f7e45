/*
 * Gives each test its own directory below the system's temporary folder, with helpers to fill it,
 * read files back and change environment variables. SetUp notes the current directory before
 * building the tree; TearDown restores the environment, checks that directory and then deletes the
 * tree. Derived fixtures call the base SetUp before they use dir_, and the base TearDown after
 * they have released what uses the tree.
 */
#pragma once

// The fixture of the file-view tests: the test application and a fresh
// folder tree per test. No test may change the process's current directory.

#include "tests/support/ui_test/UiTest.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <unistd.h>

namespace skin::test {

class FolderTreeTest : public platform::ui::testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        cwd_ = std::filesystem::current_path();
        // The process id keeps test programs running side by side apart, and the test name
        // separates the tests within one.
        dir_ = std::filesystem::temp_directory_path() /
               ("quorvo-test-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was cut short may have left a folder of the same name behind.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        for (const auto& [name, value] : savedEnv_)
            value ? ::setenv(name.c_str(), value->c_str(), 1) : ::unsetenv(name.c_str());
        EXPECT_EQ(std::filesystem::current_path(), cwd_) << "the current directory changed";
        // Put back even after a failed check, so that one faulty test does not upset the next.
        std::filesystem::current_path(cwd_);
        UiTest::TearDown();
        // A test may have taken away rights on the folder, and without them its entries could not
        // be deleted.
        std::filesystem::permissions(dir_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add);
        std::filesystem::remove_all(dir_);
    }

    // Writes a file (making its folders) with the given text.
    void file(const std::string& relative, const std::string& text = "x") const {
        const std::filesystem::path path = dir_ / relative;
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream is closed at the end of this statement, so the text is written out
        // when the call returns.
        std::ofstream(path, std::ios::binary) << text;
    }
    void folder(const std::string& relative) const { std::filesystem::create_directories(dir_ / relative); }
    static std::string slurp(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Sets an environment variable until the test ends.
    void setEnv(const std::string& name, const std::filesystem::path& value) {
        // Only the first call saves the old value; a second one would save what the test itself
        // had set. nullopt records a variable that did not exist, which is removed again and not
        // set to an empty text.
        if (!savedEnv_.count(name)) {
            const char* old = std::getenv(name.c_str());
            savedEnv_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        ::setenv(name.c_str(), value.c_str(), 1);
    }

    std::filesystem::path dir_;
    std::filesystem::path cwd_;

private:
    std::map<std::string, std::optional<std::string>> savedEnv_;
};

} // namespace skin::test
