// The real client program walked through as an operator does: signed in by
// typing, the visitor tree's tool glyphs and the chat panel's base info
// without a close button, the page buttons, both trees' pop-up menus, the
// map placed beside the main window, the chat panel's tool windows closed
// by mouse, the black-list prompt answered by keys, the main menu, and the
// closing question. Every window stays inside the screen and every dialog
// is gone once closed; a picture of each step goes to the shots folder as
// walk-client-*.png.

#include "tests/support/client_walk/ClientWalk.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using namespace testing_x;
using platform::gfx::Color;

namespace {

using ClientWalkTest = ClientWalk;

// The ground of a page button held down, and of a tree's selected row.
bool downBlue(Color c) {
    using namespace platform::gfx;
    return redOf(c) > 185 && redOf(c) < 215 && greenOf(c) > 205 && greenOf(c) < 235 && blueOf(c) > 240;
}
bool selectedBlue(Color c) {
    using namespace platform::gfx;
    return redOf(c) < 90 && greenOf(c) > 110 && greenOf(c) < 170 && blueOf(c) > 170;
}
// A band of a page button's ground above its caption.
Area groundOf(Point button) {
    return {button.x - 20, 58, button.x + 20, 62};
}
// The chatting tree's first row, right of its text.
constexpr Area kChattingRow{110, 390, 190, 402};

TEST_F(ClientWalkTest, WalksTheMainWindowItsMenusAndDialogsByMouseAndKeys) {
    // The password typed into the login dialog.
    const ManagedWindow main = client->startSignedIn();
    ASSERT_NE(main.id, 0u);
    ASSERT_TRUE(client->waitToShow(main, kSecondVisitorText, dark)) << "the second visitor never came";
    ASSERT_TRUE(client->waitToShow(main, kChattingPicture, envelope)) << "the writing visitor does not blink";
    client->shoot(main, "main");
    expectAllInsideTheScreen("main");

    // Each tool button above the visitor tree draws its glyph over the strip.
    const platform::gfx::Bitmap shot = client->windows().picture(main);
    const Color strip = shot.pixel(kBareStrip.x, kBareStrip.y);
    for (const int x : kToolX) {
        int drawn = 0;
        for (int y = kToolY - kToolHalf; y < kToolY + kToolHalf; ++y)
            for (int dx = -kToolHalf; dx < kToolHalf; ++dx)
                drawn += shot.pixel(x + dx, y) != strip;
        EXPECT_GT(drawn, 40) << "the tool button at " << x << " shows no glyph";
    }

    // The page buttons: a page is shown once its button stays down and the other one is up.
    const auto shown = [&](Point down, Point up) {
        return waitFor([&] {
            return client->shows(main, groundOf(down), downBlue) &&
                   !client->shows(main, groundOf(up), downBlue);
        });
    };
    client->clickIn(main, kColleaguePageButton);
    EXPECT_TRUE(shown(kColleaguePageButton, kVisitorPageButton)) << "the colleague page never showed";
    client->shoot(main, "colleague-page");
    client->clickIn(main, kVisitorPageButton);
    EXPECT_TRUE(shown(kVisitorPageButton, kColleaguePageButton)) << "the visitor page never showed";
    client->shoot(main, "visitor-page");

    // Both trees' menus, the chatting entry shown first so that its menu
    // opens at once; the visitor's opens the map where the main window places it.
    client->clickIn(main, kChattingTree);
    ASSERT_TRUE(client->waitToShow(main, kChattingRow, selectedBlue))
        << "the chatting entry was never selected";
    pictureMenu(main, kChattingTree, "chatting-tree-menu");
    pictureMenu(main, kVisitorTree, "visitor-tree-menu");
    const ManagedWindow map = fromVisitorMenu(main, kMapItem, kMapTitle);
    ASSERT_NE(map.id, 0u) << "no map window";
    client->shoot(map, "map");
    EXPECT_NEAR(map.x, main.x + kMapLeft, 2) << "the map stands at the main window's left + 200";
    EXPECT_NEAR(map.y, main.y + kMapTop, 2) << "the map stands at the main window's top + 30";
    expectAllInsideTheScreen("map");
    EXPECT_TRUE(client->closeWindow(map, kMapTitle)) << "the map stayed open";
    client->shoot(main, "chat-panel");
    EXPECT_FALSE(client->shows(main, kBaseInfoClose, dark)) << "the base info panel has a close button";

    // The chat panel's tool windows, each closed by mouse.
    openAndClose(main, kPhraseButton, kPhraseTitle, "phrase-book");
    openAndClose(main, kFaceButton, kFaceTitle, "faces");
    openAndClose(main, kTransferButton, kPickerTitle, "transfer");
    openAndClose(main, kCaptureButton, kCaptureTitle, "capture");

    // The black list by keys: the reason typed and confirmed by Return, the tip closed by Return.
    const ManagedWindow prompt = fromVisitorMenu(main, kBlackListItem, kBlackReasonTitle);
    ASSERT_NE(prompt.id, 0u) << "no black-list prompt";
    ASSERT_TRUE(waitFor([&] { return client->desk().hasFocus(prompt); })) << "the prompt has no keyboard";
    client->type("spam");
    client->shoot(prompt, "black-list-prompt");
    const platform::gfx::Bitmap beforeTip = client->screen();
    EXPECT_TRUE(closeByKey(kBlackReasonTitle, "Return")) << "Return left the prompt open";
    ASSERT_NE(client->waitForWindow(kTipTitle, beforeTip).id, 0u) << "no tip after the black list";
    client->shootScreen("black-list-tip");
    EXPECT_TRUE(closeByKey(kTipTitle, "Return")) << "Return left the tip open";

    // A page button opens the service pages window, pictured once its page shows.
    const ManagedWindow pages = client->openWindow(main, kChatListButton, kChatListTitle, "service-pages");
    ASSERT_NE(pages.id, 0u) << "no service pages window";
    EXPECT_TRUE(client->waitToShow(pages, kPagePicture, pureHue)) << "the service page never showed";
    client->shoot(pages, "service-pages");
    expectAllInsideTheScreen("service-pages");
    EXPECT_TRUE(client->closeWindow(pages, kChatListTitle)) << "the service pages window stayed open";

    // The main menu drops below its title in the bar.
    const auto systemMenu = client->openMenu(main.x + kSystemMenu.x, main.y + kSystemMenu.y, 1, 10s, 20);
    ASSERT_TRUE(systemMenu) << "no main menu";
    client->shoot(main, "main-menu");
    client->input().key("Escape");
    EXPECT_TRUE(client->menuCloses(*systemMenu));

    EXPECT_TRUE(client->quit(main)) << "the program did not end well after the closing question";
}

} // namespace
