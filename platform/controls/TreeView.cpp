#include "TreeView.h"

#include "GuardedSignal_p.h"
#include "QtControl_p.h"
#include "ScrollingControl_p.h"
#include "TreeWidget_p.h"

#include "ImageList.h"
#include "QtImages_p.h"
#include "platform/gfx/QtFont_p.h"
#include "platform/qt/QtText_p.h"
#include "platform/ui/QtConvert_p.h"

#include <QApplication>
#include <QHeaderView>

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

TreeNode* nodeOf(const QTreeWidgetItem* item) {
    return item ? reinterpret_cast<TreeNode*>(item->data(0, kNodeRole).value<quintptr>()) : nullptr;
}

} // namespace

// The item of a node, which Qt sorts by the order customSort was given.
class TreeItem : public MeasuredItem {
public:
    explicit TreeItem(const TreeCompare& sorting) : sorting_(sorting) {}

    bool operator<(const QTreeWidgetItem& other) const override {
        return sorting_(*nodeOf(this), *nodeOf(&other)) < 0;
    }

private:
    const TreeCompare& sorting_;
};

TreeNode::TreeNode(TreeView& tree, TreeNode* parent, TreeItem* item)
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

void TreeNode::setStateIndex(int index) {
    stateIndex_ = index;
    updateIcon();
}

void TreeNode::updateIcon() {
    const int shown = selected() && selectedIndex_ >= 0 ? selectedIndex_ : imageIndex_;
    const QIcon icon = iconPairOf(tree_.stateImages_, stateIndex_, tree_.images_, shown);
    // The picture shown already (icons of the same pictures are one): no change for the view to look up.
    if (icon.cacheKey() != imageId()) item_->setIcon(0, icon);
}

std::int64_t TreeNode::imageId() const {
    return item_->icon(0).cacheKey(); // 0 for the null icon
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

bool TreeNode::hasChildren() const {
    return !children_.empty() || item_->childIndicatorPolicy() == QTreeWidgetItem::ShowIndicator;
}

void TreeNode::setHasChildren(bool hasChildren) {
    item_->setChildIndicatorPolicy(hasChildren ? QTreeWidgetItem::ShowIndicator
                                               : QTreeWidgetItem::DontShowIndicatorWhenChildless);
}

void TreeNode::editText() {
    if (!tree_.readOnly_) tree_.tree_->editItem(item_);
}

TreeView::TreeView(Component* owner) : ScrollingControl(owner), tree_(new TreeWidget) {
    tree_->setHeaderHidden(true);
    tree_->setColumnCount(1);
    // A node wider than the tree scrolls it sideways; the column still spans
    // the whole width (TreeWidget keeps its minimum at the viewport's). Only
    // the rows in view are measured: a large tree costs no more than a small one.
    tree_->header()->setStretchLastSection(false);
    tree_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    tree_->header()->setResizeContentsPrecision(0);
    // Every row is as high as the first, as the platform's tree has it.
    tree_->setUniformRowHeights(true);
    tree_->setSelectionMode(QAbstractItemView::SingleSelection);
    tree_->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    tree_->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    ScrollingControlPrivate::setArea(*this, tree_);
    setTabStop(true);
    setHideSelection(true);
    // Qt moves its current item on focus without selecting; only the selection counts.
    connectGuarded(tree_, &QTreeWidget::itemSelectionChanged, QtControlPrivate::callbacks(*this), [this] {
        if (!clearing_) selectionMoved(selected_);
    });
    connectGuarded(tree_, &QTreeWidget::itemExpanded, QtControlPrivate::callbacks(*this),
                   [this](QTreeWidgetItem* item) { nodeExpanded(nodeOf(item)); });
    tree_->allowSelect = [this](QTreeWidgetItem* item) {
        bool allow = true;
        if (onChanging) onChanging(*this, nodeOf(item), allow);
        return allow;
    };
    tree_->allowEdit = [this](QTreeWidgetItem* item) {
        bool allow = !readOnly_;
        if (allow && onEditing) onEditing(*this, nodeOf(item), allow);
        return allow;
    };
    tree_->edited = [this](QTreeWidgetItem* item, const QString& text) {
        TreeNode* node = nodeOf(item);
        std::string taken = qt::fromQString(text);
        if (onEdited) onEdited(*this, node, taken);
        node->setText(taken);
    };
}

TreeView::~TreeView() {
    clearing_ = true;
    top_.clear();
    // The tree lives on with the window; what follows of the destruction is no operator's doing.
    tree_->allowSelect = nullptr;
    tree_->allowEdit = nullptr;
    tree_->edited = nullptr;
}

void TreeView::nodeExpanded(TreeNode* node) {
    if (vetoingExpand_ || !node) return;
    bool allow = true;
    if (onExpanding) onExpanding(*this, node, allow);
    if (allow) return;
    vetoingExpand_ = true; // collapsing again must not ask a second time
    node->item_->setExpanded(false);
    vetoingExpand_ = false;
}

TreeNode* TreeView::selectedItemNode() const {
    const QList<QTreeWidgetItem*> items = tree_->selectedItems();
    if (items.isEmpty()) return nullptr;
    // With several selected, the one the operator moved to last counts.
    QTreeWidgetItem* current = tree_->currentItem();
    return nodeOf(current && current->isSelected() ? current : items.front());
}

void TreeView::selectionMoved(const TreeNode* before) {
    TreeNode* old = selected_; // alive or null
    selected_ = selectedItemNode();
    if (old && old != selected_) old->updateIcon();
    if (selected_) selected_->updateIcon();
    if (selected_ != before && onChange) onChange(*this, selected_);
}

TreeNode* TreeView::addChild(TreeNode* parent, const std::string& text, void* data) {
    return insertChild(parent, parent ? parent->count() : topCount(), text, data);
}

TreeNode* TreeView::insertChild(TreeNode* parent, int index, const std::string& text, void* data) {
    auto& siblings = parent ? parent->children_ : top_;
    const int at =
        index >= 0 && index <= static_cast<int>(siblings.size()) ? index : static_cast<int>(siblings.size());
    auto* item = new TreeItem(sorting_);
    if (!readOnly_) item->setFlags(item->flags() | Qt::ItemIsEditable);
    if (parent) {
        parent->item_->insertChild(at, item);
    } else {
        tree_->insertTopLevelItem(at, item);
    }
    auto node = std::unique_ptr<TreeNode>(new TreeNode(*this, parent, item));
    TreeNode* added = node.get();
    siblings.insert(siblings.begin() + at, std::move(node));
    ++nodeCount_;
    added->setText(text);
    added->setData(data);
    added->updateIcon();
    return added;
}

void TreeView::forgetNode(TreeNode* node) {
    --nodeCount_;
    if (selected_ == node) selected_ = nullptr;
    tree_->forgetItem(node->item_);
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
    for (auto& node : top_)
        forgetNode(node.get());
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

void TreeView::setMultiSelect(bool multiSelect) {
    multiSelect_ = multiSelect;
    tree_->setSelectionMode(multiSelect ? QAbstractItemView::ExtendedSelection
                                        : QAbstractItemView::SingleSelection);
}

std::vector<TreeNode*> TreeView::selections() const {
    std::vector<TreeNode*> chosen;
    for (TreeNode* node : nodes())
        if (node->item_->isSelected()) chosen.push_back(node);
    return chosen;
}

int TreeView::selectionCount() const {
    return static_cast<int>(tree_->selectedItems().size());
}

Rect TreeView::itemRect(const TreeNode& node, bool textOnly) const {
    QRect row = tree_->rectOf(node.item_);
    if (row.isEmpty()) return {};
    if (textOnly) {
        const QFontMetrics metrics(tree_->font());
        const int iconWidth = node.item_->icon(0).isNull() ? 0 : tree_->iconSize().width() + 4;
        const int textWidth = metrics.horizontalAdvance(node.item_->text(0)) + 6;
        row = QRect(row.left() + iconWidth, row.top(), textWidth, row.height());
    } else {
        row = QRect(0, row.top(), tree_->viewport()->width(), row.height());
    }
    return toRect(QRect(tree_->viewport()->mapTo(tree_, row.topLeft()), row.size()));
}

TreeNode* TreeView::topItem() const {
    return nodeOf(tree_->itemAt(0, 0));
}

void TreeView::setTopItem(TreeNode* node) {
    if (node) tree_->scrollToItem(node->item_, QAbstractItemView::PositionAtTop);
}

int TreeView::visibleCount() const {
    QTreeWidgetItem* top = tree_->itemAt(0, 0);
    const int rowHeight = top ? tree_->rectOf(top).height() : tree_->sizeHintForRow(0);
    return rowHeight > 0 ? tree_->viewport()->height() / rowHeight : 0;
}

int TreeView::indent() const {
    return tree_->indentation();
}

void TreeView::setIndent(int indent) {
    tree_->setIndentation(indent);
}

bool TreeView::showButtons() const {
    return tree_->look.showButtons;
}

void TreeView::setShowButtons(bool show) {
    tree_->look.showButtons = show;
    tree_->viewport()->update();
}

bool TreeView::showLines() const {
    return tree_->look.showLines;
}

void TreeView::setShowLines(bool show) {
    tree_->look.showLines = show;
    tree_->viewport()->update();
}

bool TreeView::showRoot() const {
    return tree_->rootIsDecorated();
}

void TreeView::setShowRoot(bool show) {
    tree_->setRootIsDecorated(show);
}

bool TreeView::hotTrack() const {
    return tree_->look.hotTrack;
}

void TreeView::setHotTrack(bool hotTrack) {
    tree_->look.hotTrack = hotTrack;
    tree_->viewport()->update();
}

bool TreeView::rowSelect() const {
    return tree_->look.rowSelect;
}

void TreeView::setRowSelect(bool rowSelect) {
    tree_->look.rowSelect = rowSelect;
    tree_->viewport()->update();
}

void TreeView::setHideSelection(bool hide) {
    hideSelection_ = hide;
    const QPalette standard = QApplication::palette(tree_);
    QPalette palette = tree_->palette();
    // Without the focus, a hidden selection looks like any other row.
    palette.setColor(QPalette::Inactive, QPalette::Highlight,
                     standard.color(QPalette::Active, hide ? QPalette::Base : QPalette::Highlight));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     standard.color(QPalette::Active, hide ? QPalette::Text : QPalette::HighlightedText));
    tree_->setPalette(palette);
}

void TreeView::setReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    for (TreeNode* node : nodes())
        node->item_->setFlags(readOnly ? node->item_->flags() & ~Qt::ItemIsEditable
                                       : node->item_->flags() | Qt::ItemIsEditable);
}

void TreeView::customSort(TreeNode* parent, const TreeCompare& compare, bool recursive) {
    sortLevel(parent, compare, recursive);
}

void TreeView::sortLevel(TreeNode* parent, const TreeCompare& compare, bool recursive) {
    auto& level = parent ? parent->children_ : top_;
    QTreeWidgetItem* parentItem = parent ? parent->item_ : tree_->invisibleRootItem();
    std::stable_sort(level.begin(), level.end(),
                     [&compare](const auto& a, const auto& b) { return compare(*a, *b) < 0; });
    sorting_ = compare;
    parentItem->sortChildren(0, Qt::AscendingOrder); // keeps expansion and selection
    sorting_ = nullptr;
    if (recursive)
        for (auto& node : level)
            sortLevel(node.get(), compare, true);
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
    updateIconSize();
}

void TreeView::setStateImages(ImageList* images) {
    stateImages_ = images;
    updateIconSize();
}

void TreeView::updateIconSize() {
    const int stateWidth = stateImages_ ? stateImages_->width() : 0;
    const int width = images_ ? images_->width() : 0;
    const int height = std::max(stateImages_ ? stateImages_->height() : 0, images_ ? images_->height() : 0);
    if (stateWidth + width > 0) tree_->setIconSize(QSize(stateWidth + width, height));
    for (TreeNode* node : nodes())
        node->updateIcon();
}

void TreeView::wndProc(Message& message) {
    ScrollingControl::wndProc(message);
    if (message.msg == CM_FONTCHANGED) tree_->setFont(gfx::qtFontOf(font()));
}

} // namespace platform::controls
