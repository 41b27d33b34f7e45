/*
 * Opens a pop-up menu through the menu object of a skinned form. The public entry points differ
 * only in anchor, opener and skin requirement, and they meet in open, which finds the host,
 * settles the skin and shows the items. The host is told of the opening beforehand and of the
 * closing if nothing appeared. Free notifications clear the stored skin and form when either is
 * destroyed.
 */
#include "TskSkinPopupMenu.h"

#include "SkinMenuHost.h"
#include "TskSkinMenu.h"

#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "skin/data/TskSkinData.h"

namespace skin {

using platform::ui::Application;
using platform::ui::Component;
using platform::ui::Control;
using platform::ui::Form;
using platform::ui::Rect;

TskSkinPopupMenu::TskSkinPopupMenu(Component* owner) : PopupMenu(owner) {}

TskSkinPopupMenu::~TskSkinPopupMenu() {
    destroying();
    destroyComponents();
}

void TskSkinPopupMenu::SetSkinData(TskSkinData* skinData) {
    if (skinData_) skinData_->removeFreeNotification(this);
    skinData_ = skinData;
    if (skinData_) skinData_->freeNotification(this);
}

void TskSkinPopupMenu::SetMenuForm(Form* form) {
    if (menuForm_) menuForm_->removeFreeNotification(this);
    menuForm_ = form;
    if (menuForm_) menuForm_->freeNotification(this);
}

void TskSkinPopupMenu::notification(Component* component, platform::ui::Operation operation) {
    PopupMenu::notification(component, operation);
    if (operation != platform::ui::Operation::Remove) return;
    if (component == skinData_) skinData_ = nullptr;
    if (component == menuForm_) menuForm_ = nullptr;
}

// A point becomes an empty rectangle: 40, 60 gives {40, 60, 40, 60}. There is no opener, so no
// control is told of the closing or of a command.
void TskSkinPopupMenu::popup(int x, int y) {
    open(nullptr, {x, y, x, y}, false, false);
}

void TskSkinPopupMenu::PopupFromControl(Control& control, const Rect& rect, bool popupUp) {
    open(&control, rect, popupUp, false);
}

// Unlike the other ways in, this opens nothing when no skin can be found.
void TskSkinPopupMenu::PopupFromEdit(Control& edit, int x, int y) {
    open(&edit, {x, y, x, y}, false, true);
}

void TskSkinPopupMenu::PopupFromRect(const Rect& rect, bool popupUp) {
    open(nullptr, rect, popupUp, false);
}

// A form set explicitly decides alone, even if it has no skinner. Otherwise the search covers the
// owner and the owner's owner, no further.
SkinMenuHost* TskSkinPopupMenu::findHost() const {
    if (menuForm_) return FindSkinForm(menuForm_);
    Component* form = dynamic_cast<Form*>(owner());
    if (!form && owner()) form = dynamic_cast<Form*>(owner()->owner());
    SkinMenuHost* host = FindSkinForm(form);
    // The menus of an MDI child open through the main form's skinner.
    if (host && host->SkinnedForm().formStyle() == platform::ui::FormStyle::MDIChild)
        host = FindSkinForm(Application::instance().mainForm());
    return host;
}

void TskSkinPopupMenu::open(Control* opener, const Rect& anchor, bool popupUp, bool needsSkin) {
    // The handler may free this menu, so the token is tested before a member is touched.
    auto life = lifeToken();
    if (onPopup) onPopup(*this);
    if (life.expired()) return;
    SkinMenuHost* host = findHost();
    if (!host) return;
    // The host's skin is stored, not just borrowed for this call, so later openings keep it until
    // it is replaced or freed.
    if (!skinData_) SetSkinData(host->MenusSkinData() ? host->MenusSkinData() : host->SkinData());
    if (needsSkin && !skinData_) return;
    TskSkinMenu& menu = host->SkinMenu();
    if (menu.IsOpen()) host->SkinMenuClosed();
    host->SkinMenuOpened();
    lastPopupPoint_ = {anchor.left, anchor.top};
    menu.Popup(opener, skinData_, 0, anchor, items(), popupUp);
    // A menu with nothing to show never opened: the form leaves menu mode
    // at once rather than keeping the keys until Esc or a click.
    if (!menu.IsOpen()) {
        host->SkinMenuClosed();
        return;
    }
    // Set only after Popup, which closes any earlier menu and would fire and clear a handler set
    // before. It is a copy, so OnMenuClose serves the next opening too.
    if (OnMenuClose) menu.MenuCloseHandler = OnMenuClose;
}

} // namespace skin
