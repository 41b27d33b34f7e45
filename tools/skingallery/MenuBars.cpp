// The skinned menu bar: an MDI form whose maximized child shows its four
// system buttons on the bar and whose menu is merged in; and bars in each
// item look, with a narrow one hiding its last items behind the track mark.

#include "GalleryMdiForm.h"
#include "GallerySection.h"

#include "skin/forms/TskSkinForm.h"
#include "skin/forms/TskSkinMainMenuBar.h"

#include "platform/menus/Menu.h"

namespace skingallery {

namespace {

namespace ui = platform::ui;
using platform::menus::MenuItem;

void addItem(platform::menus::Menu& menu, const char* caption, int group) {
    auto* item = new MenuItem(&menu.items(), caption);
    item->setGroupIndex(group);
    new MenuItem(item, "\xD0\xC2\xBD\xA8"); // 新建
    new MenuItem(item, "\xB4\xF2\xBF\xAA"); // 打开
}

platform::menus::MainMenu* makeMenu(ui::Component* owner) {
    auto* menu = new platform::menus::MainMenu(owner);
    addItem(*menu, "&File", 0);
    addItem(*menu, "&Window", 5);
    addItem(*menu, "&Options", 7);
    addItem(*menu, "&Help", 9);
    return menu;
}

skin::TskSkinMainMenuBar* makeBar(ui::WinControl& parent, ui::Component* owner, skin::TskSkinData* skin,
                                  platform::menus::MainMenu* menu) {
    auto* bar = new skin::TskSkinMainMenuBar(owner);
    bar->setParent(&parent);
    bar->SetMainMenu(menu);
    bar->SetSkinData(skin);
    return bar;
}

} // namespace

std::unique_ptr<ui::Form> MakeMdiMenuBar(skin::TskSkinData& skin) {
    auto form = std::make_unique<GalleryMdiForm>("menubar", skin);
    form->setBounds(0, 0, 520, 330);
    auto* bar = makeBar(*form, form.get(), &skin, makeMenu(form.get()));
    bar->SetSkinForm(&form->skinner());
    form->skinner().SetMainMenuBar(bar);
    form->show();
    skin::TskSkinForm* last = nullptr;
    for (const char* caption : kMdiChildCaptions) {
        last = &form->addChild(caption);
        last->form().show();
    }
    // The last child's menu: its "&Tools" takes the place of "&Window" (group 5).
    auto* childMenu = new platform::menus::MainMenu(&last->form());
    addItem(*childMenu, "&Edit", 2);
    addItem(*childMenu, "&Tools", 5);
    last->form().activate(ui::WA_ACTIVE);
    last->SetWindowState(skin::TskWindowState::Maximized);
    // Its menu came after it was activated.
    bar->RefreshItems();
    return form;
}

void BuildMenuBars(ui::WinControl& panel, skin::TskSkinData* skin) {
    platform::menus::MainMenu* menu = makeMenu(&panel);
    menu->items().item(2)->setEnabled(false);
    int top = 5;
    for (int width : {290, 150, 150}) {
        auto* bar = makeBar(panel, &panel, skin, menu);
        bar->setAlign(ui::Align::None);
        bar->setBounds(5, top, width, bar->height());
        top += bar->height() + 20;
        if (width == 290) {
            // A hot and a pressed item, as the pointer and an open pull-down leave them.
            bar->Items()[0]->Active = bar->Items()[0]->MouseOver = true;
            bar->Items()[0]->MorphFactor = 1;
            bar->Items()[1]->Down = true;
        } else if (top > 100) {
            const ui::Rect mark = bar->TrackMarkRect();
            bar->TrackBar(mark.left + 2, mark.top + mark.height() / 2);
        }
    }
}

} // namespace skingallery
