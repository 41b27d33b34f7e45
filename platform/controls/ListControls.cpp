#include "ListControls.h"

#include "ItemData_p.h"
#include "QtControl_p.h"
#include "platform/gfx/QtFont_p.h"
#include "platform/qt/QtText_p.h"
#include "platform/text/Gbk.h"
#include "platform/ui/QtConvert_p.h"
#include "platform/ui/WinControl_p.h"

#include <QComboBox>
#include <QLineEdit>

using namespace platform::ui;

namespace platform::controls {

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
    combo_->setItemData(count() - 1, itemDataValue(data), kItemDataRole);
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
    return itemDataOf(combo_->itemData(index, kItemDataRole));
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

void ComboBox::setText(const std::string& text) {
    if (style_ == ComboStyle::DropDown) {
        combo_->setEditText(qt::toQString(text));
        return;
    }
    int found = -1;
    for (int i = 0; i < count() && found < 0; ++i)
        if (text::equalsNoCase(itemText(i), text)) found = i;
    combo_->setCurrentIndex(found);
}

void ComboBox::wndProc(Message& message) {
    QtControl::wndProc(message);
    if (message.msg == CM_FONTCHANGED) combo_->setFont(gfx::qtFontOf(font()));
}

} // namespace platform::controls
