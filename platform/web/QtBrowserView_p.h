#pragma once

// The browser view of the program: a widget to place in a window, whose
// engine page is made by the web engine module when first needed. What is
// asked of it before then (an address, options, scripts off) the page
// takes when it is made.

#include "BrowserView.h"
#include "platform/launch/UrlOpener.h"

#include <QPointer>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

class QWidget;

namespace platform::web {

class EngineView;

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
    bool busy() const override;
    void setPageScriptsEnabled(bool enabled) override;
    // Whether the engine page exists yet.
    bool hasPage() const { return page_ != nullptr; }

protected:
    void hostOptionsChanged() override;

private:
    // The engine page, made on first use with what was asked for before.
    EngineView& page();
    // Runs in our own script world, which page content cannot see.
    void runOwnScript(const std::string& utf8Script);

    std::filesystem::path programFolder_;
    launch::UrlOpener& opener_;
    // Holds the engine's widget once there is one.
    QPointer<QWidget> holder_;
    std::unique_ptr<EngineView> page_;
    // Asked for before the page existed.
    std::optional<std::string> pendingUrl_;
    bool pageScripts_ = true;
};

} // namespace platform::web
