#pragma once

// A form skinner as far as the menus see one: it owns the form's menu chain
// and counts what the menus tell it.

#include "skin/popups/SkinMenuHost.h"
#include "skin/popups/TskSkinMenu.h"

#include "platform/ui/Form.h"

namespace skin::testing {

class StandInSkinForm : public platform::ui::Component, public SkinMenuHost {
public:
    explicit StandInSkinForm(platform::ui::Form& form)
        : Component(&form), form_(form), menu_(new TskSkinMenu(this, form)) {}

    platform::ui::Form& SkinnedForm() const override { return form_; }
    TskSkinMenu& SkinMenu() override { return *menu_; }
    TskSkinData* SkinData() const override { return skinData; }
    TskSkinData* MenusSkinData() const override { return menusSkinData; }
    void SkinMenuOpened() override { ++opened; }
    void SkinMenuClosed() override { ++closed; }

    TskSkinData* skinData = nullptr;
    TskSkinData* menusSkinData = nullptr;
    int opened = 0;
    int closed = 0;

private:
    platform::ui::Form& form_;
    TskSkinMenu* menu_;
};

} // namespace skin::testing
