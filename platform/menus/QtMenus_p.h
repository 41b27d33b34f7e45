#pragma once

// A menu item tree as Qt menus.

#include <QMenu>
#include <QString>

namespace platform::ui {
class WinControl;
} // namespace platform::ui

namespace platform::controls {
class ImageList;
} // namespace platform::controls

namespace platform::menus {

class MenuItem;

// Fills `menu` with the visible sub-items of `parent`.
void fillQtMenu(QMenu& menu, const MenuItem& parent, controls::ImageList* images);
// The item behind an action of such a menu, while it is still in the tree under `root`.
MenuItem* chosenItem(const MenuItem& root, const QAction* action);
// The caption with the short cut's name after a tab, as menus show it.
QString menuText(const MenuItem& item);
// The owner window hears WM_INITMENUPOPUP (WParam: the item whose sub-items
// show, LParam: its place in its menu) and WM_MENUCHAR for the menu and its
// sub-menus; nothing without an owner.
void sendMenuMessages(QMenu& menu, const MenuItem& items, ui::WinControl* owner, int index = 0);
// "Ctrl+Shift+S", "F5", "Del": the name of a short cut; empty for 0.
QString shortCutText(unsigned shortCut);

} // namespace platform::menus
