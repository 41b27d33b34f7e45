#include "QtBrowserView_p.h"

#include "BrowserPage_p.h"
#include "ScriptCall.h"
#include "platform/qt/QtText_p.h"
#include "platform/text/Gbk.h"

#include <QFile>
#include <QWebEngineLoadingInfo>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <QWebEngineView>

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

} // namespace

QtBrowserView::QtBrowserView(std::filesystem::path programFolder, launch::UrlOpener& opener, QWidget* parent)
    : programFolder_(std::move(programFolder)), view_(new QWebEngineView(parent)) {
    page_ = new BrowserPage(
        [this](std::string url, bool mainFrame) { return allowNavigation(std::move(url), mainFrame); },
        [this] { notifyLoaded(false); }, opener, view_);
    view_->setPage(page_);
    QObject::connect(page_, &QWebEnginePage::loadingChanged, view_,
                     [this](const QWebEngineLoadingInfo& info) {
                         switch (info.status()) {
                         case QWebEngineLoadingInfo::LoadStartedStatus:
                             busy_ = true;
                             break;
                         case QWebEngineLoadingInfo::LoadStoppedStatus:
                             busy_ = false;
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
    page_->settings()->setAttribute(QWebEngineSettings::ShowScrollBars, hostOptions().scrollBars);
    view_->setContextMenuPolicy(hostOptions().contextMenu ? Qt::DefaultContextMenu : Qt::PreventContextMenu);
}

QtBrowserView::~QtBrowserView() {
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
