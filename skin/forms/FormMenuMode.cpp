/*
 * Keeps two separate states, an open skin menu and the menu bar's keyboard mode, and routes the
 * keyboard by them. While the message filter is installed, key presses are taken out of the normal
 * flow and given to the bar or to the last popup window. Each way of closing clears its own flags
 * and then tells the bar and the form's events. Event handlers may destroy the skinner, so a life
 * token is tested wherever members are needed after such a call. Short cuts are handled apart from
 * the filter, in FormShortCut.
 */
#include "FormMenuMode.h"
#include "TskSkinForm.h"
#include "TskSkinMainMenuBar.h"

#include "skin/popups/TskSkinMenuItem.h"
#include "skin/popups/TskSkinPopupWindow.h"

#include "platform/menus/Menu.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keyboard.h"

namespace skin {

using namespace platform::ui;

namespace {

// Marks a key message taken as a short cut, so that a second offer of the
// same message is known; a new press never carries it.
constexpr LRESULT kShortCutDoneMark = 0x53434B44;

} // namespace

FormMenuMode::FormMenuMode(TskSkinForm& skinner) : skinner_(skinner) {}

void FormMenuMode::InstallMenuFilter() {
    if (filter_) return;
    // The entry holds this, so RemoveMenuFilter must run before this object goes.
    filter_ = Application::instance().addMessageFilter(
        [this](Message& m, bool& handled) { MenuMessageFilter(m, handled); });
}

// This skinner's own filter entry: another skinner's stays when this one goes.
void FormMenuMode::RemoveMenuFilter() {
    if (!filter_) return;
    // Late in shutdown there may be no application left to ask; the id is cleared all the same.
    if (auto* app = Application::current()) app->removeMessageFilter(filter_);
    filter_ = 0;
}

void FormMenuMode::SkinMenuOpened() {
    // The filter is ensured even when a menu already counts as open, while the event below fires
    // once per opening.
    InstallMenuFilter();
    if (skinMenuOpen_) return;
    skinMenuOpen_ = true;
    if (skinner_.OnSkinMenuOpen) skinner_.OnSkinMenuOpen();
}

void FormMenuMode::SkinMenuClosed() {
    auto token = skinner_.lifeToken();
    // The filter goes before any handler runs, since a handler may leave no skinner behind to
    // remove it.
    RemoveMenuFilter();
    if (skinMenuOpen_) {
        // Cleared first, so that a nested call passes over this block and does not fire
        // OnSkinMenuClose twice.
        skinMenuOpen_ = false;
        for (auto& object : skinner_.frameObjects_) {
            auto* button = dynamic_cast<TskSkinButtonObject*>(object.get());
            if (button && button->MenuItem && button->Down) {
                button->SetDown(false);
                // The first object found with its menu open ends the search, so the list is not
                // walked further after a call that might change it.
                break;
            }
            auto* animate = dynamic_cast<TskSkinAnimateObject*>(object.get());
            if (animate && animate->MenuItem && animate->MenuOpen) {
                animate->MenuClosed();
                break;
            }
        }
        if (!token.expired() && skinner_.OnSkinMenuClose) skinner_.OnSkinMenuClose();
        if (token.expired()) return;
    }
    if (!menuBarMode_) return;
    menuBarMode_ = false;
    if (skinner_.mainMenuBar_) skinner_.mainMenuBar_->LeaveMenuMode();
    if (skinner_.OnMainMenuExit) skinner_.OnMainMenuExit(skinner_);
}

// Ends the popup but not the bar's mode: menuBarMode_ and the filter stay, so the arrow keys go on
// moving along the bar after Escape has closed the last popup.
void FormMenuMode::MenuModeClosed() {
    skinMenuOpen_ = false;
    if (skinner_.mainMenuBar_) skinner_.mainMenuBar_->ReleaseDownItem();
    if (skinner_.OnSkinMenuClose) skinner_.OnSkinMenuClose();
}

void FormMenuMode::MainMenuExit() {
    auto token = skinner_.lifeToken();
    // Dropped before CloseAll: should that lead into SkinMenuClosed, it returns before its own
    // menu mode part, and OnMainMenuExit fires only once.
    menuBarMode_ = false;
    if (skinner_.skinMenu_->IsOpen()) skinner_.skinMenu_->CloseAll();
    if (token.expired()) return;
    if (skinner_.mainMenuBar_) skinner_.mainMenuBar_->LeaveMenuMode();
    RemoveMenuFilter();
    if (skinner_.OnMainMenuExit) skinner_.OnMainMenuExit(skinner_);
}

void FormMenuMode::KeyMenu() {
    if (menuBarMode_) {
        MainMenuExit();
        return;
    }
    auto token = skinner_.lifeToken();
    // The menu open now closes before the bar takes the keyboard.
    if (skinner_.skinMenu_->IsOpen())
        skinner_.skinMenu_->CloseAll();
    else if (skinMenuOpen_)
        SkinMenuClosed();
    if (!token.expired() && skinner_.mainMenuBar_) skinner_.mainMenuBar_->EnterMenuMode();
}

void FormMenuMode::MenuMessageFilter(Message& m, bool& handled) {
    if (m.msg == WM_KEYDOWN) {
        const unsigned key = static_cast<unsigned>(m.wParam);
        // Message 0 is WM_NULL, so whatever still sees the message has nothing to act on. The
        // wheel is swallowed below in the same way, which keeps content from scrolling under an
        // open menu.
        m.msg = 0;
        handled = true;
        MenuKeyDown(key);
    } else if (m.msg == WM_MOUSEWHEEL) {
        m.msg = 0;
        handled = true;
    }
}

void FormMenuMode::MenuKeyDown(unsigned key) {
    // A child hands the key to its MDI form's skinner while that one has a menu open or its bar in
    // menu mode, so a single skinner acts on the key.
    if (skinner_.form_.formStyle() == FormStyle::MDIChild)
        if (TskSkinForm* main = skinner_.mdi_.MdiFormSkinner();
            main && (main->SkinMenuOpen() || main->MenuBarMode() || main->SkinMenu().IsOpen())) {
            main->menuMode_.MenuKeyDown(key);
            return;
        }
    auto token = skinner_.lifeToken();
    TskSkinMainMenuBar* bar = skinner_.mainMenuBar_;
    const bool menuMode = menuBarMode_ && bar;
    if (menuMode && bar->HandleAccelerator(key)) return;
    if (token.expired()) return;
    TskSkinPopupWindow* last = skinner_.skinMenu_->LastWindow();
    // Escape leaves the bar only when no popup is open. With one open it goes to the last window,
    // and the end of this method sees whether that was the last to close.
    if (key == VK_ESCAPE && menuBarMode_ && !skinMenuOpen_) {
        MainMenuExit();
        return;
    }
    // With one popup open, Left moves to the previous bar item; with two, a submenu is open and
    // the key goes to its window instead.
    if (key == VK_LEFT && menuMode && skinner_.skinMenu_->OpenWindows().size() <= 1) {
        bar->SelectPrevItem();
        return;
    }
    if (key == VK_RIGHT && menuMode) {
        TskSkinMenuItem* selected = last ? last->HotItem() : nullptr;
        // Right moves along the bar unless the hot item has a submenu to open; then the popup
        // window gets the key.
        if (!selected || !selected->HasSubItems()) {
            bar->SelectNextItem();
            return;
        }
    }
    if (key == VK_RETURN || key == VK_DOWN) {
        if (bar && bar->OpenHotItem()) return;
        if (!token.expired() && last) last->KeyDown(key);
        return;
    }
    if (skinner_.skinMenu_->IsOpen() && last) last->KeyDown(key);
    // No window left after Escape means the state has to follow: in bar mode the bar stays active,
    // otherwise the menu counts as fully closed.
    if (token.expired() || key != VK_ESCAPE || skinner_.skinMenu_->LastWindow()) return;
    if (menuBarMode_)
        MenuModeClosed();
    else
        SkinMenuClosed();
}

void FormMenuMode::CloseMenusOnMessage(const Message& m) {
    // One message closes one thing: the first state that holds is ended and the method returns.
    // The active MDI child is asked only when this form had nothing open.
    if (!IsMenuCloseMessage(m.msg)) return;
    if (skinner_.ShowObjectHint && skinner_.skinHint_) skinner_.skinHint_->HideHint();
    if (menuBarMode_ && !skinMenuOpen_) {
        MainMenuExit();
        return;
    }
    if (skinner_.skinMenu_->IsOpen()) {
        skinner_.skinMenu_->CloseAll();
        return;
    }
    if (skinMenuOpen_) {
        SkinMenuClosed();
        return;
    }
    if (skinner_.IsMdiForm() && skinner_.form_.visible())
        if (Form* child = skinner_.form_.activeMDIChild())
            if (auto* childSkinner = findOwned<TskSkinForm>(child))
                childSkinner->menuMode_.CloseMenusOnMessage(m);
}

bool FormMenuMode::MenuShortCut(platform::menus::Menu& menu, const Message& m) {
    return menu.dispatchShortCut(
        platform::menus::shortCut(static_cast<unsigned>(m.wParam), keyDataToShiftState(m.lParam)));
}

// The layer offers each key once: ShortCutDone stops only a second offer of
// the very message it was set for, never the next press of the same keys.
void FormMenuMode::FormShortCut(Message& m, bool& handled) {
    const unsigned key = static_cast<unsigned>(m.wParam);
    const bool altOnly = keyDataToShiftState(m.lParam) == ssAlt;
    if (altOnly && key == VK_SPACE) {
        skinner_.ShowSystemMenuFromKeyboard();
        shortCutDone_ = false;
        handled = true;
        return;
    }
    if (shortCutDone_) {
        // The flag is spent whichever way the test goes. Without the mark in the result the key is
        // a new press and is handled below as usual.
        shortCutDone_ = false;
        if (m.result == kShortCutDoneMark) {
            handled = false;
            return;
        }
    }
    auto token = skinner_.lifeToken();
    TskSkinMainMenuBar* bar = skinner_.mainMenuBar_;
    if (!bar) return;
    // Alt+F4 closes the form; it is never an item's access key.
    const auto accelerator = [&] { return altOnly && key != VK_F4 && bar->HandleAccelerator(key); };
    const auto runShortCut = [&](platform::menus::Menu& menu) {
        const bool ran = MenuShortCut(menu, m);
        // handled belongs to the caller and can be written even if the command destroyed the
        // skinner; shortCutDone_ is a member and has to wait for the token test.
        handled = ran;
        if (token.expired()) return;
        shortCutDone_ = ran;
        if (ran) m.result = kShortCutDoneMark;
    };
    if (bar->MainMenu()) {
        if (accelerator())
            handled = true;
        else if (!token.expired())
            runShortCut(*bar->MainMenu());
    }
    if (token.expired() || handled || shortCutDone_) return;
    // The child's menu comes second, so a short cut found in both menus runs the item of the bar's
    // own menu.
    platform::menus::MainMenu* child = bar->FindChildMenu();
    if (!child) return;
    if (altOnly && accelerator()) {
        handled = true;
        return;
    }
    if (!token.expired()) runShortCut(*child);
}

} // namespace skin
