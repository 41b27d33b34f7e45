// Pictures of the chat panel in the stored skin: without a visitor, with a
// visitor in a short chat, and with a long transcript scrolled to its end.

#include "ChatPageFixture.h"

#include "client/chat/ChatPageTexts.h"

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Png.h"
#include "skin/controls/TskSkinRichEdit.h"

#include <gtest/gtest.h>

namespace {

class ChatPageScreenshotTest : public ChatPageFixture {
protected:
    void SetUp() override {
        ChatPageFixture::SetUp();
        // The transcript's pictures, as small coloured squares.
        std::filesystem::create_directories(dir / "img");
        const std::pair<const char*, platform::gfx::Color> pictures[] = {
            {"cus.gif", 0x00C08040}, {"me.gif", 0x004080C0}, {"info.jpg", 0x0040A040}};
        for (const auto& [name, colour] : pictures) {
            platform::gfx::Bitmap square(16, 16);
            square.fill(colour);
            platform::gfx::writePng(square, dir / "img" / name);
        }
    }
    void shoot(const std::string& name) {
        platform::ui::testing::waitUntil([] { return false; }, 800); // let the page paint
        const std::filesystem::path folder = QUORVO_SCREENSHOT_DIR;
        std::filesystem::create_directories(folder);
        platform::gfx::writePng(form->grabImage(), folder / (name + ".png"));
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
