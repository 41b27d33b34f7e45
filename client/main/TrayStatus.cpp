/*
 * Keeps the tray icon in step with the window and the chosen status. The constructor builds the
 * menu and an invisible icon, and ShowIcon() reveals it after the login. From then on
 * CycleWhenHidden() sets the icon moving, while restoring a hidden window or choosing a status
 * brings it back to a still picture through showStill(). The skin submenu is filled when the menu
 * first opens, and a click there loads the skin and saves its name.
 */
#include "TrayStatus.h"

#include "MainControls.h"
#include "MainImages.h"
#include "MenuTexts.h"

#include "client/core/AppFiles.h"
#include "client/core/CfgObj.h"
#include "client/core/Session.h"
#include "client/core/TDMCom.h"

#include "platform/controls/ImageList.h"
#include "platform/menus/MenuItem.h"
#include "platform/tray/TrayHost.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "skin/popups/TskSkinPopupMenu.h"
#include "skin/popups/TskTrayIcon.h"

#include <exception>

namespace client {

namespace {

namespace ui = platform::ui;
using platform::menus::MenuItem;

constexpr int kAnimateInterval = 300;

} // namespace

TrayStatus::TrayStatus(ui::Form& form, const ClientContext& context, const MainWindowServices& services,
                       std::function<void()> changeAccount)
    : form_(form), context_(context), services_(services) {
    // The lists, the menu and the icon are created with the form as owner, so this class holds
    // plain pointers and deletes none of them.
    trayImageList = new platform::controls::ImageList(&form);
    FillTrayImages(*trayImageList);
    trayImageList_leave = new platform::controls::ImageList(&form);
    FillTrayLeaveImages(*trayImageList_leave);

    pmTrayIcon = new skin::TskSkinPopupMenu(&form);
    pmTrayIcon->setName("pmTrayIcon");
    MenuItem* root = &pmTrayIcon->items();
    miTrayShow = NewMenuItem(root, texts::menu::kTrayShow, [this] { RestoreWindow(); });
    // Has no handler of its own; pmTrayIconPopup() hangs the skin entries under it.
    miTraySkins = NewMenuItem(root, texts::menu::kTraySkins);
    miTrayChangeID = NewMenuItem(root, texts::menu::kTrayChangeID, std::move(changeAccount));
    MenuItem* status = NewMenuItem(root, texts::menu::kTrayStatus);
    miOnline = NewMenuItem(status, texts::menu::kTrayOnline, [this] { SetOnline(); });
    miLeave = NewMenuItem(status, texts::menu::kTrayLeave, [this] { SetLeave(); });
    miTrayExit = NewMenuItem(root, texts::menu::kTrayExit, [this] { form_.close(); });
    pmTrayIcon->onPopup = [this](ui::Component&) { pmTrayIconPopup(); };

    TrayIcon = new skin::TskTrayIcon(&form, services.tray);
    TrayIcon->beginLoading();
    TrayIcon->SetHint("Quorvant");
    TrayIcon->SetIconList(trayImageList);
    TrayIcon->SetIconIndex(0);
    TrayIcon->SetAnimateTimerInterval(kAnimateInterval);
    TrayIcon->SetPopupMenu(pmTrayIcon);
    TrayIcon->SetIconVisible(false);
    // Until the icon shows, a window hidden in the tray could not come back.
    TrayIcon->MinimizeToTray = false;
    TrayIcon->OnDblClick = [this](ui::Component&) { RestoreWindow(); };
    TrayIcon->endLoading();
}

void TrayStatus::ShowIcon() {
    // Nor without a tray on the desktop.
    TrayIcon->MinimizeToTray = services_.tray.available();
    TrayIcon->SetIconVisible(true);
}

// Every return to a still icon goes through here, so a change of list cannot leave the cycling on
// or the index at a later picture.
void TrayStatus::showStill(platform::controls::ImageList* list) {
    TrayIcon->SetIconList(list);
    TrayIcon->SetCycleIcons(false);
    TrayIcon->SetIconIndex(0);
}

// A window that is already visible keeps its icon as it is and only comes to the front.
void TrayStatus::RestoreWindow() {
    try {
        if (!form_.visible()) {
            showStill(trayImageList);
            TrayIcon->ShowMainForm();
        }
        context_.app.bringToFront();
    } catch (const std::exception&) {
        // The window stays as it is.
    }
}

void TrayStatus::CycleWhenHidden() {
    // Before the login the window is not yet shown, not hidden: a message
    // the login brings along must not leave the icon cycling by the shown window.
    if (LoggedIn && !form_.visible()) TrayIcon->SetCycleIcons(true);
}

void TrayStatus::SetOnline() {
    showStill(trayImageList);
    CurrentStatus = STATUS_ONLINE;
}

void TrayStatus::SetLeave() {
    showStill(trayImageList_leave);
    CurrentStatus = STATUS_LEAVE;
}

// Existing entries mean the list was built before, so it is not read again. If no skin folder was
// found the count stays 0, and the next opening looks once more.
void TrayStatus::pmTrayIconPopup() {
    if (miTraySkins->count() > 0) return;
    std::string current;
    try {
        current = TCfgObj(cfg::SysCfgFile).Read(cfg::SkinName);
    } catch (const std::exception&) {
        // An unreadable setting falls back to the default skin name, so the menu still opens and
        // can mark an entry.
        current = cfg::SkinName.def;
    }
    for (const std::string& name : ListSubDirs(AppDir / "Skins")) {
        MenuItem* item = NewMenuItem(miTraySkins, name);
        item->setRadioItem(true);
        item->setGroupIndex(1);
        item->setChecked(name == current);
        // The item pointer is captured by value because it changes with each pass of the loop. Its
        // caption is the folder name, which the click handler turns back into a path.
        item->onClick = [this, item](ui::Component&) { SkinMenuClick(*item); };
    }
}

// The skin is loaded before its name is saved: if loading throws, the setting keeps the former
// name. A folder without its ini file ends the method early, with nothing loaded or written.
void TrayStatus::SkinMenuClick(MenuItem& item) {
    item.setChecked(true);
    try {
        const std::filesystem::path skinIni = SkinIniOf(item.caption());
        if (!std::filesystem::exists(skinIni)) return;
        context_.dmCom.LoadSkin(skinIni);
        TCfgObj(cfg::SysCfgFile).WriteString(cfg::SkinName.section, cfg::SkinName.name, item.caption());
    } catch (const std::exception&) {
        // The skin in force stays; the item stays marked.
    }
}

} // namespace client
