/*
 * Builds the window that the menu bar tests work on, drives it with messages and reads back what
 * the bar shows. setUp's work is done by buildForm, which a test may call again once it has freed
 * the form. Pointer helpers turn an item's index into a point in its rectangle, while key helpers
 * enter either at the application's filters or at the form's short cut handling, and the two
 * routes give different answers. The bar starts without skin data; a test that wants the coloured
 * looks loads MenuBarSkin and hands it to the bar.
 */
#pragma once

// A form with its skinner and a skinned menu bar showing a main menu of
// four items: "&File" (Open, Close), "&Edit" (Cut with Ctrl+X), "&Run"
// (no sub-items; counts its clicks) and "&Help" (About). A small skin for
// the bar draws each look of an item in a colour of its own.

#include "skin/forms/TskSkinForm.h"
#include "skin/forms/TskSkinMainMenuBar.h"
#include "tests/support/skin_test/PixelArt.h"
#include "tests/support/skin_test/TestSkin.h"
#include "tests/support/ui_test/UiTest.h"

#include "platform/menus/Menu.h"
#include "platform/menus/MenuItem.h"
#include "platform/ui/Form.h"

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace skin::test {

using platform::gfx::Bitmap;
using platform::gfx::Color;
using platform::gfx::rgb;
using platform::menus::MenuItem;

// The colours of the bar skin's looks.
inline const Color kBarFill = rgb(10, 20, 30), kNormal = rgb(200, 200, 0), kHot = rgb(0, 200, 200),
                   kDown = rgb(200, 0, 200), kNormalText = rgb(255, 0, 0), kHotText = rgb(0, 0, 255),
                   kDownText = rgb(0, 255, 0), kDisabledText = rgb(128, 128, 128);

// Bar "skinrect" 0,0,20,16 (or as high as asked) with items from 2,1 to 18,15; items 10 x 14
// pixels in the second picture: normal, hot and pressed side by side.
inline TestSkin MenuBarSkin(const std::filesystem::path& dir, skin::test::SkinKeys itemKeys = {},
                            int barHeight = 16) {
    TestSkin skin(dir);
    // Picture 0, the bar's background, 20 x 16 pixels of one colour. It keeps its 16 rows when
    // another barHeight is asked for; the rectangles below are what change.
    skin.addPicture(std::vector<std::string>(16, std::string(20, 'b')), {{'b', kBarFill}});
    // Picture 1 is 30 x 14: columns 0 to 9 are normal, 10 to 19 hot and 20 to 29 pressed. The
    // three item rectangles further down cut it at these columns.
    skin.addPicture(
        std::vector<std::string>(14, std::string(10, 'n') + std::string(10, 'h') + std::string(10, 'd')),
        {{'n', kNormal}, {'h', kHot}, {'d', kDown}});
    // The items' area keeps 2 pixels free at the sides and 1 at top and bottom, so a barHeight of
    // 12 gives 2,1,18,11.
    skin.control("mainmenubar", "mainmenubar",
                 {{"pictureindex", "0"},
                  {"skinrect", keyText(Rect{0, 0, 20, barHeight})},
                  {"itemsrect", keyText(Rect{2, 1, 18, barHeight - 1})},
                  {"menubaritem", "baritem"},
                  {"trackmarkcolor", std::to_string(rgb(1, 2, 3))},
                  {"trackmarkactivecolor", std::to_string(rgb(4, 5, 6))}});
    // The text area leaves 2 pixels at either side of the 10 wide item, and each state has its own
    // font colour, so a test can tell from the pixels which look was drawn.
    SkinKeys keys = {{"activepictureindex", "1"},
                     {"skinrect", "0,0,10,14"},
                     {"activeskinrect", "10,0,20,14"},
                     {"downrect", "20,0,30,14"},
                     {"textrect", "2,0,8,14"},
                     {"itemleftoffset", "1"},
                     {"itemrightoffset", "1"},
                     {"fontname", "Arial"},
                     {"fontheight", "14"},
                     {"fontcolor", std::to_string(kNormalText)},
                     {"activefontcolor", std::to_string(kHotText)},
                     {"downfontcolor", std::to_string(kDownText)},
                     {"unenabledfontcolor", std::to_string(kDisabledText)}};
    // The caller's keys follow the defaults in the list.
    keys.insert(keys.end(), itemKeys.begin(), itemKeys.end());
    skin.object("baritem", "mainmenubaritem", keys);
    return skin;
}

// Holds one form with its bar and the counters its items raise. The plain pointers belong to
// objects owned by the form, so they are valid just as long as form is set.
class MenuBarTest : public platform::ui::testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The process id and the test's name keep runs that go on side by side out of each other's
        // files.
        dir = std::filesystem::temp_directory_path() /
              ("quorvo-test-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        buildForm();
    }
    void TearDown() override {
        // The form is freed while the application of the base class still exists, and the skin's
        // files are removed last.
        form.reset();
        UiTest::TearDown();
        std::filesystem::remove_all(dir);
    }

    // Fills every pointer of the fixture anew, so it can follow a form.reset() within a test. The
    // counters cuts and runs are not set back.
    void buildForm() {
        form = std::make_unique<platform::ui::Form>(nullptr);
        form->setBounds(100, 100, 400, 200);
        skinner = new TskSkinForm(form.get());
        menu = new platform::menus::MainMenu(form.get());
        file = new MenuItem(&menu->items(), "&File");
        new MenuItem(file, "Open");
        new MenuItem(file, "Close");
        edit = new MenuItem(&menu->items(), "&Edit");
        cut = new MenuItem(edit, "Cut");
        cut->setShortCut(platform::menus::shortCut('X', platform::ui::ssCtrl));
        cut->onClick = [this](platform::ui::Component&) { ++cuts; };
        // Has no sub-items, so choosing it runs onClick at once where the other three open a
        // pull-down.
        run = new MenuItem(&menu->items(), "&Run");
        run->onClick = [this](platform::ui::Component&) { ++runs; };
        help = new MenuItem(&menu->items(), "&Help");
        new MenuItem(help, "About");
        bar = new TskSkinMainMenuBar(form.get());
        bar->setParent(form.get());
        bar->SetSkinForm(skinner);
        skinner->SetMainMenuBar(bar);
        // The menu is set after the bar has its parent and its skinner, and before the form is
        // shown.
        bar->SetMainMenu(menu);
        form->show();
    }

    // Throws for an index outside the bar's present items, for instance after a shorter menu was
    // set.
    TskSkinMainMenuBarItem& item(int i) const { return *bar->Items().at(static_cast<std::size_t>(i)); }
    platform::ui::Point centreOf(int i) const {
        // In the bar's client coordinates: an item from 2 to 12 gives x = 2 + 10 / 2 = 7.
        const Rect& r = item(i).ObjectRect;
        return {r.left + r.width() / 2, r.top + r.height() / 2};
    }
    // The pointer moves there: the bar's hover timer finds it there too.
    void hover(int i) {
        const platform::ui::Point p = centreOf(i);
        desktop->setCursorPos(bar->clientToScreen(p));
        bar->perform(platform::ui::WM_MOUSEMOVE, 0, platform::ui::makeLParam(p.x, p.y));
    }
    void press(int i) {
        const platform::ui::Point p = centreOf(i);
        // The cursor takes screen coordinates and the message client ones. Both name the same
        // point, so code that asks for the cursor agrees with the message. No button release
        // follows.
        desktop->setCursorPos(bar->clientToScreen(p));
        bar->perform(platform::ui::WM_LBUTTONDOWN, platform::ui::MK_LBUTTON,
                     platform::ui::makeLParam(p.x, p.y));
    }
    // The bar as it paints, and one item's part of it.
    Bitmap barImage() { return bar->ComposeImage(); }
    Bitmap itemImage(int i) {
        const Bitmap image = barImage();
        const Rect& r = item(i).ObjectRect;
        // A copy of the item's rectangle with its origin moved to 0,0, so item images can be
        // compared wherever the items stand.
        Bitmap part(r.width(), r.height());
        for (int y = 0; y < r.height(); ++y)
            for (int x = 0; x < r.width(); ++x)
                part.setPixel(x, y, image.pixel(r.left + x, r.top + y));
        return part;
    }
    static bool hasColour(const Bitmap& image, Color colour) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) == colour) return true;
        return false;
    }
    // A key as the layer offers it: to the filters first, then as a short cut.
    bool keyDown(unsigned key, platform::ui::LPARAM keyData = 1) {
        platform::ui::Message m{platform::ui::WM_KEYDOWN, key, keyData};
        // True means that a filter took the key; the message is not passed on to the form here.
        return app->filterMessage(m);
    }
    bool altKey(unsigned key) {
        platform::ui::Message m{platform::ui::WM_SYSKEYDOWN, key, 1 | platform::ui::KF_ALTDOWN_BIT};
        // Goes straight to the form's short cut handling without asking the filters. The Alt key
        // is carried by the bit in the message data, so the keyboard state need not be set.
        return form->isShortCut(m);
    }
    // Sends the system command for a lone Alt, with no key messages before it.
    void pressAltAlone() { form->perform(platform::ui::WM_SYSCOMMAND, platform::ui::SC_KEYMENU); }
    bool wheelIsSwallowed() {
        platform::ui::Message wheel{platform::ui::WM_MOUSEWHEEL, 0, 0};
        // Serves as a probe for the menu filter: a wheel message is swallowed while a skinner
        // holds the input and passes otherwise.
        return app->filterMessage(wheel);
    }
    // Index of the first item marked hot, or -1. Hot and down are separate marks: with a pull-down
    // open an item may be down without being hot.
    int hotItem() const {
        for (int i = 0; i < static_cast<int>(bar->Items().size()); ++i)
            if (item(i).Active) return i;
        return -1;
    }
    int downItem() const {
        for (int i = 0; i < static_cast<int>(bar->Items().size()); ++i)
            if (item(i).Down) return i;
        return -1;
    }

    std::filesystem::path dir;
    std::unique_ptr<platform::ui::Form> form;
    TskSkinForm* skinner = nullptr;
    platform::menus::MainMenu* menu = nullptr;
    MenuItem *file = nullptr, *edit = nullptr, *cut = nullptr, *run = nullptr, *help = nullptr;
    TskSkinMainMenuBar* bar = nullptr;
    int cuts = 0, runs = 0;
};

} // namespace skin::test
