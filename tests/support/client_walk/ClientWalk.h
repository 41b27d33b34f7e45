#pragma once

// The fixture of the tests that walk the real client as an operator does:
// the program signed in against the demo scene, whose rounds are long enough
// that its visitors stay for the whole walk, with the demo's web host on
// loopback for the service's pages, faces, uploads and translation; the places of the main window's controls;
// and the steps that every walk takes. Pictures go to the shots folder as walk-client-*.png.

#include "tests/support/client_on_x/ClientOnX.h"
#include "tests/support/demo_host/DemoWebHost.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace testing_x {

// The envelope of a blinking visitor.
bool envelope(platform::gfx::Color c);

// Window titles in UTF-8: the chat's tool windows 常用对话, 插入表情图片,
// 选择用户, 屏幕截图, 地图定位; the black-list prompt 请输入加入黑名单的理由;
// a tip, 提示; the service pages window of the chat list, 聊天记录.
extern const std::string kPhraseTitle, kFaceTitle, kPickerTitle, kCaptureTitle, kMapTitle, kBlackReasonTitle,
    kTipTitle, kChatListTitle;

// Points inside the main window, from its top-left corner (the skin's frame included).
inline constexpr Point kVisitorPageButton{48, 71}, kColleaguePageButton{124, 71};
inline constexpr Point kSystemMenu{28, 42};
inline constexpr Point kChatListButton{270, 71};
// The scene's first visitor, and the chatting tree's first row.
inline constexpr Point kVisitorTree{60, 158}, kChattingTree{60, 396};
inline constexpr Area kSecondVisitorText{34, 152, 120, 164};
inline constexpr Area kChattingPicture{30, 388, 48, 404};
// The visitor tree's five tool buttons (centres), and a bare place of their strip.
inline constexpr int kToolY = 121, kToolHalf = 8;
inline constexpr int kToolX[] = {25, 51, 77, 103, 129};
inline constexpr Point kBareStrip{170, 121};
// Where the base info panel's close button would stand, at its caption's right end.
inline constexpr Area kBaseInfoClose{770, 113, 779, 127};
// The chat panel's tool buttons.
inline constexpr Point kPhraseButton{245, 239}, kFaceButton{413, 239}, kCaptureButton{525, 239},
    kTransferButton{571, 239};
// The visitors' pop-up menu: ask, open, close, clear, black list, map.
inline constexpr int kVisitorMenuItems = 6, kBlackListItem = 4, kMapItem = 5;
// Where the main window places the map.
inline constexpr int kMapLeft = 200, kMapTop = 30;
// The face picture at the top of a demo service page, in the window that shows it.
inline constexpr Area kPagePicture{12, 75, 60, 120};

class ClientWalk : public ::testing::Test {
protected:
    void SetUp() override;

    // Every window the program shows lies inside the screen.
    void expectAllInsideTheScreen(const std::string& step);

    // Opens a dialog by a button of the main window, pictures it, closes it
    // by the window manager's close button, and checks that it is gone.
    void openAndClose(const ManagedWindow& main, Point button, const std::string& title,
                      const std::string& picture);

    // Presses the key once the window titled `title` has the keyboard; true when it is gone then.
    bool closeByKey(const std::string& title, const std::string& key);

    // Right-clicks the point of the main window, pictures its menu and closes it by Escape.
    void pictureMenu(const ManagedWindow& main, Point at, const std::string& picture);

    // Item `index` of the menu of the scene's first visitor; the window titled `title` it opens.
    ManagedWindow fromVisitorMenu(const ManagedWindow& main, int index, const std::string& title);

    fixture::DemoWebHost web{[] { return std::optional(kOperatorLogin); }};
    std::unique_ptr<ClientOnX> client;
};

} // namespace testing_x
