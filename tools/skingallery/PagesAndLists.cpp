// Page controls with tabs on top and on the left, and list boxes with a
// selected item and with a scroll bar.

#include "GallerySection.h"

#include "skin/controls/TskSkinCustomListBox.h"
#include "skin/controls/TskSkinPageControl.h"
#include "skin/controls/TskSkinTabSheet.h"

namespace skingallery {

namespace {

namespace ui = platform::ui;

// Makes one page control with three sheets at the given x. The skin comes last, when the tab
// position and the sheets are already set; null data gives the default look.
skin::TskSkinPageControl* pages(ui::WinControl& panel, skin::TskSkinData* data, int x,
                                platform::controls::TabPosition position) {
    auto* p = new skin::TskSkinPageControl(&panel);
    p->setParent(&panel);
    p->setBounds(x, 5, 140, 155);
    p->setTabPosition(position);
    // 常规, 网络, 高级
    for (const char* caption : {"\xB3\xA3\xB9\xE6", "\xCD\xF8\xC2\xE7", "\xB8\xDF\xBC\xB6"}) {
        auto* sheet = new skin::TskSkinTabSheet(p);
        sheet->setCaption(caption);
        sheet->setPageControl(p);
    }
    p->SetSkinData(data);
    return p;
}

// Makes a list box whose texts count from 1 while its indexes count from 0.
skin::TskSkinListBox* list(ui::WinControl& panel, skin::TskSkinData* data, int x, int items) {
    auto* l = new skin::TskSkinListBox(&panel);
    l->setParent(&panel);
    l->setBounds(x, 5, 135, 155);
    l->SetSkinData(data);
    for (int i = 0; i < items; ++i)
        l->AddItem("Item " + std::to_string(i + 1));
    // Index 1 is the second entry, "Item 2", so the list needs at least two items, and they must
    // be added before this call.
    l->SetItemIndex(1);
    return l;
}

} // namespace

// Each control is 140 wide: the first spans x 5 to 145, the second 155 to 295, inside a panel 300
// wide.
void BuildPages(ui::WinControl& panel, skin::TskSkinData* skin) {
    pages(panel, skin, 5, platform::controls::TabPosition::Top);
    pages(panel, skin, 155, platform::controls::TabPosition::Left);
}

void BuildLists(ui::WinControl& panel, skin::TskSkinData* skin) {
    // Both lists have the same height; 4 items leave room to spare, while 20 are there to bring up
    // the scroll bar.
    list(panel, skin, 5, 4);
    list(panel, skin, 155, 20);
}

} // namespace skingallery
