#pragma once

// The pop-up menu application code uses on skinned forms: it opens through
// the skinned menu chain of its form's skinner, never as a menu of the
// window system, and shows nothing on a form without a skinner.

#include "platform/menus/Menu.h"
#include "platform/ui/Geometry.h"

namespace platform::ui {
class Form;
} // namespace platform::ui

namespace skin {

class SkinMenuHost;
class TskSkinData;

class TskSkinPopupMenu : public platform::menus::PopupMenu {
public:
    explicit TskSkinPopupMenu(platform::ui::Component* owner);
    ~TskSkinPopupMenu() override;

    // Null: the skin of the form's skinner, taken at the next popup.
    TskSkinData* SkinData() const { return skinData_; }
    void SetSkinData(TskSkinData* skinData);
    // The form whose skinner shows the menu; null: found from the owner.
    platform::ui::Form* MenuForm() const { return menuForm_; }
    void SetMenuForm(platform::ui::Form* form);
    // Where the menu was last opened; (-1, -1) before.
    platform::ui::Point LastPopupPoint() const { return lastPopupPoint_; }

    // At a screen point, without opener.
    void popup(int x, int y) override;
    // Beside a control (menu buttons), below or above the rectangle (screen); the control is the opener.
    void PopupFromControl(platform::ui::Control& control, const platform::ui::Rect& rect, bool popupUp);
    // An edit's context menu at a screen point; nothing without a skin.
    void PopupFromEdit(platform::ui::Control& edit, int x, int y);
    // At the rectangle (screen) without opener.
    void PopupFromRect(const platform::ui::Rect& rect, bool popupUp);

    platform::ui::NotifyEvent OnMenuClose;

protected:
    void notification(platform::ui::Component* component, platform::ui::Operation operation) override;

private:
    SkinMenuHost* findHost() const;
    void open(platform::ui::Control* opener, const platform::ui::Rect& anchor, bool popupUp, bool needsSkin);

    TskSkinData* skinData_ = nullptr;
    platform::ui::Form* menuForm_ = nullptr;
    platform::ui::Point lastPopupPoint_{-1, -1};
};

} // namespace skin
