#include "LocalDocumentRequests_p.h"

namespace platform::web {

void LocalDocumentRequests::interceptRequest(QWebEngineUrlRequestInfo& info) {
    if (!info.firstPartyUrl().isLocalFile()) return;
    const QString scheme = info.requestUrl().scheme();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) return;
    const auto type = info.resourceType();
    // A main frame leaving the document is the navigation rules' to judge.
    const bool allowed = type == QWebEngineUrlRequestInfo::ResourceTypeImage ||
                         type == QWebEngineUrlRequestInfo::ResourceTypeMainFrame;
    info.block(!allowed);
}

} // namespace platform::web
