#include "FileDialogs.h"

#include "NameFilters_p.h"
#include "platform/qt/QtText_p.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>

namespace platform::dialogs {

namespace {

std::optional<std::filesystem::path> run(const FileDialogOptions& options, QFileDialog::AcceptMode mode) {
    QFileDialog dialog(QApplication::activeWindow(), qt::toQString(options.title));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    const QStringList filters = qtNameFilters(options.filter);
    if (!filters.isEmpty()) dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(qt::toQString(options.defaultExtension));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return std::filesystem::path(QFile::encodeName(dialog.selectedFiles().front()).toStdString());
}

} // namespace

std::optional<std::filesystem::path> QtFileDialogs::openFile(const FileDialogOptions& options) {
    return run(options, QFileDialog::AcceptOpen);
}

std::optional<std::filesystem::path> QtFileDialogs::saveFile(const FileDialogOptions& options) {
    return run(options, QFileDialog::AcceptSave);
}

} // namespace platform::dialogs
