#pragma once

// A menu item tree as Qt menus.

#include <QMenu>
#include <QString>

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
// "Ctrl+Shift+S", "F5", "Del": the name of a short cut; empty for 0.
QString shortCutText(unsigned shortCut);

} // namespace platform::menus
