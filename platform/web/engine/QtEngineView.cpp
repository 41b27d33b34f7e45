#include "QtEngineView_p.h"

#include "BrowserPage_p.h"
#include "LocalDocumentRequests_p.h"
#include "NavigationPolicy_p.h"
#include "platform/qt/QtText_p.h"
#include "platform/text/Gbk.h"
#include "platform/web/BrowserEngine.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QMenu>
#include <QPointer>
#include <QQuickWindow>
#include <QTimer>
#include <QWebEngineLoadingInfo>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <QWebEngineUrlScheme>
#include <QWebEngineView>

#include <mutex>
#include <set>
#include <stdexcept>
#include <utility>

namespace platform::web {

namespace {

// No doctype: the blank document renders in quirks mode, as the old control's did.
const char* const kBlankDocument = "<html><head><meta charset=\"utf-8\"></head><body></body></html>";

// Before the engine's first object: the command scheme, and pages drawn in
// software (chat views and service pages need no GPU, and an OpenGL
// context costs a tenth of a second or more).
void prepareEngine() {
    // Without it the engine reads a shared context that was never made.
    if (!QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts))
        throw std::logic_error(
            "the web engine needs prepareBrowserEngine before the application object exists");
    static std::once_flag once;
    std::call_once(once, [] {
        // Path syntax keeps command links exactly as written ("2&" is no host name).
        QWebEngineUrlScheme scheme(kCommandScheme);
        scheme.setSyntax(QWebEngineUrlScheme::Syntax::Path);
        scheme.setFlags(QWebEngineUrlScheme::LocalAccessAllowed);
        QWebEngineUrlScheme::registerScheme(scheme);
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    });
}

QUrl toUrl(std::string_view gbk) {
    const QString text = qt::toQString(gbk);
    if (text.startsWith('/')) return QUrl::fromLocalFile(text);
    return QUrl(text, QUrl::TolerantMode);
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

class QtEngineView : public EngineView {
public:
    QtEngineView(const std::filesystem::path& programFolder, EngineEvents events, QWidget* parent)
        : events_(std::move(events)),
          programFolder_(QFile::decodeName(QByteArray::fromStdString(programFolder.native()))),
          view_(new QWebEngineView(parent)) {
        view_->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(view_, &QWidget::customContextMenuRequested, view_,
                         [this](const QPoint& position) { showContextMenu(position); });
        // The default profile, whose user-agent string UserAgentTokens keeps.
        page_ = new BrowserPage(events_, programFolder_, view_);
        view_->setPage(page_);
        page_->setUrlRequestInterceptor(new LocalDocumentRequests(page_));
        QObject::connect(page_, &QWebEnginePage::windowCloseRequested, view_,
                         [this] { events_.closeRequested(); });
        QObject::connect(page_, &QWebEnginePage::loadingChanged, view_,
                         [this](const QWebEngineLoadingInfo& info) { loadingChanged(info); });
    }

    ~QtEngineView() override {
        // The page and its view may have gone with the window that held them.
        if (!userAgentToken_.empty())
            UserAgentTokens::replace(QWebEngineProfile::defaultProfile(), userAgentToken_, {});
        delete view_.data();
    }

    QWidget* widget() const override { return view_; }

    void navigate(std::string_view url) override {
        const QUrl target = url == "about:blank" ? QUrl() : toUrl(url);
        if (!target.isEmpty() && !navigable(target)) return;
        busy_ = true;
        // The blank document shows messages whose pictures are on the web;
        // LocalDocumentRequests keeps it to pictures.
        const bool blank = target.isEmpty();
        page_->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, blank);
        if (blank)
            page_->setHtml(QString::fromUtf8(kBlankDocument), QUrl::fromLocalFile(programFolder_ + '/'));
        else
            page_->load(target);
    }

    bool waitForDocument(std::chrono::milliseconds limit) override {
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

    void runScript(const std::string& utf8Script, ScriptWorld world) override {
        // Our own world is one that page content cannot see.
        page_->runJavaScript(QString::fromStdString(utf8Script), world == ScriptWorld::Own
                                                                     ? QWebEngineScript::ApplicationWorld
                                                                     : QWebEngineScript::MainWorld);
    }

    void trigger(EngineAction action) override {
        switch (action) {
        case EngineAction::Back:
            return page_->triggerAction(QWebEnginePage::Back);
        case EngineAction::Forward:
            return page_->triggerAction(QWebEnginePage::Forward);
        case EngineAction::Reload:
            return page_->triggerAction(QWebEnginePage::Reload);
        case EngineAction::Stop:
            return page_->triggerAction(QWebEnginePage::Stop);
        }
    }

    bool busy() const override { return busy_; }

    void setPageScriptsEnabled(bool enabled) override {
        page_->settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, enabled);
    }

    void setHostOptions(const HostOptions& options) override {
        contextMenu_ = options.contextMenu;
        page_->settings()->setAttribute(QWebEngineSettings::ShowScrollBars, options.scrollBars);
        page_->settings()->setAttribute(QWebEngineSettings::AutoLoadImages, options.images);
        page_->setDialogCaption(qt::toQString(options.dialogCaption));
        if (options.userAgentToken != userAgentToken_) {
            UserAgentTokens::replace(QWebEngineProfile::defaultProfile(), userAgentToken_,
                                     options.userAgentToken);
            userAgentToken_ = options.userAgentToken;
        }
    }

private:
    void loadingChanged(const QWebEngineLoadingInfo& info) {
        switch (info.status()) {
        case QWebEngineLoadingInfo::LoadStartedStatus:
            busy_ = true;
            break;
        case QWebEngineLoadingInfo::LoadStoppedStatus:
            busy_ = false;
            events_.stopped();
            break;
        case QWebEngineLoadingInfo::LoadSucceededStatus:
        case QWebEngineLoadingInfo::LoadFailedStatus:
            busy_ = false;
            events_.loaded(true);
            break;
        }
    }

    void showContextMenu(const QPoint& position) {
        if (!contextMenu_) return;
        if (events_.contextMenu(position.x(), position.y())) return;
        QMenu* menu = view_->createStandardContextMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(view_->mapToGlobal(position));
    }

    EngineEvents events_;
    QString programFolder_;
    QPointer<QWebEngineView> view_;
    BrowserPage* page_ = nullptr;
    bool busy_ = false;
    bool contextMenu_ = true;
    // The token this view added to the engine's user-agent string.
    std::string userAgentToken_;
};

} // namespace

EngineView* newQtEngineView(const std::filesystem::path& programFolder, EngineEvents events,
                            QWidget* parent) {
    prepareEngine();
    return new QtEngineView(programFolder, std::move(events), parent);
}

} // namespace platform::web
