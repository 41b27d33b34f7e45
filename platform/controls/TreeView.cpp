#include "TreeView.h"

#include "ScrollingControl_p.h"

#include "ImageList.h"
#include "QtImages_p.h"
#include "platform/gfx/QtFont_p.h"
#include "platform/qt/QtText_p.h"
#include "platform/ui/QtConvert_p.h"

#include <QHeaderView>
#include <QTreeWidget>

#include <algorithm>

using namespace platform::ui;

namespace platform::controls {

namespace {

constexpr int kNodeRole = Qt::UserRole + 1;

void collect(TreeNode* node, std::vector<TreeNode*>& out) {
    out.push_back(node);
    for (int i = 0; i < node->count(); ++i)
        collect(node->child(i), out);
}

} // namespace

TreeNode::TreeNode(TreeView& tree, TreeNode* parent, QTreeWidgetItem* item)
    : tree_(tree), parent_(parent), item_(item) {
    item->setData(0, kNodeRole, QVariant::fromValue(reinterpret_cast<quintptr>(this)));
}

TreeNode::~TreeNode() = default;

int TreeNode::index() const {
    const auto& siblings = parent_ ? parent_->children_ : tree_.top_;
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return static_cast<int>(i);
    return -1;
}

TreeNode* TreeNode::child(int index) const {
    return index >= 0 && index < count() ? children_[index].get() : nullptr;
}

void TreeNode::setText(const std::string& text) {
    text_ = text;
    item_->setText(0, qt::toQString(text));
}

void TreeNode::setImageIndex(int index) {
    imageIndex_ = index;
    updateIcon();
}

void TreeNode::setSelectedIndex(int index) {
    selectedIndex_ = index;
    updateIcon();
}

void TreeNode::updateIcon() {
    const int shown = selected() && selectedIndex_ >= 0 ? selectedIndex_ : imageIndex_;
    item_->setIcon(0, iconOf(tree_.images_, shown));
}

bool TreeNode::expanded() const {
    return item_->isExpanded();
}

void TreeNode::setExpanded(bool expanded) {
    item_->setExpanded(expanded);
}

void TreeNode::expand(bool recursive) {
    item_->setExpanded(true);
    if (recursive)
        for (auto& c : children_)
            c->expand(true);
}

void TreeNode::collapse() {
    item_->setExpanded(false);
}

bool TreeNode::selected() const {
    return tree_.selected_ == this;
}

TreeView::TreeView(Component* owner) : ScrollingControl(owner), tree_(new QTreeWidget) {
    tree_->setHeaderHidden(true);
    tree_->setColumnCount(1);
    tree_->setSelectionMode(QAbstractItemView::SingleSelection);
    setScrollArea(*this, tree_);
    setTabStop(true);
    // Qt moves its current item on focus without selecting; only the selection counts.
    QObject::connect(tree_, &QTreeWidget::itemSelectionChanged, tree_, [this] {
        if (!clearing_) selectionMoved(selected_);
    });
}

TreeView::~TreeView() {
    clearing_ = true;
    top_.clear();
}

TreeNode* TreeView::selectedItemNode() const {
    const QList<QTreeWidgetItem*> items = tree_->selectedItems();
    return items.isEmpty() ? nullptr : nodeOf(items.front());
}

void TreeView::selectionMoved(const TreeNode* before) {
    TreeNode* old = selected_; // alive or null
    selected_ = selectedItemNode();
    if (old && old != selected_) old->updateIcon();
    if (selected_) selected_->updateIcon();
    if (selected_ != before && onChange) onChange(*this, selected_);
}

TreeNode* TreeView::nodeOf(QTreeWidgetItem* item) const {
    return item ? reinterpret_cast<TreeNode*>(item->data(0, kNodeRole).value<quintptr>()) : nullptr;
}

TreeNode* TreeView::addChild(TreeNode* parent, const std::string& text, void* data) {
    auto* item = parent ? new QTreeWidgetItem(parent->item_) : new QTreeWidgetItem(tree_);
    auto node = std::unique_ptr<TreeNode>(new TreeNode(*this, parent, item));
    TreeNode* added = node.get();
    (parent ? parent->children_ : top_).push_back(std::move(node));
    added->setText(text);
    added->setData(data);
    added->updateIcon();
    return added;
}

void TreeView::forgetNode(TreeNode* node) {
    if (selected_ == node) selected_ = nullptr;
    for (auto& c : node->children_)
        forgetNode(c.get());
}

void TreeView::deleteNode(TreeNode* node) {
    if (!node) return;
    const TreeNode* before = selected_; // compared only: it may be deleted below
    forgetNode(node);
    clearing_ = true;
    delete node->item_; // and the items below it
    // As the platform's tree does, the selection goes on to the node that is now current.
    if (!selected_ && tree_->currentItem()) tree_->currentItem()->setSelected(true);
    clearing_ = false;
    auto& siblings = node->parent_ ? node->parent_->children_ : top_;
    siblings.erase(
        std::find_if(siblings.begin(), siblings.end(), [node](auto& n) { return n.get() == node; }));
    selectionMoved(before);
}

void TreeView::clear() {
    const bool hadSelection = selected_ != nullptr;
    clearing_ = true;
    selected_ = nullptr;
    tree_->clear();
    top_.clear();
    clearing_ = false;
    if (hadSelection && onChange) onChange(*this, nullptr);
}

TreeNode* TreeView::topNode(int index) const {
    return index >= 0 && index < topCount() ? top_[index].get() : nullptr;
}

std::vector<TreeNode*> TreeView::nodes() const {
    std::vector<TreeNode*> all;
    for (const auto& node : top_)
        collect(node.get(), all);
    return all;
}

void TreeView::setSelected(TreeNode* node) {
    tree_->setCurrentItem(node ? node->item_ : nullptr);
}

TreeNode* TreeView::nodeAt(int x, int y) const {
    return nodeOf(tree_->itemAt(tree_->viewport()->mapFrom(tree_, QPoint(x, y))));
}

void TreeView::fullExpand() {
    tree_->expandAll();
}

void TreeView::fullCollapse() {
    tree_->collapseAll();
}

void TreeView::beginUpdate() {
    if (updating_++ == 0) tree_->setUpdatesEnabled(false);
}

void TreeView::endUpdate() {
    if (updating_ > 0 && --updating_ == 0) tree_->setUpdatesEnabled(true);
}

void TreeView::setImages(ImageList* images) {
    images_ = images;
    if (images) tree_->setIconSize(QSize(images->width(), images->height()));
    for (TreeNode* node : nodes())
        node->updateIcon();
}

void TreeView::wndProc(Message& message) {
    ScrollingControl::wndProc(message);
    if (message.msg == CM_FONTCHANGED) tree_->setFont(gfx::qtFontOf(font()));
}

} // namespace platform::controls
