#pragma once

// The nodes of a TreeView as a Qt model. An index points at its node and a
// node knows its row among its siblings, so that going from one to the
// other costs the same in a tree of ten nodes or of ten thousand.

#include "TreeView.h"

#include <QAbstractItemModel>
#include <QIcon>

namespace platform::controls {

// What Qt shows of a node, and what the view keeps of it.
class TreeItem {
public:
    QString label;
    QIcon icon;
    // The expand button before any child is added.
    bool showIndicator = false;
    // The size the delegate measured, valid while `generation` is the view's.
    QSize measured;
    int generation = -1;
};

class TreeModel : public QAbstractItemModel {
public:
    explicit TreeModel(TreeView& tree);

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The index of a node; invalid for null.
    QModelIndex indexOf(const TreeNode* node) const;
    static TreeNode* nodeOf(const QModelIndex& index);
    static TreeItem& itemOf(const TreeNode& node) { return *node.item_; }
    static bool& expandedOf(TreeNode& node) { return node.expanded_; }
    static bool expandedOf(const TreeNode& node) { return node.expanded_; }
    // The node's place among the rows shown when it is one of them.
    static int& shownRowOf(TreeNode& node) { return node.shownRow_; }
    static int shownRowOf(const TreeNode& node) { return node.shownRow_; }

    // Around a change of the nodes, as Qt's models report them.
    void inserting(const TreeNode* parent, int row) { beginInsertRows(indexOf(parent), row, row); }
    void inserted() { endInsertRows(); }
    void removing(const TreeNode& node);
    void removed() { endRemoveRows(); }
    void resetting() { beginResetModel(); }
    void reset() { endResetModel(); }
    // The tree is going: the model is empty from here on.
    void detach();
    // The children of `parent` (the top level for null) are in a new order.
    void sorting(const TreeNode* parent);
    void sorted(const TreeNode* parent);
    // What the node shows changed.
    void changed(const TreeNode& node);

    // The children of `parent`, or the top nodes for null.
    const std::vector<std::unique_ptr<TreeNode>>& childrenOf(const TreeNode* parent) const {
        static const std::vector<std::unique_ptr<TreeNode>> none;
        return parent ? parent->children_ : tree_ ? tree_->top_ : none;
    }

private:
    TreeView* tree_;
    QModelIndexList sortingFrom_;
    std::vector<const TreeNode*> sortingNodes_;
};

} // namespace platform::controls
