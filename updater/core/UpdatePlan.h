#pragma once

// What an update does once the client has gone, as a list of operations; the
// script that carries them out is rendered from it separately.

#include <filesystem>
#include <optional>
#include <variant>
#include <vector>

#include <sys/types.h>

namespace updater {

struct MakeDir {
    std::filesystem::path dir;
    bool operator==(const MakeDir&) const = default;
};

// Puts a downloaded file in place through a temporary name beside the target.
struct ReplaceFile {
    std::filesystem::path download;
    std::filesystem::path target;
    // Permission bits of the file being replaced; nullopt for a new file.
    std::optional<mode_t> mode;
    bool operator==(const ReplaceFile&) const = default;
};

struct RunFile {
    std::filesystem::path target;
    bool operator==(const RunFile&) const = default;
};

struct DeleteFile {
    std::filesystem::path target;
    bool operator==(const DeleteFile&) const = default;
};

using PlanStep = std::variant<MakeDir, ReplaceFile, RunFile, DeleteFile>;

// A file prepared at check time that takes its place only after every step
// succeeded: the new versions and the copy of the applied description.
struct CommitFile {
    std::filesystem::path staged;
    std::filesystem::path target;
    bool operator==(const CommitFile&) const = default;
};

struct UpdatePlan {
    std::filesystem::path baseDir; // where the script runs
    std::filesystem::path tempDir; // removed at the end
    std::filesystem::path script;  // removes itself last
    std::vector<PlanStep> steps;
    std::vector<CommitFile> commits;
};

} // namespace updater
