#include "ListControls.h"

#include "QtControl_p.h"
#include "ScrollingControl_p.h"
#include "platform/gfx/QtFont_p.h"
#include "platform/qt/QtText_p.h"
#include "platform/ui/QtConvert_p.h"
#include "platform/ui/WinControl_p.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

using namespace platform::ui;

namespace platform::controls {

namespace {

// Items carry the caller's data under this role.
constexpr int kDataRole = Qt::UserRole + 1;

QVariant dataValue(void* data) {
    return QVariant::fromValue(reinterpret_cast<quintptr>(data));
}

void* dataOf(const QVariant& value) {
    return reinterpret_cast<void*>(value.value<quintptr>());
}

} // namespace

ComboBox::ComboBox(Component* owner) : QtControl(owner), combo_(new QComboBox) {
    setColor(gfx::clWindow);
    setQtWidget(*this, combo_);
    setTabStop(true);
    QObject::connect(combo_, &QComboBox::activated, combo_, [this](int) {
        if (onChange) onChange(*this);
    });
}

void ComboBox::setStyle(ComboStyle style) {
    style_ = style;
    combo_->setEditable(style == ComboStyle::DropDown);
    if (QLineEdit* edit = combo_->lineEdit()) {
        edit->setFrame(false);
        translateEventsOf(*this, edit);
    }
}

int ComboBox::count() const {
    return combo_->count();
}

int ComboBox::addItem(const std::string& text, void* data) {
    combo_->addItem(qt::toQString(text));
    combo_->setItemData(count() - 1, dataValue(data), kDataRole);
    // Qt selects the first item added; nothing is selected until chosen.
    if (count() == 1) combo_->setCurrentIndex(-1);
    return count() - 1;
}

void ComboBox::clear() {
    combo_->clear();
}

std::string ComboBox::itemText(int index) const {
    return qt::fromQString(combo_->itemText(index));
}

void* ComboBox::itemData(int index) const {
    return dataOf(combo_->itemData(index, kDataRole));
}

int ComboBox::itemIndex() const {
    return combo_->currentIndex();
}

void ComboBox::setItemIndex(int index) {
    combo_->setCurrentIndex(index);
}

std::string ComboBox::text() const {
    return qt::fromQString(combo_->currentText());
}

void ComboBox::wndProc(Message& message) {
    QtControl::wndProc(message);
    if (message.msg == CM_FONTCHANGED) combo_->setFont(gfx::qtFontOf(font()));
}

ListBox::ListBox(Component* owner) : ScrollingControl(owner), list_(new QListWidget) {
    setControlStyle(controlStyle() & ~csClickEvents);
    setScrollArea(*this, list_);
    setTabStop(true);
    // Qt moves its current row on focus without selecting; only the selection counts.
    QObject::connect(list_, &QListWidget::itemSelectionChanged, list_, [this] {
        if (!settingIndex_) click();
    });
}

int ListBox::count() const {
    return list_->count();
}

int ListBox::addItem(const std::string& text, void* data) {
    auto* item = new QListWidgetItem(qt::toQString(text), list_);
    item->setData(kDataRole, dataValue(data));
    return count() - 1;
}

void ListBox::clear() {
    settingIndex_ = true;
    list_->clear();
    settingIndex_ = false;
}

std::string ListBox::itemText(int index) const {
    const QListWidgetItem* item = list_->item(index);
    return item ? qt::fromQString(item->text()) : std::string();
}

void* ListBox::itemData(int index) const {
    const QListWidgetItem* item = list_->item(index);
    return item ? dataOf(item->data(kDataRole)) : nullptr;
}

int ListBox::itemIndex() const {
    const QList<QListWidgetItem*> selected = list_->selectedItems();
    return selected.isEmpty() ? -1 : list_->row(selected.front());
}

void ListBox::setItemIndex(int index) {
    settingIndex_ = true;
    list_->setCurrentRow(index);
    settingIndex_ = false;
}

void ListBox::wndProc(Message& message) {
    ScrollingControl::wndProc(message);
    if (message.msg == CM_FONTCHANGED) list_->setFont(gfx::qtFontOf(font()));
}

} // namespace platform::controls
