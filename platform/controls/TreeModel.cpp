/*
 * Presents the tree's nodes to Qt without copying them: an index carries the node's address, and
 * its row comes from row_. The owner brackets each change of structure with a pair of calls, such
 * as removing() and removed(), and has to renumber the siblings before the closing call, because
 * indexOf trusts row_. After detach() the model answers as an empty tree.
 */
#include "TreeModel_p.h"

namespace platform::controls {

TreeModel::TreeModel(TreeView& tree) : tree_(&tree) {}

void TreeModel::detach() {
    // The reset makes views drop their indexes, which hold node addresses. With tree_ null,
    // childrenOf(nullptr) yields its empty list.
    beginResetModel();
    tree_ = nullptr;
    endResetModel();
}

TreeNode* TreeModel::nodeOf(const QModelIndex& index) {
    return index.isValid() ? static_cast<TreeNode*>(index.internalPointer()) : nullptr;
}

QModelIndex TreeModel::indexOf(const TreeNode* node) const {
    return node ? createIndex(node->row_, 0, const_cast<TreeNode*>(node)) : QModelIndex();
}

QModelIndex TreeModel::index(int row, int column, const QModelIndex& parent) const {
    const auto& children = childrenOf(nodeOf(parent));
    if (column != 0 || row < 0 || row >= static_cast<int>(children.size())) return {};
    return createIndex(row, 0, children[row].get());
}

QModelIndex TreeModel::parent(const QModelIndex& child) const {
    const TreeNode* node = nodeOf(child);
    return node ? indexOf(node->parent()) : QModelIndex();
}

int TreeModel::rowCount(const QModelIndex& parent) const {
    return parent.column() > 0 ? 0 : static_cast<int>(childrenOf(nodeOf(parent)).size());
}

int TreeModel::columnCount(const QModelIndex&) const {
    return 1;
}

bool TreeModel::hasChildren(const QModelIndex& parent) const {
    const TreeNode* node = nodeOf(parent);
    // Can be true while rowCount is 0: a node with only showIndicator set still gets its button.
    return node ? node->hasChildren() : tree_ && !tree_->top_.empty();
}

QVariant TreeModel::data(const QModelIndex& index, int role) const {
    const TreeNode* node = nodeOf(index);
    if (!node) return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return node->item_->label;
    case Qt::DecorationRole:
        return node->item_->icon.isNull() ? QVariant() : QVariant(node->item_->icon);
    default:
        return {};
    }
}

Qt::ItemFlags TreeModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    const Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return !tree_ || tree_->readOnly_ ? flags : flags | Qt::ItemIsEditable;
}

void TreeModel::removing(const TreeNode& node) {
    beginRemoveRows(indexOf(node.parent()), node.row_, node.row_);
}

void TreeModel::sorting(const TreeNode* parent) {
    emit layoutAboutToBeChanged({QPersistentModelIndex(indexOf(parent))},
                                QAbstractItemModel::VerticalSortHint);
    // The indexes are saved with their nodes now, because their rows go stale once the siblings
    // are reordered.
    sortingFrom_ = persistentIndexList();
    sortingNodes_.clear();
    for (const QModelIndex& index : sortingFrom_)
        sortingNodes_.push_back(nodeOf(index));
}

void TreeModel::sorted(const TreeNode* parent) {
    // Every index held follows its node to the node's new row.
    QModelIndexList to;
    // The rows are read from the renumbered nodes: a node sorted from row 2 to row 0 has its held
    // index replaced by one with row 0.
    for (const TreeNode* node : sortingNodes_)
        to.push_back(indexOf(node));
    changePersistentIndexList(sortingFrom_, to);
    sortingFrom_.clear();
    sortingNodes_.clear();
    emit layoutChanged({QPersistentModelIndex(indexOf(parent))}, QAbstractItemModel::VerticalSortHint);
}

void TreeModel::changed(const TreeNode& node) {
    const QModelIndex index = indexOf(&node);
    emit dataChanged(index, index);
}

} // namespace platform::controls
