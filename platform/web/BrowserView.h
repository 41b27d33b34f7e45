#pragma once

// The browser view the chat panel, the colleague view, the service pages and
// the map place. Text crossing this interface is GBK, like all text inside
// the system.

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::web {

// Handed to onBeforeNavigate before a document or frame starts loading,
// also for links clicked inside the document. Setting `cancel` stops it.
struct Navigation {
    std::string url;
    bool mainFrame = true;
    bool cancel = false;
};

// What the host lets the view show around the page. The view draws no
// border of its own and never shows a dialog for a script error, so the
// chat views and pages always have those as they want them.
struct HostOptions {
    bool scrollBars = true;
    // Off: a right click on the page opens no menu of the engine.
    bool contextMenu = true;
    // Off: the page's pictures are not loaded.
    bool images = true;
    // The caption of the page's script dialogs (alert, confirm, prompt);
    // empty: the engine's own.
    std::string dialogCaption{};
    // Added to the user-agent string of every page while a view carries it.
    std::string userAgentToken{};
    bool operator==(const HostOptions&) const = default;
};

// An error that a script of the page did not catch.
struct ScriptError {
    std::string message;
    std::string url;
    int line = 0;
};

// When a view makes its engine page, which starts the engine if no view
// has yet. WhenShown: when the view is first shown or something needs its
// document; a navigation asked for before waits for it. A window whose
// views are not yet shown then costs no engine start.
enum class PageStart { AtOnce, WhenShown };

class BrowserView {
public:
    virtual ~BrowserView() = default;

    std::function<void(Navigation&)> onBeforeNavigate;
    // Once for every finished navigation, of the main document or of a frame.
    std::function<void(bool mainFrame)> onLoaded;
    // Loading of the main document was stopped before it finished.
    std::function<void()> onStopped;
    // The page asked to close its window.
    std::function<void()> onCloseRequested;
    std::function<void(const ScriptError&)> onScriptError;
    // A right click on the page at a point of the view; true when handled,
    // so that the engine's menu stays closed.
    std::function<bool(int x, int y)> onContextMenu;
    // Before every reload, refresh()'s and the engine's own (its menu);
    // true when handled, and the page is not reloaded.
    std::function<bool()> onRefresh;

    // A URL, "about:blank" or an absolute local file path. Only http, https,
    // "about:blank" and files of the program folder load; "palumo:" command
    // links reach onBeforeNavigate and load nothing; anything else is refused
    // before onBeforeNavigate hears of it.
    virtual void navigate(std::string_view url) = 0;
    // Handles events until the navigation under way has finished (at once
    // when there is none); false when `limit` ran out first.
    virtual bool waitForDocument(std::chrono::milliseconds limit) = 0;

    // Operations on the current document; each runs after those called before it.
    virtual void setBodyHtml(std::string_view html) = 0;
    virtual void appendHtml(std::string_view html) = 0;
    virtual void setBodyFontSize(int pixels) = 0;
    virtual void scrollToEnd() = 0;
    // Calls a function of the page (a dotted name such as "showAddress") with
    // each argument passed as a string value, never as script text.
    virtual void runScript(std::string_view function, const std::vector<std::string>& arguments) = 0;

    virtual void goBack() = 0;
    virtual void goForward() = 0;
    virtual void refresh() = 0;
    virtual void stop() = 0;
    virtual bool busy() const = 0;

    // Off: scripts of the page's content do not run; the operations above still work.
    virtual void setPageScriptsEnabled(bool enabled) = 0;

    const HostOptions& hostOptions() const { return hostOptions_; }
    void setHostOptions(const HostOptions& options) {
        hostOptions_ = options;
        hostOptionsChanged();
    }

protected:
    virtual void hostOptionsChanged() {}
    // False when the navigation was cancelled.
    bool allowNavigation(std::string url, bool mainFrame);
    void notifyLoaded(bool mainFrame);

private:
    HostOptions hostOptions_;
};

} // namespace platform::web
