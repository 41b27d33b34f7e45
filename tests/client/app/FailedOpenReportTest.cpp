// An address handed to the desktop that no browser opens is told to the
// operator in a box, whether the opener cannot start or ends without opening.

#include "client/app/FailedOpenReport.h"

#include "platform/launch/ProgramLauncher.h"
#include "tests/support/scripted_dialogs/ScriptedMessageBoxes.h"
#include "tests/support/ui_test/UiTest.h"

namespace {

using platform::launch::DesktopUrlOpener;

class FailedOpenReportTest : public platform::ui::testing::UiTest {
protected:
    platform::dialogs::ScriptedMessageBoxes boxes;
    platform::launch::ProcessLauncher launcher;
};

TEST_F(FailedOpenReportTest, AnOpenerThatFailsIsToldInABox) {
    const std::string url = "http://127.0.0.1:9/client/login.jsp";
    struct Case {
        const char* opener;
        bool starts;
    };
    const Case cases[] = {
        {"/bin/false", true},             // no browser on the desktop: the opener ends with an error
        {"/nonexistent/xdg-open", false}, // no opener at all
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.opener);
        boxes.shown.clear();
        DesktopUrlOpener urls(launcher, client::TellFailedOpen(*app, boxes), c.opener);
        EXPECT_EQ(urls.open(url), c.starts);
        ASSERT_TRUE(platform::ui::testing::waitUntil([&] { return !boxes.shown.empty(); }, 10000));
        EXPECT_EQ(boxes.shown[0].text, std::string(client::kUrlNotOpened) + "\n" + url);
        EXPECT_EQ(boxes.shown[0].icon, platform::dialogs::MessageIcon::Warning);
    }
}

TEST_F(FailedOpenReportTest, AnOpenerThatSucceedsTellsNothing) {
    DesktopUrlOpener good(launcher, client::TellFailedOpen(*app, boxes), "/bin/true");
    DesktopUrlOpener bad(launcher, client::TellFailedOpen(*app, boxes), "/bin/false");
    EXPECT_TRUE(good.open("http://127.0.0.1:9/good"));
    EXPECT_TRUE(bad.open("http://127.0.0.1:9/bad"));
    ASSERT_TRUE(platform::ui::testing::waitUntil([&] { return !boxes.shown.empty(); }, 10000));
    app->processMessages();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_NE(boxes.shown[0].text.find("/bad"), std::string::npos);
}

} // namespace
