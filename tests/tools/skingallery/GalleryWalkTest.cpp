// The gallery used by hand on a desktop: every family's form opened, its
// skinned controls clicked, typed into and their drop-downs and menus closed
// again, the form rolled up and down and closed, then the gallery closed.
// The open dialog goes through folders and back, and its file-type combo
// takes a pick by mouse; an MDI child is maximized, restored and closed by
// its caption buttons and the menu bar's. It passes
// when the program ends well, every window it showed lay on the screen and
// the MDI children inside their form; a child that became a window of its
// own shows up as one more window and fails it.

#include "tests/support/temp_dir/TempDirTest.h"
#include "tests/support/x_desktop/XDesk.h"
#include "tests/support/x_input/XInput.h"
#include "tests/support/x_input/XWindows.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using testing_x::ManagedWindow;
using namespace std::chrono_literals;

// The default skin's frame: its client area's offset and its caption buttons.
constexpr int kFrameLeft = 4, kFrameTop = 30;
constexpr int kButtonsRight = 2, kButtonWidth = 22, kButtonMiddleY = 15;
// The gallery window's buttons, one per family, in a column.
constexpr int kFirstSectionY = 45 + 12, kSectionStep = 30, kSectionX = 40;
constexpr int kSections = 17, kOpenDialog = 4, kMdi = 16;
// The part of a family's form that holds its skinned controls.
constexpr int kPanelWidth = 300, kPanelHeight = 170;

// The open dialog: its first two items, its back and up buttons, its cancel
// button, and what shows the folder: the "Look in" box and the first items.
constexpr int kFirstItemX = 40, kFirstItemY = 66, kItemStep = 19;
constexpr int kBackX = 337, kUpX = 362, kToolY = 42, kCancelX = 410, kCancelY = 297;
constexpr int kFolderViewX = 64, kFolderViewY = 32, kFolderViewWidth = 220, kFolderViewHeight = 20;
// Its file-type combo, of two types, and the text it shows left of its button.
constexpr int kFilterX = 219, kFilterY = 295;
constexpr int kFilterTextX = 80, kFilterTextY = 288, kFilterTextWidth = 200, kFilterTextHeight = 14;

// The MDI form: its menu bar's height and, while a child is maximized, the
// child's minimize, restore and close buttons on it, from the form's right.
constexpr int kMenuBarHeight = 25, kBarButtonY = 13, kBarRestore = 33, kBarClose = 14;
// Its children: each a cascade step down and right from the one before.
constexpr int kChildWidth = 220, kChildHeight = 150, kCascadeStep = 24;

using Image = std::vector<unsigned long>;

// Mapped is not yet drawn: the screen's black until the skin's light ground shows.
bool anyLight(const Image& now) {
    return std::any_of(now.begin(), now.end(), [](unsigned long p) {
        return (p >> 16 & 0xFF) > 200 && (p >> 8 & 0xFF) > 200 && (p & 0xFF) > 200;
    });
}
// Glyphs and text on that ground.
bool anyDark(const Image& now) {
    return std::any_of(now.begin(), now.end(), [](unsigned long p) {
        return (p >> 16 & 0xFF) < 128 && (p >> 8 & 0xFF) < 128 && (p & 0xFF) < 128;
    });
}

class GalleryWalkTest : public TempDirTest {
protected:
    void SetUp() override {
        TempDirTest::SetUp();
        input = testing_x::XInput::openForTest();
        if (!input) return;
        windows = testing_x::XWindows::open();
        ASSERT_TRUE(windows) << "no X server";
        desk = std::make_unique<testing_x::XDesk>();
    }
    void TearDown() override {
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        TempDirTest::TearDown();
    }

    // From a program folder of its own, where the open dialog starts: two
    // folders, the first holding one more.
    void start() {
        const std::string program = (dir_ / "skingallery").string();
        std::filesystem::copy_file(SKINGALLERY_PROGRAM, program);
        std::filesystem::create_directories(dir_ / "one" / "two");
        std::filesystem::create_directories(dir_ / "other");
        std::vector<char> name(program.begin(), program.end());
        name.push_back('\0');
        char* argv[] = {name.data(), nullptr};
        ASSERT_EQ(posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ), 0);
    }
    // The program's exit status once it ended, or nothing while it runs.
    std::optional<int> ended() {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) != pid) return std::nullopt;
        pid = 0;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    // Polls until `done`; false when the limit passed first. The limit only
    // ends a wait for what never comes: a sanitizer build on a busy machine
    // may take seconds for a form.
    static bool until(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + 30s;
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            std::this_thread::sleep_for(50ms);
        }
        return true;
    }
    std::optional<ManagedWindow> waitFor(const std::function<bool(const ManagedWindow&)>& which) {
        std::optional<ManagedWindow> found;
        until([&] {
            for (const ManagedWindow& w : windows->list())
                if (!found && which(w)) found = w;
            return found.has_value() || pid <= 0;
        });
        return found;
    }
    bool gone(unsigned long id) {
        return until([&] { return !current(id); });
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
    }
    // The n-th caption button from the right: close, maximize, minimize, roll up.
    void clickCaptionButton(const ManagedWindow& w, int n) {
        input->click(w.x + w.width - kButtonsRight - kButtonWidth * n - kButtonWidth / 2,
                     w.y + kButtonMiddleY);
    }

    // A picture for a person to look at, in the build's shots folder.
    void shoot(const ManagedWindow& w, const std::string& name) {
        windows->shoot(w, std::filesystem::path(QUORVO_SHOTS_DIR) / (name + ".png"));
    }
    Image image(const ManagedWindow& w, int x, int y, int width, int height) {
        return windows->image(w.x + x, w.y + y, width, height);
    }
    // Waits until the screen shows, in the rectangle of the window, what
    // `holds` asks for.
    bool shows(const ManagedWindow& w, int x, int y, int width, int height,
               const std::function<bool(const Image&)>& holds) {
        return until([&] { return holds(image(w, x, y, width, height)); });
    }

    // The pop-up that opens on a click at the screen point, once painted.
    std::optional<ManagedWindow> popupOpenedBy(int x, int y) {
        const std::vector<unsigned long> before = desk->popupIds();
        input->click(x, y);
        std::vector<ManagedWindow> added;
        if (!until([&] { return !(added = desk->popupsSince(before)).empty(); })) return std::nullopt;
        const ManagedWindow& popup = added.back();
        if (!shows(popup, 0, 0, popup.width, popup.height, anyLight)) return std::nullopt;
        return popup;
    }
    bool popupGone(unsigned long id) {
        return until([&] { return !desk->showsPopup(id); });
    }

    // The dialog is modal: its file-type list, a window of its own, still
    // takes a pick by mouse, a click to open and a click on the second type.
    void pickSecondFileType(const ManagedWindow& dialog) {
        auto text = [&] {
            return image(dialog, kFilterTextX, kFilterTextY, kFilterTextWidth, kFilterTextHeight);
        };
        const std::optional<ManagedWindow> list = popupOpenedBy(dialog.x + kFilterX, dialog.y + kFilterY);
        ASSERT_TRUE(list) << "the file-type combo did not drop its list";
        const Image first = text();
        input->click(list->x + list->width / 2, list->y + list->height * 3 / 4);
        if (!popupGone(list->id)) {
            ADD_FAILURE() << "a click on the second file type left the list open";
            input->key("Escape");
            return;
        }
        EXPECT_TRUE(shows(dialog, kFilterTextX, kFilterTextY, kFilterTextWidth, kFilterTextHeight,
                          [&](const Image& now) { return now != first; }))
            << "the combo does not show the file type picked";
    }

    // Into a folder by a double-click, into the next by Enter, up by
    // Backspace and the up button, back by the back button; then cancelled.
    void walkOpenDialog(const ManagedWindow& dialog) {
        auto folderView = [&] {
            EXPECT_TRUE(
                shows(dialog, kFolderViewX, kFolderViewY, kFolderViewWidth, kFolderViewHeight, anyLight))
                << "the folder view is never drawn";
            return image(dialog, kFolderViewX, kFolderViewY, kFolderViewWidth, kFolderViewHeight);
        };
        auto showsFolder = [&](const Image& expected, bool same) {
            return shows(dialog, kFolderViewX, kFolderViewY, kFolderViewWidth, kFolderViewHeight,
                         [&](const Image& now) { return (now == expected) == same; });
        };
        // The pointer rests where it covers nothing the checks look at.
        auto rest = [&] { input->moveTo(dialog.x + 10, dialog.y + kCancelY); };
        const Image top = folderView();
        input->doubleClick(dialog.x + kFirstItemX, dialog.y + kFirstItemY);
        rest();
        ASSERT_TRUE(showsFolder(top, false)) << "a double-click on a folder did not enter it";
        const Image one = folderView();
        // The folder there is the current item; Space selects it.
        input->key("space");
        input->key("Return");
        ASSERT_TRUE(showsFolder(one, false)) << "Enter on a folder did not enter it";
        input->key("BackSpace");
        EXPECT_TRUE(showsFolder(one, true)) << "Backspace did not go up";
        input->click(dialog.x + kUpX, dialog.y + kToolY);
        rest();
        EXPECT_TRUE(showsFolder(one, false)) << "the up button did not go up";
        input->click(dialog.x + kBackX, dialog.y + kToolY);
        rest();
        EXPECT_TRUE(showsFolder(one, true)) << "the back button did not go back";
        pickSecondFileType(dialog);
        input->click(dialog.x + kCancelX, dialog.y + kCancelY);
        EXPECT_TRUE(gone(dialog.id)) << "Cancel did not close the dialog";
    }

    // Every child lies inside the client area: nothing crosses its right or
    // bottom edge, which show the bare background.
    void expectChildrenInside(const ManagedWindow& form) {
        const int right = form.width - kFrameLeft - 1, bottom = form.height - kFrameLeft - 1;
        const int top = kFrameTop + kMenuBarHeight;
        const Image column = image(form, right, top, 1, bottom - top + 1);
        const Image row = image(form, kFrameLeft, bottom, right - kFrameLeft + 1, 1);
        auto bare = [&](const Image& line) {
            return std::all_of(line.begin(), line.end(), [&](unsigned long p) { return p == column.back(); });
        };
        EXPECT_TRUE(bare(column) && bare(row)) << "an MDI child crosses the edge of the client area";
    }
    // The top-left corner of the n-th child's frame, where its cascade put it.
    std::pair<int, int> childAt(const ManagedWindow& form, int n) {
        return {form.x + kFrameLeft + n * kCascadeStep,
                form.y + kFrameTop + kMenuBarHeight + n * kCascadeStep};
    }
    void clickChildButton(const ManagedWindow& form, int child, int n) {
        auto [x, y] = childAt(form, child);
        clickCaptionButton({0, "", x, y, kChildWidth, kChildHeight}, n);
    }
    void clickBarButton(const ManagedWindow& form, int fromRight) {
        input->click(form.x + form.width - fromRight, form.y + kFrameTop + kBarButtonY);
    }

    // The last child opens maximized: restored by the menu bar's button,
    // maximized by its own and restored again, closed by its own close
    // button; the one behind it maximized and closed by the menu bar's.
    void walkMdi(const ManagedWindow& form) {
        // The right end of the menu bar, where a maximized child has its
        // buttons: their dark glyphs on the bar's light ground, or the bare
        // ground. Not merely another picture: a button's pressed look comes first.
        const int barX = form.width - kBarRestore - 20, barY = kFrameTop;
        const int barWidth = kBarRestore + 20 - kFrameLeft;
        auto barShows = [&](bool buttons) {
            return shows(form, barX, barY, barWidth, kMenuBarHeight,
                         [&](const Image& now) { return anyLight(now) && anyDark(now) == buttons; });
        };
        ASSERT_TRUE(barShows(true)) << "the menu bar is never drawn with the maximized child's buttons";
        shoot(form, "walk-mdi-maximized");
        clickBarButton(form, kBarRestore);
        ASSERT_TRUE(barShows(false)) << "the menu bar's restore button did not restore the child";
        shoot(form, "walk-mdi-restored");
        expectChildrenInside(form);
        clickChildButton(form, 2, 1);
        EXPECT_TRUE(barShows(true)) << "the child's maximize button did not maximize it";
        clickBarButton(form, kBarRestore);
        EXPECT_TRUE(barShows(false)) << "the menu bar's restore button did not restore the child";
        expectChildrenInside(form);

        // The last child's bottom-right corner with its frame, beyond the one behind it.
        constexpr int kCorner = 20;
        auto [cornerX, cornerY] = childAt(form, 2);
        cornerX += kChildWidth - kCorner - form.x;
        cornerY += kChildHeight - kCorner - form.y;
        const Image corner = image(form, cornerX, cornerY, kCorner, kCorner);
        clickChildButton(form, 2, 0);
        EXPECT_TRUE(shows(form, cornerX, cornerY, kCorner, kCorner, [&](const Image& now) {
            return now != corner;
        })) << "the child's close button did not close it";
        clickChildButton(form, 1, 1);
        EXPECT_TRUE(barShows(true)) << "the next child's maximize button did not maximize it";
        clickBarButton(form, kBarClose);
        EXPECT_TRUE(barShows(false)) << "the menu bar's close button did not close the child";
        expectChildrenInside(form);
    }

    // Clicks its skinned controls, types into what took the focus, and closes
    // with Escape whatever a click opened; then rolls it up and down. Column
    // by column: a second click on the item a list or tree has selected
    // would open its name editor, and the keys then rename the file. The
    // clicks after one another in a view lie on different rows, Down moves
    // the selection on, and a click on an empty place clears it.
    void walk(const ManagedWindow& form) {
        for (int x = 15; x < kPanelWidth; x += 60)
            for (int y = 10; y < kPanelHeight; y += 40) {
                clickClient(form, x, y);
                input->key("a");
                input->key("Down");
                input->key("Escape");
            }
        ASSERT_TRUE(current(form.id)) << form.title << " went";
        const int height = current(form.id)->height;
        clickCaptionButton(form, 3);
        // Rolling takes its time, more so in a sanitizer build.
        auto rolled = waitFor([&](const ManagedWindow& w) { return w.id == form.id && w.height < height; });
        ASSERT_TRUE(rolled) << form.title << " did not roll up";
        shoot(*rolled, "walk-rolled-up-" + form.title);
        clickCaptionButton(*rolled, 3);
        EXPECT_TRUE(waitFor([&](const ManagedWindow& w) { return w.id == form.id && w.height == height; }))
            << form.title << " did not roll down";
    }

    std::unique_ptr<testing_x::XInput> input;
    std::unique_ptr<testing_x::XWindows> windows;
    std::unique_ptr<testing_x::XDesk> desk;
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
        ASSERT_TRUE(until([&] { return desk->hasFocus(*form); })) << form->title << " never got the keyboard";
        for (const ManagedWindow& w : windows->list()) {
            expectOnScreen(w);
            EXPECT_TRUE(w.id == gallery->id || w.id == form->id) << "a window of its own: " << w.title;
        }
        if (section == kOpenDialog) {
            walkOpenDialog(*form);
        } else {
            if (section == kMdi) walkMdi(*form);
            walk(*form);
        }
        // The walk opened no window besides.
        for (const ManagedWindow& w : windows->list()) {
            expectOnScreen(w);
            EXPECT_TRUE(w.id == gallery->id || w.id == form->id) << "a window of its own: " << w.title;
        }
        if (current(form->id)) clickCaptionButton(*form, 0);
        ASSERT_TRUE(gone(form->id)) << form->title << " did not close";
        for (const ManagedWindow& w : windows->list())
            ASSERT_TRUE(w.id == gallery->id || gone(w.id)) << w.title << " did not close";
        ASSERT_FALSE(ended()) << "the program ended";
    }
    clickCaptionButton(*gallery, 0);
    std::optional<int> status;
    until([&] { return (status = ended()).has_value(); });
    EXPECT_EQ(status, 0);
}

} // namespace
