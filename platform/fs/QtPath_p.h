#pragma once

// File paths where they meet Qt: the system's own bytes, as QFile names them.

#include <QFile>
#include <QString>

#include <filesystem>

namespace platform::fs {

inline QString qtPath(const std::filesystem::path& path) {
    return QFile::decodeName(QByteArray::fromStdString(path.native()));
}

inline std::filesystem::path nativePath(const QString& path) {
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

} // namespace platform::fs
