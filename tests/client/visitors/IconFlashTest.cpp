/*
 * Checks the blinking of chatting nodes by driving TIconFlash over a manager with two chatting
 * visitors, a and b, on a clock that the test moves by hand. run() advances one interval at a time
 * and notes the image index of both nodes, so each pair in an expectation is one tick: 2 is a
 * node's own picture, 11 the envelope. Ids match whatever their case, which is why "A" and "a" are
 * mixed.
 */
#include "VisitorFixture.h"

#include "client/visitors/TIconFlash.h"
#include "platform/controls/TreeView.h"

#include <gtest/gtest.h>

namespace {

class IconFlashTest : public VisitorFixture {
protected:
    void SetUp() override {
        VisitorFixture::SetUp();
        for (const char* id : {"a", "b"}) {
            add(id);
            manager->SetVisitorStatus(id, kOwnUser, {}, client::vsChatting);
        }
        flash = std::make_unique<client::TIconFlash>(*manager);
    }
    void TearDown() override {
        // It holds on to the manager, so it goes before the base fixture is torn down.
        flash.reset();
        VisitorFixture::TearDown();
    }
    // -1 without a chatting node.
    int image(const char* id) const {
        auto* node = manager->FindChatingNode(id);
        return node ? node->imageIndex() : -1;
    }
    // The pictures of both nodes after each of `ticks` ticks.
    std::vector<std::pair<int, int>> run(int ticks) {
        std::vector<std::pair<int, int>> seen;
        for (int i = 0; i < ticks; ++i) {
            clock->advance(client::TIconFlash::kIntervalMs);
            seen.emplace_back(image("a"), image("b"));
        }
        return seen;
    }
    using Seen = std::vector<std::pair<int, int>>;

    std::unique_ptr<client::TIconFlash> flash;
};

TEST_F(IconFlashTest, ANodeShowsItsOwnPictureAndTheEnvelopeByTurns) {
    flash->Add("A");
    // The first tick still shows a's own picture; the envelope comes with the second and goes with
    // the third.
    EXPECT_EQ(run(3), (Seen{{2, 2}, {11, 2}, {2, 2}}));
    EXPECT_EQ(manager->FindChatingNode("a")->selectedIndex(), 2);
    clock->advance(client::TIconFlash::kIntervalMs);
    EXPECT_EQ(manager->FindChatingNode("a")->selectedIndex(), 11);
}

TEST_F(IconFlashTest, TheFirstRemovalStopsItHoweverOftenItWasAdded) {
    for (int i = 0; i < 3; ++i)
        flash->Add("a");
    flash->Add("b");
    run(2);
    flash->Remove("A");
    EXPECT_EQ(image("a"), 2); // its own picture at once
    EXPECT_FALSE(flash->IsFlashing("a"));
    // Both nodes showed the envelope before the removal; b goes on with its turns undisturbed.
    EXPECT_EQ(run(2), (Seen{{2, 2}, {2, 11}}));
}

TEST_F(IconFlashTest, PausedItKeepsThePicturesAsTheyAre) {
    flash->Add("a");
    run(2);
    flash->Pause();
    EXPECT_EQ(run(2), (Seen{{11, 2}, {11, 2}}));
    flash->Resume();
    // The turns go on where they stopped: a was on the envelope, so the next tick brings its own
    // picture.
    EXPECT_EQ(run(2), (Seen{{2, 2}, {11, 2}}));
}

TEST_F(IconFlashTest, AVisitorWhoseChattingNodeGoesStopsBlinking) {
    flash->Add("a");
    flash->Add("b");
    manager->RemoveVisitor("A");
    EXPECT_FALSE(flash->IsFlashing("a"));
    manager->RemoveChating("b");
    EXPECT_FALSE(flash->IsFlashing("b"));
    clock->advance(5 * client::TIconFlash::kIntervalMs); // no node is touched
    // Back on the chatting tree, it does not blink again by itself.
    manager->SetVisitorStatus("b", kOwnUser, {}, client::vsChatting);
    // Two ticks, since a node that still blinked would show the envelope on the second.
    run(2);
    EXPECT_EQ(image("b"), 2);
}

TEST_F(IconFlashTest, AVisitorWithoutChattingNodeDoesNotBlink) {
    add("c");
    flash->Add("c");
    flash->Add("nobody");
    EXPECT_FALSE(flash->IsFlashing("c"));
    EXPECT_FALSE(flash->IsFlashing("nobody"));
}

} // namespace
