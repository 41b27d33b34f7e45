#pragma once

// The main window's tray icon with its menu: restoring the window, the
// skins, the account change, online and away, and the icon cycling while a
// message waits in a hidden window.

#include "MainWindowServices.h"

#include "client/forms/ClientContext.h"

#include <functional>

namespace platform::controls {
class ImageList;
}
namespace platform::menus {
class MenuItem;
}
namespace platform::ui {
class Form;
}
namespace skin {
class TskSkinPopupMenu;
class TskTrayIcon;
} // namespace skin

namespace client {

class TrayStatus {
public:
    // The icon and menu belong to `form`, the application's main form;
    // "更改帐号登陆" runs `changeAccount`, "退出" closes the form.
    TrayStatus(platform::ui::Form& form, const ClientContext& context, const MainWindowServices& services,
               std::function<void()> changeAccount);

    platform::controls::ImageList* trayImageList = nullptr;
    platform::controls::ImageList* trayImageList_leave = nullptr;
    skin::TskTrayIcon* TrayIcon = nullptr;
    skin::TskSkinPopupMenu* pmTrayIcon = nullptr;
    platform::menus::MenuItem* miTrayShow = nullptr;
    platform::menus::MenuItem* miTraySkins = nullptr;
    platform::menus::MenuItem* miTrayChangeID = nullptr;
    platform::menus::MenuItem* miOnline = nullptr;
    platform::menus::MenuItem* miLeave = nullptr;
    platform::menus::MenuItem* miTrayExit = nullptr;

    // After the login: the icon shows.
    void ShowIcon();
    // A hidden window comes back with the plain mark, and the program to the front.
    void RestoreWindow();
    // A message arrived: the icon of a window hidden after the login starts cycling.
    void CycleWhenHidden();
    void SetOnline();
    void SetLeave();
    // Fills "更换皮肤" with the program's skin folders, once per run.
    void pmTrayIconPopup();
    void SkinMenuClick(platform::menus::MenuItem& item);

private:
    // The icon list in force, not cycling, at its first picture.
    void showStill(platform::controls::ImageList* list);

    platform::ui::Form& form_;
    ClientContext context_;
    MainWindowServices services_;
};

} // namespace client
