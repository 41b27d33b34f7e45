#pragma once

// Replaces a file so that a crash or a kill at any moment leaves either the
// old file or the new one, whole. The content goes to a temporary file beside
// it, which is flushed to disk before it takes the file's name; the folder is
// flushed after. Temporary files that interrupted replacements left beside
// the file are removed by the next replacement of that file.

#include <filesystem>
#include <functional>
#include <string_view>
#include <system_error>

#include <sys/stat.h>
#include <sys/types.h>

namespace platform::files {

// The permission bits of the new file.
enum class ModeRule {
    KeepExisting, // an existing file's own; the mode given for a new file
    Always,       // the mode given, whatever the old file had (a file that holds a secret)
};

// A symbolic link is written through: the file it leads to is replaced and
// the link stays as it is. Returns the status of the new file.
// std::system_error when it cannot be written; the old file is then untouched.
struct stat replaceFile(const std::filesystem::path& file, std::string_view content, mode_t mode = 0644,
                        ModeRule rule = ModeRule::KeepExisting);

// For tests: called after each step of every replacement. A hook that throws
// leaves the files as a kill at that point would.
enum class ReplaceStep { Created, Written, Flushed, Renamed };
void setReplaceStepHook(std::function<void(ReplaceStep)> hook);

} // namespace platform::files
