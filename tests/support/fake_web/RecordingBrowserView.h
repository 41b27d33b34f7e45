#pragma once

// A browser view for tests: records every call, keeps the body the calls
// would leave, and lets the test finish loads and click links.

#include "platform/web/BrowserView.h"

namespace platform::web {

class RecordingBrowserView : public BrowserView {
public:
    struct Call {
        std::string operation;
        std::vector<std::string> arguments;
        bool operator==(const Call&) const = default;
    };

    std::vector<Call> calls;
    std::string body;
    bool pageScriptsEnabled = true;

    void navigate(std::string_view url) override;
    // Nothing happens while it waits: true when no navigation is under way.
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
    bool busy() const override { return loading_; }
    void setPageScriptsEnabled(bool enabled) override;

    // The navigation under way ends with a fresh, empty document.
    void finishLoading();
    // A frame of the document finished loading.
    void finishFrame();
    // A link in the document; true when the view let it navigate.
    bool clickLink(const std::string& url, bool mainFrame = true);

private:
    void record(std::string operation, std::vector<std::string> arguments = {});

    bool loading_ = false;
};

} // namespace platform::web
