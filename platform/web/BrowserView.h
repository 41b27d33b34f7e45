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

protected:
    // False when the navigation was cancelled.
    bool allowNavigation(std::string url, bool mainFrame);
    void notifyLoaded(bool mainFrame);
};

} // namespace platform::web
