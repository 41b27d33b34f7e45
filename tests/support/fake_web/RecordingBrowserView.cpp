/*
 * Records the calls made on the view and imitates just enough of a browser for its callers to
 * react. An allowed navigation or main-frame click marks the view busy, and it stays so until the
 * test finishes the load or the code under test stops it.
 */
#include "RecordingBrowserView.h"

#include "platform/web/ScriptCall.h"

#include <stdexcept>

namespace platform::web {

void RecordingBrowserView::record(std::string operation, std::vector<std::string> arguments) {
    calls.push_back({std::move(operation), std::move(arguments)});
}

void RecordingBrowserView::navigate(std::string_view url) {
    record("navigate", {std::string(url)});
    // The call is recorded even when the navigation is refused, but only an allowed one makes the
    // view busy.
    if (allowNavigation(std::string(url), true)) loading_ = true;
}

bool RecordingBrowserView::waitForDocument(std::chrono::milliseconds) {
    return !loading_;
}

void RecordingBrowserView::setBodyHtml(std::string_view html) {
    record("setBodyHtml", {std::string(html)});
    body = html;
}

void RecordingBrowserView::appendHtml(std::string_view html) {
    record("appendHtml", {std::string(html)});
    body += html;
}

void RecordingBrowserView::setBodyFontSize(int pixels) {
    record("setBodyFontSize", {std::to_string(pixels)});
}

void RecordingBrowserView::scrollToEnd() {
    record("scrollToEnd");
}

void RecordingBrowserView::runScript(std::string_view function, const std::vector<std::string>& arguments) {
    // The name is checked before recording, so one rejected by an exception leaves no call behind.
    requireScriptFunctionName(function);
    std::vector<std::string> recorded{std::string(function)};
    recorded.insert(recorded.end(), arguments.begin(), arguments.end());
    record("runScript", std::move(recorded));
}

void RecordingBrowserView::goBack() {
    record("goBack");
}

void RecordingBrowserView::goForward() {
    record("goForward");
}

void RecordingBrowserView::refresh() {
    record("refresh");
}

void RecordingBrowserView::stop() {
    record("stop");
    if (!loading_) return;
    // Cleared before the callback, which thus finds the view idle and may start a new navigation.
    loading_ = false;
    if (onStopped) onStopped();
}

void RecordingBrowserView::setPageScriptsEnabled(bool enabled) {
    record("setPageScriptsEnabled", {enabled ? "true" : "false"});
    pageScriptsEnabled = enabled;
}

void RecordingBrowserView::finishLoading() {
    if (!loading_) throw std::logic_error("finishLoading without a navigation under way");
    loading_ = false;
    // Emptied before the load is announced, so that whatever a load handler writes into the new
    // document is kept.
    body.clear();
    notifyLoaded(true);
}

void RecordingBrowserView::finishFrame() {
    notifyLoaded(false);
}

bool RecordingBrowserView::clickLink(const std::string& url, bool mainFrame) {
    const bool allowed = allowNavigation(url, mainFrame);
    // A click inside a frame leaves the view idle, and no click is added to the recorded calls.
    if (allowed && mainFrame) loading_ = true;
    return allowed;
}

} // namespace platform::web
