// The gallery used by hand on a desktop: every family's form opened, its
// skinned controls clicked, typed into and their drop-downs and menus closed
// again, the form rolled up and down and closed, then the gallery closed.
// It passes when the program ends well and every window it showed lay on
// the screen; an MDI child that became a window of its own shows up as one
// more window and fails it.

#include "tests/support/x_input/XInput.h"
#include "tests/support/x_input/XWindows.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <thread>

extern char** environ;

namespace {

using testing_x::ManagedWindow;
using namespace std::chrono_literals;

// The default skin's frame: its client area's offset and its caption buttons.
constexpr int kFrameLeft = 4, kFrameTop = 30;
constexpr int kButtonsRight = 2, kButtonWidth = 22, kButtonMiddleY = 15;
// The gallery window's buttons, one per family, in a column.
constexpr int kFirstSectionY = 45 + 12, kSectionStep = 30, kSectionX = 40;
constexpr int kSections = 17, kOpenDialog = 4;
// The part of a family's form that holds its skinned controls.
constexpr int kPanelWidth = 300, kPanelHeight = 170;

class GalleryWalkTest : public ::testing::Test {
protected:
    void SetUp() override {
        input = testing_x::XInput::openForTest();
        if (!input) return;
        windows = testing_x::XWindows::open();
        ASSERT_TRUE(windows) << "no X server";
    }
    void TearDown() override {
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }

    void start() {
        char program[] = SKINGALLERY_PROGRAM;
        char* argv[] = {program, nullptr};
        ASSERT_EQ(posix_spawn(&pid, SKINGALLERY_PROGRAM, nullptr, nullptr, argv, environ), 0);
    }
    // The program's exit status once it ended, or nothing while it runs.
    std::optional<int> ended() {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) != pid) return std::nullopt;
        pid = 0;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    static void pause(std::chrono::milliseconds ms = 60ms) { std::this_thread::sleep_for(ms); }
    std::optional<ManagedWindow> waitFor(const std::function<bool(const ManagedWindow&)>& which) {
        for (int i = 0; i < 100 && pid > 0; ++i) {
            for (const ManagedWindow& w : windows->list())
                if (which(w)) return w;
            pause(50ms);
        }
        return std::nullopt;
    }
    bool gone(unsigned long id) {
        for (int i = 0; i < 60; ++i) {
            bool there = false;
            for (const ManagedWindow& w : windows->list())
                there = there || w.id == id;
            if (!there) return true;
            pause(50ms);
        }
        return false;
    }
    std::optional<ManagedWindow> current(unsigned long id) {
        for (const ManagedWindow& w : windows->list())
            if (w.id == id) return w;
        return std::nullopt;
    }
    void expectOnScreen(const ManagedWindow& w) {
        EXPECT_TRUE(w.x >= 0 && w.y >= 0 && w.x + w.width <= windows->screenWidth() &&
                    w.y + w.height <= windows->screenHeight())
            << w.title << " at " << w.x << "," << w.y << " " << w.width << "x" << w.height;
    }
    void clickClient(const ManagedWindow& w, int x, int y) {
        input->click(w.x + kFrameLeft + x, w.y + kFrameTop + y);
        pause();
    }
    // The n-th caption button from the right: close, maximize, minimize, roll up.
    void clickCaptionButton(const ManagedWindow& w, int n) {
        input->click(w.x + w.width - kButtonsRight - kButtonWidth * n - kButtonWidth / 2,
                     w.y + kButtonMiddleY);
        pause(150ms);
    }

    // Clicks its skinned controls, types into what took the focus, and closes
    // with Escape whatever a click opened; then rolls it up and down when
    // its frame has that button.
    void walk(const ManagedWindow& form, bool rollUp) {
        for (int y = 10; y < kPanelHeight; y += 40)
            for (int x = 15; x < kPanelWidth; x += 60) {
                clickClient(form, x, y);
                input->key("a");
                input->key("Down");
                input->key("Escape");
                pause();
                if (!current(form.id)) return; // a dialog that Escape cancels
            }
        if (!rollUp) return;
        const int height = current(form.id)->height;
        clickCaptionButton(form, 3);
        auto rolled = current(form.id);
        ASSERT_TRUE(rolled);
        EXPECT_LT(rolled->height, height) << form.title << " did not roll up";
        clickCaptionButton(*rolled, 3);
        EXPECT_EQ(current(form.id)->height, height) << form.title << " did not roll down";
    }

    std::unique_ptr<testing_x::XInput> input;
    std::unique_ptr<testing_x::XWindows> windows;
    pid_t pid = 0;
};

TEST_F(GalleryWalkTest, EveryFamilyOpensWorksAndClosesAndTheProgramEndsWell) {
    start();
    auto gallery = waitFor([](const ManagedWindow& w) { return w.title == "skingallery"; });
    ASSERT_TRUE(gallery) << "the gallery window never showed";
    expectOnScreen(*gallery);
    for (int section = 0; section < kSections; ++section) {
        SCOPED_TRACE(section);
        clickClient(*gallery, kSectionX, kFirstSectionY + section * kSectionStep);
        auto form = waitFor([&](const ManagedWindow& w) { return w.id != gallery->id; });
        ASSERT_TRUE(form) << "no form opened";
        pause(200ms);
        const bool mdi = section == kSections - 1;
        for (const ManagedWindow& w : windows->list()) {
            expectOnScreen(w);
            if (mdi)
                EXPECT_TRUE(w.id == gallery->id || w.id == form->id) << "a window of its own: " << w.title;
        }
        walk(*form, section != kOpenDialog);
        // What the walk showed besides (the tab bars' children) lies on the screen too.
        for (const ManagedWindow& w : windows->list()) {
            expectOnScreen(w);
            if (w.id != gallery->id && w.id != form->id) windows->close(w.id);
        }
        if (current(form->id)) clickCaptionButton(*form, 0);
        ASSERT_TRUE(gone(form->id)) << form->title << " did not close";
        for (const ManagedWindow& w : windows->list())
            ASSERT_TRUE(w.id == gallery->id || gone(w.id)) << w.title << " did not close";
        ASSERT_FALSE(ended()) << "the program ended";
    }
    clickCaptionButton(*gallery, 0);
    std::optional<int> status;
    for (int i = 0; i < 100 && !(status = ended()); ++i)
        pause(50ms);
    EXPECT_EQ(status, 0);
}

} // namespace
