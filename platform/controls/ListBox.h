#pragma once

// A list box of fixed-height rows, each a text with a piece of data of the
// caller, that its owner may draw itself: in one column scrolled by rows, or
// in several columns scrolled by columns. It answers the list-box messages
// (LB_*) as its window procedure.

#include "ScrollingControl.h"

#include <vector>

namespace platform::controls {

struct ListBoxPrivate;

// List-box messages; text arguments are GBK C strings in LParam.
enum : unsigned {
    LB_ADDSTRING = 0x0180,
    LB_INSERTSTRING = 0x0181,
    LB_DELETESTRING = 0x0182,
    LB_SETCURSEL = 0x0186,
    LB_FINDSTRING = 0x018F,
    LB_SETTOPINDEX = 0x0197,
};
constexpr ui::LRESULT LB_ERR = -1;

enum OwnerDrawState : unsigned { odSelected = 1, odFocused = 2 };

class ListBox : public ScrollingControl {
public:
    explicit ListBox(ui::Component* owner);

    int count() const;
    // At its sorted place when sorted, else at the end; returns the index.
    int addItem(const std::string& text, void* data = nullptr);
    // At `index` (-1: the end), sorted or not.
    int insertItem(int index, const std::string& text, void* data = nullptr);
    // False for an index out of range.
    bool deleteItem(int index);
    void clear();
    std::string itemText(int index) const;
    void* itemData(int index) const;
    int itemIndex() const;
    // Selecting from code reports no click.
    void setItemIndex(int index);

    // The first item whose text starts with `prefix` (single-byte ASCII
    // letters compared without case), searched from the item after `after`
    // (-1: from the first) to the end and on from the first; -1 when none.
    int findString(int after, const std::string& prefix) const;

    int itemHeight() const { return itemHeight_; }
    void setItemHeight(int height);
    // The first row shown (in columns: the first item of the first column shown).
    int topIndex() const;
    void setTopIndex(int index);
    // In client coordinates; empty for an index out of range.
    ui::Rect itemRect(int index) const;
    // The item under a client point. Below the last item: -1 when `existing`,
    // else the count.
    int itemAtPos(int x, int y, bool existing) const;

    // 0: one column scrolled by rows; more: that many columns across the
    // client width, filled top to bottom and scrolled by columns.
    int columns() const { return columns_; }
    void setColumns(int columns);

    // Clicks toggle items (multi) or select with Ctrl and Shift (extended).
    bool multiSelect() const { return multiSelect_; }
    void setMultiSelect(bool multiSelect);
    bool extendedSelect() const { return extendedSelect_; }
    void setExtendedSelect(bool extendedSelect);
    int selCount() const;
    bool selected(int index) const;
    void setSelected(int index, bool selected);

    // Items are kept in the order of their texts, ASCII letters without case.
    bool sorted() const { return sorted_; }
    void setSorted(bool sorted);

    // Draws an item instead of the list: a canvas the size of the item, origin at its top-left.
    std::function<void(ListBox& sender, ui::Canvas& canvas, int index, const ui::Rect& rect, unsigned state)>
        onDrawItem;

protected:
    void wndProc(ui::Message& message) override;
    // Items [first, first + count) came or went, by any path (calls,
    // messages, sorting, clearing).
    virtual void itemsInserted(int first, int count) {}
    virtual void itemsRemoved(int first, int count) {}

private:
    bool handleListMessage(ui::Message& message);
    void searchTyped(unsigned char c);
    int sortedPlace(const std::string& text) const;
    void applySelectionMode();
    void applyColumns();

    ListBoxPrivate* d_; // kept by the window
    int itemHeight_ = 16;
    int columns_ = 0;
    bool multiSelect_ = false;
    bool extendedSelect_ = true;
    bool sorted_ = false;
    bool settingIndex_ = false;
    std::string typed_;
    std::int64_t lastTypedMs_ = 0;
};

} // namespace platform::controls
