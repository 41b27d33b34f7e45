#pragma once

// The Qt view under TreeView. It keeps the rows shown as a list of nodes,
// made again only when the nodes shown change, and asks the delegate only
// for the rows in view: a node more in a large tree costs what it costs in
// a small one. It draws the platform's lines and buttons in the
// indentation, asks before the selection moves or a node expands, tracks
// the hot node and hands label edits to its owner.

#include "TreeModel_p.h"

#include <QAbstractItemView>
#include <QStyledItemDelegate>

#include <functional>
#include <vector>

namespace platform::controls {

struct TreeLook {
    bool showButtons = true;
    bool showLines = true;
    bool rowSelect = false;
    bool hotTrack = false;
};

class TreeWidget : public QAbstractItemView {
public:
    explicit TreeWidget(TreeView& tree);

    TreeModel& treeModel() { return model_; }

    TreeLook look;
    // Asked before a node becomes the selected one; false keeps the selection.
    std::function<bool(TreeNode* node)> allowSelect;
    // Asked before a label editor opens; false opens none.
    std::function<bool(TreeNode* node)> allowEdit;
    // The edited text, which the owner may change; it stores the text itself.
    std::function<void(TreeNode* node, QString text)> edited;
    // A node expanded, by the operator or by code.
    std::function<void(TreeNode* node)> expanded;

    // The tree is going: no node is reached from here on.
    void detach();
    // Every row measures itself again.
    void remeasure();
    // A node about to go.
    void forget(const TreeNode* node);
    // The rows shown are about to change below `from`, a node that keeps its
    // row (null: any row may change); the rows above it keep their place and
    // look and are not drawn again.
    void rowsChanging(const TreeNode* from);
    // The rows shown changed: nodes added, removed, sorted, opened or closed.
    void rowsChanged();

    bool isExpanded(const TreeNode& node) const { return TreeModel::expandedOf(node); }
    void setExpanded(TreeNode& node, bool expanded);
    // Every node, without asking.
    void setAllExpanded(bool expanded);
    int indentation() const { return indentation_; }
    void setIndentation(int indentation);
    bool rootIsDecorated() const { return rootDecorated_; }
    void setRootIsDecorated(bool decorated);

    // The node's row in the viewport; empty while it is not shown.
    QRect rowRect(const TreeNode& node) const;
    TreeNode* nodeAt(const QPoint& point) const { return TreeModel::nodeOf(indexAt(point)); }
    // The first row in view, or null.
    TreeNode* topNode() const;
    // The height of every row; 0 without rows.
    int rowHeight() const;

    QRect visualRect(const QModelIndex& index) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint& point) const override;
    void doItemsLayout() override;

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex& index) const override;
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;
    void initViewItemOption(QStyleOptionViewItem* option) const override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles = QList<int>()) override;
    void rowsInserted(const QModelIndex& parent, int start, int end) override;

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    friend class TreeDelegate;
    // The rows shown, listed again when they changed and a node is open.
    void listRows() const;
    void collect(const std::vector<std::unique_ptr<TreeNode>>& nodes) const;
    int rowCount() const;
    TreeNode* rowAt(int row) const;
    // The node's row; -1 while it is not shown.
    int rowOf(const TreeNode& node) const;
    bool shown(const TreeNode& node) const;
    // Shown in the viewport, whole or in part.
    bool inView(const TreeNode& node) const;
    int indentOf(const TreeNode& node) const;
    // The width of the rows in view, indentation included.
    int contentWidth() const;
    int columnWidth() const;
    // The bar across fits the rows in view.
    void fitColumn();
    // The node whose own button slot holds the point, or null.
    TreeNode* buttonAt(const QPoint& point) const;
    void toggle(TreeNode& node);
    void drawRow(QPainter& painter, const QStyleOptionViewItem& base, int row, int y) const;
    void drawBranches(QPainter& painter, const QRect& rect, const TreeNode& node) const;
    void drawSlot(QPainter& painter, const QRect& slot, const TreeNode& node, bool own) const;

    TreeView* tree_;
    TreeModel model_;
    mutable std::vector<TreeNode*> rows_;
    int opened_ = 0; // nodes open
    mutable bool rowsChanged_ = true;
    mutable int rowHeight_ = -1; // measured with the rows
    // Drawn again from this row on at the next layout, when a change said so.
    int redrawFrom_ = 0;
    bool redrawPending_ = false;
    TreeNode* hot_ = nullptr;
    int generation_ = 0;
    int indentation_ = 20;
    bool customIndentation_ = false;
    bool rootDecorated_ = true;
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
