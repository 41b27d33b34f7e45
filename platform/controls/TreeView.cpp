/*
 * Holds a tree of owned nodes and shows it through a Qt widget whose model reads those nodes
 * directly. Structural changes follow one order: announce the change to the model, alter the
 * sibling vector, renumber it, then close the model's bracket. Expansion and selection requests go
 * to the widget and come back through callbacks, which ask or inform the event handlers. selected_
 * mirrors the widget's selection, and clearing_ holds back that mirroring while nodes are being
 * removed.
 */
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

#include <algorithm>

using namespace platform::ui;

namespace platform::controls {

namespace {

void collect(TreeNode* node, std::vector<TreeNode*>& out) {
    out.push_back(node);
    for (int i = 0; i < node->count(); ++i)
        collect(node->child(i), out);
}

} // namespace

TreeNode::TreeNode(TreeView& tree, TreeNode* parent)
    : tree_(tree), parent_(parent), item_(std::make_unique<TreeItem>()) {}

// Defined here because unique_ptr needs the complete TreeItem to delete it, and the header only
// declares that class.
TreeNode::~TreeNode() = default;

int TreeNode::index() const {
    return row_;
}

TreeNode* TreeNode::child(int index) const {
    return index >= 0 && index < count() ? children_[index].get() : nullptr;
}

void TreeNode::changed() {
    item_->generation = -1; // measured again
    tree_.model().changed(*this);
}

void TreeNode::setText(const std::string& text) {
    text_ = text;
    item_->label = qt::toQString(text);
    changed();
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
    // A selectedIndex_ of -1 falls back to the normal picture: with imageIndex_ 2, a selected node
    // shows picture 5 if selectedIndex_ is 5 and picture 2 if it is -1.
    const int shown = selected() && selectedIndex_ >= 0 ? selectedIndex_ : imageIndex_;
    const QIcon icon = iconPairOf(tree_.stateImages_, stateIndex_, tree_.images_, shown);
    // The picture shown already (icons of the same pictures are one): no change for the view to look up.
    if (icon.cacheKey() == imageId()) return;
    item_->icon = icon;
    changed();
}

std::int64_t TreeNode::imageId() const {
    return item_->icon.isNull() ? 0 : item_->icon.cacheKey();
}

bool TreeNode::expanded() const {
    return tree_.tree_->isExpanded(*this);
}

void TreeNode::setExpanded(bool expanded) {
    tree_.tree_->setExpanded(*this, expanded);
}

void TreeNode::expand(bool recursive) {
    // Goes first, so that children added by an onExpanding handler during the call are in the loop
    // too. A veto doesn't stop the loop: the existing children are expanded all the same.
    setExpanded(true);
    if (recursive)
        for (auto& c : children_)
            c->expand(true);
}

void TreeNode::collapse() {
    setExpanded(false);
}

bool TreeNode::selected() const {
    return tree_.selected_ == this;
}

bool TreeNode::hasChildren() const {
    // True for an empty node too while the indicator is set; once there are children the flag
    // makes no difference.
    return !children_.empty() || item_->showIndicator;
}

void TreeNode::setHasChildren(bool hasChildren) {
    item_->showIndicator = hasChildren;
    changed();
}

void TreeNode::editText() {
    if (!tree_.readOnly_) tree_.tree_->edit(tree_.model().indexOf(this));
}

TreeView::TreeView(Component* owner) : ScrollingControl(owner), tree_(new TreeWidget(*this)) {
    tree_->setSelectionMode(QAbstractItemView::SingleSelection);
    tree_->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    ScrollingControlPrivate::setArea(*this, tree_);
    setTabStop(true);
    // hideSelection_ is already true, but the widget's palette is not yet adjusted to it.
    setHideSelection(true);
    // Qt moves its current item on focus without selecting; only the selection counts.
    connectGuarded(tree_->selectionModel(), &QItemSelectionModel::selectionChanged,
                   QtControlPrivate::callbacks(*this), [this] {
                       // selected_ still holds the old node when it is passed, so selectionMoved
                       // can tell whether the selection really changed. deleteNode and clear set
                       // clearing_ and do their own reporting afterwards.
                       if (!clearing_) selectionMoved(selected_);
                   });
    tree_->expanded = [this](TreeNode* node) { nodeExpanded(node); };
    tree_->allowSelect = [this](TreeNode* node) {
        bool allow = true;
        if (onChanging) onChanging(*this, node, allow);
        return allow;
    };
    tree_->allowEdit = [this](TreeNode* node) {
        bool allow = !readOnly_;
        if (allow && onEditing) onEditing(*this, node, allow);
        return allow;
    };
    tree_->edited = [this](TreeNode* node, const QString& text) {
        std::string taken = qt::fromQString(text);
        // The handler works on a copy; the node takes whatever it leaves there, or the typed text
        // without a handler.
        if (onEdited) onEdited(*this, node, taken);
        node->setText(taken);
    };
}

TreeView::~TreeView() {
    clearing_ = true;
    // The tree lives on with the window, empty; what follows of the destruction is no operator's doing.
    tree_->detach();
    top_.clear();
}

TreeModel& TreeView::model() const {
    return tree_->treeModel();
}

void TreeView::nodeExpanded(TreeNode* node) {
    if (vetoingExpand_ || !node) return;
    bool allow = true;
    if (onExpanding) onExpanding(*this, node, allow);
    if (allow) return;
    vetoingExpand_ = true; // collapsing again must not ask a second time
    node->setExpanded(false);
    vetoingExpand_ = false;
}

TreeNode* TreeView::selectedItemNode() const {
    const QItemSelectionModel& selection = *tree_->selectionModel();
    const QModelIndexList chosen = selection.selectedIndexes();
    if (chosen.isEmpty()) return nullptr;
    // With several selected, the one the operator moved to last counts.
    const QModelIndex current = selection.currentIndex();
    // The current item can be unselected, for instance after Ctrl+click took it out of the
    // selection; the first selected one stands in then.
    return TreeModel::nodeOf(current.isValid() && selection.isSelected(current) ? current : chosen.front());
}

void TreeView::selectionMoved(const TreeNode* before) {
    TreeNode* old = selected_; // alive or null
    // Has to be set before the icons are updated, since updateIcon asks selected() to choose
    // between the two pictures.
    selected_ = selectedItemNode();
    if (old && old != selected_) old->updateIcon();
    if (selected_) selected_->updateIcon();
    if (selected_ != before && onChange) onChange(*this, selected_);
}

void TreeView::renumber(const std::vector<std::unique_ptr<TreeNode>>& siblings, std::size_t from) {
    for (std::size_t i = from; i < siblings.size(); ++i)
        siblings[i]->row_ = static_cast<int>(i);
}

TreeNode* TreeView::addChild(TreeNode* parent, const std::string& text, void* data) {
    return insertChild(parent, parent ? parent->count() : topCount(), text, data);
}

TreeNode* TreeView::insertChild(TreeNode* parent, int index, const std::string& text, void* data) {
    auto& siblings = parent ? parent->children_ : top_;
    // With 3 siblings, index 1 inserts at 1, while -1 or 7 gives 3, the end.
    const int at =
        index >= 0 && index <= static_cast<int>(siblings.size()) ? index : static_cast<int>(siblings.size());
    auto node = std::unique_ptr<TreeNode>(new TreeNode(*this, parent));
    TreeNode* added = node.get();
    // The fields are set directly: setText would report a change for a node the model doesn't have
    // yet.
    added->text_ = text;
    added->item_->label = qt::toQString(text);
    added->data_ = data;
    // Rows above the one before it keep their look; the parent's button changes with a first child.
    tree_->rowsChanging(at > 0 ? siblings[at - 1].get() : parent);
    model().inserting(parent, at);
    siblings.insert(siblings.begin() + at, std::move(node));
    // Before inserted(), because Qt may ask for indexes from then on and they are built from row_.
    // Inserting at 1 among three siblings moves rows 1 and 2 to 2 and 3.
    renumber(siblings, at);
    ++nodeCount_;
    model().inserted();
    // Waits until the node is in the model, since a new icon is reported through changed().
    added->updateIcon();
    return added;
}

// Runs over a whole subtree before it is destroyed: a node with two leaf children lowers
// nodeCount_ by 3, and selected_ can't be left pointing at a deleted node.
void TreeView::forgetNode(TreeNode* node) {
    --nodeCount_;
    if (selected_ == node) selected_ = nullptr;
    tree_->forget(node);
    for (auto& c : node->children_)
        forgetNode(c.get());
}

void TreeView::deleteNode(TreeNode* node) {
    if (!node) return;
    const TreeNode* before = selected_; // compared only: it is deleted below
    forgetNode(node);
    clearing_ = true;
    // Taken now, together with the row, because node can't be read after the erase.
    auto& siblings = node->parent_ ? node->parent_->children_ : top_;
    const int at = node->row_;
    tree_->rowsChanging(at > 0 ? siblings[at - 1].get() : node->parent_);
    model().removing(*node);               // the view may look at the rows still, to move the current node
    siblings.erase(siblings.begin() + at); // with the nodes below it
    renumber(siblings, at);
    tree_->rowsChanged();
    model().removed();
    // As the platform's tree does, the selection that went goes on to the node that is now current.
    const QModelIndex current = tree_->currentIndex();
    // Runs only when the selected node was in the removed subtree. clearing_ is still set, so the
    // change isn't reported here but once, by selectionMoved below.
    if (before && !selected_ && current.isValid())
        tree_->selectionModel()->select(current, QItemSelectionModel::Select);
    clearing_ = false;
    selectionMoved(before);
}

void TreeView::clear() {
    const bool hadSelection = selected_ != nullptr;
    clearing_ = true;
    selected_ = nullptr;
    for (auto& node : top_)
        forgetNode(node.get());
    model().resetting();
    top_.clear();
    tree_->rowsChanged();
    model().reset();
    clearing_ = false;
    // Reported last, when the tree is empty and consistent, and only if a selection was lost.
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
    // selected_ is left alone here; it follows when the selection model signals the change.
    tree_->setCurrentIndex(model().indexOf(node));
}

TreeNode* TreeView::nodeAt(int x, int y) const {
    return tree_->nodeAt(tree_->viewport()->mapFrom(tree_, QPoint(x, y)));
}

void TreeView::setMultiSelect(bool multiSelect) {
    multiSelect_ = multiSelect;
    tree_->setSelectionMode(multiSelect ? QAbstractItemView::ExtendedSelection
                                        : QAbstractItemView::SingleSelection);
}

std::vector<TreeNode*> TreeView::selections() const {
    std::vector<TreeNode*> chosen;
    // Walks all nodes because Qt's list of selected indexes isn't necessarily in display order.
    // The cost grows with the whole tree, not with the selection.
    for (TreeNode* node : nodes())
        if (tree_->selectionModel()->isSelected(model().indexOf(node))) chosen.push_back(node);
    return chosen;
}

int TreeView::selectionCount() const {
    return static_cast<int>(tree_->selectionModel()->selectedIndexes().size());
}

Rect TreeView::itemRect(const TreeNode& node, bool textOnly) const {
    QRect row = tree_->visualRect(model().indexOf(&node));
    if (row.isEmpty()) return {};
    if (textOnly) {
        const QFontMetrics metrics(tree_->font());
        // A label of 50 pixels beside a 16-pixel icon, in a row starting at 40, gives a left edge
        // of 60 and a width of 56.
        const int iconWidth = node.item_->icon.isNull() ? 0 : tree_->iconSize().width() + 4;
        const int textWidth = metrics.horizontalAdvance(node.item_->label) + 6;
        row = QRect(row.left() + iconWidth, row.top(), textWidth, row.height());
    } else {
        row = QRect(0, row.top(), tree_->viewport()->width(), row.height());
    }
    return toRect(QRect(tree_->viewport()->mapTo(tree_, row.topLeft()), row.size()));
}

TreeNode* TreeView::topItem() const {
    return tree_->topNode();
}

void TreeView::setTopItem(TreeNode* node) {
    if (node) tree_->scrollTo(model().indexOf(node), QAbstractItemView::PositionAtTop);
}

int TreeView::visibleCount() const {
    const int rowHeight = tree_->rowHeight();
    // Integer division drops a partly visible row: 100 / 18 gives 5. The test avoids dividing by
    // zero.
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
    // The standard palette is the source in both cases, so that turning hiding off brings the
    // usual selection colours back.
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
    readOnly_ = readOnly; // the model's flags follow
}

void TreeView::customSort(TreeNode* parent, const TreeCompare& compare, bool recursive) {
    sortLevel(parent, compare, recursive);
}

void TreeView::sortLevel(TreeNode* parent, const TreeCompare& compare, bool recursive) {
    auto& level = parent ? parent->children_ : top_;
    model().sorting(parent); // expansion and selection follow the nodes
    std::stable_sort(level.begin(), level.end(),
                     [&compare](const auto& a, const auto& b) { return compare(*a, *b) < 0; });
    // sorted() turns row_ into new indexes, so the numbers must be right before it.
    renumber(level, 0);
    tree_->rowsChanged();
    model().sorted(parent);
    if (recursive)
        for (auto& node : level)
            sortLevel(node.get(), compare, true);
}

void TreeView::fullExpand() {
    tree_->setAllExpanded(true);
}

void TreeView::fullCollapse() {
    tree_->setAllExpanded(false);
}

void TreeView::beginUpdate() {
    // Calls nest: after two beginUpdate calls, the second endUpdate turns painting on again. An
    // endUpdate without a begin is ignored.
    if (updating_++ == 0) tree_->setUpdatesEnabled(false);
}

void TreeView::endUpdate() {
    if (updating_ > 0 && --updating_ == 0) tree_->setUpdatesEnabled(true);
}

void TreeView::setImages(ImageList* images) {
    // Not owned: the list has to stay alive while it is set, as later updates read it.
    images_ = images;
    updateIconSize();
}

void TreeView::setStateImages(ImageList* images) {
    stateImages_ = images;
    updateIconSize();
}

void TreeView::updateIconSize() {
    const QSize size =
        pairSizeOf(stateImages_, images_ ? QSize(images_->width(), images_->height()) : QSize(0, 0));
    // Without any picture size the widget keeps the icon size it had.
    if (size.width() > 0) tree_->setIconSize(size);
    for (TreeNode* node : nodes())
        node->updateIcon();
}

void TreeView::wndProc(Message& message) {
    // The base class handles the message first; the font then goes on to the inner widget, whose
    // font itemRect uses to measure labels.
    ScrollingControl::wndProc(message);
    if (message.msg == CM_FONTCHANGED) tree_->setFont(gfx::qtFontOf(font()));
}

} // namespace platform::controls
