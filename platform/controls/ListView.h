#pragma once

// A list in report style: columns with captions and widths, rows of a
// caption and sub-item texts, each row with a picture and data of the caller.

#include "ScrollingControl.h"

#include <vector>

class QTreeWidget;

namespace platform::controls {

class ImageList;

class ListView : public ScrollingControl {
public:
    explicit ListView(ui::Component* owner);

    void addColumn(const std::string& caption, int width);
    int columnCount() const;
    int columnWidth(int column) const;

    // Index of the new row.
    int addItem(const std::string& caption, const std::vector<std::string>& subItems = {},
                void* data = nullptr);
    void deleteItem(int index);
    void clear();
    int count() const;
    // Column 0 is the caption; columns past the sub-items give "".
    std::string itemText(int index, int column = 0) const;
    void setItemText(int index, int column, const std::string& text);
    void* itemData(int index) const;
    void setItemImage(int index, int imageIndex);
    // -1: none.
    int selectedIndex() const;
    void setSelectedIndex(int index);
    // The row under a client point, or -1.
    int itemAt(int x, int y) const;
    void setImages(ImageList* images);
    // Selection of whole rows (every column highlighted).
    void setRowSelect(bool rowSelect);

    // The selection moved to another row.
    ui::NotifyEvent onChange;

protected:
    void wndProc(ui::Message& message) override;

private:
    QTreeWidget* list_;
    ImageList* images_ = nullptr;
};

} // namespace platform::controls
