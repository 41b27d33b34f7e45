// The skinner's bookkeeping of open menus and of the menu bar's menu mode,
// the filter that routes the keyboard to the open menu or the bar while
// either is active, and the form's short cuts.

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

void TskSkinForm::InstallMenuFilter() {
    if (menuFilter_) return;
    menuFilter_ = Application::instance().addMessageFilter(
        [this](Message& m, bool& handled) { MenuMessageFilter(m, handled); });
}

// This skinner's own filter entry: another skinner's stays when this one goes.
void TskSkinForm::RemoveMenuFilter() {
    if (!menuFilter_) return;
    if (auto* app = Application::current()) app->removeMessageFilter(menuFilter_);
    menuFilter_ = 0;
}

void TskSkinForm::SkinMenuOpened() {
    InstallMenuFilter();
    if (skinMenuOpen_) return;
    skinMenuOpen_ = true;
    if (OnSkinMenuOpen) OnSkinMenuOpen();
}

void TskSkinForm::SkinMenuClosed() {
    auto token = lifeToken();
    RemoveMenuFilter();
    if (skinMenuOpen_) {
        skinMenuOpen_ = false;
        for (auto& object : frameObjects_) {
            auto* button = dynamic_cast<TskSkinButtonObject*>(object.get());
            if (button && button->MenuItem && button->Down) {
                button->SetDown(false);
                break;
            }
            auto* animate = dynamic_cast<TskSkinAnimateObject*>(object.get());
            if (animate && animate->MenuItem && animate->MenuOpen) {
                animate->MenuClosed();
                break;
            }
        }
        if (!token.expired() && OnSkinMenuClose) OnSkinMenuClose();
        if (token.expired()) return;
    }
    if (!menuBarMode_) return;
    menuBarMode_ = false;
    if (mainMenuBar_) mainMenuBar_->LeaveMenuMode();
    if (OnMainMenuExit) OnMainMenuExit(*this);
}

void TskSkinForm::MenuModeClosed() {
    skinMenuOpen_ = false;
    if (mainMenuBar_) mainMenuBar_->ReleaseDownItem();
    if (OnSkinMenuClose) OnSkinMenuClose();
}

void TskSkinForm::MainMenuExit() {
    auto token = lifeToken();
    menuBarMode_ = false;
    if (skinMenu_->IsOpen()) skinMenu_->CloseAll();
    if (token.expired()) return;
    if (mainMenuBar_) mainMenuBar_->LeaveMenuMode();
    RemoveMenuFilter();
    if (OnMainMenuExit) OnMainMenuExit(*this);
}

void TskSkinForm::KeyMenu() {
    if (menuBarMode_) {
        MainMenuExit();
        return;
    }
    auto token = lifeToken();
    // The menu open now closes before the bar takes the keyboard.
    if (skinMenu_->IsOpen())
        skinMenu_->CloseAll();
    else if (skinMenuOpen_)
        SkinMenuClosed();
    if (!token.expired() && mainMenuBar_) mainMenuBar_->EnterMenuMode();
}

void TskSkinForm::MenuMessageFilter(Message& m, bool& handled) {
    if (m.msg == WM_KEYDOWN) {
        const unsigned key = static_cast<unsigned>(m.wParam);
        m.msg = 0;
        handled = true;
        MenuKeyDown(key);
    } else if (m.msg == WM_MOUSEWHEEL) {
        m.msg = 0;
        handled = true;
    }
}

void TskSkinForm::MenuKeyDown(unsigned key) {
    if (form_.formStyle() == FormStyle::MDIChild)
        if (TskSkinForm* main = MainFormSkinner();
            main && (main->skinMenuOpen_ || main->menuBarMode_ || main->skinMenu_->IsOpen())) {
            main->MenuKeyDown(key);
            return;
        }
    auto token = lifeToken();
    TskSkinMainMenuBar* bar = mainMenuBar_;
    const bool menuMode = menuBarMode_ && bar;
    if (menuMode && bar->HandleAccelerator(key)) return;
    if (token.expired()) return;
    TskSkinPopupWindow* last = skinMenu_->LastWindow();
    if (key == VK_ESCAPE && menuBarMode_ && !skinMenuOpen_) {
        MainMenuExit();
        return;
    }
    if (key == VK_LEFT && menuMode && skinMenu_->OpenWindows().size() <= 1) {
        bar->SelectPrevItem();
        return;
    }
    if (key == VK_RIGHT && menuMode) {
        TskSkinMenuItem* selected = last ? last->HotItem() : nullptr;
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
    if (skinMenu_->IsOpen() && last) last->KeyDown(key);
    if (token.expired() || key != VK_ESCAPE || skinMenu_->LastWindow()) return;
    if (menuBarMode_)
        MenuModeClosed();
    else
        SkinMenuClosed();
}

void TskSkinForm::CloseMenusOnMessage(const Message& m) {
    if (!IsMenuCloseMessage(m.msg)) return;
    if (ShowObjectHint && skinHint_) skinHint_->HideHint();
    if (menuBarMode_ && !skinMenuOpen_) {
        MainMenuExit();
        return;
    }
    if (skinMenu_->IsOpen()) {
        skinMenu_->CloseAll();
        return;
    }
    if (skinMenuOpen_) {
        SkinMenuClosed();
        return;
    }
    if (IsMdiForm() && form_.visible())
        if (Form* child = form_.activeMDIChild())
            if (auto* childSkinner = findOwned<TskSkinForm>(child)) childSkinner->CloseMenusOnMessage(m);
}

bool TskSkinForm::MenuShortCut(platform::menus::Menu& menu, const Message& m) {
    return menu.dispatchShortCut(
        platform::menus::shortCut(static_cast<unsigned>(m.wParam), keyDataToShiftState(m.lParam)));
}

// The layer offers each key once: ShortCutDone stops only a second offer of
// the very message it was set for, never the next press of the same keys.
void TskSkinForm::FormShortCut(Message& m, bool& handled) {
    const unsigned key = static_cast<unsigned>(m.wParam);
    const bool altOnly = keyDataToShiftState(m.lParam) == ssAlt;
    if (altOnly && key == VK_SPACE) {
        ShowSystemMenuFromKeyboard();
        shortCutDone_ = false;
        handled = true;
        return;
    }
    if (shortCutDone_) {
        shortCutDone_ = false;
        if (m.result == kShortCutDoneMark) {
            handled = false;
            return;
        }
    }
    auto token = lifeToken();
    TskSkinMainMenuBar* bar = mainMenuBar_;
    if (!bar) return;
    // Alt+F4 closes the form; it is never an item's access key.
    const auto accelerator = [&] { return altOnly && key != VK_F4 && bar->HandleAccelerator(key); };
    const auto runShortCut = [&](platform::menus::Menu& menu) {
        const bool ran = MenuShortCut(menu, m);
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
    platform::menus::MainMenu* child = bar->FindChildMenu();
    if (!child) return;
    if (altOnly && accelerator()) {
        handled = true;
        return;
    }
    if (!token.expired()) runShortCut(*child);
}

} // namespace skin
