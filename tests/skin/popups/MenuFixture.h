#pragma once

// A form with a stand-in skinner and a pop-up menu owned by the form, on
// the fake desktop (one 1024 x 768 monitor, work area 1024 x 728).

#include "StandInSkinForm.h"

#include "platform/menus/MenuItem.h"
#include "skin/popups/TskSkinPopupMenu.h"
#include "skin/popups/TskSkinPopupWindow.h"
#include "tests/support/ui_test/UiTest.h"

#include <string>
#include <vector>

namespace skin::testing {

class MenuFixture : public platform::ui::testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        form = new platform::ui::Form(app);
        form->setBounds(100, 100, 300, 200);
        host = new StandInSkinForm(*form);
        popupMenu = new TskSkinPopupMenu(form);
    }
    void TearDown() override {
        delete form;
        app->processMessages();
        UiTest::TearDown();
    }

    TskSkinMenu& menu() { return host->SkinMenu(); }
    TskSkinPopupWindow& window(int level) { return *menu().OpenWindows().at(level); }
    // Appends items to `parent`: "-" makes a divider.
    std::vector<platform::menus::MenuItem*> addItems(platform::menus::MenuItem& parent,
                                                     const std::vector<std::string>& captions) {
        std::vector<platform::menus::MenuItem*> added;
        for (const auto& caption : captions)
            added.push_back(new platform::menus::MenuItem(&parent, caption));
        return added;
    }
    platform::menus::MenuItem& root() { return popupMenu->items(); }

    platform::ui::Form* form = nullptr;
    StandInSkinForm* host = nullptr;
    TskSkinPopupMenu* popupMenu = nullptr;
};

} // namespace skin::testing
