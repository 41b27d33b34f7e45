/*
 * Shows a tree as a flat run of rows of equal height, scrolled down by whole rows and across by
 * pixels. A change to the nodes shown marks the row list stale and schedules a layout; the list is
 * made again when a row is next asked for, and painting, hit tests, scrolling and key moves then
 * work by row number. With no node open the list stays empty and the top nodes themselves serve as
 * rows, so opened_ must match the nodes' expanded flags. A change is announced with rowsChanging
 * while the old rows still stand, then completed with rowsChanged, and the layout redraws from the
 * first row affected. The delegate measures and paints labels, keeps each measured size under a
 * generation number, and passes edits to the owner's handlers.
 */
#include "TreeWidget_p.h"

#include "platform/ui/Application.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <limits>

namespace platform::controls {

namespace {

// Odd, so that the box has a middle pixel for its strokes: 9 / 2 = 4 pixels lie on each side of
// it.
constexpr int kButtonSize = 9;

// The owner's answer; a handler that throws is reported and answers no.
bool asked(const std::function<bool(TreeNode*)>& question, TreeNode* node) {
    // The question must be set. The callers test that first, which is why an unset handler allows
    // where a throwing one refuses.
    bool answer = false;
    ui::Application::instance().guarded([&] { answer = question(node); });
    return answer;
}

int siblingCount(const TreeNode& node, const TreeView& tree) {
    return node.parent() ? node.parent()->count() : tree.topCount();
}

} // namespace

// The delegate takes this widget as its Qt parent and is deleted with it. A new icon size changes
// what the delegate measures, so the sizes kept so far are dropped.
TreeWidget::TreeWidget(TreeView& tree) : tree_(&tree), model_(tree) {
    setModel(&model_);
    setItemDelegate(new TreeDelegate(*this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    indentation_ = style()->pixelMetric(QStyle::PM_TreeViewIndentation, nullptr, this);
    connect(this, &QAbstractItemView::iconSizeChanged, this, [this] { remeasure(); });
}

// The handlers go first, so nothing calls the owner from here on. With opened_ at 0 the next
// listing empties rows_ without walking a node, and rowsChanged makes sure that listing happens.
void TreeWidget::detach() {
    allowSelect = nullptr;
    allowEdit = nullptr;
    edited = nullptr;
    expanded = nullptr;
    hot_ = nullptr;
    tree_ = nullptr;
    opened_ = 0;
    rowsChanged();
    model_.detach();
}

void TreeWidget::remeasure() {
    // Sizes kept under the old number no longer match, so each item is measured again when next
    // asked for; no node is visited here.
    ++generation_;
    rowHeight_ = -1;
}

void TreeWidget::forget(const TreeNode* node) {
    if (hot_ == node) hot_ = nullptr;
    // opened_ counts open nodes whether shown or not, so a node that goes while open must be taken
    // off. Otherwise the count would not come back to 0 and the top nodes would not serve as rows
    // again.
    if (TreeModel::expandedOf(*node)) --opened_;
}

// Must run before the change, since it finds the row in the old list. Once that list is stale a
// row number means nothing, and the redraw starts at row 0. Several changes before one layout keep
// the lowest row: 12, then 5, redraws from 5.
void TreeWidget::rowsChanging(const TreeNode* from) {
    // A node out of sight changes no row shown (its parent's button changes with the parent given).
    int row = 0;
    if (from && !rowsChanged_) row = shown(*from) ? rowOf(*from) : std::numeric_limits<int>::max();
    redrawFrom_ = redrawPending_ ? std::min(redrawFrom_, row) : row;
    redrawPending_ = true;
}

void TreeWidget::rowsChanged() {
    // With nothing pending no row was named beforehand, so the redraw starts at row 0.
    if (!redrawPending_) rowsChanging(nullptr);
    rowsChanged_ = true;
    scheduleDelayedItemsLayout();
}

void TreeWidget::doItemsLayout() {
    // Qt's own layouts (a font, a style, a reset) draw every row again.
    const int from = redrawPending_ ? redrawFrom_ : 0;
    redrawPending_ = false;
    const int top = verticalScrollBar()->value();
    // Settles the scroll range for the new rows and may move the top row. If it did, what is on
    // screen no longer lines up and the whole viewport is drawn.
    updateGeometries();
    const int height = rowHeight();
    if (verticalScrollBar()->value() != top || from <= top || height <= 0) return viewport()->update();
    // With row 10 on top, a change from row 13 and rows 20 high, the redraw starts at y = 60. The
    // product is taken in 64 bits because a change out of sight has the largest int as its row;
    // its y falls far below the viewport and nothing is drawn.
    const long long y = static_cast<long long>(from - top) * height;
    if (y < viewport()->height())
        viewport()->update(
            QRect(0, static_cast<int>(y), viewport()->width(), viewport()->height() - static_cast<int>(y)));
}

// Walks depth first, parents before children, and stores in each node its place in the list. With
// A open over B and C, and D after A, the rows are A 0, B 1, C 2, D 3. Nodes under a closed parent
// are not visited and keep an old number, which rowOf has to check.
void TreeWidget::collect(const std::vector<std::unique_ptr<TreeNode>>& nodes) const {
    // Made again at each change: kept to a few instructions a row.
    for (const auto& node : nodes) {
        TreeModel::shownRowOf(*node) = static_cast<int>(rows_.size());
        rows_.push_back(node.get());
        if (TreeModel::expandedOf(*node) && node->count() > 0) collect(model_.childrenOf(node.get()));
    }
}

void TreeWidget::listRows() const {
    if (!rowsChanged_) return;
    rowsChanged_ = false;
    // The common height is taken from the first row, which may now be another node.
    rowHeight_ = -1;
    // With no node open the rows are the top nodes: nothing to list.
    rows_.clear();
    if (opened_ > 0) collect(model_.childrenOf(nullptr));
}

int TreeWidget::rowCount() const {
    listRows();
    return opened_ > 0 ? static_cast<int>(rows_.size()) : static_cast<int>(model_.childrenOf(nullptr).size());
}

// Neither lists the rows nor checks the range: call rowCount, rowOf or rowHeight after the last
// change, and pass a row from 0 to rowCount() - 1.
TreeNode* TreeWidget::rowAt(int row) const {
    return opened_ > 0 ? rows_[row] : model_.childrenOf(nullptr)[row].get();
}

int TreeWidget::rowOf(const TreeNode& node) const {
    listRows();
    if (opened_ == 0) return node.parent() ? -1 : node.index();
    const int row = TreeModel::shownRowOf(node);
    // The stored number may date from an earlier list. A node once at row 7 whose parent has
    // closed still says 7, but row 7 now holds another node or is past the end, so only a match in
    // the list counts.
    return row >= 0 && row < static_cast<int>(rows_.size()) && rows_[row] == &node ? row : -1;
}

bool TreeWidget::shown(const TreeNode& node) const {
    return rowOf(node) >= 0;
}

bool TreeWidget::inView(const TreeNode& node) const {
    if (!shown(node)) return false;
    const int height = rowHeight();
    const int row = rowOf(node) - verticalScrollBar()->value();
    // The quotient lets in the row cut off at the bottom: 100 pixels with rows 30 high give 3, and
    // row 3 starts at y = 90.
    return height > 0 && row >= 0 && row <= viewport()->height() / height;
}

int TreeWidget::rowHeight() const {
    // Comes before the test below, because listing changed rows resets rowHeight_ to -1.
    const int count = rowCount();
    if (rowHeight_ < 0) {
        // Every row is as high as the first, as the platform's tree has it.
        rowHeight_ = 0;
        if (count > 0) {
            QStyleOptionViewItem option;
            initViewItemOption(&option);
            rowHeight_ = std::max(0, itemDelegate()->sizeHint(option, model_.indexOf(rowAt(0))).height());
        }
    }
    return rowHeight_;
}

int TreeWidget::indentOf(const TreeNode& node) const {
    // With an indentation of 20, a node of level 2 starts at 60 when the root is decorated and at
    // 40 when it is not.
    return indentation_ * (node.level() + (rootDecorated_ ? 1 : 0));
}

int TreeWidget::contentWidth() const {
    const int count = rowCount();
    const int height = rowHeight();
    if (height <= 0) return 0;
    // Only the rows in view are measured: a large tree costs no more than a small one.
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const int first = verticalScrollBar()->value();
    const int last = std::min(count - 1, first + viewport()->height() / height);
    int width = 0;
    for (int row = first; row <= last; ++row) {
        const TreeNode& node = *rowAt(row);
        width =
            std::max(width, indentOf(node) + itemDelegate()->sizeHint(option, model_.indexOf(&node)).width());
    }
    return width;
}

int TreeWidget::columnWidth() const {
    // The column spans the whole width at least.
    return viewport()->width() + horizontalScrollBar()->maximum();
}

void TreeWidget::setExpanded(TreeNode& node, bool expand) {
    bool& expanded = TreeModel::expandedOf(node);
    if (expanded == expand) return;
    // Has to come before the flag turns, while the node can still be found in the old list. The
    // handler runs last, when flag, count and list state agree, so it may ask for rows or open
    // further nodes.
    rowsChanging(&node);
    expanded = expand;
    opened_ += expand ? 1 : -1;
    rowsChanged();
    if (expand && this->expanded) ui::Application::instance().guarded([&] { this->expanded(&node); });
}

void TreeWidget::setAllExpanded(bool expand) {
    // Each node is visited and its flag set, so the count starts afresh instead of being adjusted.
    // Nodes without children are counted too, and the expanded handler is not called.
    opened_ = 0;
    const std::function<void(TreeNode&)> set = [&](TreeNode& node) {
        TreeModel::expandedOf(node) = expand;
        opened_ += expand ? 1 : 0;
        for (int i = 0; i < node.count(); ++i)
            set(*node.child(i));
    };
    for (int i = 0; tree_ && i < tree_->topCount(); ++i)
        set(*tree_->topNode(i));
    rowsChanged();
}

void TreeWidget::toggle(TreeNode& node) {
    setExpanded(node, !isExpanded(node));
}

void TreeWidget::setIndentation(int indentation) {
    indentation_ = indentation;
    // From here on a change of style leaves the indentation alone.
    customIndentation_ = true;
    scheduleDelayedItemsLayout();
    // Asked for separately, since a pending change could limit the layout's own redraw to the
    // lower rows while the indentation moves all of them.
    viewport()->update();
}

void TreeWidget::setRootIsDecorated(bool decorated) {
    rootDecorated_ = decorated;
    scheduleDelayedItemsLayout();
    viewport()->update();
}

QRect TreeWidget::rowRect(const TreeNode& node) const {
    if (!shown(node)) return {};
    const int height = rowHeight();
    const int y = (rowOf(node) - verticalScrollBar()->value()) * height;
    return QRect(-horizontalOffset(), y, columnWidth(), height);
}

TreeNode* TreeWidget::topNode() const {
    const int top = verticalScrollBar()->value();
    return top >= 0 && top < rowCount() ? rowAt(top) : nullptr;
}

QRect TreeWidget::visualRect(const QModelIndex& index) const {
    const TreeNode* node = TreeModel::nodeOf(index);
    if (!node) return {};
    const QRect row = rowRect(*node);
    if (row.isEmpty()) return {};
    const int indent = indentOf(*node);
    return QRect(row.left() + indent, row.top(), row.width() - indent, row.height());
}

QModelIndex TreeWidget::indexAt(const QPoint& point) const {
    const int height = rowHeight();
    const int x = point.x() + horizontalOffset();
    // A negative y must be turned away here: -5 / 20 is 0 in integer division and would hit the
    // top row.
    if (height <= 0 || point.y() < 0 || x < 0 || x >= columnWidth()) return {};
    // With row 10 on top and rows 20 high, y = 45 is row 10 + 2 = 12.
    const int row = verticalScrollBar()->value() + point.y() / height;
    return row < rowCount() ? model_.indexOf(rowAt(row)) : QModelIndex();
}

TreeNode* TreeWidget::buttonAt(const QPoint& point) const {
    TreeNode* node = nodeAt(point);
    if (!node || (!rootDecorated_ && !node->parent())) return nullptr;
    // The node's own slot is the last one before its label: at level 1, with an indentation of 20,
    // a decorated root and no scrolling, it covers x from 20 to 39. Whether the node has children
    // is left to the caller.
    const int right = indentOf(*node) - horizontalOffset();
    return point.x() >= right - indentation_ && point.x() < right ? node : nullptr;
}

void TreeWidget::scrollTo(const QModelIndex& index, ScrollHint hint) {
    TreeNode* node = TreeModel::nodeOf(index);
    if (!node) return;
    // A node brought into view is shown with its parents open.
    for (TreeNode* parent = node->parent(); parent; parent = parent->parent())
        setExpanded(*parent, true);
    // Opening parents only schedules a layout. It must run now, or the bar would still have its
    // old range and cut off the values set below.
    executeDelayedItemsLayout();
    if (!shown(*node)) return; // an expansion was refused
    const int row = rowOf(*node);
    const int height = rowHeight();
    // Whole rows that fit. To put row 30 at the bottom with 8 fitting, the top becomes 30 - 8 + 1
    // = 23; the bar itself cuts off values outside its range.
    const int fit = height > 0 ? std::max(1, viewport()->height() / height) : 1;
    QScrollBar* down = verticalScrollBar();
    switch (hint) {
    case PositionAtTop:
        down->setValue(row);
        break;
    case PositionAtBottom:
        down->setValue(row - fit + 1);
        break;
    case PositionAtCenter:
        down->setValue(row - fit / 2);
        break;
    default:
        if (row < down->value())
            down->setValue(row);
        else if (row >= down->value() + fit)
            down->setValue(row - fit + 1);
        break;
    }
    // The row's start comes into view.
    horizontalScrollBar()->setValue(0);
}

QModelIndex TreeWidget::moveCursor(CursorAction action, Qt::KeyboardModifiers) {
    const int count = rowCount();
    if (count == 0) return {};
    TreeNode* current = TreeModel::nodeOf(currentIndex());
    if (!current || !shown(*current)) return model_.indexOf(rowAt(0));
    const int last = count - 1;
    const int row = rowOf(*current);
    const int height = rowHeight();
    const int page = height > 0 ? std::max(1, viewport()->height() / height) : 1;
    // Clamped, so a page up from row 3 with 10 rows to the page lands on row 0.
    const auto at = [&](int to) { return model_.indexOf(rowAt(std::clamp(to, 0, last))); };
    switch (action) {
    case MoveUp:
    case MovePrevious:
        return at(row - 1);
    case MoveDown:
    case MoveNext:
        return at(row + 1);
    case MovePageUp:
        return at(row - page);
    case MovePageDown:
        return at(row + page);
    case MoveHome:
        return at(0);
    case MoveEnd:
        return at(last);
    case MoveLeft:
        // An open node closes; a closed one gives way to its parent.
        if (isExpanded(*current) && current->hasChildren()) {
            setExpanded(*current, false);
            return currentIndex();
        }
        return current->parent() ? model_.indexOf(current->parent()) : currentIndex();
    case MoveRight:
        if (!current->hasChildren()) return currentIndex();
        if (!isExpanded(*current)) {
            setExpanded(*current, true);
            return currentIndex();
        }
        // The count is checked although hasChildren said yes, so a node that reports children but
        // holds none keeps the cursor.
        return current->count() > 0 ? model_.indexOf(current->child(0)) : currentIndex();
    }
    return currentIndex();
}

int TreeWidget::horizontalOffset() const {
    return horizontalScrollBar()->value();
}

int TreeWidget::verticalOffset() const {
    return verticalScrollBar()->value() * rowHeight();
}

bool TreeWidget::isIndexHidden(const QModelIndex& index) const {
    const TreeNode* node = TreeModel::nodeOf(index);
    return !node || !shown(*node);
}

void TreeWidget::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) {
    const int height = rowHeight();
    const QRect area = rect.normalized();
    const int first = verticalScrollBar()->value();
    const int last = rowCount() - 1;
    // Only the height of the rectangle matters, since a row is taken as a whole. With row 10 on
    // top and rows 20 high, y from 45 to 85 selects rows 12 to 14. A height of 0 gives a row past
    // the last, handled as a hit on nothing.
    const int from = height > 0 ? first + std::max(0, area.top()) / height : last + 1;
    if (from > last) {
        if (command & QItemSelectionModel::Clear) selectionModel()->clear();
        return;
    }
    const int to = std::min(last, first + std::max(0, area.bottom()) / height);
    QItemSelection selection;
    for (int row = from; row <= to; ++row) {
        const QModelIndex index = model_.indexOf(rowAt(row));
        // One range per row: a Qt selection range lies under a single parent, while neighbouring
        // rows may have different ones.
        selection.select(index, index);
    }
    selectionModel()->select(selection, command);
}

QRegion TreeWidget::visualRegionForSelection(const QItemSelection& selection) const {
    QRegion region;
    const QRect view = viewport()->rect();
    for (const QItemSelectionRange& range : selection)
        for (int row = range.top(); row <= range.bottom(); ++row)
            if (const TreeNode* node = TreeModel::nodeOf(model_.index(row, 0, range.parent())))
                region += rowRect(*node).intersected(view);
    return region;
}

QItemSelectionModel::SelectionFlags TreeWidget::selectionCommand(const QModelIndex& index,
                                                                 const QEvent* event) const {
    const auto flags = QAbstractItemView::selectionCommand(index, event);
    // A click asks on the press; its release follows that answer.
    if (event && event->type() == QEvent::MouseButtonRelease)
        return index == refused_ ? QItemSelectionModel::NoUpdate : flags;
    refused_ = QPersistentModelIndex();
    // Only a command that would select is put to the owner. Clearing, or a node already selected,
    // passes without a question.
    const bool selects = flags & (QItemSelectionModel::Select | QItemSelectionModel::Toggle);
    if (allowSelect && index.isValid() && selects && !selectionModel()->isSelected(index) &&
        !asked(allowSelect, TreeModel::nodeOf(index))) {
        refused_ = index;
        return QItemSelectionModel::NoUpdate;
    }
    return flags;
}

void TreeWidget::initViewItemOption(QStyleOptionViewItem* option) const {
    QAbstractItemView::initViewItemOption(option);
    // The picture is highlighted with the label, as in Qt's tree.
    option->showDecorationSelected = true;
}

void TreeWidget::updateGeometries() {
    const int count = rowCount();
    const int height = rowHeight();
    // Rows down, one row a step; pixels across.
    const int fit = count == 0 ? 0 : height > 0 ? std::max(1, viewport()->height() / height) : count;
    QScrollBar* down = verticalScrollBar();
    down->setRange(0, std::max(0, count - fit));
    down->setPageStep(fit);
    down->setSingleStep(1);
    // After the range down is set, because that may move the top row and with it the rows whose
    // width is measured.
    fitColumn();
    QAbstractItemView::updateGeometries();
}

void TreeWidget::fitColumn() {
    const int width = viewport()->width();
    QScrollBar* across = horizontalScrollBar();
    across->setPageStep(width);
    across->setRange(0, std::max(0, contentWidth() - width));
    across->setSingleStep(std::max(width / 2, 2));
}

void TreeWidget::scrollContentsBy(int dx, int dy) {
    // The bar down counts rows, so its step is turned into pixels: -3 with rows 20 high becomes
    // -60.
    QAbstractItemView::scrollContentsBy(dx, dy * rowHeight());
    // The column fits the rows in view: measured again when other rows come into view.
    if (dy != 0) fitColumn();
}

void TreeWidget::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                             const QList<int>& roles) {
    QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
    // A row in view may have grown wider than the column; rows out of view are measured when they come in.
    const TreeNode* node = TreeModel::nodeOf(topLeft);
    // With changed rows a layout is already scheduled and fits the column itself.
    if (!rowsChanged_ && node && inView(*node)) fitColumn();
}

void TreeWidget::rowsInserted(const QModelIndex& parent, int start, int end) {
    // Marked before Qt's own handling, so that a row asked for during it comes from a new list.
    rowsChanged();
    QAbstractItemView::rowsInserted(parent, start, end);
}

void TreeWidget::paintEvent(QPaintEvent* event) {
    const int count = rowCount();
    const int height = rowHeight();
    if (height <= 0) return;
    QPainter painter(viewport());
    QStyleOptionViewItem base;
    initViewItemOption(&base);
    const QRect area = event->rect();
    const int first = verticalScrollBar()->value();
    // Begins at the first row touching the area to be drawn: with row 10 on top, rows 20 high and
    // the area starting at y = 45, that is row 12, drawn from y = 40.
    for (int row = first + std::max(0, area.top()) / height; row < count; ++row) {
        const int y = (row - first) * height;
        if (y > area.bottom()) break;
        drawRow(painter, base, row, y);
    }
}

void TreeWidget::drawRow(QPainter& painter, const QStyleOptionViewItem& base, int row, int y) const {
    const TreeNode& node = *rowAt(row);
    const QModelIndex index = model_.indexOf(&node);
    const int x = -horizontalOffset();
    const int indent = indentOf(node);
    // Uses rowHeight_ as it stands; paintEvent has brought it and the row list up to date before
    // calling.
    drawBranches(painter, QRect(x, y, indent, rowHeight_), node);
    QStyleOptionViewItem option = base;
    option.rect = QRect(x + indent, y, columnWidth() - indent, rowHeight_);
    if (selectionModel()->isSelected(index)) option.state |= QStyle::State_Selected;
    if (hasFocus() && index == currentIndex())
        option.state |= QStyle::State_HasFocus;
    else
        option.state &= ~QStyle::State_HasFocus;
    itemDelegate()->paint(&painter, option, index);
}

void TreeWidget::drawBranches(QPainter& painter, const QRect& rect, const TreeNode& node) const {
    const auto group = hasFocus() ? QPalette::Active : QPalette::Inactive;
    const bool highlighted = look.rowSelect && selectionModel()->isSelected(model_.indexOf(&node));
    painter.fillRect(rect, palette().brush(group, highlighted ? QPalette::Highlight : QPalette::Base));
    // One slot of the indentation per level, the node's own slot at the right.
    QRect slot(rect.right() + 1 - indentation_, rect.top(), indentation_, rect.height());
    bool own = true;
    // Goes leftwards from the node to its ancestors. At level 2 with slots of 20 in a width of 60,
    // the node has the slot at 40, its parent 20 and the top node 0. With an undecorated root the
    // width is 40, and the loop ends before the top node.
    for (const TreeNode* at = &node; at && slot.left() >= rect.left(); at = at->parent()) {
        drawSlot(painter, slot, *at, own);
        own = false;
        slot.translate(-indentation_, 0);
    }
}

void TreeWidget::drawSlot(QPainter& painter, const QRect& slot, const TreeNode& node, bool own) const {
    const QPoint mid = slot.center();
    // Decides whether a line runs on: an ancestor's slot has one only when a sibling follows
    // further down, and the last sibling's own line ends at its middle.
    const bool hasNext = node.index() + 1 < siblingCount(node, *tree_);
    if (look.showLines) {
        painter.setPen(QPen(Qt::gray, 1, Qt::DotLine));
        if (own) {
            const bool firstOfAll = !node.parent() && node.index() == 0;
            painter.drawLine(mid.x(), firstOfAll ? mid.y() : slot.top(), mid.x(),
                             hasNext ? slot.bottom() : mid.y());
            painter.drawLine(mid.x(), mid.y(), slot.right(), mid.y());
        } else if (hasNext) {
            painter.drawLine(mid.x(), slot.top(), mid.x(), slot.bottom());
        }
    }
    if (!own || !look.showButtons || !node.hasChildren()) return;
    const QRect box(mid.x() - kButtonSize / 2, mid.y() - kButtonSize / 2, kButtonSize, kButtonSize);
    // Drawn after the lines, so that the white covers them inside the box.
    painter.fillRect(box, Qt::white);
    painter.setPen(QPen(Qt::gray, 1, Qt::SolidLine));
    // One less each way, because a one-pixel pen draws the right and bottom edges just outside the
    // rectangle given.
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    painter.setPen(QPen(Qt::black, 1, Qt::SolidLine));
    painter.drawLine(box.left() + 2, mid.y(), box.right() - 2, mid.y());
    // The upright stroke makes the minus of an open node the plus of a closed one. For a middle at
    // 10 the box runs from 6 to 14 and the stroke from 8 to 12.
    if (!isExpanded(node)) painter.drawLine(mid.x(), box.top() + 2, mid.x(), box.bottom() - 2);
}

void TreeWidget::mousePressEvent(QMouseEvent* event) {
    // A press on a node's button opens or closes it and selects nothing.
    TreeNode* button = buttonAt(event->position().toPoint());
    if (!button) return QAbstractItemView::mousePressEvent(event);
    // A press in the slot of a node without children ends here too, with no effect.
    if (button->hasChildren()) toggle(*button);
}

void TreeWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (!buttonAt(event->position().toPoint())) QAbstractItemView::mouseReleaseEvent(event);
}

void TreeWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // The first press of the pair has already toggled the node; toggling again here would undo it.
    if (buttonAt(at)) return;
    const QPersistentModelIndex index = indexAt(at);
    QAbstractItemView::mouseDoubleClickEvent(event);
    // The handlers may have changed the tree: the node is looked up again.
    TreeNode* node = TreeModel::nodeOf(index);
    // An editor opened by the double click leaves another state than NoState, and the node then
    // stays as it is.
    if (node && state() == NoState && node->hasChildren()) toggle(*node);
}

void TreeWidget::keyPressEvent(QKeyEvent* event) {
    if (TreeNode* current = TreeModel::nodeOf(currentIndex())) {
        switch (event->key()) {
        case Qt::Key_Asterisk:
            current->expand(true);
            break;
        case Qt::Key_Plus:
            setExpanded(*current, true);
            break;
        case Qt::Key_Minus:
            setExpanded(*current, false);
            break;
        default:
            break;
        }
    }
    // The key goes on to Qt even when it has just opened or closed a node.
    QAbstractItemView::keyPressEvent(event);
}

void TreeWidget::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        // Before Qt's own handling below, so that a layout made from there measures with the new
        // font or style.
        remeasure();
        viewport()->update();
    }
    if (event->type() == QEvent::StyleChange && !customIndentation_)
        indentation_ = style()->pixelMetric(QStyle::PM_TreeViewIndentation, nullptr, this);
    QAbstractItemView::changeEvent(event);
}

bool TreeWidget::viewportEvent(QEvent* event) {
    if (look.hotTrack && (event->type() == QEvent::MouseMove || event->type() == QEvent::Leave)) {
        TreeNode* under = event->type() == QEvent::MouseMove
                              ? nodeAt(static_cast<QMouseEvent*>(event)->position().toPoint())
                              : nullptr;
        // Redrawn only when another node comes under the pointer, not at each move. A null node,
        // off the rows or after leaving, takes the mark away.
        if (under != hot_) {
            hot_ = under;
            viewport()->update();
        }
    }
    return QAbstractItemView::viewportEvent(event);
}

TreeDelegate::TreeDelegate(TreeWidget& tree) : QStyledItemDelegate(&tree), tree_(tree) {}

QWidget* TreeDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    // A null editor tells Qt to open none. Without a handler every label may be edited.
    if (tree_.allowEdit && !asked(tree_.allowEdit, TreeModel::nodeOf(index))) return nullptr;
    return QStyledItemDelegate::createEditor(parent, option, index);
}

void TreeDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
    auto* line = qobject_cast<QLineEdit*>(editor);
    // With a handler set the model is not written here; the label changes when the owner stores
    // the text.
    if (!line || !tree_.edited) return QStyledItemDelegate::setModelData(editor, model, index);
    // The editor closed on the label it showed: nothing was renamed.
    if (line->text() == index.data(Qt::EditRole).toString()) return;
    ui::Application::instance().guarded([&] { tree_.edited(TreeModel::nodeOf(index), line->text()); });
}

QSize TreeDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const TreeNode* node = TreeModel::nodeOf(index);
    if (!node) return QStyledItemDelegate::sizeHint(option, index);
    // A row keeps its measured size until its text or picture changes, or the tree's font, style or icon
    // size.
    TreeItem& item = TreeModel::itemOf(*node);
    // The generation alone tells whether the kept size holds; the option passed in is not
    // compared. A change to an item's text or picture must therefore make its generation differ
    // from the tree's.
    if (item.generation != tree_.generation_) {
        item.measured = QStyledItemDelegate::sizeHint(option, index);
        item.generation = tree_.generation_;
    }
    return item.measured;
}

void TreeDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    if (!tree_.look.hotTrack || !tree_.hot_ || TreeModel::nodeOf(index) != tree_.hot_) return;
    // The option belongs to the one item being drawn or measured, so the underline and colour do
    // not reach other rows.
    option->font.setUnderline(true);
    option->palette.setColor(QPalette::Text, Qt::blue);
}

} // namespace platform::controls
