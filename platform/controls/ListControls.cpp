#include "ListControls_p.h"

#include "GuardedSignal_p.h"
#include "ItemData_p.h"
#include "QtControl_p.h"
#include "platform/gfx/QtFont_p.h"
#include "platform/qt/QtText_p.h"
#include "platform/text/Gbk.h"
#include "platform/ui/QtConvert_p.h"
#include "platform/ui/WinControl_p.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QProxyStyle>

using namespace platform::ui;

namespace platform::controls {

namespace {

// The list drops below its field, as on the desktop the forms come from;
// Qt's own style lays a fixed list over the field, its current item on it.
class ListBelowFieldStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == SH_ComboBox_Popup) return 0;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

// One for every combo box; it goes with the application.
QStyle* listBelowFieldStyle() {
    static QPointer<QStyle> style;
    if (!style) {
        style = new ListBelowFieldStyle;
        style->setParent(QApplication::instance());
    }
    return style;
}

} // namespace

ComboBox::ComboBox(Component* owner)
    : QtControl(owner), d_(makeWindowPart<ComboBoxPrivate>(*this, new QComboBox)) {
    setColor(gfx::clWindow);
    d_->combo->setStyle(listBelowFieldStyle());
    QtControlPrivate::setWidget(*this, d_->combo);
    setTabStop(true);
    connectGuarded(d_->combo, &QComboBox::activated, QtControlPrivate::callbacks(*this), [this](int) {
        if (onChange) onChange(*this);
    });
}

void ComboBox::setStyle(ComboStyle style) {
    style_ = style;
    d_->combo->setEditable(style == ComboStyle::DropDown);
    if (QLineEdit* edit = d_->combo->lineEdit()) {
        edit->setFrame(false);
        translateEventsOf(*this, edit);
    }
}

int ComboBox::count() const {
    return d_->combo->count();
}

int ComboBox::addItem(const std::string& text, void* data) {
    d_->combo->addItem(qt::toQString(text));
    d_->combo->setItemData(count() - 1, itemDataValue(data), kItemDataRole);
    // Qt selects the first item added; nothing is selected until chosen.
    if (count() == 1) d_->combo->setCurrentIndex(-1);
    return count() - 1;
}

void ComboBox::clear() {
    d_->combo->clear();
}

std::string ComboBox::itemText(int index) const {
    return qt::fromQString(d_->combo->itemText(index));
}

void* ComboBox::itemData(int index) const {
    return itemDataOf(d_->combo->itemData(index, kItemDataRole));
}

int ComboBox::itemIndex() const {
    return d_->combo->currentIndex();
}

void ComboBox::setItemIndex(int index) {
    d_->combo->setCurrentIndex(index);
}

std::string ComboBox::text() const {
    return qt::fromQString(d_->combo->currentText());
}

void ComboBox::setText(const std::string& text) {
    if (style_ == ComboStyle::DropDown) {
        d_->combo->setEditText(qt::toQString(text));
        return;
    }
    int found = -1;
    for (int i = 0; i < count() && found < 0; ++i)
        if (text::equalsNoCase(itemText(i), text)) found = i;
    d_->combo->setCurrentIndex(found);
}

void ComboBox::wndProc(Message& message) {
    QtControl::wndProc(message);
    if (message.msg == CM_FONTCHANGED) d_->combo->setFont(gfx::qtFontOf(font()));
}

} // namespace platform::controls
