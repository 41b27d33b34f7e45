/*
 * Judges addresses by their scheme at three points of a navigation. navigable screens an address
 * before the engine is asked to load it, destinationOf sorts the request the engine then makes,
 * and reportedUrl words the address for the host's event.
 */
#include "NavigationPolicy_p.h"

#include "platform/web/BrowserEngine.h"

#include <QDir>

namespace platform::web {

namespace {

bool isInside(const QString& path, const QString& folder) {
    // The added slash keeps out folders that merely share the beginning: for /opt/app, the path
    // /opt/app2/x fails. cleanPath resolves ".." first, so /opt/app/../x is compared as /opt/x.
    const QString root = QDir::cleanPath(folder) + '/';
    return QDir::cleanPath(path).startsWith(root);
}

} // namespace

Destination destinationOf(const QUrl& url, bool isMainFrame, const QString& programFolder) {
    if (!url.isValid() || url.isEmpty()) return Destination::Refused;
    const QString scheme = url.scheme(); // QUrl keeps schemes lower-case
    if (scheme == QLatin1String(kCommandScheme)) return Destination::Command;
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) return Destination::Load;
    if (scheme == QLatin1String("about"))
        return url.path() == QLatin1String("blank") ? Destination::Load : Destination::Refused;
    if (scheme == QLatin1String("data")) return isMainFrame ? Destination::Load : Destination::Refused;
    // A file address that names a host skips this case and is refused below.
    if (scheme == QLatin1String("file") && url.host().isEmpty())
        return isInside(url.toLocalFile(), programFolder) ? Destination::Load : Destination::Refused;
    return Destination::Refused;
}

bool navigable(const QUrl& url) {
    const QString scheme = url.scheme();
    return scheme != QLatin1String("javascript") && scheme != QLatin1String("data");
}

QString reportedUrl(const QUrl& url, bool isMainFrame) {
    if (isMainFrame && url.scheme() == QLatin1String("data")) return QStringLiteral("about:blank");
    if (url.scheme() == QLatin1String(kCommandScheme)) {
        const QString inner = url.path(QUrl::FullyDecoded);
        if (inner.startsWith(QLatin1String(kCommandScheme) + ':', Qt::CaseInsensitive)) return inner;
    }
    return url.toString(QUrl::FullyEncoded);
}

} // namespace platform::web
