#pragma once

// Which navigations a browser view lets load: pages of the web, the blank
// document and the program folder's own files. Command links only ever
// reach the before-navigate event.

#include <QString>
#include <QUrl>

namespace platform::web {

enum class Destination {
    Load,    // reported, then loaded unless cancelled
    Command, // reported, never loaded
    Refused, // neither reported nor loaded
};

// `programFolder` is an absolute path. The blank document is written from
// data into the main frame; a frame's data URL is refused.
Destination destinationOf(const QUrl& url, bool isMainFrame, const QString& programFolder);

// Whether navigate() asks the engine for `url` at all: a script address
// would run in the page and load nothing, and a data address would pass for
// the blank document, the only one that comes from data.
bool navigable(const QUrl& url);

// The address the before-navigate event gets: the blank document as
// "about:blank", a caught command link as the link itself.
QString reportedUrl(const QUrl& url, bool isMainFrame);

} // namespace platform::web
