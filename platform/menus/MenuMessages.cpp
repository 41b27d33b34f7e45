// What the owner window of a pop-up menu hears while the menu is open:
// WM_INITMENUPOPUP before the menu or one of its sub-menus shows, and
// WM_MENUCHAR for a typed character that no item's access key matches.

#include "QtMenus_p.h"
#include "platform/ui/WinControl.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>

using namespace platform::ui;

namespace platform::menus {

namespace {

bool hasAccessKey(const QMenu& menu, QChar c) {
    for (const QAction* action : menu.actions()) {
        const QString text = action->text();
        int amp = text.indexOf('&');
        if (amp >= 0 && amp + 1 < text.size() && text[amp + 1].toLower() == c.toLower()) return true;
    }
    return false;
}

// Acts on the owner's answer to WM_MENUCHAR: the low word names an item by
// its place in the menu, the high word what to do.
void answerMenuChar(QMenu& menu, LRESULT answer) {
    const int index = loWord(static_cast<std::uintptr_t>(answer));
    const auto actions = menu.actions();
    QAction* action = index < actions.size() ? actions[index] : nullptr;
    switch (hiWord(static_cast<std::uintptr_t>(answer))) {
    case MNC_CLOSE:
        menu.close();
        break;
    case MNC_EXECUTE:
        if (action) {
            menu.setActiveAction(action);
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QCoreApplication::sendEvent(&menu, &enter);
        }
        break;
    case MNC_SELECT:
        if (action) menu.setActiveAction(action);
        break;
    default:
        break;
    }
}

class MenuCharFilter : public QObject {
public:
    MenuCharFilter(QMenu& menu, const MenuItem& items, WinControl& owner)
        : QObject(&menu), items_(items), owner_(owner), alive_(owner.lifeToken()) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* menu = qobject_cast<QMenu*>(watched);
        if (!menu || event->type() != QEvent::KeyPress || alive_.expired()) return false;
        const QString text = static_cast<QKeyEvent*>(event)->text();
        if (text.size() != 1 || !text[0].isPrint() || hasAccessKey(*menu, text[0])) return false;
        LRESULT answer = owner_.perform(WM_MENUCHAR, makeWParam(text[0].unicode() & 0xFF, MF_POPUP),
                                        toLParam(const_cast<MenuItem*>(&items_)));
        answerMenuChar(*menu, answer);
        return true;
    }

private:
    const MenuItem& items_;
    WinControl& owner_;
    std::weak_ptr<Component*> alive_;
};

} // namespace

void sendMenuMessages(QMenu& menu, const MenuItem& items, WinControl* owner, int index) {
    if (!owner) return;
    std::weak_ptr<Component*> alive = owner->lifeToken();
    QObject::connect(&menu, &QMenu::aboutToShow, &menu, [owner, alive, &items, index] {
        if (!alive.expired())
            owner->perform(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(&items), makeLParam(index, 0));
    });
    menu.installEventFilter(new MenuCharFilter(menu, items, *owner));
    // The sub-menus, at their places in this menu.
    const auto actions = menu.actions();
    for (int i = 0; i < actions.size(); ++i) {
        QMenu* sub = actions[i]->menu();
        MenuItem* subItems = sub ? chosenItem(items, actions[i]) : nullptr;
        if (subItems) sendMenuMessages(*sub, *subItems, owner, i);
    }
}

} // namespace platform::menus
