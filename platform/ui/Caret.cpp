/*
 * Shows a text caret as a small child widget on the owner's client widget. The picture depends on
 * the owner, the hide count and the blink phase; methods change these and then call update() to
 * apply them. The blink timer comes from the application's clock and flips the phase while the
 * caret is visible.
 */
#include "Caret.h"

#include "Application.h"
#include "WinControl.h"
#include "WinControl_p.h"

#include <QPalette>
#include <QPointer>
#include <QWidget>

namespace platform::ui {

// The caret's picture: a black block over the client area.
struct Caret::Mark {
    // Qt deletes the widget along with its parent; the QPointer then turns null instead of
    // dangling.
    QPointer<QWidget> widget;
};

Caret::Caret(Application& app) : app_(app), mark_(std::make_unique<Mark>()) {}

Caret::~Caret() {
    destroy();
}

void Caret::create(WinControl& owner, int width, int height) {
    destroy();
    owner_ = &owner;
    // Takes one show() to appear; a hide() before that makes it two.
    hideCount_ = 1;
    auto* widget = new QWidget(clientWidgetOf(owner));
    widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, Qt::black);
    widget->setPalette(palette);
    widget->resize(width, height);
    widget->hide();
    mark_->widget = widget;
    update();
}

void Caret::destroy() {
    stopBlink();
    delete mark_->widget.data();
    mark_->widget = nullptr;
    owner_ = nullptr;
    hideCount_ = 1;
}

void Caret::setPos(Point p) {
    pos_ = p;
    // A moved caret shows at once and blinks from there.
    blinkOn_ = true;
    if (visible()) restartBlink();
    update();
}

void Caret::show() {
    // Surplus calls are dropped, so the count never falls below zero.
    if (!owner_ || hideCount_ == 0) return;
    if (--hideCount_ == 0) {
        blinkOn_ = true;
        restartBlink();
    }
    update();
}

void Caret::hide() {
    if (!owner_) return;
    ++hideCount_;
    stopBlink();
    update();
}

bool Caret::drawn() const {
    return visible() && blinkOn_;
}

void Caret::setBlinkTimeMs(int ms) {
    blinkTimeMs_ = ms;
    if (visible()) restartBlink();
}

void Caret::windowDestroyed(const WinControl& window) {
    if (owner_ == &window) destroy();
}

void Caret::update() {
    QWidget* widget = mark_->widget;
    if (!widget) return;
    widget->move(pos_.x, pos_.y);
    widget->setVisible(drawn());
    // Keeps sibling widgets from covering the caret.
    if (drawn()) widget->raise();
}

void Caret::restartBlink() {
    stopBlink();
    if (blinkTimeMs_ <= 0) return; // a caret that does not blink
    // The tick captures this, so destroy() has to stop the timer before the caret goes.
    timer_ = app_.clock().startTimer(blinkTimeMs_, [this] {
        blinkOn_ = !blinkOn_;
        update();
    });
}

void Caret::stopBlink() {
    if (timer_) app_.clock().stopTimer(timer_);
    timer_ = 0;
}

} // namespace platform::ui
