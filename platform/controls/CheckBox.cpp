/*
 * Wraps a Qt check box or radio button and turns its toggled signal into click() by way of the
 * virtual checkedChanged(). The check mark lives only in the Qt widget. RadioButton overrides the
 * step to clear its siblings first.
 */
#include "CheckBox_p.h"

#include "GuardedSignal_p.h"
#include "QtButtons_p.h"
#include "QtControl_p.h"
#include "platform/ui/WinControl_p.h"

#include <QCheckBox>
#include <QRadioButton>

using namespace platform::ui;

namespace platform::controls {

namespace {

// Radio buttons of a parent sit in separate windows, so Qt cannot keep them
// exclusive; a click on a checked one must not clear it.
class RadioWidget : public QRadioButton {
protected:
    void nextCheckState() override {
        if (!isChecked()) setChecked(true);
    }
};

} // namespace

CheckableButton::CheckableButton(Component* owner, bool radio)
    : QtControl(owner), d_(makeWindowPart<CheckableButtonPrivate>(
                            *this, radio ? static_cast<QAbstractButton*>(new RadioWidget) : new QCheckBox)) {
    QAbstractButton* button = d_->button;
    setControlStyle(controlStyle() & ~csClickEvents);
    button->setCheckable(true);
    // A QRadioButton is auto-exclusive by default; RadioButton::checkedChanged() does that work
    // here.
    button->setAutoExclusive(false);
    QtControlPrivate::setWidget(*this, button);
    setTabStop(true);
    connectGuarded(button, &QAbstractButton::toggled, QtControlPrivate::callbacks(*this),
                   [this](bool on) { checkedChanged(on); });
}

bool CheckableButton::checked() const {
    return d_->button->isChecked();
}

void CheckableButton::setChecked(bool checked) {
    // A real change made from code emits toggled and so counts as a click; setting the present
    // value again does nothing.
    d_->button->setChecked(checked);
}

void CheckableButton::checkedChanged(bool) {
    click();
}

void CheckableButton::wndProc(Message& message) {
    QtControl::wndProc(message);
    showOnButton(*d_->button, *this, message.msg);
}

CheckBox::CheckBox(Component* owner) : CheckableButton(owner, false) {}

RadioButton::RadioButton(Component* owner) : CheckableButton(owner, true) {}

void RadioButton::checkedChanged(bool checked) {
    // When B is checked while A is on, A is cleared first; its own call arrives with false and
    // ends without a click. B then clicks once, with A already off.
    if (checked && parent()) {
        for (Control* sibling : parent()->controls())
            if (auto* radio = dynamic_cast<RadioButton*>(sibling); radio && radio != this)
                radio->setChecked(false);
    }
    if (checked) CheckableButton::checkedChanged(checked);
}

} // namespace platform::controls
