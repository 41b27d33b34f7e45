#pragma once

// A combo box: a list of texts, each with a piece of data of the caller,
// fixed by default or with an edit.

#include "QtControl.h"

#include <vector>

namespace platform::controls {

struct ComboBoxPrivate;

enum class ComboStyle { DropDown, DropDownList };

class ComboBox : public QtControl {
public:
    explicit ComboBox(ui::Component* owner);

    ComboStyle style() const { return style_; }
    void setStyle(ComboStyle style);
    int count() const;
    // Index of the new item.
    int addItem(const std::string& text, void* data = nullptr);
    void clear();
    std::string itemText(int index) const;
    void* itemData(int index) const;
    // -1: none.
    int itemIndex() const;
    void setItemIndex(int index);
    // The edit text (DropDown) or the selected item's text.
    std::string text() const;
    // DropDown: the edit text. DropDownList: selects the item of that text
    // (ASCII letters without case), or none.
    void setText(const std::string& text);

    // The operator picked an item.
    ui::NotifyEvent onChange;

protected:
    void wndProc(ui::Message& message) override;

private:
    ComboBoxPrivate* d_; // kept by the window
    ComboStyle style_ = ComboStyle::DropDownList;
};

} // namespace platform::controls
