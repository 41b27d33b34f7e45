#pragma once

// Messages of the skinned menus and the tray icon.

namespace skin {

// To the opener when the menu closed, and to the owner form by CloseAll.
constexpr unsigned SKIN_MSG_MENUCLOSED = 1228;
// To the opener after a chosen item's command ran.
constexpr unsigned SKIN_MSG_MENUCOMMAND = 1229;
// To the tray icon's window: the mouse message on the icon in LParam.
constexpr unsigned SKIN_MSG_TRAYICON = 2048;

} // namespace skin
