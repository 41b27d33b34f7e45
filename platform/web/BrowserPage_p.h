#pragma once

// The engine page behind QtBrowserView: reports navigations, including
// command links that the URL type cannot hold, and finished documents of
// frames, and hands pages opened with a target to the default browser.

#include "platform/launch/UrlOpener.h"

#include <QWebEnginePage>

#include <functional>
#include <string>

namespace platform::web {

class BrowserPage : public QWebEnginePage {
    Q_OBJECT
public:
    // `allow` gets the GBK URL and whether it is the main frame, and answers
    // whether the navigation may go on; `frameLoaded` follows each finished
    // document of a frame (the main document reports through loadingChanged).
    BrowserPage(std::function<bool(std::string, bool)> allow, std::function<void()> frameLoaded,
                launch::UrlOpener& opener, QObject* parent);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int line,
                                  const QString& source) override;

private:
    std::function<bool(std::string, bool)> allow_;
    std::function<void()> frameLoaded_;
    QString frameLoadedMessage_;
};

} // namespace platform::web
