#pragma once

// The shell's menu of one item and its verbs: "open" (folders only),
// "rename", "delete" (to the trash) and "properties" (a message box of the
// item's details). No verb ever starts a program or changes the process's
// current directory: "open" and "rename" are the view's to carry out.

#include "TskShellFolder.h"

#include "platform/menus/Menu.h"

#include <string>

namespace platform::dialogs {
class MessageBoxes;
}
namespace platform::ui {
class WinControl;
}

namespace skin {

// What a view carries out itself, and hears of once a verb ran.
class IShellVerbHandler {
public:
    virtual ~IShellVerbHandler() = default;
    virtual void HandleVerb(const std::string& verb, bool& handled) = 0;
    virtual void VerbDone(const std::string& verb, bool succeeded) = 0;
};

// The menu of one item; choosing an entry runs its verb (RunShellVerb).
class TskShellContextMenu : public platform::menus::PopupMenu {
public:
    TskShellContextMenu(platform::ui::Component* owner, TskShellFolder& folder, IShellVerbHandler* handler,
                        platform::dialogs::MessageBoxes& boxes);
};

// Opens the item's menu at a point of the control's client area; nothing
// without an item.
void ShowShellContextMenu(platform::ui::WinControl& control, TskShellFolder* folder, int x, int y,
                          IShellVerbHandler* handler, platform::dialogs::MessageBoxes& boxes);
// The handler first; unless it handled the verb, the model's own action;
// then the handler hears whether it succeeded.
void RunShellVerb(TskShellFolder& folder, const std::string& verb, IShellVerbHandler* handler,
                  platform::dialogs::MessageBoxes& boxes);
// The model's own action of a verb ("delete", "properties"); false for a
// verb it has none for. Errors of the file system pass as exceptions.
bool InvokeShellVerb(TskShellFolder* folder, const std::string& verb, platform::dialogs::MessageBoxes& boxes);

} // namespace skin
