/*
 * Keeps a tree of items and tells the root about changes in it. Setters that alter what is shown
 * end in changed(), which climbs to the root and calls onTreeChanged there. An item enters its
 * parent's list in the constructor and leaves it in the destructor, which keeps the list free of
 * dead pointers. Reading goes down the tree: shownItems() gives one level for display,
 * findShortCut() searches the levels below.
 */
#include "MenuItem.h"

#include "Menu.h"

#include <algorithm>

using namespace platform::ui;

namespace platform::menus {

MenuItem::MenuItem(MenuItem* parent, const std::string& caption)
    : Component(parent), parent_(parent), caption_(caption) {
    if (parent) {
        parent->items_.push_back(this);
        parent->changed();
    }
}

MenuItem::~MenuItem() {
    // Set first: each sub-item reports to this item as it goes, and changed() stops at an item
    // being destroyed, so freeing a whole subtree leads to one report.
    destroying();
    destroyComponents();
    if (parent_) {
        std::erase(parent_->items_, this);
        parent_->changed();
    }
}

Menu* MenuItem::menu() const {
    const MenuItem* root = this;
    while (root->parent_)
        root = root->parent_;
    return root->menu_;
}

MenuItem* MenuItem::item(int index) const {
    return index >= 0 && index < count() ? items_[index] : nullptr;
}

int MenuItem::indexOf(const MenuItem* item) const {
    const auto at = std::find(items_.begin(), items_.end(), item);
    return at == items_.end() ? -1 : static_cast<int>(at - items_.begin());
}

void MenuItem::setIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->items_;
    // Taken out first, so the index counts the remaining siblings: in A, B, C, moving A to 2 gives
    // B, C, A, and 9 is clamped to the same place.
    std::erase(siblings, this);
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
    parent_->changed();
}

MenuItem* MenuItem::find(const std::string& caption) const {
    for (MenuItem* item : items_)
        if (item->caption_ == caption) return item;
    return nullptr;
}

void MenuItem::clear() {
    // The destructor takes the item out of items_, which ends the loop.
    while (!items_.empty())
        delete items_.back();
}

void MenuItem::setCaption(const std::string& caption) {
    caption_ = caption;
    changed();
}

void MenuItem::setEnabled(bool enabled) {
    enabled_ = enabled;
    changed();
}

void MenuItem::setVisible(bool visible) {
    visible_ = visible;
    changed();
}

void MenuItem::setChecked(bool checked) {
    checked_ = checked;
    // Siblings are cleared directly rather than through setChecked(), so the menu hears of one
    // change, not several.
    if (checked && radioItem_ && parent_) {
        for (MenuItem* sibling : parent_->items_)
            if (sibling != this && sibling->radioItem_ && sibling->groupIndex_ == groupIndex_)
                sibling->checked_ = false;
    }
    changed();
}

void MenuItem::setRadioItem(bool radioItem) {
    radioItem_ = radioItem;
    changed();
}

void MenuItem::setGroupIndex(int groupIndex) {
    groupIndex_ = groupIndex;
    changed();
}

void MenuItem::setShortCut(ShortCut shortCut) {
    shortCut_ = shortCut;
    changed();
}

void MenuItem::setImageIndex(int imageIndex) {
    imageIndex_ = imageIndex;
    changed();
}

void MenuItem::setBitmap(const gfx::Bitmap& bitmap) {
    bitmap_ = bitmap;
    changed();
}

void MenuItem::setDefault(bool isDefault) {
    default_ = isDefault;
    changed();
}

void MenuItem::click() {
    if (enabled_ && onClick) onClick(*this);
}

std::vector<MenuItem*> MenuItem::shownItems() const {
    std::vector<MenuItem*> shown;
    for (MenuItem* item : items_)
        if (item->visible()) shown.push_back(item);
    const Menu* owner = menu();
    if (owner && !owner->autoLineReduction()) return shown;
    // The list -, A, -, -, B, - becomes A, -, B: the first and the doubled divider are skipped,
    // the last is removed at the end. Hidden items are out already, so dividers around one count
    // as adjacent.
    std::vector<MenuItem*> reduced;
    for (MenuItem* item : shown)
        if (!item->isSeparator() || (!reduced.empty() && !reduced.back()->isSeparator()))
            reduced.push_back(item);
    if (!reduced.empty() && reduced.back()->isSeparator()) reduced.pop_back();
    return reduced;
}

MenuItem* MenuItem::findShortCut(ShortCut shortCut) {
    // Items without a short cut hold 0, so a search for it would hit the first of them.
    if (shortCut == 0) return nullptr;
    for (MenuItem* item : items_) {
        if (!item->visible_ || !item->enabled_) continue;
        if (item->shortCut_ == shortCut) return item;
        if (MenuItem* below = item->findShortCut(shortCut)) return below;
    }
    return nullptr;
}

void MenuItem::changed() {
    // Nothing to show while a part of the tree is going away.
    MenuItem* root = this;
    for (; root->parent_; root = root->parent_)
        if (root->isDestroying()) return;
    if (root->onTreeChanged && !root->isDestroying()) root->onTreeChanged();
}

} // namespace platform::menus
