#include "ListView.h"

#include "ScrollingControl_p.h"

#include "ImageList.h"
#include "QtImages_p.h"
#include "platform/gfx/QtFont_p.h"
#include "platform/qt/QtText_p.h"
#include "platform/ui/QtConvert_p.h"

#include <QHeaderView>
#include <QTreeWidget>

using namespace platform::ui;

namespace platform::controls {

namespace {

constexpr int kDataRole = Qt::UserRole + 1;
constexpr int kImageRole = Qt::UserRole + 2;

} // namespace

ListView::ListView(Component* owner) : ScrollingControl(owner), list_(new QTreeWidget) {
    list_->setRootIsDecorated(false);
    list_->setColumnCount(0);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setAllColumnsShowFocus(false);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->header()->setStretchLastSection(false);
    list_->header()->setSectionsMovable(false);
    setScrollArea(*this, list_);
    setTabStop(true);
    // Qt moves its current item on focus without selecting; only the selection counts.
    QObject::connect(list_, &QTreeWidget::itemSelectionChanged, list_, [this] {
        if (onChange) onChange(*this);
    });
}

void ListView::addColumn(const std::string& caption, int width) {
    const int column = list_->columnCount();
    list_->setColumnCount(column + 1);
    list_->headerItem()->setText(column, qt::toQString(caption));
    list_->setColumnWidth(column, width);
}

int ListView::columnCount() const {
    return list_->columnCount();
}

int ListView::columnWidth(int column) const {
    return list_->columnWidth(column);
}

int ListView::addItem(const std::string& caption, const std::vector<std::string>& subItems, void* data) {
    auto* item = new QTreeWidgetItem(list_);
    item->setText(0, qt::toQString(caption));
    for (std::size_t i = 0; i < subItems.size(); ++i)
        item->setText(static_cast<int>(i) + 1, qt::toQString(subItems[i]));
    item->setData(0, kDataRole, QVariant::fromValue(reinterpret_cast<quintptr>(data)));
    return count() - 1;
}

void ListView::deleteItem(int index) {
    delete list_->topLevelItem(index);
}

void ListView::clear() {
    list_->clear();
}

int ListView::count() const {
    return list_->topLevelItemCount();
}

std::string ListView::itemText(int index, int column) const {
    const QTreeWidgetItem* item = list_->topLevelItem(index);
    return item ? qt::fromQString(item->text(column)) : std::string();
}

void ListView::setItemText(int index, int column, const std::string& text) {
    if (QTreeWidgetItem* item = list_->topLevelItem(index)) item->setText(column, qt::toQString(text));
}

void* ListView::itemData(int index) const {
    const QTreeWidgetItem* item = list_->topLevelItem(index);
    return item ? reinterpret_cast<void*>(item->data(0, kDataRole).value<quintptr>()) : nullptr;
}

void ListView::setItemImage(int index, int imageIndex) {
    QTreeWidgetItem* item = list_->topLevelItem(index);
    if (!item) return;
    item->setData(0, kImageRole, imageIndex);
    item->setIcon(0, iconOf(images_, imageIndex));
}

int ListView::selectedIndex() const {
    const QList<QTreeWidgetItem*> selected = list_->selectedItems();
    return selected.isEmpty() ? -1 : list_->indexOfTopLevelItem(selected.front());
}

void ListView::setSelectedIndex(int index) {
    list_->setCurrentItem(list_->topLevelItem(index));
}

int ListView::itemAt(int x, int y) const {
    const QPoint inViewport = list_->viewport()->mapFrom(list_, QPoint(x, y));
    QTreeWidgetItem* item = list_->itemAt(inViewport);
    return item ? list_->indexOfTopLevelItem(item) : -1;
}

void ListView::setImages(ImageList* images) {
    images_ = images;
    if (images) list_->setIconSize(QSize(images->width(), images->height()));
    for (int i = 0; i < count(); ++i) {
        QTreeWidgetItem* item = list_->topLevelItem(i);
        const QVariant image = item->data(0, kImageRole);
        item->setIcon(0, iconOf(images_, image.isValid() ? image.toInt() : -1));
    }
}

void ListView::setRowSelect(bool rowSelect) {
    list_->setSelectionBehavior(rowSelect ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    list_->setAllColumnsShowFocus(rowSelect);
}

void ListView::wndProc(Message& message) {
    ScrollingControl::wndProc(message);
    if (message.msg == CM_FONTCHANGED) list_->setFont(gfx::qtFontOf(font()));
}

} // namespace platform::controls
