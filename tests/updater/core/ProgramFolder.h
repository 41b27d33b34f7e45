#pragma once

// A temporary program folder beside a loopback HTTP server that serves the
// remote update description and the files it names.

#include "tests/support/http_fixture/HttpFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

class ProgramFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("updater-test-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_ / "UpdateTemp");
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::filesystem::path path(const std::string& relative) const { return dir_ / relative; }

    void write(const std::string& relative, const std::string& content) const {
        std::filesystem::create_directories(path(relative).parent_path());
        std::ofstream(path(relative), std::ios::binary) << content;
    }

    std::string read(const std::string& relative) const {
        std::ifstream in(path(relative), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    // AutoUpgrade.ini pointing at "/update.ini" of the server.
    void writeLocal(const std::string& version) const {
        std::string text = "[Global]\r\n";
        if (!version.empty()) text += "Version=" + version + "\r\n";
        text += "IniFileUrl=" + server_.url("/update.ini") + "\r\n";
        write("AutoUpgrade.ini", text);
    }

    // The remote description: [Global] with the release and BaseUrl, then `sections`.
    void serveRemote(const std::string& version, const std::string& sections,
                     const std::string& globalExtra = "") {
        server_.serve("/update.ini", "[Global]\r\nVersion=" + version + "\r\nBaseUrl=" +
                                         server_.url("/files") + "\r\n" + globalExtra + sections);
    }

    std::vector<std::string> requestedPaths() const {
        std::vector<std::string> paths;
        for (const auto& request : server_.requests())
            paths.push_back(request.target);
        return paths;
    }

    testsupport::HttpFixture server_;
    std::filesystem::path dir_;
};
