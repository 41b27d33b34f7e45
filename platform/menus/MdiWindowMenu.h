#pragma once

// The window menu of an MDI form: below the application's own items of one
// menu item, an item per visible MDI child, in the order the children were
// made, with the child's caption, the active one checked; choosing an item
// brings its child back and to the front. The items follow the children.

#include "MenuItem.h"

#include <memory>
#include <vector>

namespace platform::ui {
class Form;
} // namespace platform::ui

namespace platform::menus {

class MdiWindowMenu : public ui::Component {
public:
    explicit MdiWindowMenu(ui::Component* owner);
    ~MdiWindowMenu() override;

    // The MDI form whose children are listed; null lists nothing.
    ui::Form* form() const { return form_; }
    void setForm(ui::Form* form);
    // The item the children's items go under; null lists nothing.
    MenuItem* item() const { return item_; }
    void setItem(MenuItem* item);

protected:
    void notification(ui::Component* component, ui::Operation operation) override;

private:
    void rebuild();
    void removeChildItems(std::size_t keep);
    void choose(const MenuItem& entry);

    ui::Form* form_ = nullptr;
    MenuItem* item_ = nullptr;
    int hookId_ = 0;
    // The children's items and, at the same index, the child each stands for.
    std::vector<MenuItem*> childItems_;
    std::vector<std::weak_ptr<ui::Component*>> children_;
};

} // namespace platform::menus
