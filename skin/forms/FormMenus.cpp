// The skinner's system menu with the window commands, opened from the
// caption, a system-menu button or the keyboard.

#include "TskSkinForm.h"

#include "platform/menus/Menu.h"
#include "platform/menus/MenuItem.h"
#include "platform/ui/Application.h"

namespace skin {

using namespace platform::ui;
using platform::menus::MenuItem;

namespace {

// One window command. The name marks its item so that it can be found again, the key looks up the
// caption in the skin's strings, and the text is the caption used when there are none.
struct WindowCommand {
    const char* name;
    const char* key;
    const char* text; // GBK
};
constexpr WindowCommand kMinimize{"SKF_MINITEM", "MI_MINCAPTION", "\xD7\xEE\xD0\xA1\xBB\xAF"}; // 最小化
constexpr WindowCommand kRestore{"SKF_RESTORE", "MI_RESTORECAPTION", "\xBB\xD6\xB8\xB4"};      // 恢复
constexpr WindowCommand kMaximize{"SKF_MAXITEM", "MI_MAXCAPTION", "\xD7\xEE\xB4\xF3\xBB\xAF"}; // 最大化
constexpr WindowCommand kRollUp{"SKF_ROLLUP", "MI_ROLLUPCAPTION", "\xCA\xD5\xC6\xF0"};         // 收起
constexpr WindowCommand kMinimizeToTray{
    "SKF_MINTOTRAY", "MI_MINTOTRAYCAPTION",
    "\xD7\xEE\xD0\xA1\xBB\xAF\xB5\xBD\xCD\xD0\xC5\xCC\xCD\xBC\xB1\xEA"}; // 最小化到托盘图标
constexpr WindowCommand kClose{"SKF_CLOSE", "MI_CLOSECAPTION", "\xB9\xD8\xB1\xD5"}; // 关闭

// The name tells the skinner's own items from the application's in a shared menu, so an
// application item with one of these names would be deleted on the next update.
bool isWindowCommandItem(const std::string& name) {
    for (const WindowCommand* c : {&kMinimize, &kRestore, &kMaximize, &kRollUp, &kMinimizeToTray, &kClose})
        if (name == c->name) return true;
    return false;
}

} // namespace

void TskSkinForm::SetSystemMenu(platform::menus::PopupMenu* menu) {
    // The old menu is dropped from notification first, so that its end no longer reaches a skinner
    // that holds another one.
    if (systemMenu_) systemMenu_->removeFreeNotification(this);
    systemMenu_ = menu;
    if (systemMenu_) systemMenu_->freeNotification(this);
}

// Creates the item under root; a negative index leaves it at the end. The command is recognized by
// its address, not its strings, so it has to point at one of the constants above: anything else
// falls through to the last branch and closes the form.
MenuItem* TskSkinForm::AddWindowCommand(MenuItem& root, const WindowCommandRef& command, int index) {
    const auto& c = *static_cast<const WindowCommand*>(command);
    const TskResourceStrData* strings = skinData_ ? skinData_->ResourceStrData() : nullptr;
    auto* item = new MenuItem(&root, strings ? strings->GetResStr(c.key) : c.text);
    item->setName(c.name);
    if (index >= 0) item->setIndex(index);
    if (&c == &kMinimize)
        item->onClick = [this](Component&) {
            if (AlwaysMinimizeToTray)
                MinimizeToTray();
            else
                SetWindowState(TskWindowState::Minimized);
        };
    else if (&c == &kRestore)
        item->onClick = [this](Component&) {
            // A rolled-up form is only unrolled, with no change of window state asked for. A form
            // both maximized and rolled up thus takes two restores to become normal.
            if (RolledUpMaximized() || (RollUpState() && windowState_ == TskWindowState::Normal))
                SetRollUpState(false);
            else
                SetWindowState(TskWindowState::Normal);
        };
    else if (&c == &kMaximize)
        item->onClick = [this](Component&) { SetWindowState(TskWindowState::Maximized); };
    else if (&c == &kRollUp)
        item->onClick = [this](Component&) { SetRollUpState(true); };
    else if (&c == &kMinimizeToTray)
        item->onClick = [this](Component&) { MinimizeToTray(); };
    else {
        // The usual Windows keys: Ctrl+F4 closes an MDI child, Alt+F4 a form of its own.
        item->setShortCut(form_.formStyle() == FormStyle::MDIChild ? platform::menus::shortCut(VK_F4, ssCtrl)
                                                                   : platform::menus::shortCut(VK_F4, ssAlt));
        item->onClick = [this](Component&) { form_.close(); };
    }
    return item;
}

// The window commands that apply now, in menu order.
std::vector<TskSkinForm::WindowCommandRef> TskSkinForm::WindowCommands() const {
    // With only the minimize and maximize icons set, a normal form gets Minimize and Maximize;
    // once maximized it gets Minimize and Restore.
    const bool minimized = windowState_ == TskWindowState::Minimized;
    const bool maximized = windowState_ == TskWindowState::Maximized;
    std::vector<WindowCommandRef> commands;
    if ((borderIcons_ & biMinimize) && !minimized) commands.push_back(&kMinimize);
    if ((borderIcons_ & biMaximize) && !maximized) commands.push_back(&kMaximize);
    if (minimized || maximized || RollUpState()) commands.push_back(&kRestore);
    if ((borderIcons_ & biRollUp) && !IsMaximizedMdiChild() && !RollUpState() && !minimized)
        commands.push_back(&kRollUp);
    if (borderIcons_ & biMinimizeToTray) commands.push_back(&kMinimizeToTray);
    return commands;
}

void TskSkinForm::BuildDefaultSystemMenu() {
    MenuItem& root = defaultSystemMenu_->items();
    // The loop counts on the destructor taking the item out of root; otherwise the count would not
    // fall.
    while (root.count() > 0)
        delete root.item(0);
    const auto commands = WindowCommands();
    for (WindowCommandRef command : commands)
        AddWindowCommand(root, command, -1);
    // The line is added only when a command stands above it, so the menu does not begin with a
    // separator.
    if (!commands.empty()) new MenuItem(&root, "-");
    AddWindowCommand(root, &kClose, -1);
}

void TskSkinForm::UpdateSystemMenu() {
    if (!UseDefaultSysMenu) return;
    MenuItem& root = systemMenu_->items();
    // Counting down keeps the remaining indexes right while deleted items close up the list.
    for (int i = root.count() - 1; i >= 0; --i)
        if (isWindowCommandItem(root.item(i)->name())) delete root.item(i);
    // The application's items stand between the window commands and close.
    const auto commands = WindowCommands();
    // Each command goes in at 0 and pushes down the one before, so the reverse walk gives menu
    // order: Maximize is inserted first, then Minimize lands above it.
    for (auto it = commands.rbegin(); it != commands.rend(); ++it)
        AddWindowCommand(root, *it, 0);
    AddWindowCommand(root, &kClose, -1);
}

// The window commands are made anew on each call, except in an application menu with
// UseDefaultSysMenu off, so that they match the current window state. Do not keep pointers to them
// between calls.
MenuItem* TskSkinForm::SystemMenuItems() {
    if (systemMenu_) {
        UpdateSystemMenu();
        return &systemMenu_->items();
    }
    BuildDefaultSystemMenu();
    return &defaultSystemMenu_->items();
}

// For an MDI child the popup is shown by the MDI form's skinner and in its skin, but the items
// still act on the child, whose this their handlers hold. If the MDI form has no skinner, nothing
// opens.
void TskSkinForm::PopupSystemMenuIn(const Rect& screenRect) {
    TskSkinForm* host = this;
    if (form_.formStyle() == FormStyle::MDIChild) {
        Form* mdiForm = mdi_.MdiForm();
        host = mdiForm ? dynamic_cast<TskSkinForm*>(FindSkinForm(mdiForm)) : nullptr;
        if (!host) return;
    }
    // The items on screen are rebuilt: an open menu closes first.
    if (skinMenu_->IsOpen()) skinMenu_->CloseAll();
    MenuItem* items = SystemMenuItems();
    SkinMenuOpened();
    host->skinMenu_->Popup(nullptr, host->menusSkinData_ ? host->menusSkinData_ : host->skinData_, 0,
                           screenRect, *items, false);
}

// Opens at the first enabled and visible system menu object. Without one no menu appears, though
// FormShortCut still counts Alt+Space as handled.
void TskSkinForm::ShowSystemMenuFromKeyboard() {
    for (auto& object : frameObjects_) {
        if (!object->Enabled || !object->Visible) continue;
        auto* std = dynamic_cast<TskSkinStdButtonObject*>(object.get());
        auto* animate = dynamic_cast<TskSkinAnimateObject*>(object.get());
        if ((std && std->Command == cmSysMenu) || (animate && animate->Command == cmSysMenu)) {
            PopupSystemMenuIn(FrameToScreen(object->ObjectRect));
            return;
        }
    }
}

Rect TskSkinForm::FrameToScreen(const Rect& frameRect) const {
    const Point inFrame = MdiClientOffsetInFrame();
    // For a child the frame's corner is found from its client origin: with an offset of 4, 30 and
    // the client at screen 104, 230 the corner is 100, 200, and a frame rectangle starting at 10,
    // 5 lands at 110, 205.
    const Point origin = form_.formStyle() == FormStyle::MDIChild
                             ? form_.clientToScreen({-inFrame.x, -inFrame.y})
                             : form_.windowRect().topLeft();
    return frameRect.translated(origin.x, origin.y);
}

} // namespace skin
