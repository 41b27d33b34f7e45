#include "QtBrowserView_p.h"

#include "BrowserPage_p.h"
#include "ScriptCall.h"
#include "platform/qt/QtText_p.h"
#include "platform/text/Gbk.h"
#include "platform/ui/Application.h"

#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QMenu>
#include <QTimer>
#include <QWebEngineLoadingInfo>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <functional>
#include <set>
#include <utility>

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

namespace {

// Calls `shown` once, when the widget is first shown.
class FirstShowWatch : public QObject {
public:
    FirstShowWatch(QWidget* widget, std::function<void()> shown) : QObject(widget), shown_(std::move(shown)) {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            watched->removeEventFilter(this);
            ui::Application::instance().guarded(shown_);
        }
        return false;
    }

private:
    std::function<void()> shown_;
};

} // namespace

QtBrowserView::QtBrowserView(std::filesystem::path programFolder, launch::UrlOpener& opener, QWidget* parent,
                             PageStart start)
    : programFolder_(std::move(programFolder)), opener_(opener), view_(new QWebEngineView(parent)) {
    view_->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(view_, &QWidget::customContextMenuRequested, view_,
                     [this](const QPoint& position) { showContextMenu(position); });
    if (start == PageStart::AtOnce)
        page();
    else
        new FirstShowWatch(view_, [this] { page(); });
}

BrowserPage& QtBrowserView::page() {
    if (page_) return *page_;
    PageEvents events{
        [this](std::string url, bool mainFrame) { return allowNavigation(std::move(url), mainFrame); },
        [this] { notifyLoaded(false); },
        [this](std::string message, std::string source, int line) {
            if (onScriptError) onScriptError({std::move(message), std::move(source), line});
        }};
    page_ =
        new BrowserPage(std::move(events),
                        QFile::decodeName(QByteArray::fromStdString(programFolder_.native())), opener_, view_);
    view_->setPage(page_);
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
    hostOptionsChanged();
    if (!pageScripts_) setPageScriptsEnabled(false);
    if (pendingUrl_) navigate(*std::exchange(pendingUrl_, std::nullopt));
    return *page_;
}

void QtBrowserView::hostOptionsChanged() {
    // A page not yet made takes them when it is.
    if (!page_) return;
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
    if (!page_) {
        pendingUrl_ = std::string(url);
        return;
    }
    if (url == "about:blank") {
        const QString folder = QFile::decodeName(QByteArray::fromStdString(programFolder_.native()));
        page_->setHtml(QString::fromUtf8(kBlankDocument), QUrl::fromLocalFile(folder + '/'));
    } else {
        page_->load(toUrl(url));
    }
}

bool QtBrowserView::waitForDocument(std::chrono::milliseconds limit) {
    if (!busy_) return true;
    page();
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
    page().runJavaScript(QString::fromStdString(utf8Script), QWebEngineScript::ApplicationWorld);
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
    page().runJavaScript(QString::fromStdString(scriptCall(function, arguments)),
                         QWebEngineScript::MainWorld);
}

void QtBrowserView::goBack() {
    page().triggerAction(QWebEnginePage::Back);
}

void QtBrowserView::goForward() {
    page().triggerAction(QWebEnginePage::Forward);
}

void QtBrowserView::refresh() {
    page().triggerAction(QWebEnginePage::Reload);
}

void QtBrowserView::stop() {
    page().triggerAction(QWebEnginePage::Stop);
}

void QtBrowserView::setPageScriptsEnabled(bool enabled) {
    pageScripts_ = enabled;
    if (!page_) return;
    page_->settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, enabled);
}

} // namespace platform::web
