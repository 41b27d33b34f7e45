/*
 * Runs a Qt tool button as a control that can be clicked and, in a group, held down. Qt's clicked
 * signal leads to pressed, which settles the check mark and then calls click. Qt keeps the checked
 * state, and setDown releases the siblings of the group. The button style depends on whether there
 * is a caption and an icon, so it is chosen again when either changes.
 */
#include "SpeedButton_p.h"

#include "GuardedSignal_p.h"
#include "ImageList.h"
#include "QtButtons_p.h"
#include "QtControl_p.h"
#include "QtImages_p.h"
#include "platform/ui/WinControl_p.h"

#include <QToolButton>

using namespace platform::ui;

namespace platform::controls {

SpeedButton::SpeedButton(Component* owner)
    : QtControl(owner), d_(makeWindowPart<SpeedButtonPrivate>(*this, new QToolButton)) {
    setControlStyle(controlStyle() & ~csClickEvents);
    d_->button->setAutoRaise(true);
    d_->button->setFocusPolicy(Qt::NoFocus);
    d_->button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QtControlPrivate::setWidget(*this, d_->button);
    connectGuarded(d_->button, &QToolButton::clicked, QtControlPrivate::callbacks(*this),
                   [this] { pressed(); });
}

bool SpeedButton::flat() const {
    return d_->button->autoRaise();
}

void SpeedButton::setFlat(bool flat) {
    d_->button->setAutoRaise(flat);
}

void SpeedButton::setImages(ImageList* images, int imageIndex) {
    images_ = images;
    imageIndex_ = imageIndex;
    const QIcon icon = iconOf(images, imageIndex);
    d_->button->setIcon(icon);
    if (images) d_->button->setIconSize(QSize(images->width(), images->height()));
    updateText();
}

void SpeedButton::setGroupIndex(int groupIndex) {
    groupIndex_ = groupIndex;
    d_->button->setCheckable(groupIndex > 0);
}

bool SpeedButton::down() const {
    return d_->button->isChecked();
}

void SpeedButton::setDown(bool down) {
    if (groupIndex_ <= 0) return;
    d_->button->setChecked(down);
    if (!down || !parent()) return;
    // Siblings are released directly on their Qt buttons. setChecked does not emit clicked, so
    // their pressed() does not run and no click is raised for them.
    for (Control* sibling : parent()->controls()) {
        auto* other = dynamic_cast<SpeedButton*>(sibling);
        if (other && other != this && other->groupIndex_ == groupIndex_) other->d_->button->setChecked(false);
    }
}

// Clicking a button that was down has made down() false: with allowAllUp_ it stays up, otherwise
// it is put down again. Clicking one that was up has made down() true, so it stays down and
// setDown releases the rest. The state is settled before click(), so handlers see the final one.
void SpeedButton::pressed() {
    // Qt has toggled the check mark already; a group decides it itself.
    if (groupIndex_ > 0) setDown(!down() && allowAllUp_ ? false : true);
    click();
}

void SpeedButton::updateText() {
    d_->button->setToolButtonStyle(caption().empty()             ? Qt::ToolButtonIconOnly
                                   : d_->button->icon().isNull() ? Qt::ToolButtonTextOnly
                                                                 : Qt::ToolButtonTextBesideIcon);
}

void SpeedButton::wndProc(Message& message) {
    QtControl::wndProc(message);
    showOnButton(*d_->button, *this, message.msg);
    if (message.msg == WM_SETTEXT) updateText();
}

} // namespace platform::controls
