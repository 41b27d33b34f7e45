// Pictures of the chat panel in the stored skin: without a visitor, with a
// visitor in a short chat, and with a long transcript scrolled to its end.

#include "ChatPageFixture.h"

#include "client/chat/ChatPageTexts.h"

#include "skin/controls/TskSkinRichEdit.h"
#include "tests/support/screenshots/Screenshots.h"

#include <gtest/gtest.h>

namespace {

class ChatPageScreenshotTest : public ChatPageFixture {
protected:
    void SetUp() override {
        ChatPageFixture::SetUp();
        // The transcript's pictures, as the build made them.
        std::filesystem::copy(std::filesystem::path(QUORVO_BIN_DIR) / "img", dir / "img");
    }
    void shoot(const std::string& name) {
        platform::ui::testing::waitUntil([] { return false; }, 800); // let the page paint
        platform::ui::testing::saveShot(form->grabImage(), name);
    }
    void chat(client::TVisitor& visitor, int lines) {
        for (int i = 0; i < lines; ++i) {
            manager->AppendChat(visitor.VisitorID,
                                "\xC4\xE3\xBA\xC3, message " + std::to_string(i) + " <b>bold</b> " +
                                    "<a href=\"http://example.com/\">http://example.com/</a>",
                                client::ckVisitor);
            manager->AppendChat(visitor.VisitorID, "answer " + std::to_string(i) + " [:3]", client::ckOwn);
        }
    }
};

TEST_F(ChatPageScreenshotTest, NobodyAShortChatAndALongOne) {
    shoot("chat-page-empty");

    client::TVisitor& visitor = show("visitor-20261213");
    visitor.Name = "\xD5\xC5\xC8\xFD"; // 张三
    visitor.FromURL = "http://search.example.org/q?w=shoes";
    visitor.ToURL = "http://shop.example.com/item/7.htm";
    manager->SetVisitorStatus(visitor.VisitorID, "alice", {}, client::vsChatting);
    chat(visitor, 2);
    manager->AppendChat(visitor.VisitorID, std::string(client::texts::chatpage::kVoiceInvitation) + ".",
                        client::ckInfo);
    panel->ShowVisitor(&visitor);
    panel->SetPreviewText("typing...");
    panel->memSendMsg->setText("www.example.com [:1]");
    shoot("chat-page-visitor");

    chat(visitor, 300);
    EXPECT_GT(evaluate("window.scrollY").toInt(), 0);
    shoot("chat-page-long");
}

} // namespace
