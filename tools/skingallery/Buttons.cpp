// Push buttons, menu buttons, speed buttons and menu speed buttons in their
// states: at rest, hot, down, disabled, default, grouped, flat.

#include "GallerySection.h"

#include "skin/controls/TskSkinMenuButton.h"
#include "skin/controls/TskSkinMenuSpeedButton.h"
#include "skin/popups/TskSkinPopupMenu.h"

#include "platform/menus/MenuItem.h"

namespace skingallery {

namespace {

namespace ui = platform::ui;

// GB2312 bytes, independent of this file's own encoding.
const char* const kOk = "\xC8\xB7\xB6\xA8";        // 确定
const char* const kCancel = "\xC8\xA1\xCF\xFB";    // 取消
const char* const kTranslate = "\xB7\xAD\xD2\xEB"; // 翻译
const char* const kDisabled = "\xBD\xFB\xD3\xC3";  // 禁用
const char* const kTool = "\xB9\xA4\xBE\xDF";      // 工具

// Sets only the position and leaves the size as the control has it after taking the skin; a caller
// that wants another width sets it afterwards. The panel is both the constructor's argument and
// the parent.
template <class C>
C* place(ui::WinControl& panel, skin::TskSkinData* skin, const char* caption, int x, int y) {
    auto* c = new C(&panel);
    c->setParent(&panel);
    c->setCaption(caption);
    c->setLeft(x);
    c->setTop(y);
    c->SetSkinData(skin);
    return c;
}

} // namespace

void BuildButtons(ui::WinControl& panel, skin::TskSkinData* skin) {
    using namespace skin;
    auto* ok = place<TskSkinButton>(panel, skin, kOk, 10, 10);
    ok->SetDefault(true);
    place<TskSkinButton>(panel, skin, kCancel, 95, 10)->Cancel = true;
    place<TskSkinButton>(panel, skin, kDisabled, 180, 10)->setEnabled(false);

    auto* hot = place<TskSkinButton>(panel, skin, "Hot", 10, 45);
    // Sends the message of a pointer entering, so the hot look shows without a real mouse; no
    // leave message follows here.
    hot->perform(ui::CM_MOUSEENTER);
    auto* down = place<TskSkinButton>(panel, skin, "Down", 95, 45);
    // The button joins a group before it is pressed. "Up" is in the same group 1 and is left
    // unpressed, so the pair shows both states.
    down->SetGroupIndex(1);
    down->SetDown(true);
    place<TskSkinButton>(panel, skin, "Up", 180, 45)->SetGroupIndex(1);

    // One menu serves the two menu buttons and the menu speed button below. Each item is handed
    // the menu's item list as it is created.
    auto* menu = new TskSkinPopupMenu(&panel);
    new platform::menus::MenuItem(&menu->items(), "English");
    new platform::menus::MenuItem(&menu->items(), "Japanese");
    auto* translate = place<TskSkinMenuButton>(panel, skin, kTranslate, 10, 80);
    // place() gave the skin before this name was set, so it is given a second time. The width
    // comes after that, so that it is the last word on the size.
    translate->SetSkinDataName("resizebutton");
    translate->SetSkinData(skin);
    translate->setWidth(80);
    translate->SetSkinPopupMenu(menu);
    auto* tracked = place<TskSkinMenuButton>(panel, skin, kTool, 100, 80);
    tracked->SetTrackButtonMode(true);
    tracked->SetSkinPopupMenu(menu);
    tracked->setWidth(80);

    place<TskSkinSpeedButton>(panel, skin, "A", 10, 120);
    auto* hotTool = place<TskSkinSpeedButton>(panel, skin, "B", 40, 120);
    hotTool->perform(ui::CM_MOUSEENTER);
    auto* downTool = place<TskSkinSpeedButton>(panel, skin, "C", 70, 120);
    // Group 2 keeps this button apart from the push buttons of group 1.
    downTool->SetGroupIndex(2);
    downTool->SetDown(true);
    place<TskSkinSpeedButton>(panel, skin, "D", 100, 120)->SetFlat(true);
    place<TskSkinSpeedButton>(panel, skin, "E", 130, 120)->setEnabled(false);
    auto* toolMenu = place<TskSkinMenuSpeedButton>(panel, skin, kTool, 160, 120);
    toolMenu->SetSkinPopupMenu(menu);
    toolMenu->setWidth(60);
}

} // namespace skingallery
