#pragma once

// What a skinned form offers the skinned menus: the form skinner of a form
// implements it and owns the form's menu chain. A pop-up menu finds the
// skinner among the components of its form and opens through it.

namespace platform::ui {
class Component;
class Form;
} // namespace platform::ui

namespace skin {

class TskSkinData;
class TskSkinMenu;

class SkinMenuHost {
public:
    virtual ~SkinMenuHost() = default;

    // The form whose frame the skinner draws.
    virtual platform::ui::Form& SkinnedForm() const = 0;
    // The chain of menu windows of this form.
    virtual TskSkinMenu& SkinMenu() = 0;
    // The skin of the frame, and that of the menus (null: the frame's serves).
    virtual TskSkinData* SkinData() const = 0;
    virtual TskSkinData* MenusSkinData() const = 0;
    // A menu of the form opens; a menu of the form closed.
    virtual void SkinMenuOpened() = 0;
    virtual void SkinMenuClosed() = 0;

protected:
    SkinMenuHost() = default;
    SkinMenuHost(const SkinMenuHost&) = delete;
    SkinMenuHost& operator=(const SkinMenuHost&) = delete;
};

// The first component `owner` owns, in the order of its components, that is
// a form skinner; null when there is none or no owner.
SkinMenuHost* FindSkinForm(const platform::ui::Component* owner);

} // namespace skin
