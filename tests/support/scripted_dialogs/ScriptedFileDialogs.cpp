/*
 * Opening and saving draw on one queue; options are recorded even if no answer remains.
 */
#include "ScriptedFileDialogs.h"

#include "ScriptedAnswers.h"

namespace platform::dialogs {

std::optional<std::filesystem::path> ScriptedFileDialogs::answer(const FileDialogOptions& options) {
    shown.push_back(options);
    return nextScriptedAnswer(answers, "file dialog");
}

} // namespace platform::dialogs
