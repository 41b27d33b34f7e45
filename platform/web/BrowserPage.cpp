#include "BrowserPage_p.h"

#include "BrowserEngine.h"
#include "platform/qt/QtText_p.h"

#include <QRandomGenerator>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlSchemeHandler>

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
// which acceptNavigationRequest unwraps. A frame's finished document is told
// through the console, signed with the page's secret (%1) so that page content
// cannot fake it.
const char* const kFrameScript = R"(
(function () {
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

QWebEngineScript frameScript(const QString& frameLoadedMessage) {
    QWebEngineScript script;
    script.setName(QStringLiteral("frame-script"));
    script.setSourceCode(QString::fromUtf8(kFrameScript).arg('"' + frameLoadedMessage + '"'));
    script.setWorldId(QWebEngineScript::ApplicationWorld);
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setRunsOnSubFrames(true);
    return script;
}

// The address to report: the blank document (written from data) counts as
// "about:blank", a caught command link as the link itself.
QString reportedUrl(const QUrl& url, bool isMainFrame) {
    if (isMainFrame && url.scheme() == QLatin1String("data")) return QStringLiteral("about:blank");
    if (url.scheme() == QLatin1String(kCommandScheme)) {
        const QString inner = url.path(QUrl::FullyDecoded);
        if (inner.startsWith(QLatin1String(kCommandScheme) + ':', Qt::CaseInsensitive)) return inner;
    }
    return url.toString(QUrl::FullyEncoded);
}

} // namespace

BrowserPage::BrowserPage(std::function<bool(std::string, bool)> allow, std::function<void()> frameLoaded,
                         launch::UrlOpener& opener, QObject* parent)
    : QWebEnginePage(parent), allow_(std::move(allow)), frameLoaded_(std::move(frameLoaded)),
      frameLoadedMessage_("frame-loaded " + randomSecret()) {
    installCommandSchemeHandler(profile());
    scripts().insert(frameScript(frameLoadedMessage_));
    connect(this, &QWebEnginePage::newWindowRequested, this, [&opener](QWebEngineNewWindowRequest& request) {
        opener.open(qt::fromQString(request.requestedUrl().toString(QUrl::FullyEncoded)));
    });
}

bool BrowserPage::acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) {
    if (url.isEmpty() || !url.isValid()) return false;
    const bool allowed = allow_(qt::fromQString(reportedUrl(url, isMainFrame)), isMainFrame);
    // Command links only ever reach the event; there is nothing to load.
    return allowed && url.scheme() != QLatin1String(kCommandScheme);
}

void BrowserPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString& message, int,
                                           const QString&) {
    if (message == frameLoadedMessage_) frameLoaded_();
}

} // namespace platform::web
