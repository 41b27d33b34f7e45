#include "TreeWidget_p.h"

#include "platform/ui/Application.h"

#include <QHeaderView>

#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

namespace platform::controls {

namespace {

constexpr int kButtonSize = 9;

// The owner's answer; a handler that throws is reported and answers no.
bool asked(const std::function<bool(QTreeWidgetItem*)>& question, QTreeWidgetItem* item) {
    bool answer = false;
    ui::Application::instance().guarded([&] { answer = question(item); });
    return answer;
}

} // namespace

void MeasuredItem::setData(int column, int role, const QVariant& value) {
    generation_ = -1;
    QTreeWidgetItem::setData(column, role, value);
}

TreeWidget::TreeWidget() {
    setItemDelegate(new TreeDelegate(*this));
    connect(this, &QAbstractItemView::iconSizeChanged, this, [this] { remeasure(); });
}

void TreeWidget::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) remeasure();
    QTreeWidget::changeEvent(event);
}

void TreeWidget::forgetItem(const QTreeWidgetItem* item) {
    if (hot_ == item) hot_ = nullptr;
}

void TreeWidget::drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const {
    // Qt's style may have filled the indentation of a selected row already.
    const auto group = hasFocus() ? QPalette::Active : QPalette::Inactive;
    const bool highlighted = look.rowSelect && selectionModel()->isSelected(index);
    painter->fillRect(rect, palette().brush(group, highlighted ? QPalette::Highlight : QPalette::Base));
    // One slot of the indentation per level, the item's own slot at the right.
    const int indent = indentation();
    QRect slot(rect.right() + 1 - indent, rect.top(), indent, rect.height());
    bool own = true;
    for (QModelIndex at = index; at.isValid() && slot.left() >= rect.left(); at = at.parent()) {
        drawSlot(*painter, slot, at, own);
        own = false;
        slot.translate(-indent, 0);
    }
}

void TreeWidget::drawSlot(QPainter& painter, const QRect& slot, const QModelIndex& index, bool own) const {
    const QPoint mid = slot.center();
    const bool hasNext = index.sibling(index.row() + 1, 0).isValid();
    if (look.showLines) {
        painter.setPen(QPen(Qt::gray, 1, Qt::DotLine));
        if (own) {
            const bool firstOfAll = !index.parent().isValid() && index.row() == 0;
            painter.drawLine(mid.x(), firstOfAll ? mid.y() : slot.top(), mid.x(),
                             hasNext ? slot.bottom() : mid.y());
            painter.drawLine(mid.x(), mid.y(), slot.right(), mid.y());
        } else if (hasNext) {
            painter.drawLine(mid.x(), slot.top(), mid.x(), slot.bottom());
        }
    }
    if (!own || !look.showButtons || !model()->hasChildren(index)) return;
    const QRect box(mid.x() - kButtonSize / 2, mid.y() - kButtonSize / 2, kButtonSize, kButtonSize);
    painter.fillRect(box, Qt::white);
    painter.setPen(QPen(Qt::gray, 1, Qt::SolidLine));
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    painter.setPen(QPen(Qt::black, 1, Qt::SolidLine));
    painter.drawLine(box.left() + 2, mid.y(), box.right() - 2, mid.y());
    if (!isExpanded(index)) painter.drawLine(mid.x(), box.top() + 2, mid.x(), box.bottom() - 2);
}

QItemSelectionModel::SelectionFlags TreeWidget::selectionCommand(const QModelIndex& index,
                                                                 const QEvent* event) const {
    const auto flags = QTreeWidget::selectionCommand(index, event);
    // A click asks on the press; its release follows that answer.
    if (event && event->type() == QEvent::MouseButtonRelease)
        return index == refused_ ? QItemSelectionModel::NoUpdate : flags;
    refused_ = QPersistentModelIndex();
    const bool selects = flags & (QItemSelectionModel::Select | QItemSelectionModel::Toggle);
    if (allowSelect && index.isValid() && selects && !selectionModel()->isSelected(index) &&
        !asked(allowSelect, itemFromIndex(index))) {
        refused_ = index;
        return QItemSelectionModel::NoUpdate;
    }
    return flags;
}

bool TreeWidget::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::Resize) header()->setMinimumSectionSize(viewport()->width());
    if (look.hotTrack && (event->type() == QEvent::MouseMove || event->type() == QEvent::Leave)) {
        QTreeWidgetItem* under = event->type() == QEvent::MouseMove
                                     ? itemAt(static_cast<QMouseEvent*>(event)->position().toPoint())
                                     : nullptr;
        if (under != hot_) {
            hot_ = under;
            viewport()->update();
        }
    }
    return QTreeWidget::viewportEvent(event);
}

void TreeWidget::scrollContentsBy(int dx, int dy) {
    QTreeWidget::scrollContentsBy(dx, dy);
    if (dy != 0) header()->resizeSections(QHeaderView::ResizeToContents);
}

TreeDelegate::TreeDelegate(TreeWidget& tree) : QStyledItemDelegate(&tree), tree_(tree) {}

QWidget* TreeDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    if (tree_.allowEdit && !asked(tree_.allowEdit, tree_.itemOf(index))) return nullptr;
    return QStyledItemDelegate::createEditor(parent, option, index);
}

void TreeDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
    auto* line = qobject_cast<QLineEdit*>(editor);
    if (!line || !tree_.edited) return QStyledItemDelegate::setModelData(editor, model, index);
    // The editor closed on the label it showed: nothing was renamed.
    if (line->text() == index.data(Qt::EditRole).toString()) return;
    ui::Application::instance().guarded([&] { tree_.edited(tree_.itemOf(index), line->text()); });
}

QSize TreeDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    auto* item = dynamic_cast<MeasuredItem*>(tree_.itemOf(index));
    if (!item) return QStyledItemDelegate::sizeHint(option, index);
    if (item->generation_ != tree_.generation_) {
        item->measured_ = QStyledItemDelegate::sizeHint(option, index);
        item->generation_ = tree_.generation_;
    }
    return item->measured_;
}

void TreeDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    if (!tree_.look.hotTrack || !tree_.hot_ || tree_.itemOf(index) != tree_.hot_) return;
    option->font.setUnderline(true);
    option->palette.setColor(QPalette::Text, Qt::blue);
}

} // namespace platform::controls
