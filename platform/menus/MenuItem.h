#pragma once

// A menu item with its sub-items: the tree a main menu or a pop-up menu
// shows. An item owns its sub-items; the caption "-" makes a separator.

#include "platform/gfx/Bitmap.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Control.h"

#include <functional>
#include <string>
#include <vector>

namespace platform::menus {

// A virtual-key code with the modifier bits below, 0 for none.
using ShortCut = unsigned;
enum : ShortCut { scShift = 0x2000, scCtrl = 0x4000, scAlt = 0x8000 };
constexpr ShortCut shortCut(unsigned virtualKey, ui::ShiftState shift) {
    return (virtualKey & 0xFF) | ((shift & ui::ssShift) ? scShift : ShortCut{0}) |
           ((shift & ui::ssCtrl) ? scCtrl : ShortCut{0}) | ((shift & ui::ssAlt) ? scAlt : ShortCut{0});
}

// "Ctrl+Shift+S", "F5", "Del": the name of a short cut; empty for 0.
std::string shortCutToText(ShortCut shortCut);

class Menu;
class MenuItem;

// An item as a self-drawn menu shows it: the sender of owner drawing.
class DrawnMenuItem {
public:
    // The menu item shown; null once it was freed.
    virtual MenuItem* SourceItem() const = 0;

protected:
    ~DrawnMenuItem() = default;
};

class MenuItem : public ui::Component {
public:
    // Appended to `parent`'s sub-items, which own it; a root item without one.
    explicit MenuItem(MenuItem* parent, const std::string& caption = {});
    ~MenuItem() override;

    MenuItem* parentItem() const { return parent_; }
    // The menu whose tree holds the item, or null for a tree of no menu.
    Menu* menu() const;
    int count() const { return static_cast<int>(items_.size()); }
    // Null for an index out of range.
    MenuItem* item(int index) const;
    int indexOf(const MenuItem* item) const;
    // Moves the item to that place among its siblings (clamped to the list).
    void setIndex(int index);
    // The first sub-item with this caption, or null.
    MenuItem* find(const std::string& caption) const;
    // Frees every sub-item.
    void clear();

    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& caption);
    bool isSeparator() const { return caption_ == "-"; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool visible() const { return visible_; }
    void setVisible(bool visible);
    // Checking a radio item clears the radio items of its group among its siblings.
    bool checked() const { return checked_; }
    void setChecked(bool checked);
    bool radioItem() const { return radioItem_; }
    void setRadioItem(bool radioItem);
    int groupIndex() const { return groupIndex_; }
    void setGroupIndex(int groupIndex);
    ShortCut shortCut() const { return shortCut_; }
    void setShortCut(ShortCut shortCut);
    int imageIndex() const { return imageIndex_; }
    void setImageIndex(int imageIndex);
    // The item's own glyph; shown in place of the menu's image when not empty.
    const gfx::Bitmap& bitmap() const { return bitmap_; }
    void setBitmap(const gfx::Bitmap& bitmap);
    // Shown in bold; a double click on the tray icon chooses it.
    bool isDefault() const { return default_; }
    void setDefault(bool isDefault);
    const std::string& hint() const { return hint_; }
    void setHint(const std::string& hint) { hint_ = hint; }

    // The item was chosen: its click event when it is enabled.
    virtual void click();
    // The visible sub-items as a menu shows them: with its menu's line
    // reduction, without dividers at either end or right after another.
    std::vector<MenuItem*> shownItems() const;
    // The enabled, visible item with this short cut, here or in any enabled, visible sub-menu.
    MenuItem* findShortCut(ShortCut shortCut);

    ui::NotifyEvent onClick;
    // Owner drawing in a self-drawn menu: given the shown item, its canvas,
    // its text area and whether it is highlighted, it draws the item's
    // content in place of the caption, short cut and glyphs.
    std::function<void(DrawnMenuItem& sender, ui::Canvas& canvas, const ui::Rect& textArea, bool highlighted)>
        onDrawItem;
    // Any change of the tree below the root; set on a root item by its menu.
    std::function<void()> onTreeChanged;

private:
    friend class Menu;
    void changed();

    MenuItem* parent_;
    Menu* menu_ = nullptr;
    std::vector<MenuItem*> items_;
    std::string caption_;
    std::string hint_;
    bool enabled_ = true;
    bool visible_ = true;
    bool checked_ = false;
    bool radioItem_ = false;
    bool default_ = false;
    int groupIndex_ = 0;
    int imageIndex_ = -1;
    ShortCut shortCut_ = 0;
    gfx::Bitmap bitmap_;
};

} // namespace platform::menus
