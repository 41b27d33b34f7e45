#pragma once

// The engine page behind QtBrowserView: reports navigations, including
// command links that the URL type cannot hold, finished documents of frames
// and uncaught script errors; loads only what the navigation rules allow;
// hands pages opened with a target and downloads to the default browser;
// and shows the page's script dialogs under the host's caption.

#include <QMessageBox>
#include <QWebEnginePage>

#include <functional>
#include <string>

namespace platform::web {

struct PageEvents {
    // Gets the GBK URL and whether it is the main frame, and answers
    // whether the navigation may go on.
    std::function<bool(std::string, bool)> allow;
    // A frame's document finished (the main document reports through loadingChanged).
    std::function<void()> frameLoaded;
    // An uncaught error: GBK message and source, line.
    std::function<void(std::string, std::string, int)> scriptError;
    // Hands a GBK address to the desktop's browser.
    std::function<void(std::string)> openExternally;
};

class BrowserPage : public QWebEnginePage {
    Q_OBJECT
public:
    BrowserPage(PageEvents events, QString programFolder, QObject* parent);

    // Empty: the engine's own captions.
    void setDialogCaption(QString caption) { dialogCaption_ = std::move(caption); }

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int line,
                                  const QString& source) override;
    void javaScriptAlert(const QUrl& securityOrigin, const QString& message) override;
    bool javaScriptConfirm(const QUrl& securityOrigin, const QString& message) override;
    bool javaScriptPrompt(const QUrl& securityOrigin, const QString& message, const QString& defaultValue,
                          QString* result) override;

private:
    // A box of the page's plain text under the host's caption; true for OK.
    bool askPlainly(QMessageBox::Icon icon, const QString& message, QMessageBox::StandardButtons buttons);

    PageEvents events_;
    QString programFolder_;
    QString frameLoadedMessage_;
    QString dialogCaption_;
};

} // namespace platform::web
