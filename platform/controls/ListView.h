#pragma once

// A list of items in one of four styles: large icons, small icons, a list
// in columns, or a report with a header of columns. Each item has a
// caption, sub-item texts, a picture and data of the caller. In owner-data
// mode the list keeps only a count and asks for items as it shows them.
// It scrolls by rows (report), by columns (list) or by pixels (icons).

#include "ScrollingControl.h"

#include <vector>

namespace platform::controls {

class ImageList;
class ListViewModel;
class ListViewHeader;

enum class ViewStyle { Icon, SmallIcon, List, Report };
enum class ColumnAlignment { Left, Right, Center };

struct ListColumn {
    std::string caption;
    int width = 50;
    ColumnAlignment alignment = ColumnAlignment::Left;
    // A picture of the small images before the caption; -1: none.
    int imageIndex = -1;
};

struct ListItem {
    std::string caption;
    std::vector<std::string> subItems;
    int imageIndex = -1;
    void* data = nullptr;
    // A picture of the state images before the item's picture; -1: none.
    int stateIndex = -1;
};

// What lies under a point of the header.
struct HeaderHit {
    // Column (logical index) of the section, or -1.
    int section = -1;
    // Within the grip of the section's right edge, where dragging resizes it.
    bool onDivider = false;
};

class ListView : public ScrollingControl {
public:
    explicit ListView(ui::Component* owner);
    ~ListView() override;

    ViewStyle viewStyle() const { return style_; }
    void setViewStyle(ViewStyle style);

    void addColumn(const std::string& caption, int width);
    // Removes every column.
    void clearColumns();
    int columnCount() const;
    int columnWidth(int column) const;
    void setColumnAlignment(int column, ColumnAlignment alignment);
    void setColumnImage(int column, int imageIndex);
    const ListColumn& column(int column) const;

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

    // Owner data: the list holds `itemCount` items and asks `onData` for each.
    bool ownerData() const { return ownerData_; }
    void setOwnerData(bool ownerData);
    void setItemCount(int count);
    // Fills an item in owner-data mode.
    std::function<void(ListView& sender, int index, ListItem& item)> onData;
    // Finds the first item from `start` whose caption starts with `text`, in
    // owner-data mode; `found` stays -1 when there is none.
    std::function<void(ListView& sender, const std::string& text, int start, int& found)> onDataFind;
    // The first item from `start` (wrapping) whose caption starts with `text`
    // (ASCII letters without case), or -1.
    int findCaption(int start, const std::string& text) const;

    // -1: none. With several selected, the one focused last.
    int selectedIndex() const;
    void setSelectedIndex(int index);
    bool multiSelect() const { return multiSelect_; }
    void setMultiSelect(bool multiSelect);
    int selCount() const;
    bool selected(int index) const;
    void setSelected(int index, bool selected);
    // Selection of whole rows (every column highlighted).
    void setRowSelect(bool rowSelect);

    // The row under a client point, or -1.
    int itemAt(int x, int y) const;
    // The item's bounds in client coordinates; empty for an index out of range.
    ui::Rect itemRect(int index) const;
    // Items that fit whole: rows (report), rows times whole columns (list), every item (icons).
    int itemsPerPage() const;
    // Scrolls by pixels; in report style vertically by the rows they make,
    // in list style sideways by the columns.
    void scrollBy(int dx, int dy);

    void setLargeImages(ImageList* images);
    void setSmallImages(ImageList* images);
    ImageList* largeImages() const { return largeImages_; }
    ImageList* smallImages() const { return smallImages_; }
    // Pictures by each item's state index, before its picture.
    void setStateImages(ImageList* images);
    ImageList* stateImages() const { return stateImages_; }

    // Captions cannot be edited.
    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool readOnly);
    // Opens the caption editor when the list is not read-only.
    void editCaption(int index);
    // Before the caption editor opens; clearing `allow` opens none.
    std::function<void(ListView& sender, int index, bool& allow)> onEditing;
    // The operator finished editing; the handler may change the caption taken.
    std::function<void(ListView& sender, int index, std::string& text)> onEdited;

    // The header of the report style.
    bool showColumnHeaders() const { return showHeaders_; }
    void setShowColumnHeaders(bool show);
    // The header's height; 0 while it is hidden or the style is not report.
    int headerHeight() const;
    // Columns in the order the header shows them.
    std::vector<int> columnOrder() const;
    // A section in header coordinates (which start at the control's top-left).
    ui::Rect sectionRect(int column) const;
    HeaderHit headerHitTest(int x, int y) const;
    // A left press or release on the header, with what lies under it.
    std::function<void(ListView&sender, const HeaderHit&hit)> onHeaderPress, onHeaderRelease;
    // Paints the whole header instead of the list (header coordinates).
    std::function<void(ListView& sender, ui::Canvas& canvas, const ui::Rect& bounds)> onDrawHeader;

    // The selection moved to another row.
    ui::NotifyEvent onChange;

protected:
    void wndProc(ui::Message& message) override;

private:
    friend class ListViewModel;
    friend class ListViewHeader;
    void applyStyle();
    void applyIconSize();

    ViewStyle style_ = ViewStyle::Report;
    ListViewModel* model_;
    class Views;
    std::unique_ptr<Views> views_;
    ImageList* largeImages_ = nullptr;
    ImageList* smallImages_ = nullptr;
    ImageList* stateImages_ = nullptr;
    bool ownerData_ = false;
    int ownerCount_ = 0;
    bool multiSelect_ = false;
    bool readOnly_ = false;
    bool showHeaders_ = true;
};

} // namespace platform::controls
