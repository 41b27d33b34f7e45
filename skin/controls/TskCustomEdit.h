#pragma once

// The engine's windowed edit: the platform's one-line edit with Enter and
// Escape handed to the form, a read-only state that still lets the text be
// copied, an optional transparent mode, and a hook for CM_CANCELMODE.

#include "platform/controls/Edit.h"

namespace platform::menus {
class PopupMenu;
}

namespace skin {

class TskSkinPopupMenu;

class TskCustomEdit : public platform::controls::Edit {
public:
    explicit TskCustomEdit(platform::ui::Component* owner);
    ~TskCustomEdit() override;

    // Copying still works; typing, cutting, pasting, clearing, undo and
    // Delete are refused.
    bool ReadOnly() const { return readOnly(); }
    void SetReadOnly(bool readOnly) { setReadOnly(readOnly); }
    bool AutoSelect() const { return autoSelect_; }
    void SetAutoSelect(bool autoSelect) { autoSelect_ = autoSelect; }
    bool EditTransparent() const { return editTransparent_; }
    void SetEditTransparent(bool transparent);

    // Shown instead of the edit's own menu; not owned.
    platform::menus::PopupMenu* PopupMenu() const { return popupMenu_; }
    void SetPopupMenu(platform::menus::PopupMenu* menu) { popupMenu_ = menu; }
    // Builds the edit's own context menu afresh: undo, cut, copy, paste,
    // delete and select all, as the edit's state allows.
    void CreateSysPopupMenu();
    TskSkinPopupMenu* SysPopupMenu() const { return sysPopupMenu_; }

    // Called after CM_CANCELMODE; the sender is the message's LParam.
    std::function<void(platform::ui::Control* sender)> OnCancelMode;

protected:
    void wndProc(platform::ui::Message& message) override;
    // True between WM_LBUTTONDOWN and WM_LBUTTONUP.
    bool LButtonDown = false;

private:
    // Whether a message that would change the text is let through.
    bool allowsChange(const platform::ui::Message& message) const;
    void handToForm(platform::ui::Message& message);
    void contextMenu(platform::ui::Message& message);
    // Frees the edit's own menu once the call that runs its command has returned.
    void retireSysPopupMenu();

    bool autoSelect_ = true;
    bool editTransparent_ = false;
    platform::menus::PopupMenu* popupMenu_ = nullptr;
    TskSkinPopupMenu* sysPopupMenu_ = nullptr;
};

} // namespace skin
