/*
 * Builds a Qt menu from a tree of menu items and finds the way back from an action to its item.
 * fillQtMenu walks the shown items, going down into sub-menus, and stores each item's address in
 * the data of its action. chosenItem later reads that address and looks for it in the tree before
 * handing it out, so an action that outlives its item leads to null. The short cut names shown
 * after the captions come from the same helpers that serve shortCutToText.
 */
#include "QtMenus_p.h"

#include "MenuItem.h"
#include "platform/controls/QtImages_p.h"
#include "platform/gfx/QtBitmap_p.h"
#include "platform/qt/QtText_p.h"
#include "platform/ui/Messages.h"

#include <QAction>
#include <QActionGroup>
#include <QPixmap>

#include <map>

using namespace platform::ui;
using namespace platform::controls;

namespace platform::menus {

namespace {

// Digits, capital letters and the function keys are worked out from the code: VK_F1 + 4 gives
// "F5". A key without a name here gives an empty string, which shortCutText takes as "nothing to
// show".
QString keyName(unsigned vk) {
    if ((vk >= '0' && vk <= '9') || (vk >= 'A' && vk <= 'Z')) return QString(QChar(vk));
    if (vk >= VK_F1 && vk <= VK_F1 + 23) return "F" + QString::number(vk - VK_F1 + 1);
    switch (vk) {
    case VK_RETURN:
        return "Enter";
    case VK_ESCAPE:
        return "Esc";
    case VK_SPACE:
        return "Space";
    case VK_DELETE:
        return "Del";
    case VK_INSERT:
        return "Ins";
    case VK_BACK:
        return "BkSp";
    case VK_TAB:
        return "Tab";
    default:
        return {};
    }
}

} // namespace

// The low byte is the key and the modifiers are flags in the same number, so scCtrl | VK_DELETE
// gives "Ctrl+Del". Modifiers on a key without a name give an empty text, not a dangling "Ctrl+".
QString shortCutText(unsigned shortCut) {
    const QString key = keyName(shortCut & 0xFF);
    if (key.isEmpty()) return {};
    QString text;
    if (shortCut & scCtrl) text += "Ctrl+";
    if (shortCut & scShift) text += "Shift+";
    if (shortCut & scAlt) text += "Alt+";
    return text + key;
}

std::string shortCutToText(ShortCut shortCut) {
    return qt::fromQString(shortCutText(shortCut));
}

// Qt draws what follows the tab in the short cut column. It is text only: fillQtMenu sets no key
// sequence on the action, so Qt does not react to the keys itself.
QString menuText(const MenuItem& item) {
    const QString caption = qt::toQString(item.caption());
    const QString keys = shortCutText(item.shortCut());
    return keys.isEmpty() ? caption : caption + '\t' + keys;
}

// Appends to whatever the menu already holds; a caller that refills a menu has to clear it first.
void fillQtMenu(QMenu& menu, const MenuItem& parent, ImageList* images) {
    // Radio items of a group show as radio marks; the tree itself keeps them exclusive.
    std::map<int, QActionGroup*> radioGroups;
    // The tree decides which dividers show.
    menu.setSeparatorsCollapsible(false);
    for (MenuItem* item : parent.shownItems()) {
        if (item->isSeparator()) {
            menu.addSeparator();
            continue;
        }
        QAction* action;
        if (item->count() > 0) {
            QMenu* sub = menu.addMenu(menuText(*item));
            fillQtMenu(*sub, *item, images);
            // A sub-menu stands in its parent as its menuAction, so the settings below reach plain
            // items and sub-menus alike.
            action = sub->menuAction();
        } else {
            action = menu.addAction(menuText(*item));
        }
        // Separators never get here, so their data stays invalid and chosenItem answers null for
        // them.
        action->setData(QVariant::fromValue(reinterpret_cast<quintptr>(item)));
        action->setEnabled(item->enabled());
        // A plain item is checkable only while it is checked; a radio item always is, so that its
        // empty mark can show. This comes before setChecked, which has no visible effect on an
        // action that is not checkable.
        action->setCheckable(item->checked() || item->radioItem());
        if (item->radioItem()) {
            // The first item of a group index finds a null pointer, and the reference stores the
            // new group in the map. The map belongs to this call, so the same index in a sub-menu
            // makes a separate group.
            QActionGroup*& group = radioGroups[item->groupIndex()];
            if (!group) group = new QActionGroup(&menu);
            // Unlike plain exclusive groups, this policy lets the checked action be unchecked
            // again, leaving none checked.
            group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
            action->setActionGroup(group);
        }
        action->setChecked(item->checked());
        // An item's own bitmap wins over its index in the image list. The deep copy keeps the icon
        // independent of the pixels behind the view.
        action->setIcon(item->bitmap().isEmpty()
                            ? iconOf(images, item->imageIndex())
                            : QIcon(QPixmap::fromImage(gfx::qtImageView(item->bitmap()).copy())));
        if (item->isDefault()) {
            QFont bold = action->font();
            bold.setBold(true);
            action->setFont(bold);
        }
        if (!item->hint().empty()) action->setStatusTip(qt::toQString(item->hint()));
    }
}

} // namespace platform::menus

namespace platform::menus {

namespace {

// Depth first, without matching `parent` itself. The wanted pointer is only compared, never
// followed, so it may belong to an item that is already destroyed.
bool inTree(const MenuItem& parent, const MenuItem* wanted) {
    for (int i = 0; i < parent.count(); ++i)
        if (parent.item(i) == wanted || inTree(*parent.item(i), wanted)) return true;
    return false;
}

} // namespace

// The address from the action must not be dereferenced before inTree has found it: the item may
// have been destroyed or taken out since the menu was filled.
MenuItem* chosenItem(const MenuItem& root, const QAction* action) {
    if (!action || !action->data().isValid()) return nullptr;
    auto* item = reinterpret_cast<MenuItem*>(action->data().value<quintptr>());
    return inTree(root, item) ? item : nullptr;
}

} // namespace platform::menus
