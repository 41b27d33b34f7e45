/*
 * Keeps a holder widget in the window and makes the engine page inside it on demand. Scripts,
 * history actions and a wait for a pending address go through page(), which creates the page on
 * first use, while navigate, host options and the script switch only store their value until then.
 * Engine events return through lambdas that call the host's callbacks.
 */
#include "QtBrowserView_p.h"

#include "EngineView_p.h"
#include "ScriptCall.h"
#include "platform/text/Gbk.h"
#include "platform/ui/Application.h"

#include <QEvent>
#include <QVBoxLayout>
#include <QWidget>

#include <functional>
#include <utility>

namespace platform::web {

namespace {

// The result goes into a script as one string literal, so quotes and line breaks in the markup do
// not end it early.
std::string jsonHtml(std::string_view gbk) {
    return jsonString(text::gbkToUtf8(gbk));
}

// Calls `shown` once, when the widget is first shown.
class FirstShowWatch : public QObject {
public:
    FirstShowWatch(QWidget* widget, std::function<void()> shown) : QObject(widget), shown_(std::move(shown)) {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            // Taken off before the callback runs, so that a later show does not call it again; the
            // watch object itself stays until the widget deletes it as its child.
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
    : programFolder_(std::move(programFolder)), opener_(opener), holder_(new QWidget(parent)) {
    auto* layout = new QVBoxLayout(holder_);
    layout->setContentsMargins(0, 0, 0, 0);
    if (start == PageStart::AtOnce)
        page();
    else
        new FirstShowWatch(holder_, [this] { page(); });
}

QtBrowserView::~QtBrowserView() {
    // The page goes before the holder it was made under. If a parent widget has already deleted
    // the holder, the QPointer is null and the delete does nothing.
    page_.reset();
    delete holder_.data();
}

EngineView& QtBrowserView::page() {
    if (page_) return *page_;
    // The entries follow the field order of EngineEvents; stopped and closeRequested have the same
    // signature, so swapping them would still compile. The callbacks are looked up when an event
    // arrives, so the host may set them after the page is made.
    EngineEvents events{
        [this](std::string url, bool mainFrame) { return allowNavigation(std::move(url), mainFrame); },
        [this](bool mainFrame) { notifyLoaded(mainFrame); },
        [this] {
            if (onStopped) onStopped();
        },
        [this] {
            if (onCloseRequested) onCloseRequested();
        },
        [this](ScriptError error) {
            if (onScriptError) onScriptError(error);
        },
        [this](int x, int y) { return onContextMenu && onContextMenu(x, y); },
        [this](std::string url) { opener_.open(url); },
        [this] { return onRefresh && onRefresh(); }};
    page_ = makeEngineView(programFolder_, std::move(events), holder_);
    holder_->layout()->addWidget(page_->widget());
    holder_->setFocusProxy(page_->widget());
    // Works only once page_ is set. Options and the script switch come before the pending address,
    // so that its document loads under them.
    hostOptionsChanged();
    if (!pageScripts_) page_->setPageScriptsEnabled(false);
    // The exchange empties pendingUrl_ before navigate runs, so busy() asks the page from then on.
    if (pendingUrl_) page_->navigate(*std::exchange(pendingUrl_, std::nullopt));
    return *page_;
}

void QtBrowserView::hostOptionsChanged() {
    // A page not yet made takes them when it is.
    if (page_) page_->setHostOptions(hostOptions());
}

QWidget* QtBrowserView::widget() const {
    return holder_;
}

// Before the page exists, a later address replaces an earlier one.
void QtBrowserView::navigate(std::string_view url) {
    if (page_)
        page_->navigate(url);
    else
        pendingUrl_ = std::string(url);
}

bool QtBrowserView::busy() const {
    // A waiting address counts as busy, so that waitForDocument makes the page and waits instead
    // of returning at once.
    return page_ ? page_->busy() : pendingUrl_.has_value();
}

bool QtBrowserView::waitForDocument(std::chrono::milliseconds limit) {
    if (!busy()) return true;
    return page().waitForDocument(limit);
}

void QtBrowserView::runOwnScript(const std::string& utf8Script) {
    // If an address is pending, page() starts that navigation before the script is handed over.
    page().runScript(utf8Script, ScriptWorld::Own);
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
    page().runScript(scriptCall(function, arguments), ScriptWorld::Page);
}

void QtBrowserView::goBack() {
    page().trigger(EngineAction::Back);
}

void QtBrowserView::goForward() {
    page().trigger(EngineAction::Forward);
}

void QtBrowserView::refresh() {
    page().trigger(EngineAction::Reload);
}

void QtBrowserView::stop() {
    page().trigger(EngineAction::Stop);
}

void QtBrowserView::setPageScriptsEnabled(bool enabled) {
    // Stored even when a page exists, but page() reads it only while making one.
    pageScripts_ = enabled;
    if (page_) page_->setPageScriptsEnabled(enabled);
}

} // namespace platform::web
