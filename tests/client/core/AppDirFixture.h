/*
 * Sets the client's global folders before a test and clears them after it, so client code finds
 * the files a test puts there with write(), and read() shows what it left.
 */
#pragma once

// Points the client's program folder at a fresh temporary folder for each test.

#include "client/core/Session.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

class AppDirFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep parallel runs apart.
        dir_ = std::filesystem::temp_directory_path() /
               ("client-test-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        // Joining an empty name adds a trailing slash, so a file name appended as plain text still
        // lands inside the folder.
        client::AppDir = dir_ / "";
        client::DataDir = client::AppDir;
        client::SoundTipsOn = true;
    }
    void TearDown() override {
        client::AppDir.clear();
        client::DataDir.clear();
        std::filesystem::remove_all(dir_);
    }

    std::filesystem::path write(const std::string& name, const std::string& bytes) {
        std::filesystem::path p = dir_ / name;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << bytes;
        return p;
    }
    std::string read(const std::string& name) const {
        std::ifstream in(dir_ / name, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    std::filesystem::path dir_;
};
