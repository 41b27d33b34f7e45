#include "BrowserPage.h"

#include "BrowserEngine.h"
#include "platform/text/QtText.h"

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

// A command link such as "palumo://2&/" is no valid URL for Qt, so a click on
// one is caught in the page, in our own script world, and turned into
// "palumo:" + the link's address encoded, which acceptNavigationRequest unwraps.
const char* const kCommandLinkCatcher = R"(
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
})();
)";

QWebEngineScript commandLinkCatcher() {
    QWebEngineScript script;
    script.setName(QStringLiteral("command-link-catcher"));
    script.setSourceCode(QString::fromUtf8(kCommandLinkCatcher));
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

BrowserPage::BrowserPage(std::function<bool(std::string, bool)> allow, launch::UrlOpener& opener,
                         QObject* parent)
    : QWebEnginePage(parent), allow_(std::move(allow)) {
    installCommandSchemeHandler(profile());
    scripts().insert(commandLinkCatcher());
    connect(this, &QWebEnginePage::newWindowRequested, this, [&opener](QWebEngineNewWindowRequest& request) {
        opener.open(text::fromQString(request.requestedUrl().toString(QUrl::FullyEncoded)));
    });
}

bool BrowserPage::acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) {
    if (url.isEmpty() || !url.isValid()) return false;
    const bool allowed = allow_(text::fromQString(reportedUrl(url, isMainFrame)), isMainFrame);
    // Command links only ever reach the event; there is nothing to load.
    return allowed && url.scheme() != QLatin1String(kCommandScheme);
}

} // namespace platform::web
