#pragma once

// Compares the local update description with the remote one, downloads every
// changed file into the temporary folder and leaves a script that puts them
// in place after the client has ended. The new versions are committed by that
// script, after the files, so an update that fails or never runs is not lost.

#include "DownloadSettings.h"
#include "TDict.h"
#include "TargetRegistry.h"
#include "TempNamer.h"
#include "UpdatePlan.h"

#include "platform/http/HttpClient.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace updater {

class TAutoUpgrader {
public:
    TAutoUpgrader(std::filesystem::path baseDir, std::filesystem::path tempDir,
                  DownloadSettings downloads = {}, WallClock clock = std::chrono::system_clock::now);

    // The whole check against the local description; true when a newer
    // release was processed. Never throws.
    bool Execute(const std::filesystem::path& localIni);
    // Selects and downloads the entries of a newer release and plans their
    // steps; false when the release is not newer or a download failed.
    bool ProcessRemoteIni(const std::filesystem::path& remoteIni, double localVersion);
    // The target's path (GBK text from the description becomes a native
    // path); nullopt when a "REG" target's key or value is missing, or when a
    // "REL" target does not resolve to a path inside the program folder, or
    // when a part of the target holds a control byte.
    std::optional<std::filesystem::path> ResolveTarget(std::string_view dirType, std::string_view dirKey,
                                                       std::string_view dir, std::string_view path) const;
    std::filesystem::path MakeTempName(const std::filesystem::path& path);
    // Fetches `url` into `file`; false (and no file) on any failure, a body
    // longer than `maxBytes` included.
    static bool DownloadFile(const platform::http::HttpClient& http, const std::string& url,
                             const std::filesystem::path& file,
                             std::uint64_t maxBytes = platform::http::kNoSizeLimit);
    // A download of an update description (`Description`) or of a file.
    enum class Payload { Description, File };
    bool Download(const std::string& url, const std::filesystem::path& file, Payload payload);

    // Steps for one replaced file: its missing folders, then the replacement.
    static std::vector<PlanStep> MakeCopyCommand(const std::filesystem::path& temp,
                                                 const std::filesystem::path& target);
    // One step per missing folder of `dir`, outermost first.
    static std::vector<PlanStep> MakeDirCommands(const std::filesystem::path& dir);

    const UpdatePlan& plan() const { return plan_; }
    double remoteVersion() const { return remoteVersion_; }

private:
    struct Entry {
        std::filesystem::path target;
        std::filesystem::path temp;
        std::string updateType;
    };

    // True when the folder's own files (temporary folder, descriptions,
    // script) all lie inside it.
    bool ownFilesInside(const std::filesystem::path& localIni) const;
    void loadInstalledVersions();
    void followRedirect(platform::ini::IniFile& local, const std::string& url);
    // Commits at once when there is nothing to do after the client ends;
    // otherwise stages the commits and writes the script.
    void finish(const std::filesystem::path& localIni);

    std::filesystem::path baseDir_;
    std::filesystem::path tempDir_;
    DownloadSettings downloads_;
    platform::http::HttpClient http_;
    TempNamer tempNames_;
    TargetRegistry registry_;
    TDict installed_;
    std::vector<Entry> entries_;
    UpdatePlan plan_;
    double remoteVersion_ = 0;
    std::string nextRedirect_;
    std::filesystem::path remoteFile_;
    std::filesystem::path lastFile_;
};

} // namespace updater
