/*
 * Resolves a relative path against the current directory, then lets QUrl percent-encode it, a
 * space becoming %20.
 */
#include "FileUrl.h"

#include <QFile>
#include <QUrl>

namespace platform::paths {

std::string fileUrl(const std::filesystem::path& file) {
    const QString local =
        QFile::decodeName(QByteArray::fromStdString(std::filesystem::absolute(file).native()));
    return QUrl::fromLocalFile(local).toEncoded().toStdString();
}

} // namespace platform::paths
