#pragma once

// The form skinner's bookkeeping of open menus and of the menu bar's menu
// mode, the filter that routes the keyboard to the open menu or the bar
// while either is active, and the form's short cuts.

#include "platform/ui/Application.h"
#include "platform/ui/Messages.h"

namespace platform::menus {
class Menu;
}

namespace skin {

class TskSkinForm;

class FormMenuMode {
public:
    explicit FormMenuMode(TskSkinForm& skinner);
    FormMenuMode(const FormMenuMode&) = delete;
    FormMenuMode& operator=(const FormMenuMode&) = delete;

    bool SkinMenuOpen() const { return skinMenuOpen_; }
    void SetSkinMenuOpen(bool open) { skinMenuOpen_ = open; }
    bool MenuBarMode() const { return menuBarMode_; }
    void SetMenuBarMode(bool on) { menuBarMode_ = on; }
    bool ShortCutDone() const { return shortCutDone_; }

    void SkinMenuOpened();
    void SkinMenuClosed();
    void MenuModeClosed();
    void MainMenuExit();
    // One filter entry per skinner; another skinner's stays when this one's goes.
    void InstallMenuFilter();
    void RemoveMenuFilter();
    // Alt or F10 alone: the bar enters its menu mode, or leaves it.
    void KeyMenu();
    // Open menus of the form close on the messages that close skinned menus.
    void CloseMenusOnMessage(const platform::ui::Message& m);
    void FormShortCut(platform::ui::Message& m, bool& handled);

private:
    void MenuMessageFilter(platform::ui::Message& m, bool& handled);
    void MenuKeyDown(unsigned key);
    // The short-cut test of a menu; true when an item ran.
    static bool MenuShortCut(platform::menus::Menu& menu, const platform::ui::Message& m);

    TskSkinForm& skinner_;
    platform::ui::Application::FilterId filter_ = 0;
    bool skinMenuOpen_ = false;
    bool menuBarMode_ = false;
    bool shortCutDone_ = false;
};

} // namespace skin
