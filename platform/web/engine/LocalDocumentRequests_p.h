#pragma once

// The blank document that chat views write into is local, yet the pictures
// in its messages live on web servers. Local documents may fetch pictures
// from the web and nothing else: no frames, scripts, styles or requests made
// by scripts.

#include <QWebEngineUrlRequestInterceptor>

namespace platform::web {

class LocalDocumentRequests : public QWebEngineUrlRequestInterceptor {
    Q_OBJECT
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    void interceptRequest(QWebEngineUrlRequestInfo& info) override;
};

} // namespace platform::web
