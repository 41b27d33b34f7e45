// A two-level skinned menu, open, with check, radio, disabled and divider
// items and a window command's glyph, and a skinned hint, each painted into
// a picture on the panel (pop-ups are windows of their own, which a
// screenshot of the form would not hold).

#include "GallerySection.h"

#include "skin/popups/TskSkinHint.h"
#include "skin/popups/TskSkinHintWindow.h"
#include "skin/popups/TskSkinMenu.h"
#include "skin/popups/TskSkinPopupWindow.h"

#include "platform/controls/Image.h"
#include "platform/gfx/Bitmap.h"
#include "platform/menus/MenuItem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Form.h"

namespace skingallery {

namespace {

namespace ui = platform::ui;
using platform::gfx::Bitmap;
using platform::menus::MenuItem;

const char* const kOpen = "\xB4\xF2\xBF\xAA";         // 打开
const char* const kStatus = "\xD7\xB4\xCC\xAC";       // 状态
const char* const kOnline = "\xD4\xDA\xCF\xDF";       // 在线
const char* const kAway = "\xC0\xEB\xBF\xAA";         // 离开
const char* const kBusy = "\xC3\xA6\xC2\xB5";         // 忙碌
const char* const kSound = "\xC9\xF9\xD2\xF4";        // 声音
const char* const kHistory = "\xC0\xFA\xCA\xB7";      // 历史
const char* const kClose = "\xB9\xD8\xB1\xD5";        // 关闭
const char* const kHint = "\xD0\xC2\xB7\xC3\xBF\xCD"; // 新访客

// The items of the menu: a checked item, a sub-menu of radio items, a
// disabled item, a divider and the close command with its glyph.
void fill(MenuItem& root) {
    new MenuItem(&root, kOpen);
    auto* status = new MenuItem(&root, kStatus);
    for (const char* caption : {kOnline, kAway, kBusy}) {
        auto* item = new MenuItem(status, caption);
        item->setRadioItem(true);
    }
    status->item(0)->setChecked(true);
    auto* sound = new MenuItem(&root, kSound);
    sound->setChecked(true);
    new MenuItem(&root, kHistory);
    root.item(3)->setEnabled(false);
    new MenuItem(&root, "-");
    auto* close = new MenuItem(&root, kClose);
    close->setName("SKF_CLOSE");
}

void copyInto(Bitmap& target, const Bitmap& source, ui::Point at) {
    ui::Canvas(target).draw(at.x, at.y, source);
}

Bitmap windowPicture(skin::TskSkinPopupWindow& window) {
    Bitmap picture(window.width(), window.height());
    window.PaintTo(picture);
    return picture;
}

// The menu opened far off the panel with its second item's sub-menu open,
// both levels in one picture as they stand on the screen.
Bitmap openMenuPicture(ui::WinControl& panel, skin::TskSkinData* skin) {
    MenuItem root(nullptr);
    fill(root);
    skin::TskSkinMenu menu(nullptr, *panel.parentForm());
    menu.Popup(nullptr, skin, 0, {0, 0, 0, 0}, root, false);
    skin::TskSkinPopupWindow& top = *menu.OpenWindows().at(0);
    top.KeyDown(ui::VK_DOWN);
    top.KeyDown(ui::VK_RIGHT);
    skin::TskSkinPopupWindow& sub = *menu.OpenWindows().at(1);
    ui::Point offset = sub.boundsRect().topLeft() - top.boundsRect().topLeft();
    Bitmap picture(offset.x + sub.width(), std::max(top.height(), offset.y + sub.height()));
    picture.fill(panel.color());
    copyInto(picture, windowPicture(top), {0, 0});
    copyInto(picture, windowPicture(sub), offset);
    menu.CloseAll();
    return picture;
}

Bitmap hintPicture(ui::WinControl& panel, skin::TskSkinData* skin) {
    skin::TskSkinHint hint(&panel);
    hint.SetSkinData(skin);
    auto& window = hint.OwnHintWindow();
    window.ShowHintTextAs(hint, {0, 0, 0, 0}, kHint);
    Bitmap picture(window.width(), window.height());
    window.PaintTo(picture);
    window.HideHint();
    return picture;
}

void show(ui::WinControl& panel, const Bitmap& picture, int x, int y) {
    auto* image = new platform::controls::Image(&panel);
    image->setParent(&panel);
    image->setBounds(x, y, picture.width(), picture.height());
    image->setPicture(picture);
}

} // namespace

void BuildPopups(ui::WinControl& panel, skin::TskSkinData* skin) {
    Bitmap menu = openMenuPicture(panel, skin);
    show(panel, menu, 10, 10);
    Bitmap hint = hintPicture(panel, skin);
    show(panel, hint, panel.width() - hint.width() - 10, panel.height() - hint.height() - 10);
}

} // namespace skingallery
