#include "SpeedButton.h"

#include "ImageList.h"
#include "QtButtons_p.h"
#include "QtControl_p.h"
#include "QtImages_p.h"

#include <QToolButton>

using namespace platform::ui;

namespace platform::controls {

SpeedButton::SpeedButton(Component* owner) : QtControl(owner), button_(new QToolButton) {
    setControlStyle(controlStyle() & ~csClickEvents);
    button_->setAutoRaise(true);
    button_->setFocusPolicy(Qt::NoFocus);
    button_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setQtWidget(*this, button_);
    QObject::connect(button_, &QToolButton::clicked, button_, [this] { pressed(); });
}

bool SpeedButton::flat() const {
    return button_->autoRaise();
}

void SpeedButton::setFlat(bool flat) {
    button_->setAutoRaise(flat);
}

void SpeedButton::setImages(ImageList* images, int imageIndex) {
    images_ = images;
    imageIndex_ = imageIndex;
    const QIcon icon = iconOf(images, imageIndex);
    button_->setIcon(icon);
    if (images) button_->setIconSize(QSize(images->width(), images->height()));
    updateText();
}

void SpeedButton::setGroupIndex(int groupIndex) {
    groupIndex_ = groupIndex;
    button_->setCheckable(groupIndex > 0);
}

bool SpeedButton::down() const {
    return button_->isChecked();
}

void SpeedButton::setDown(bool down) {
    if (groupIndex_ <= 0) return;
    button_->setChecked(down);
    if (!down || !parent()) return;
    for (Control* sibling : parent()->controls()) {
        auto* other = dynamic_cast<SpeedButton*>(sibling);
        if (other && other != this && other->groupIndex_ == groupIndex_) other->button_->setChecked(false);
    }
}

void SpeedButton::pressed() {
    // Qt has toggled the check mark already; a group decides it itself.
    if (groupIndex_ > 0) setDown(!down() && allowAllUp_ ? false : true);
    click();
}

void SpeedButton::updateText() {
    button_->setToolButtonStyle(caption().empty()          ? Qt::ToolButtonIconOnly
                                : button_->icon().isNull() ? Qt::ToolButtonTextOnly
                                                           : Qt::ToolButtonTextBesideIcon);
}

void SpeedButton::wndProc(Message& message) {
    QtControl::wndProc(message);
    showOnButton(*button_, *this, message.msg);
    if (message.msg == WM_SETTEXT) updateText();
}

} // namespace platform::controls
