/*
 * Resolves a UserFolder by mapping it to a QStandardPaths location, asking Qt for the writable
 * folder there and converting the answer to a std::filesystem path; nothing is cached, so each
 * call asks Qt again.
 */
#include "UserFolders.h"

#include "QtPath_p.h"

#include <QStandardPaths>

#include <stdexcept>

namespace platform::fs {

namespace {

QStandardPaths::StandardLocation locationOf(UserFolder folder) {
    switch (folder) {
    case UserFolder::Home:
        return QStandardPaths::HomeLocation;
    case UserFolder::Desktop:
        return QStandardPaths::DesktopLocation;
    case UserFolder::Documents:
        return QStandardPaths::DocumentsLocation;
    case UserFolder::Downloads:
        return QStandardPaths::DownloadLocation;
    case UserFolder::Music:
        return QStandardPaths::MusicLocation;
    case UserFolder::Pictures:
        return QStandardPaths::PicturesLocation;
    case UserFolder::Videos:
        return QStandardPaths::MoviesLocation;
    case UserFolder::Templates:
        return QStandardPaths::TemplatesLocation;
    case UserFolder::PublicShare:
        return QStandardPaths::PublicShareLocation;
    case UserFolder::Data:
        return QStandardPaths::GenericDataLocation;
    case UserFolder::Config:
        return QStandardPaths::GenericConfigLocation;
    case UserFolder::Fonts:
        return QStandardPaths::FontsLocation;
    }
    // Each enumerator returns above, so only a value cast from outside the enum gets here.
    throw std::invalid_argument("unknown user folder");
}

} // namespace

std::filesystem::path userFolder(UserFolder folder) {
    const QString path = QStandardPaths::writableLocation(locationOf(folder));
    // Qt reports a location it cannot determine as an empty string. Throwing keeps an empty path
    // from reaching callers; listVolumes() relies on this exception type to do without a home
    // entry.
    if (path.isEmpty()) throw std::runtime_error("the desktop names no folder of this kind");
    return nativePath(path);
}

} // namespace platform::fs
