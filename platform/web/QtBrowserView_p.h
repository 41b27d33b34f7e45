#pragma once

// The browser view over the Qt web engine. Call prepareBrowserEngine()
// before the QApplication exists. widget() is the view to place in a window.

#include "BrowserView.h"
#include "platform/launch/UrlOpener.h"

#include <QPointer>

#include <filesystem>
#include <optional>
#include <string>

class QPoint;
class QWebEngineView;
class QWidget;

namespace platform::web {

class BrowserPage;

class QtBrowserView : public BrowserView {
public:
    // "about:blank" opens an empty document whose base is `programFolder`, so
    // HTML written into it loads images beside the program. Pages opened
    // with a target go to `opener`.
    QtBrowserView(std::filesystem::path programFolder, launch::UrlOpener& opener, QWidget* parent = nullptr,
                  PageStart start = PageStart::AtOnce);
    ~QtBrowserView() override;
    QtBrowserView(const QtBrowserView&) = delete;
    QtBrowserView& operator=(const QtBrowserView&) = delete;

    QWidget* widget() const;

    void navigate(std::string_view url) override;
    bool waitForDocument(std::chrono::milliseconds limit) override;
    void setBodyHtml(std::string_view html) override;
    void appendHtml(std::string_view html) override;
    void setBodyFontSize(int pixels) override;
    void scrollToEnd() override;
    void runScript(std::string_view function, const std::vector<std::string>& arguments) override;
    void goBack() override;
    void goForward() override;
    void refresh() override;
    void stop() override;
    bool busy() const override { return busy_; }
    void setPageScriptsEnabled(bool enabled) override;
    // Whether the engine page exists yet.
    bool hasPage() const { return page_ != nullptr; }

protected:
    void hostOptionsChanged() override;

private:
    // The engine page, made on first use with the options and the
    // navigation asked for before.
    BrowserPage& page();
    // Runs in our own script world, which page content cannot see.
    void runOwnScript(const std::string& utf8Script);
    void showContextMenu(const QPoint& position);

    std::filesystem::path programFolder_;
    launch::UrlOpener& opener_;
    QPointer<QWebEngineView> view_;
    BrowserPage* page_ = nullptr;
    bool busy_ = false;
    // Asked for before the page existed.
    std::optional<std::string> pendingUrl_;
    bool pageScripts_ = true;
    // The token this view added to the engine's user-agent string.
    std::string userAgentToken_;
};

} // namespace platform::web
