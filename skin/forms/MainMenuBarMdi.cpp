// The menu bar of an MDI main form: the active child's menu merged in by
// group index, and the system buttons of a maximized child.

#include "TskSkinForm.h"
#include "TskSkinMainMenuBar.h"

#include "platform/menus/Menu.h"

#include <algorithm>
#include <set>

namespace skin {

namespace ui = platform::ui;
using platform::menus::MenuItem;

namespace {

// Null covers a missing skin, an empty or unknown name, an index out of range and a description of
// another class. Callers take null as the sign to use the default look.
template <class D> const D* objectDescription(const TskSkinData* skin, const std::string& name) {
    if (!skin || name.empty()) return nullptr;
    const int index = skin->GetObjectIndex(name);
    if (index < 0 || index >= static_cast<int>(skin->ObjectList.size())) return nullptr;
    return dynamic_cast<const D*>(skin->ObjectList[static_cast<std::size_t>(index)].get());
}

std::vector<MenuItem*> topItems(platform::menus::Menu& menu) {
    std::vector<MenuItem*> items;
    for (int i = 0; i < menu.items().count(); ++i)
        items.push_back(menu.items().item(i));
    return items;
}

} // namespace

// Null unless the bar sits on an MDI form whose active child is alive and owns a main menu. A
// child that is being destroyed counts as having none, so its menu is not merged again on the way
// down.
platform::menus::MainMenu* TskSkinMainMenuBar::FindChildMenu() const {
    if (!skinForm_ || skinForm_->form().formStyle() != ui::FormStyle::MDIForm) return nullptr;
    // The bar's own MDI form: the application's main form, or a second MDI form.
    ui::Form* child = skinForm_->form().activeMDIChild();
    if (!child || child->isDestroying()) return nullptr;
    return ui::findOwned<platform::menus::MainMenu>(child);
}

// Appends one object for each visible top-level item to objects_ without clearing it first. In a
// merge the child's items replace those of the main menu that share a group index. Main groups 0,
// 1, 9 and child groups 1, 2 give 0, 1, 2, 9, where 1 and 2 are the child's.
void TskSkinMainMenuBar::AddItems() {
    const auto* description =
        skinned_ ? objectDescription<TskDataSkinMainMenuBarItem>(SkinData(), ItemDescriptionName) : nullptr;
    std::vector<MenuItem*> items = topItems(*mainMenu_);
    platform::menus::MainMenu* child = FindChildMenu();
    if (child && child != mainMenu_) {
        childMenu_ = child;
        // The child form owns this menu and can go before the bar does, so the bar asks to be
        // told.
        childMenu_->freeNotification(this);
        merged_ = true;
        ScrollMenu = false;
        const std::vector<MenuItem*> childItems = topItems(*child);
        std::set<int> childGroups;
        for (MenuItem* item : childItems)
            childGroups.insert(item->groupIndex());
        // Must run before the child's items are appended, or it would drop them too, since their
        // groups are the ones being matched.
        std::erase_if(items, [&](MenuItem* item) { return childGroups.count(item->groupIndex()) > 0; });
        items.insert(items.end(), childItems.begin(), childItems.end());
        // Stable: items of equal group index, always of one menu, keep that menu's order.
        std::stable_sort(items.begin(), items.end(),
                         [](MenuItem* a, MenuItem* b) { return a->groupIndex() < b->groupIndex(); });
    }
    for (MenuItem* item : items)
        if (item->visible())
            objects_.push_back(std::make_unique<TskSkinMainMenuBarItem>(*this, description, *item));
}

ui::Form* TskSkinMainMenuBar::MaximizedChild() const {
    return skinForm_ ? skinForm_->FindMaximizedChild() : nullptr;
}

void TskSkinMainMenuBar::ShowChildButtons() {
    if (childButtonsShown_) return;
    // The four buttons go in front of the items and shift their indexes, so a remembered hover
    // index would name the wrong object.
    hoverIndex_ = oldHoverIndex_ = -1;
    childButtonsShown_ = true;
    CreateChildButtons();
    EnableChildButtons();
    LayoutBar();
    invalidate();
}

// While a maximized child remains, only the enabled states are refreshed, as another child may now
// be the maximized one. Without one the buttons are taken out and the items get the room back.
void TskSkinMainMenuBar::UpdateChildButtons() {
    if (!childButtonsShown_) return;
    if (MaximizedChild()) {
        EnableChildButtons();
        invalidate();
        return;
    }
    // The buttons are moved aside instead of destroyed, because this can run inside a mouse
    // handler of one of them. While dispatching_ is above zero they stay in discarded_.
    for (int i = 0; i < childButtonCount_; ++i)
        discarded_.push_back(std::move(objects_[static_cast<std::size_t>(i)]));
    // Drops the emptied pointers at the front. The count must still hold its old value here, and
    // the indexes are reset below because the items move down.
    objects_.erase(objects_.begin(), objects_.begin() + childButtonCount_);
    if (dispatching_ == 0) discarded_.clear();
    childButtonCount_ = 0;
    childButtonsShown_ = false;
    hoverIndex_ = oldHoverIndex_ = pressedIndex_ = -1;
    LayoutBar();
    invalidate();
}

void TskSkinMainMenuBar::CreateChildButtons() {
    struct Row {
        const std::string& descriptionName;
        const char* defaultName;
        TskStdCommand command;
    };
    // The order matters to PlaceChildButtons, which puts the first at the left and the others from
    // the right edge inwards. On screen the right group therefore reads minimize, maximize, close.
    const Row rows[] = {{SysMenuButtonName, "SysMenuButton", cmSysMenu},
                        {CloseButtonName, "CloseButton", cmClose},
                        {MaxButtonName, "MaxButton", cmMaximize},
                        {MinButtonName, "MinButton", cmMinimize}};
    std::vector<std::unique_ptr<TskMenuBarObject>> buttons;
    for (const Row& row : rows) {
        const auto* d = skinned_
                            ? objectDescription<TskDataSkinMainMenuBarButton>(SkinData(), row.descriptionName)
                            : nullptr;
        if (d)
            buttons.push_back(std::make_unique<TskSkinMainMenuBarButton>(*this, d));
        else
            buttons.push_back(
                std::make_unique<TskSkinMainMenuBarButton>(*this, row.defaultName, row.command));
    }
    // The buttons take indexes 0 to childButtonCount_ - 1, and the unchecked casts in
    // EnableChildButtons and PlaceChildButtons rely on that.
    objects_.insert(objects_.begin(), std::make_move_iterator(buttons.begin()),
                    std::make_move_iterator(buttons.end()));
    childButtonCount_ = static_cast<int>(buttons.size());
}

// The icons come from the skinner owned by the maximized child. Without a child or a skinner they
// are 0, which disables minimize and the system menu, while close and maximize stay enabled.
void TskSkinMainMenuBar::EnableChildButtons() {
    ui::Form* child = MaximizedChild();
    TskSkinForm* childSkinner = child ? ui::findOwned<TskSkinForm>(child) : nullptr;
    const TskBorderIcons icons = childSkinner ? childSkinner->BorderIcons() : 0;
    for (int i = 0; i < childButtonCount_; ++i) {
        auto& button = static_cast<TskSkinMainMenuBarButton&>(*objects_[static_cast<std::size_t>(i)]);
        if (button.Command == cmMinimize)
            button.Enabled = (icons & biMinimize) != 0;
        else if (button.Command == cmSysMenu)
            button.Enabled = (icons & biSystemMenu) != 0;
        else
            button.Enabled = true;
    }
}

// Needs the four buttons at the front of objects_ and narrows itemsArea_ to what is left for the
// items. With an area from 0 to 400, 20 high, and default buttons 20 wide, the system button
// starts at 0 and the others at 380, 358 and 336, leaving 22 to 334.
void TskSkinMainMenuBar::PlaceChildButtons() {
    const auto place = [this](TskMenuBarObject& object, bool atLeft) {
        auto& button = static_cast<TskSkinMainMenuBarButton&>(object);
        const int h = itemsArea_.height();
        const int bw = button.HasDescription ? button.SkinRect.width() : h;
        const int bh = button.HasDescription ? button.SkinRect.height() : h;
        const int x = atLeft ? itemsArea_.left : itemsArea_.right - bw;
        button.ObjectRect = Rect::fromSize(x, itemsArea_.top + (h - bh) / 2, bw, bh);
        if (atLeft)
            itemsArea_.left += bw + 2;
        else
            itemsArea_.right -= bw + 2;
    };
    place(*objects_[0], true);
    for (std::size_t i = 1; i < 4; ++i)
        place(*objects_[i], false);
}

} // namespace skin
