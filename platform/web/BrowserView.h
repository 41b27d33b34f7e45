#pragma once

// The browser view the chat panel, the colleague view, the service pages and
// the map place. Text crossing this interface is GBK, like all text inside
// the system.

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
    bool operator==(const HostOptions&) const = default;
};

class BrowserView {
public:
    virtual ~BrowserView() = default;

    std::function<void(Navigation&)> onBeforeNavigate;
    // Once for every finished navigation, of the main document or of a frame.
    std::function<void(bool mainFrame)> onLoaded;

    // A URL, "about:blank" or an absolute local file path.
    virtual void navigate(std::string_view url) = 0;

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
