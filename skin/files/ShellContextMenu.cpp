/*
 * Builds an item's context menu and runs the verb behind each entry. An entry's click goes to
 * RunShellVerb, which asks the view's handler first, falls back to InvokeShellVerb and reports the
 * outcome to the handler. The menu keeps references to the folder, handler and message boxes, so
 * they have to outlive it.
 */
#include "ShellContextMenu.h"

#include "PathText.h"

#include "platform/dialogs/MessageBoxes.h"
#include "platform/fs/Trash.h"
#include "platform/ui/WinControl.h"

namespace skin {

namespace {

// The details are loaded before DetailText is read; a size or date that comes back empty gets no
// line.
std::string propertiesText(TskShellFolder& folder) {
    folder.LoadColumnDetails(kAttributesColumn);
    std::string text = folder.DisplayName() + "\n" + ShownText(folder.FileSystemPath());
    const std::string size = folder.DetailText(kSizeColumn);
    const std::string modified = folder.DetailText(kModifiedColumn);
    if (!size.empty()) text += "\nSize: " + size;
    if (!modified.empty()) text += "\nModified: " + modified;
    return text;
}

// The click handler keeps the bare `verb` pointer, so callers pass string literals, which live as
// long as the program.
void addVerb(TskShellContextMenu& menu, const char* caption, const char* verb, bool enabled,
             TskShellFolder& folder, IShellVerbHandler* handler, platform::dialogs::MessageBoxes& boxes) {
    auto* item = new platform::menus::MenuItem(&menu.items(), caption);
    item->setEnabled(enabled);
    item->onClick = [&folder, verb, handler, &boxes](platform::ui::Component&) {
        RunShellVerb(folder, verb, handler, boxes);
    };
}

} // namespace

TskShellContextMenu::TskShellContextMenu(platform::ui::Component* owner, TskShellFolder& folder,
                                         IShellVerbHandler* handler, platform::dialogs::MessageBoxes& boxes)
    : PopupMenu(owner) {
    const unsigned capabilities = folder.CapabilityFlags();
    if (folder.IsFolder()) addVerb(*this, "Open", "open", true, folder, handler, boxes);
    addVerb(*this, "Rename", "rename", (capabilities & kCanRename) != 0, folder, handler, boxes);
    addVerb(*this, "Delete", "delete", (capabilities & kCanDelete) != 0, folder, handler, boxes);
    new platform::menus::MenuItem(&items(), "-");
    addVerb(*this, "Properties", "properties", true, folder, handler, boxes);
}

void ShowShellContextMenu(platform::ui::WinControl& control, TskShellFolder* folder, int x, int y,
                          IShellVerbHandler* handler, platform::dialogs::MessageBoxes& boxes) {
    if (!folder) return;
    // The menu is local and destroyed on return, so a choice has to be made within popup.
    TskShellContextMenu menu(nullptr, *folder, handler, boxes);
    menu.setPopupComponent(&control);
    const auto screen = control.clientToScreen({x, y});
    menu.popup(screen.x, screen.y);
}

void RunShellVerb(TskShellFolder& folder, const std::string& verb, IShellVerbHandler* handler,
                  platform::dialogs::MessageBoxes& boxes) {
    bool handled = false;
    if (handler) handler->HandleVerb(verb, handled);
    // A handled verb skips the model's action, and with it any use of `folder`: a view that opened
    // a folder may already have destroyed the item.
    const bool succeeded = handled || InvokeShellVerb(&folder, verb, boxes);
    // Comes last because the handler may refresh and destroy `folder`. An exception from the
    // model's action skips this call.
    if (handler) handler->VerbDone(verb, succeeded);
}

bool InvokeShellVerb(TskShellFolder* folder, const std::string& verb,
                     platform::dialogs::MessageBoxes& boxes) {
    if (!folder) return false;
    if (verb == "delete") {
        // Checked again here, since a caller can run the verb without the menu and its disabled
        // entry.
        if (!(folder->CapabilityFlags() & kCanDelete)) return false;
        platform::fs::moveToTrash(folder->FileSystemPath());
        return true;
    }
    if (verb == "properties") {
        boxes.show({folder->DisplayName(), propertiesText(*folder),
                    platform::dialogs::MessageIcon::Information, platform::dialogs::MessageButtons::Ok});
        return true;
    }
    return false;
}

} // namespace skin
