#include "BrowserPage_p.h"

#include "NavigationPolicy_p.h"
#include "platform/boxes/OwnCaption_p.h"
#include "platform/qt/QtText_p.h"
#include "platform/web/BrowserEngine.h"

#include <QInputDialog>
#include <QRandomGenerator>
#include <QTextDocument>
#include <QWebEngineDownloadRequest>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlSchemeHandler>
#include <QWebEngineView>

#include <utility>

namespace platform::web {

namespace {

// Command links carry no content: a request that gets this far is refused.
class CommandSchemeHandler : public QWebEngineUrlSchemeHandler {
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;
    void requestStarted(QWebEngineUrlRequestJob* job) override {
        job->fail(QWebEngineUrlRequestJob::RequestDenied);
    }
};

void installCommandSchemeHandler(QWebEngineProfile* profile) {
    if (!profile->urlSchemeHandler(kCommandScheme))
        profile->installUrlSchemeHandler(kCommandScheme, new CommandSchemeHandler(profile));
}

// Runs in every frame, in our own script world where page content cannot see it.
// A command link such as "palumo://2&/" is no valid URL for Qt, so a click on
// one is caught here and turned into "palumo:" + the link's address encoded,
// which acceptNavigationRequest unwraps. A frame's finished document (%1) and
// each click or context menu of the user's (%2) are told through the console,
// signed with the page's secret so that page content cannot fake them. The
// user's are the events the engine marks as trusted, heard before any
// listener of the page's can stop them.
const char* const kFrameScript = R"(
(function () {
    function userAction(event) {
        if (event.isTrusted) console.debug(%2);
    }
    window.addEventListener('click', userAction, true);
    window.addEventListener('contextmenu', userAction, true);
    function catchCommandLink(event) {
        for (var node = event.target; node; node = node.parentNode) {
            if (node.localName === 'a' && typeof node.href === 'string') {
                if (/^palumo:/i.test(node.href)) {
                    event.preventDefault();
                    window.location.href = 'palumo:' + encodeURIComponent(node.href);
                }
                return;
            }
        }
    }
    document.addEventListener('click', catchCommandLink, true);
    document.addEventListener('auxclick', catchCommandLink, true);
    if (window !== window.top)
        window.addEventListener('load', function () { console.debug(%1); });
})();
)";

QString randomSecret() {
    QString secret;
    for (int i = 0; i < 4; ++i)
        secret += QString::number(QRandomGenerator::system()->generate(), 16);
    return secret;
}

QWebEngineScript frameScript(const QString& frameLoadedMessage, const QString& userActionMessage) {
    QWebEngineScript script;
    script.setName(QStringLiteral("frame-script"));
    script.setSourceCode(
        QString::fromUtf8(kFrameScript).arg('"' + frameLoadedMessage + '"', '"' + userActionMessage + '"'));
    script.setWorldId(QWebEngineScript::ApplicationWorld);
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setRunsOnSubFrames(true);
    return script;
}

} // namespace

BrowserPage::BrowserPage(const EngineEvents& events, QString programFolder, QObject* parent)
    : QWebEnginePage(parent), events_(events), programFolder_(std::move(programFolder)),
      frameLoadedMessage_("frame-loaded " + randomSecret()),
      userActionMessage_("user-action " + randomSecret()) {
    installCommandSchemeHandler(profile());
    scripts().insert(frameScript(frameLoadedMessage_, userActionMessage_));
    connect(this, &QWebEnginePage::newWindowRequested, this, [this](QWebEngineNewWindowRequest& request) {
        // Only what the user asked for goes to the desktop: a page's own
        // scripts start no program there.
        if (!request.isUserInitiated()) return;
        userAction_ = false; // the action is spent: no download of it follows
        events_.openExternally(qt::fromQString(request.requestedUrl().toString(QUrl::FullyEncoded)));
    });
    // Nothing is saved from inside the client; the default browser may fetch
    // it, by the rule of new windows: only what the user started, at most one
    // for each of the user's actions.
    connect(profile(), &QWebEngineProfile::downloadRequested, this,
            [this](QWebEngineDownloadRequest* download) {
                if (download->page() != this) return;
                download->cancel();
                if (!std::exchange(userAction_, false)) return;
                events_.openExternally(qt::fromQString(download->url().toString(QUrl::FullyEncoded)));
            });
}

bool BrowserPage::acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) {
    const Destination destination = destinationOf(url, isMainFrame, programFolder_);
    if (destination == Destination::Refused) return false;
    const bool allowed = events_.allow(qt::fromQString(reportedUrl(url, isMainFrame)), isMainFrame);
    return allowed && destination == Destination::Load;
}

void BrowserPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message,
                                           int line, const QString& source) {
    if (message == frameLoadedMessage_) {
        events_.loaded(false);
    } else if (message == userActionMessage_) {
        userAction_ = true;
    } else if (level == ErrorMessageLevel && message.startsWith(QLatin1String("Uncaught"))) {
        events_.scriptError({qt::fromQString(message), qt::fromQString(source), line});
    }
}

bool BrowserPage::askPlainly(QMessageBox::Icon icon, const QString& message,
                             QMessageBox::StandardButtons buttons) {
    QMessageBox box(icon, dialogCaption_, message, buttons, QWebEngineView::forPage(this));
    box.setTextFormat(Qt::PlainText); // the page's text, never markup
    boxes::giveOwnCaption(box);
    return box.exec() == QMessageBox::Ok;
}

void BrowserPage::javaScriptAlert(const QUrl& securityOrigin, const QString& message) {
    if (dialogCaption_.isEmpty()) return QWebEnginePage::javaScriptAlert(securityOrigin, message);
    askPlainly(QMessageBox::Information, message, QMessageBox::Ok);
}

bool BrowserPage::javaScriptConfirm(const QUrl& securityOrigin, const QString& message) {
    if (dialogCaption_.isEmpty()) return QWebEnginePage::javaScriptConfirm(securityOrigin, message);
    return askPlainly(QMessageBox::Question, message, QMessageBox::Ok | QMessageBox::Cancel);
}

bool BrowserPage::javaScriptPrompt(const QUrl& securityOrigin, const QString& message,
                                   const QString& defaultValue, QString* result) {
    if (dialogCaption_.isEmpty())
        return QWebEnginePage::javaScriptPrompt(securityOrigin, message, defaultValue, result);
    bool ok = false;
    *result = QInputDialog::getText(QWebEngineView::forPage(this), dialogCaption_,
                                    Qt::convertFromPlainText(message), QLineEdit::Normal, defaultValue, &ok);
    return ok;
}

void BrowserPage::triggerAction(WebAction action, bool checked) {
    if ((action == Reload || action == ReloadAndBypassCache) && events_.refresh()) return;
    QWebEnginePage::triggerAction(action, checked);
}

} // namespace platform::web
