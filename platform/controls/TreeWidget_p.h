#pragma once

// The Qt tree under TreeView: draws the platform's lines and buttons in the
// indentation, asks before the selection moves, tracks the hot item and
// hands label edits to its owner.

#include <QStyledItemDelegate>
#include <QTreeWidget>

#include <functional>

namespace platform::controls {

// An item that keeps its measured size until its data changes (or the
// tree's generation does: font, style, icon size), so that sizing the column
// to the rows in view does not lay out their text again at every change.
class MeasuredItem : public QTreeWidgetItem {
public:
    void setData(int column, int role, const QVariant& value) override;

private:
    friend class TreeDelegate;
    QSize measured_;
    int generation_ = -1;
};

struct TreeLook {
    bool showButtons = true;
    bool showLines = true;
    bool rowSelect = false;
    bool hotTrack = false;
};

class TreeWidget : public QTreeWidget {
public:
    TreeWidget();

    TreeLook look;
    // Asked before an item becomes the selected one; false keeps the selection.
    std::function<bool(QTreeWidgetItem* item)> allowSelect;
    // Asked before a label editor opens; false opens none.
    std::function<bool(QTreeWidgetItem* item)> allowEdit;
    // The edited text, which the owner may change; it stores the text itself.
    std::function<void(QTreeWidgetItem* item, QString text)> edited;

    QTreeWidgetItem* hotItem() const { return hot_; }
    // Every item measures itself again.
    void remeasure() { ++generation_; }
    void forgetItem(const QTreeWidgetItem* item);
    // The item's rectangle in the viewport.
    QRect rectOf(QTreeWidgetItem* item) const { return visualItemRect(item); }
    QTreeWidgetItem* itemOf(const QModelIndex& index) const { return itemFromIndex(index); }
    QModelIndex indexOf(QTreeWidgetItem* item) const { return indexFromItem(item); }

protected:
    void changeEvent(QEvent* event) override;
    void drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;
    bool viewportEvent(QEvent* event) override;
    // The column fits the rows in view: measured again when other rows come into view.
    void scrollContentsBy(int dx, int dy) override;

private:
    friend class TreeDelegate;
    void drawSlot(QPainter& painter, const QRect& slot, const QModelIndex& index, bool own) const;

    QTreeWidgetItem* hot_ = nullptr;
    int generation_ = 0;
    mutable QPersistentModelIndex refused_;
};

class TreeDelegate : public QStyledItemDelegate {
public:
    explicit TreeDelegate(TreeWidget& tree);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    TreeWidget& tree_;
};

} // namespace platform::controls
