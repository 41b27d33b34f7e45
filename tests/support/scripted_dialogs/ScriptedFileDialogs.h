#pragma once

// File dialogs answered by the test instead of the operator.

#include "platform/dialogs/FileDialogs.h"

#include <deque>
#include <vector>

namespace platform::dialogs {

// Records the options of every dialog and answers from `answers`, front
// first; a dialog without an answer throws std::logic_error.
class ScriptedFileDialogs : public FileDialogs {
public:
    std::vector<FileDialogOptions> shown;
    std::deque<std::optional<std::filesystem::path>> answers;

    std::optional<std::filesystem::path> openFile(const FileDialogOptions& options) override {
        return answer(options);
    }
    std::optional<std::filesystem::path> saveFile(const FileDialogOptions& options) override {
        return answer(options);
    }

private:
    std::optional<std::filesystem::path> answer(const FileDialogOptions& options);
};

} // namespace platform::dialogs
