/*
 * Shows a tree of items through Qt menus and turns the chosen action back into a click on its
 * item. A change in the tree reaches treeChanged() through the root, and a main menu with a bar
 * then fills it again from scratch. The main menu hooks its form to make room for the bar and
 * filters key messages for short cuts. A pop-up menu hooks the controls it is attached to and
 * builds a fresh Qt menu at each opening.
 */
#include "Menu.h"

#include "QtMenus_p.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/WinControl_p.h"

#include <QMenuBar>

using namespace platform::ui;
using namespace platform::controls;

namespace platform::menus {

// The Qt bar of a main menu, on its form's window.
struct MainMenuPrivate {
    QMenuBar* bar = nullptr;
};

Menu::Menu(Component* owner) : Component(owner), root_(std::make_unique<MenuItem>(nullptr)) {
    root_->menu_ = this;
    root_->onTreeChanged = [this] { treeChanged(); };
}

Menu::~Menu() {
    // Cut before the tree is freed, since the derived treeChanged() is already gone by now.
    root_->onTreeChanged = nullptr;
    root_->menu_ = nullptr;
}

void Menu::setImages(ImageList* images) {
    images_ = images;
    treeChanged();
}

bool Menu::dispatchShortCut(ShortCut shortCut) {
    MenuItem* item = root_->findShortCut(shortCut);
    // An item without a click event still counts as found, so a main menu marks its key as
    // handled.
    if (item) item->click();
    return item != nullptr;
}

MainMenu::MainMenu(Component* owner) : Menu(owner), d_(std::make_unique<MainMenuPrivate>()) {}

MainMenu::~MainMenu() {
    setForm(nullptr);
}

void MainMenu::setForm(Form* form) {
    if (form == form_) return;
    if (form_) {
        form_->unhookWindowProc(hookId_);
        form_->removeFreeNotification(this);
        Application::instance().removeMessageFilter(filterId_);
        delete d_->bar;
        d_->bar = nullptr;
        form_->frameChanged();
    }
    form_ = form;
    if (!form) return;
    form->freeNotification(this);
    d_->bar = new QMenuBar(widgetOf(*form));
    QObject::connect(d_->bar, &QMenuBar::triggered, d_->bar, [this](QAction* action) {
        if (MenuItem* item = chosenItem(items(), action)) item->click();
    });
    // The bar takes its height from the top of what would be the client area.
    hookId_ = form->hookWindowProc([this](Message& message, const WindowProc& next) {
        next(message);
        // With a bar 24 high, a client top of 30 becomes 54. next() has to run first, as it works
        // out the rectangle that is cut here; a hidden bar takes nothing.
        if (message.msg == WM_NCCALCSIZE && d_->bar && !d_->bar->isHidden())
            fromParam<NcCalcSizeParams>(message.lParam)->rgrc[0].top += d_->bar->sizeHint().height();
        if (message.msg == WM_SIZE || message.msg == WM_NCCALCSIZE) placeBar();
    });
    // dispatchShortCut() comes last in the condition because it clicks: it must not run while
    // another form is active.
    filterId_ = Application::instance().addMessageFilter([this](Message& message, bool& handled) {
        if ((message.msg == WM_KEYDOWN || message.msg == WM_SYSKEYDOWN) && form_ &&
            Application::instance().activeForm() == form_ &&
            dispatchShortCut(
                shortCut(static_cast<unsigned>(message.wParam), keyDataToShiftState(message.lParam))))
            handled = true;
    });
    // Comes last, so the hook is in place when frameChanged() runs.
    rebuild();
}

void MainMenu::notification(Component* component, Operation operation) {
    Menu::notification(component, operation);
    if (operation != Operation::Remove || component != form_) return;
    // The filter is held by the application and would stay behind after the form, so it is removed
    // here.
    Application::instance().removeMessageFilter(filterId_);
    form_ = nullptr;
    d_->bar = nullptr; // it goes with the form's window
}

void MainMenu::treeChanged() {
    // Without a form there is no bar yet; setForm() fills it later from the whole tree.
    if (d_->bar) rebuild();
}

void MainMenu::rebuild() {
    d_->bar->clear();
    bool any = false;
    for (int i = 0; i < items().count(); ++i) {
        MenuItem* top = items().item(i);
        if (!top->visible()) continue;
        any = true;
        QAction* action;
        if (top->count() > 0) {
            QMenu* menu = d_->bar->addMenu(menuText(*top));
            fillQtMenu(*menu, *top, images());
            action = menu->menuAction();
        } else {
            action = d_->bar->addAction(menuText(*top));
            action->setData(QVariant::fromValue(reinterpret_cast<quintptr>(top)));
        }
        action->setEnabled(top->enabled());
    }
    // Set before frameChanged(), because the hook looks at isHidden() to decide whether the bar
    // takes room.
    d_->bar->setVisible(any);
    form_->frameChanged();
}

void MainMenu::placeBar() {
    if (!d_->bar || !form_) return;
    const int height = d_->bar->sizeHint().height();
    // The client area already starts below the bar: at an offset of 54 and a height of 24 the bar
    // goes to y 30.
    const Point client = form_->clientOffset();
    d_->bar->setGeometry(client.x, client.y - height, form_->clientWidth(), height);
}

PopupMenu::PopupMenu(Component* owner) : Menu(owner) {}

PopupMenu::~PopupMenu() {
    while (!attached_.empty())
        detachFrom(*attached_.begin()->first);
}

void PopupMenu::attachTo(Control& control) {
    // A second hook would open the menu twice for one click.
    if (attached_.count(&control)) return;
    control.freeNotification(this);
    attached_[&control] = control.hookWindowProc([this, &control](Message& message, const WindowProc& next) {
        next(message);
        if (message.msg != WM_RBUTTONUP || !autoPopup_) return;
        // Set first, as popup() reads it through ownerWindow().
        popupComponent_ = &control;
        const Point at = control.clientToScreen({xOfLParam(message.lParam), yOfLParam(message.lParam)});
        popup(at.x, at.y);
    });
}

void PopupMenu::detachFrom(Control& control) {
    const auto entry = attached_.find(&control);
    if (entry == attached_.end()) return;
    control.unhookWindowProc(entry->second);
    control.removeFreeNotification(this);
    attached_.erase(entry);
}

void PopupMenu::notification(Component* component, Operation operation) {
    Menu::notification(component, operation);
    if (operation != Operation::Remove) return;
    std::erase_if(attached_, [component](const auto& entry) { return entry.first == component; });
    if (popupComponent_ == component) popupComponent_ = nullptr;
}

WinControl* PopupMenu::ownerWindow() const {
    auto* control = dynamic_cast<Control*>(popupComponent_);
    if (control && control->isWindowed()) return static_cast<WinControl*>(control);
    if (control && control->parent()) return control->parent();
    return Application::instance().activeForm();
}

void PopupMenu::popup(int x, int y) {
    if (onPopup) onPopup(*this);
    // Filled after onPopup, so changes its handler makes to the items show in this opening.
    QMenu menu;
    fillQtMenu(menu, items(), images());
    sendMenuMessages(menu, items(), ownerWindow());
    // Blocks until the menu closes; the chosen action lives in `menu`, so it is looked up before
    // that goes.
    const QAction* chosen = menu.exec(QPoint(x, y));
    // The choice is clicked once the menu has closed.
    if (MenuItem* item = chosenItem(items(), chosen)) item->click();
}

} // namespace platform::menus
