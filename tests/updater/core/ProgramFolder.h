#pragma once

// A temporary program folder beside a loopback HTTP server that serves the
// remote update description and the files it names.

#include "tests/support/http_fixture/HttpFixture.h"
#include "tests/support/temp_dir/TempDirTest.h"
#include "updater/core/PlanScript.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <vector>

class ProgramFolderTest : public TempDirTest {
protected:
    void SetUp() override {
        TempDirTest::SetUp();
        std::filesystem::create_directories(dir_ / "UpdateTemp");
    }

    std::filesystem::path path(const std::string& relative) const { return dir_ / relative; }

    void write(const std::string& relative, const std::string& content) const {
        std::filesystem::create_directories(path(relative).parent_path());
        std::ofstream(path(relative), std::ios::binary) << content;
    }

    std::string read(const std::string& relative) const { return slurp(path(relative)); }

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

    // Runs "Override.bat" with /bin/sh from another folder; returns its exit status.
    int runScript() const {
        std::string command =
            "cd / && /bin/sh " + updater::shellQuote(path("Override.bat")) + " >/dev/null 2>&1";
        int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::vector<std::string> requestedPaths() const {
        std::vector<std::string> paths;
        for (const auto& request : server_.requests())
            paths.push_back(request.target);
        return paths;
    }

    testsupport::HttpFixture server_;
};
