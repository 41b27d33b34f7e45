#pragma once

// Menus over a tree of items: the main menu of a form and pop-up menus,
// shown through Qt's menus.

#include "MenuItem.h"

#include <map>
#include <memory>

namespace platform::ui {
class Form;
class WinControl;
} // namespace platform::ui

namespace platform::controls {
class ImageList;
} // namespace platform::controls

namespace platform::menus {

struct MainMenuPrivate;

class Menu : public ui::Component {
public:
    explicit Menu(ui::Component* owner);
    ~Menu() override;

    MenuItem& items() { return *root_; }
    controls::ImageList* images() const { return images_; }
    void setImages(controls::ImageList* images);
    // On: dividers at the ends of a shown list, or following another, are left out when shown.
    bool autoLineReduction() const { return autoLineReduction_; }
    void setAutoLineReduction(bool on) { autoLineReduction_ = on; }
    // Clicks the item with this short cut; true when there was one.
    bool dispatchShortCut(ShortCut shortCut);

protected:
    virtual void treeChanged() {}

private:
    std::unique_ptr<MenuItem> root_;
    controls::ImageList* images_ = nullptr;
    bool autoLineReduction_ = true;
};

// The menu bar of a form: it takes room at the top of the form, above the
// client area, and its short cuts work while the form is active.
class MainMenu : public Menu {
public:
    explicit MainMenu(ui::Component* owner);
    ~MainMenu() override;

    ui::Form* form() const { return form_; }
    // Null detaches the menu.
    void setForm(ui::Form* form);

protected:
    void treeChanged() override;
    void notification(ui::Component* component, ui::Operation operation) override;

private:
    void rebuild();
    void placeBar();

    ui::Form* form_ = nullptr;
    std::unique_ptr<MainMenuPrivate> d_;
    int hookId_ = 0;
    int filterId_ = 0;
};

class PopupMenu : public Menu {
public:
    explicit PopupMenu(ui::Component* owner);
    ~PopupMenu() override;

    bool autoPopup() const { return autoPopup_; }
    void setAutoPopup(bool autoPopup) { autoPopup_ = autoPopup; }
    // The component the menu was last opened for.
    ui::Component* popupComponent() const { return popupComponent_; }
    void setPopupComponent(ui::Component* component) { popupComponent_ = component; }

    // Opens the menu at a screen point and returns when it closed, after the
    // chosen item's click.
    virtual void popup(int x, int y);
    // The control's pop-up menu: a right click on it (once the control has
    // handled the release) opens the menu at the pointer while auto pop-up is on.
    void attachTo(ui::Control& control);
    void detachFrom(ui::Control& control);
    // The window that hears of the open menu: the control it was opened
    // for, that control's window, or the active form.
    ui::WinControl* ownerWindow() const;

    ui::NotifyEvent onPopup;

protected:
    void notification(ui::Component* component, ui::Operation operation) override;

private:
    bool autoPopup_ = true;
    ui::Component* popupComponent_ = nullptr;
    std::map<ui::Control*, ui::WindowProcChain::HookId> attached_;
};

} // namespace platform::menus
