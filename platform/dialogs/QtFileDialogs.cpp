/*
 * Asks for a file name with Qt's own dialog. Opening and saving share run() and differ only in the
 * accept mode, which also decides whether the file must exist. A proxy model placed over the
 * dialog's file model rewrites two of its columns for display.
 */
#include "FileDialogs.h"

#include "NameFilters_p.h"
#include "platform/qt/QtText_p.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>

namespace platform::dialogs {

namespace {

// Qt's file model names a folder's type from a catalogue without Chinese and
// writes dates in the system's locale: the dialog's type and date columns
// follow the program's locale instead, as the rest of the dialog does.
class LocalDetails : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    // Only the displayed text changes; icons, alignment and other roles come from the file model
    // as they are.
    QVariant data(const QModelIndex& index, int role) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || !files || !index.isValid())
            return QIdentityProxyModel::data(index, role);
        // The file model understands only its own indexes, so the proxy's index is mapped before
        // it is asked.
        const QModelIndex source = mapToSource(index);
        if (index.column() == kTypeColumn && files->isDir(source)) return QString::fromUtf8("文件夹");
        if (index.column() == kDateColumn)
            return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
        return QIdentityProxyModel::data(index, role);
    }

private:
    // Column positions in QFileSystemModel, where 0 is the name and 1 the size.
    static constexpr int kTypeColumn = 2, kDateColumn = 3;
};

std::optional<std::filesystem::path> run(const FileDialogOptions& options, QFileDialog::AcceptMode mode) {
    QFileDialog dialog(QApplication::activeWindow(), qt::toQString(options.title));
    // A native dialog would not use the proxy model set next.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // The dialog is the proxy's parent and deletes it.
    dialog.setProxyModel(new LocalDetails(&dialog));
    dialog.setAcceptMode(mode);
    // Saving needs AnyFile, since the name may not exist yet.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    const QStringList filters = qtNameFilters(options.filter);
    // Without filters, the dialog keeps its default of showing all files.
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
