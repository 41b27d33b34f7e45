/*
 * Keeps a list of menu items in step with the visible children of an MDI form. A hook on the form,
 * or a change of form or item, leads to rebuild(), which reads the application's forms and renews
 * two parallel lists: the entries and a weak token of the form behind each. Choosing an entry goes
 * the other way, from its place in the list to the token and then by message to the child. Free
 * notifications clear the pointers to the form, the item and the entries when these go away.
 */
#include "MdiWindowMenu.h"

#include "platform/ui/Application.h"
#include "platform/ui/MdiClient.h"

#include <algorithm>

using namespace platform::ui;

namespace platform::menus {

MdiWindowMenu::MdiWindowMenu(Component* owner) : Component(owner) {}

MdiWindowMenu::~MdiWindowMenu() {
    // Set first, so that rebuild() returns at once and the two calls below only let go.
    destroying();
    setItem(nullptr);
    setForm(nullptr);
    destroyComponents();
}

void MdiWindowMenu::setForm(Form* form) {
    if (form == form_) return;
    if (form_) {
        form_->unhookWindowProc(hookId_);
        form_->removeFreeNotification(this);
    }
    form_ = form;
    if (form_) {
        form_->freeNotification(this);
        hookId_ = form_->hookWindowProc([this](Message& m, const WindowProc& next) {
            next(m);
            if (m.msg == CM_MDICHILDRENCHANGED) rebuild();
        });
    }
    rebuild();
}

void MdiWindowMenu::setItem(MenuItem* item) {
    if (item == item_) return;
    // Done while the old item still stands, as it owns these entries.
    removeChildItems(0);
    if (item_) item_->removeFreeNotification(this);
    item_ = item;
    if (item_) item_->freeNotification(this);
    rebuild();
}

void MdiWindowMenu::notification(Component* component, Operation operation) {
    Component::notification(component, operation);
    if (operation != Operation::Remove) return;
    if (component == form_) {
        form_ = nullptr;
        rebuild();
    }
    if (component == item_) {
        // Its sub-items go with it.
        item_ = nullptr;
        childItems_.clear();
        children_.clear();
    }
    if (auto at = std::find(childItems_.begin(), childItems_.end(), component); at != childItems_.end()) {
        children_.erase(children_.begin() + (at - childItems_.begin()));
        childItems_.erase(at);
    }
}

void MdiWindowMenu::removeChildItems(std::size_t keep) {
    while (childItems_.size() > keep) {
        MenuItem* item = childItems_.back();
        // Both lists shrink before the delete, so they match while other code runs during it.
        childItems_.pop_back();
        children_.pop_back();
        item->removeFreeNotification(this);
        delete item;
    }
}

void MdiWindowMenu::choose(const MenuItem& entry) {
    auto at = std::find(childItems_.begin(), childItems_.end(), &entry);
    if (at == childItems_.end()) return;
    // The token is empty once the child form is gone; the click then does nothing.
    auto alive = children_[static_cast<std::size_t>(at - childItems_.begin())].lock();
    if (!alive) return;
    static_cast<Form*>(*alive)->perform(CM_MDICHILDCHOSEN);
}

void MdiWindowMenu::rebuild() {
    if (isDestroying()) return;
    MdiClient* client = form_ ? form_->mdiClient() : nullptr;
    std::vector<Form*> children;
    if (item_ && client)
        for (Form* child : Application::instance().forms())
            if (child->parent() == client && child->visible() && !child->isDestroying())
                children.push_back(child);
    // Items are kept and renewed, not made again: the one being chosen may be running.
    removeChildItems(children.size());
    // With 3 entries and 2 children the last entry was just freed and none is added here; with 2
    // entries and 3 children one is added.
    while (childItems_.size() < children.size()) {
        auto* entry = new MenuItem(item_);
        entry->freeNotification(this);
        entry->onClick = [this, entry](Component&) { choose(*entry); };
        childItems_.push_back(entry);
        children_.emplace_back();
    }
    const Form* active = client ? client->activeChild() : nullptr;
    for (std::size_t i = 0; i < children.size(); ++i) {
        childItems_[i]->setCaption(children[i]->caption());
        childItems_[i]->setChecked(children[i] == active);
        children_[i] = children[i]->lifeToken();
    }
}

} // namespace platform::menus
