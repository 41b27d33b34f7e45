#pragma once

// Choosing a file to open or a name to save under. Tests answer through
// scripted dialogs without a window.

#include <filesystem>
#include <optional>
#include <string>

namespace platform::dialogs {

struct FileDialogOptions {
    std::string title;            // GBK; empty: the dialog's own
    std::string filter;           // GBK "description|masks|description|masks", masks split by ";"
    std::string defaultExtension; // added to a typed name without one, as "bmp"
    bool operator==(const FileDialogOptions&) const = default;
};

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // Nullopt when the operator cancelled.
    virtual std::optional<std::filesystem::path> openFile(const FileDialogOptions& options) = 0;
    virtual std::optional<std::filesystem::path> saveFile(const FileDialogOptions& options) = 0;
};

// Qt's own file dialog over the active window; needs the QApplication.
class QtFileDialogs : public FileDialogs {
public:
    std::optional<std::filesystem::path> openFile(const FileDialogOptions& options) override;
    std::optional<std::filesystem::path> saveFile(const FileDialogOptions& options) override;
};

} // namespace platform::dialogs
