#include "QtBrowserView_p.h"

#include "BrowserPage_p.h"
#include "ScriptCall.h"
#include "platform/qt/QtText_p.h"
#include "platform/text/Gbk.h"

#include <QEventLoop>
#include <QFile>
#include <QMenu>
#include <QTimer>
#include <QWebEngineLoadingInfo>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <set>

namespace platform::web {

namespace {

// No doctype: the blank document renders in quirks mode, as the old control's did.
const char* const kBlankDocument = "<html><head><meta charset=\"utf-8\"></head><body></body></html>";

QUrl toUrl(std::string_view gbk) {
    const QString text = qt::toQString(gbk);
    if (text.startsWith('/')) return QUrl::fromLocalFile(text);
    return QUrl(text, QUrl::TolerantMode);
}

std::string jsonHtml(std::string_view gbk) {
    return jsonString(text::gbkToUtf8(gbk));
}

// The user-agent string is the profile's, shared by every view: it carries
// the tokens of all views alive after the engine's own string.
class UserAgentTokens {
public:
    static void replace(QWebEngineProfile* profile, const std::string& old, const std::string& token) {
        static const QString engineAgent = profile->httpUserAgent();
        static std::multiset<std::string> tokens;
        if (!old.empty()) tokens.erase(tokens.find(old));
        if (!token.empty()) tokens.insert(token);
        QString agent = engineAgent;
        for (const std::string& each : tokens)
            agent += ' ' + qt::toQString(each);
        profile->setHttpUserAgent(agent);
    }
};

} // namespace

QtBrowserView::QtBrowserView(std::filesystem::path programFolder, launch::UrlOpener& opener, QWidget* parent)
    : programFolder_(std::move(programFolder)), view_(new QWebEngineView(parent)) {
    PageEvents events{
        [this](std::string url, bool mainFrame) { return allowNavigation(std::move(url), mainFrame); },
        [this] { notifyLoaded(false); },
        [this](std::string message, std::string source, int line) {
            if (onScriptError) onScriptError({std::move(message), std::move(source), line});
        }};
    page_ =
        new BrowserPage(std::move(events),
                        QFile::decodeName(QByteArray::fromStdString(programFolder_.native())), opener, view_);
    view_->setPage(page_);
    view_->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(view_, &QWidget::customContextMenuRequested, view_,
                     [this](const QPoint& position) { showContextMenu(position); });
    QObject::connect(page_, &QWebEnginePage::windowCloseRequested, view_, [this] {
        if (onCloseRequested) onCloseRequested();
    });
    QObject::connect(page_, &QWebEnginePage::loadingChanged, view_,
                     [this](const QWebEngineLoadingInfo& info) {
                         switch (info.status()) {
                         case QWebEngineLoadingInfo::LoadStartedStatus:
                             busy_ = true;
                             break;
                         case QWebEngineLoadingInfo::LoadStoppedStatus:
                             busy_ = false;
                             if (onStopped) onStopped();
                             break;
                         case QWebEngineLoadingInfo::LoadSucceededStatus:
                         case QWebEngineLoadingInfo::LoadFailedStatus:
                             busy_ = false;
                             notifyLoaded(true);
                             break;
                         }
                     });
}

void QtBrowserView::hostOptionsChanged() {
    const HostOptions& options = hostOptions();
    page_->settings()->setAttribute(QWebEngineSettings::ShowScrollBars, options.scrollBars);
    page_->settings()->setAttribute(QWebEngineSettings::AutoLoadImages, options.images);
    page_->setDialogCaption(qt::toQString(options.dialogCaption));
    if (options.userAgentToken != userAgentToken_) {
        UserAgentTokens::replace(page_->profile(), userAgentToken_, options.userAgentToken);
        userAgentToken_ = options.userAgentToken;
    }
}

void QtBrowserView::showContextMenu(const QPoint& position) {
    if (!hostOptions().contextMenu) return;
    if (onContextMenu && onContextMenu(position.x(), position.y())) return;
    QMenu* menu = view_->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(view_->mapToGlobal(position));
}

QtBrowserView::~QtBrowserView() {
    if (!userAgentToken_.empty()) UserAgentTokens::replace(page_->profile(), userAgentToken_, {});
    delete view_.data();
}

QWidget* QtBrowserView::widget() const {
    return view_;
}

void QtBrowserView::navigate(std::string_view url) {
    busy_ = true;
    if (url == "about:blank") {
        const QString folder = QFile::decodeName(QByteArray::fromStdString(programFolder_.native()));
        page_->setHtml(QString::fromUtf8(kBlankDocument), QUrl::fromLocalFile(folder + '/'));
    } else {
        page_->load(toUrl(url));
    }
}

bool QtBrowserView::waitForDocument(std::chrono::milliseconds limit) {
    if (!busy_) return true;
    QEventLoop loop;
    QTimer::singleShot(limit, &loop, &QEventLoop::quit);
    QObject::connect(page_, &QWebEnginePage::loadingChanged, &loop,
                     [&loop](const QWebEngineLoadingInfo& info) {
                         if (info.status() != QWebEngineLoadingInfo::LoadStartedStatus) loop.quit();
                     });
    loop.exec();
    return !busy_;
}

void QtBrowserView::runOwnScript(const std::string& utf8Script) {
    page_->runJavaScript(QString::fromStdString(utf8Script), QWebEngineScript::ApplicationWorld);
}

void QtBrowserView::setBodyHtml(std::string_view html) {
    runOwnScript("if (document.body) document.body.innerHTML = " + jsonHtml(html) + ";");
}

void QtBrowserView::appendHtml(std::string_view html) {
    runOwnScript("if (document.body) document.body.insertAdjacentHTML('beforeend', " + jsonHtml(html) + ");");
}

void QtBrowserView::setBodyFontSize(int pixels) {
    runOwnScript("if (document.body) document.body.style.fontSize = '" + std::to_string(pixels) + "px';");
}

void QtBrowserView::scrollToEnd() {
    runOwnScript("(function () { var root = document.scrollingElement || document.documentElement;"
                 " if (root) window.scrollTo(0, root.scrollHeight); })();");
}

void QtBrowserView::runScript(std::string_view function, const std::vector<std::string>& arguments) {
    // The page's own functions live in its main world.
    page_->runJavaScript(QString::fromStdString(scriptCall(function, arguments)),
                         QWebEngineScript::MainWorld);
}

void QtBrowserView::goBack() {
    page_->triggerAction(QWebEnginePage::Back);
}

void QtBrowserView::goForward() {
    page_->triggerAction(QWebEnginePage::Forward);
}

void QtBrowserView::refresh() {
    page_->triggerAction(QWebEnginePage::Reload);
}

void QtBrowserView::stop() {
    page_->triggerAction(QWebEnginePage::Stop);
}

void QtBrowserView::setPageScriptsEnabled(bool enabled) {
    page_->settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, enabled);
}

} // namespace platform::web
