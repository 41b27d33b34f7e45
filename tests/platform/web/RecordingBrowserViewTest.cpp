/*
 * Drives the recording fake of the browser view and checks its events and its call list. A
 * navigation goes first to onBeforeNavigate, whose cancel flag decides whether it goes on, and
 * onLoaded follows only when the test itself finishes the load. Other calls are kept in order as a
 * name with its arguments as text.
 */
#include "tests/support/fake_web/RecordingBrowserView.h"

#include <gtest/gtest.h>

using namespace platform::web;
using Call = RecordingBrowserView::Call;

TEST(RecordingBrowserView, NavigationRunsThroughTheEventsLikeTheRealView) {
    RecordingBrowserView view;
    std::vector<std::string> seen;
    std::vector<bool> loaded;
    view.onBeforeNavigate = [&](Navigation& navigation) {
        seen.push_back(navigation.url);
        navigation.cancel = navigation.url.starts_with("palumo:");
    };
    view.onLoaded = [&](bool mainFrame) { loaded.push_back(mainFrame); };

    view.navigate("about:blank");
    EXPECT_TRUE(view.busy());
    view.finishLoading();
    EXPECT_FALSE(view.busy());
    view.setBodyHtml("<p>a</p>");
    view.appendHtml("<p>b</p>");
    EXPECT_EQ(view.body, "<p>a</p><p>b</p>");
    // The handler cancels this address, so the click reports false, yet the address still lands in
    // seen.
    EXPECT_FALSE(view.clickLink("palumo://2&/"));
    EXPECT_TRUE(view.clickLink("http://example.com/", false));
    EXPECT_EQ(seen, (std::vector<std::string>{"about:blank", "palumo://2&/", "http://example.com/"}));
    view.finishFrame();
    EXPECT_EQ(loaded, (std::vector<bool>{true, false}));
    // The main load was finished above and only a frame's followed, so there is none left to
    // finish.
    EXPECT_THROW(view.finishLoading(), std::logic_error);
}

TEST(RecordingBrowserView, RecordsCallsInOrderAndChecksScriptNames) {
    RecordingBrowserView view;
    view.setBodyFontSize(12);
    view.scrollToEnd();
    view.runScript("showAddress", {"x", "y"});
    view.setPageScriptsEnabled(false);
    // The refused name throws and leaves no entry in calls.
    EXPECT_THROW(view.runScript("alert(1)", {}), std::invalid_argument);
    EXPECT_EQ(view.calls, (std::vector<Call>{{"setBodyFontSize", {"12"}},
                                             {"scrollToEnd", {}},
                                             {"runScript", {"showAddress", "x", "y"}},
                                             {"setPageScriptsEnabled", {"false"}}}));
}
