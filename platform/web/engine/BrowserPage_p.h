#pragma once

// The engine page of the module's view: reports navigations, including
// command links that the URL type cannot hold, finished documents of frames
// and uncaught script errors; loads only what the navigation rules allow;
// hands pages the user opened with a target, and downloads the user started,
// to the default browser, at most one for each of the user's actions; and
// shows the page's script dialogs under the host's caption.

#include "platform/web/EngineView_p.h"

#include <QMessageBox>
#include <QWebEnginePage>

namespace platform::web {

class BrowserPage : public QWebEnginePage {
    Q_OBJECT
public:
    // `events` are the view's, which outlives its page; a frame's finished
    // document reports as loaded(false), the main document's through
    // loadingChanged.
    BrowserPage(const EngineEvents& events, QString programFolder, QObject* parent);

    // Empty: the engine's own captions.
    void setDialogCaption(QString caption) { dialogCaption_ = std::move(caption); }
    // A reload, the program's or the engine's own, goes ahead only when the
    // host does not handle it.
    void triggerAction(WebAction action, bool checked = false) override;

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

    const EngineEvents& events_;
    QString programFolder_;
    QString frameLoadedMessage_;
    QString userActionMessage_;
    // A click of the user's came after the last address handed to the desktop.
    bool userAction_ = false;
    QString dialogCaption_;
};

} // namespace platform::web
