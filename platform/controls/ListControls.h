#pragma once

// Lists of texts, each with a piece of data of the caller: a combo box (a
// fixed list by default) and a list box.

#include "ScrollingControl.h"

#include <vector>

class QComboBox;
class QListWidget;

namespace platform::controls {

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

    // The operator picked an item.
    ui::NotifyEvent onChange;

protected:
    void wndProc(ui::Message& message) override;

private:
    QComboBox* combo_;
    ComboStyle style_ = ComboStyle::DropDownList;
};

class ListBox : public ScrollingControl {
public:
    explicit ListBox(ui::Component* owner);

    int count() const;
    int addItem(const std::string& text, void* data = nullptr);
    void clear();
    std::string itemText(int index) const;
    void* itemData(int index) const;
    int itemIndex() const;
    // Selecting from code reports no click.
    void setItemIndex(int index);

protected:
    void wndProc(ui::Message& message) override;

private:
    QListWidget* list_;
    bool settingIndex_ = false;
};

} // namespace platform::controls
