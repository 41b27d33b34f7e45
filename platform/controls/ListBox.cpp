#include "ListBox_p.h"

#include "GuardedSignal_p.h"
#include "ItemData_p.h"
#include "ItemViews_p.h"
#include "PrefixSearch_p.h"
#include "QtControl_p.h"
#include "ScrollingControl_p.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/QtBitmap_p.h"
#include "platform/gfx/QtFont_p.h"
#include "platform/qt/QtText_p.h"
#include "platform/text/Gbk.h"
#include "platform/ui/Application.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/QtConvert_p.h"
#include "platform/ui/WinControl_p.h"

#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>

using namespace platform::ui;

namespace platform::controls {

namespace {

// Typed keys further apart than this start a new search.
constexpr std::int64_t kTypeAheadMs = 1000;

// The list searches typed keys itself (in its window procedure), by the platform's rule.
using ListBoxWidget = PlatformItemView<QListWidget>;

// Rows of the list's fixed height (and column width), drawn by the owner when it wants to.
class ListBoxDelegate : public QStyledItemDelegate {
public:
    ListBoxDelegate(ListBox& box, QListWidget& list) : QStyledItemDelegate(&list), box_(box), list_(list) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const ListBox* box = box_.get();
        if (!box) return QStyledItemDelegate::sizeHint(option, index);
        const int width =
            box->columns() > 0 ? list_.viewport()->width() / box->columns() : list_.viewport()->width();
        return {std::max(width, 1), box->itemHeight()};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        ListBox* box = box_.get();
        if (!box || !box->onDrawItem) return QStyledItemDelegate::paint(painter, option, index);
        gfx::Bitmap bitmap(option.rect.width(), option.rect.height());
        unsigned state = 0;
        if (option.state & QStyle::State_Selected) state |= odSelected;
        if (option.state & QStyle::State_HasFocus) state |= odFocused;
        Application::instance().guarded([&] {
            Canvas canvas(bitmap);
            box->onDrawItem(*box, canvas, index.row(), Rect::fromSize(0, 0, bitmap.width(), bitmap.height()),
                            state);
        });
        painter->drawImage(option.rect.topLeft(), gfx::qtImageView(bitmap));
    }

private:
    ControlLink<ListBox> box_;
    QListWidget& list_;
};

} // namespace

ListBox::ListBox(Component* owner)
    : ScrollingControl(owner), d_(makeWindowPart<ListBoxPrivate>(*this, new ListBoxWidget)) {
    setControlStyle(controlStyle() & ~csClickEvents);
    d_->list->setItemDelegate(new ListBoxDelegate(*this, *d_->list));
    d_->list->setUniformItemSizes(true);
    d_->list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    d_->list->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    ScrollingControlPrivate::setArea(*this, d_->list);
    setTabStop(true);
    applySelectionMode();
    applyColumns();
    // Qt moves its current row on focus without selecting; only the selection counts.
    connectGuarded(d_->list, &QListWidget::itemSelectionChanged, QtControlPrivate::callbacks(*this), [this] {
        if (!settingIndex_) click();
    });
    QAbstractItemModel* model = d_->list->model();
    QObject* callbacks = QtControlPrivate::callbacks(*this);
    // Qt's private-signal tag keeps these from the guarded connection; the handlers only keep account.
    QObject::connect(
        model, &QAbstractItemModel::rowsInserted, callbacks,
        [this](const QModelIndex&, int first, int last) { itemsInserted(first, last - first + 1); });
    QObject::connect(
        model, &QAbstractItemModel::rowsRemoved, callbacks,
        [this](const QModelIndex&, int first, int last) { itemsRemoved(first, last - first + 1); });
    QObject::connect(model, &QAbstractItemModel::modelAboutToBeReset, callbacks, [this] {
        if (count() > 0) itemsRemoved(0, count());
    });
}

int ListBox::count() const {
    return d_->list->count();
}

int ListBox::sortedPlace(const std::string& text) const {
    const std::string key = text::asciiLower(text);
    int place = count();
    while (place > 0 && key < text::asciiLower(itemText(place - 1)))
        --place;
    return place;
}

int ListBox::addItem(const std::string& text, void* data) {
    return insertItem(sorted_ ? sortedPlace(text) : count(), text, data);
}

int ListBox::insertItem(int index, const std::string& text, void* data) {
    if (index < -1 || index > count()) return -1;
    const int at = index == -1 ? count() : index;
    auto* item = new QListWidgetItem(qt::toQString(text));
    item->setData(kItemDataRole, itemDataValue(data));
    d_->list->insertItem(at, item);
    return at;
}

bool ListBox::deleteItem(int index) {
    if (index < 0 || index >= count()) return false;
    settingIndex_ = true;
    delete d_->list->takeItem(index);
    settingIndex_ = false;
    return true;
}

void ListBox::clear() {
    settingIndex_ = true;
    d_->list->clear();
    settingIndex_ = false;
}

std::string ListBox::itemText(int index) const {
    const QListWidgetItem* item = d_->list->item(index);
    return item ? qt::fromQString(item->text()) : std::string();
}

void* ListBox::itemData(int index) const {
    const QListWidgetItem* item = d_->list->item(index);
    return item ? itemDataOf(item->data(kItemDataRole)) : nullptr;
}

int ListBox::itemIndex() const {
    QListWidgetItem* current = d_->list->currentItem();
    if (current && current->isSelected()) return d_->list->row(current);
    const QList<QListWidgetItem*> selected = d_->list->selectedItems();
    return selected.isEmpty() ? -1 : d_->list->row(selected.front());
}

void ListBox::setItemIndex(int index) {
    settingIndex_ = true;
    if (index < 0 || index >= count()) {
        d_->list->clearSelection();
        d_->list->setCurrentRow(-1);
    } else {
        d_->list->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    }
    settingIndex_ = false;
}

int ListBox::findString(int after, const std::string& prefix) const {
    return findPrefix(count(), after + 1, prefix, [this](int i) { return itemText(i); });
}

void ListBox::setItemHeight(int height) {
    itemHeight_ = std::max(height, 1);
    d_->list->doItemsLayout();
}

int ListBox::topIndex() const {
    const QModelIndex top = d_->list->indexAt(QPoint(1, 1));
    return top.isValid() ? top.row() : 0;
}

void ListBox::setTopIndex(int index) {
    if (index < 0 || index >= count()) return;
    if (columns_ > 0) {
        const int rows = std::max(d_->list->viewport()->height() / itemHeight_, 1);
        setScrollPosition(ScrollBarKind::Horizontal, index / rows);
    } else {
        setScrollPosition(ScrollBarKind::Vertical, index);
    }
}

Rect ListBox::itemRect(int index) const {
    QListWidgetItem* item = d_->list->item(index);
    if (!item) return {};
    const QRect r = d_->list->visualItemRect(item);
    return toRect(QRect(d_->list->viewport()->mapTo(d_->list, r.topLeft()), r.size()));
}

int ListBox::itemAtPos(int x, int y, bool existing) const {
    const QModelIndex at = d_->list->indexAt(d_->list->viewport()->mapFrom(d_->list, QPoint(x, y)));
    if (at.isValid()) return at.row();
    return existing ? -1 : count();
}

void ListBox::setColumns(int columns) {
    columns_ = std::max(columns, 0);
    applyColumns();
}

void ListBox::applyColumns() {
    const bool several = columns_ > 0;
    d_->list->setFlow(QListView::TopToBottom);
    d_->list->setWrapping(several);
    static_cast<ListBoxWidget*>(d_->list)->wrapAtTheBottom(several);
    d_->list->setResizeMode(QListView::Adjust);
    // One column scrolls only up and down, several only sideways.
    if (scrollBars() != ScrollStyle::None)
        setScrollBars(several ? ScrollStyle::Horizontal : ScrollStyle::Vertical);
    d_->list->doItemsLayout();
}

void ListBox::setMultiSelect(bool multiSelect) {
    multiSelect_ = multiSelect;
    applySelectionMode();
}

void ListBox::setExtendedSelect(bool extendedSelect) {
    extendedSelect_ = extendedSelect;
    applySelectionMode();
}

void ListBox::applySelectionMode() {
    if (!multiSelect_) {
        d_->list->setSelectionMode(QAbstractItemView::SingleSelection);
    } else {
        d_->list->setSelectionMode(extendedSelect_ ? QAbstractItemView::ExtendedSelection
                                                   : QAbstractItemView::MultiSelection);
    }
}

int ListBox::selCount() const {
    return static_cast<int>(d_->list->selectedItems().size());
}

bool ListBox::selected(int index) const {
    const QListWidgetItem* item = d_->list->item(index);
    return item && item->isSelected();
}

void ListBox::setSelected(int index, bool selected) {
    QListWidgetItem* item = d_->list->item(index);
    if (!item) return;
    settingIndex_ = true;
    if (multiSelect_) {
        item->setSelected(selected);
    } else {
        setItemIndex(selected ? index : -1);
    }
    settingIndex_ = false;
}

void ListBox::setSorted(bool sorted) {
    sorted_ = sorted;
    if (!sorted) return;
    std::vector<QListWidgetItem*> items;
    settingIndex_ = true;
    while (count() > 0)
        items.push_back(d_->list->takeItem(0));
    std::stable_sort(items.begin(), items.end(), [](const QListWidgetItem* a, const QListWidgetItem* b) {
        return text::asciiLower(qt::fromQString(a->text())) < text::asciiLower(qt::fromQString(b->text()));
    });
    for (QListWidgetItem* item : items)
        d_->list->addItem(item);
    settingIndex_ = false;
}

void ListBox::searchTyped(unsigned char c) {
    const std::int64_t now = Application::instance().clock().nowMs();
    if (now - lastTypedMs_ > kTypeAheadMs) typed_.clear();
    lastTypedMs_ = now;
    typed_ += static_cast<char>(c);
    // The first key moves on past the current item; more keys may keep it.
    const int current = itemIndex();
    const int found = findString(typed_.size() == 1 ? current : current - 1, typed_);
    if (found < 0 || found == current) return;
    setItemIndex(found);
    d_->list->scrollToItem(d_->list->item(found));
    click();
}

bool ListBox::handleListMessage(Message& message) {
    const auto index = static_cast<int>(static_cast<std::intptr_t>(message.wParam));
    const char* textArg = fromParam<const char>(message.lParam);
    switch (message.msg) {
    case LB_ADDSTRING:
        message.result = textArg ? addItem(textArg) : LB_ERR;
        return true;
    case LB_INSERTSTRING:
        message.result = textArg ? insertItem(index, textArg) : LB_ERR;
        return true;
    case LB_DELETESTRING:
        message.result = deleteItem(index) ? count() : LB_ERR;
        return true;
    case LB_FINDSTRING:
        message.result = textArg ? findString(index, textArg) : LB_ERR;
        return true;
    case LB_SETCURSEL:
        setItemIndex(index);
        message.result = index >= 0 && index < count() ? index : LB_ERR;
        return true;
    case LB_SETTOPINDEX:
        setTopIndex(index);
        message.result = index >= 0 && index < count() ? 0 : LB_ERR;
        return true;
    default:
        return false;
    }
}

void ListBox::wndProc(Message& message) {
    if (handleListMessage(message)) return;
    ScrollingControl::wndProc(message);
    if (message.msg == CM_FONTCHANGED) d_->list->setFont(gfx::qtFontOf(font()));
    if (message.msg == WM_SIZE && columns_ > 0) d_->list->doItemsLayout(); // the column width follows
    if (message.msg == WM_CHAR && message.wParam >= 0x20 && message.wParam <= 0xFF)
        searchTyped(message.wParam);
}

} // namespace platform::controls
