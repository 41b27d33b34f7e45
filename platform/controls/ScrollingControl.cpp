/*
 * Translates between scroll messages and the bars of a Qt scroll area. A command reads the current
 * ScrollInfo, computes a target and goes through setScrollPosition to scrollToUnit. Changes of the
 * Qt bars come back as signals to reportChanges, which announces only what differs from the last
 * report. setArea connects a widget's bars, and showArea later switches between widgets prepared
 * that way. A derived control can count in its own unit by overriding the virtual methods, as the
 * commands and reports go through them.
 */
#include "ScrollingControl_p.h"

#include "GuardedSignal_p.h"
#include "QtControl_p.h"
#include "platform/ui/WinControl_p.h"

#include <QAbstractScrollArea>
#include <QFrame>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <stdexcept>

using namespace platform::ui;

namespace platform::controls {

namespace {

// The place of a direction in reported_.
std::size_t indexOf(ScrollBarKind kind) {
    return kind == ScrollBarKind::Horizontal ? 0 : 1;
}

} // namespace

ScrollingControl::ScrollingControl(Component* owner)
    : QtControl(owner), d_(makeWindowPart<ScrollingControlPrivate>(*this)) {
    setColor(gfx::clWindow);
}

ScrollingControl::~ScrollingControl() {
    d_->area = nullptr; // the widget outlives this part of the control and reports nothing more
}

QScrollBar* ScrollingControlPrivate::bar(const ScrollingControl& control, ScrollBarKind kind) {
    QAbstractScrollArea* area = control.d_->area;
    if (!area) throw std::logic_error("scrolling control without its widget");
    return kind == ScrollBarKind::Horizontal ? area->horizontalScrollBar() : area->verticalScrollBar();
}

ScrollInfo ScrollingControl::unitScrollInfo(ScrollBarKind kind) const {
    const QScrollBar* scroll = ScrollingControlPrivate::bar(*this, kind);
    // Qt's maximum is the last position, while max here includes the page: a bar of 0..90 with
    // page step 10 gives max 99, and 99 - 10 + 1 is 90 again.
    return {scroll->minimum(), scroll->maximum() + scroll->pageStep() - 1, scroll->pageStep(),
            scroll->value()};
}

void ScrollingControl::scrollToUnit(ScrollBarKind kind, int position) {
    ScrollingControlPrivate::bar(*this, kind)->setValue(position);
}

int ScrollingControl::lineStep(ScrollBarKind kind) const {
    return ScrollingControlPrivate::bar(*this, kind)->singleStep();
}

void ScrollingControl::setScrollPosition(ScrollBarKind kind, int position) {
    const ScrollInfo info = unitScrollInfo(kind);
    // A page of 0 counts as 1. Content shorter than a page leaves min as the one position: 0..4
    // with page 10 gives -5, raised to 0.
    const int last = std::max(info.min, info.max - std::max(info.page, 1) + 1);
    scrollToUnit(kind, std::clamp(position, info.min, last));
    // Covers units the Qt bars do not count, where no signal may come. If a signal has reported
    // the change already, the comparison finds nothing new.
    reportChanges(kind);
}

void ScrollingControl::scrollCommand(ScrollBarKind kind, unsigned code, int thumb) {
    const ScrollInfo info = unitScrollInfo(kind);
    // Sums in 64 bits: a whole 32-bit range must not wrap.
    long long target = info.position;
    switch (code) {
    case SB_LINEUP:
        target -= lineStep(kind);
        break;
    case SB_LINEDOWN:
        target += lineStep(kind);
        break;
    case SB_PAGEUP:
        target -= std::max(info.page, 1);
        break;
    case SB_PAGEDOWN:
        target += std::max(info.page, 1);
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        target = thumb;
        break;
    case SB_TOP:
        target = info.min;
        break;
    case SB_BOTTOM:
        target = info.max;
        break;
    default:
        return; // SB_ENDSCROLL and unknown codes move nothing
    }
    // With 0..99, page 10 and position 85, a page down aims at 95 and lands on 90. SB_BOTTOM aims
    // at 99 and is pulled back to 90 as well.
    const long long last =
        std::max<long long>(info.min, static_cast<long long>(info.max) - std::max(info.page, 1) + 1);
    setScrollPosition(kind, static_cast<int>(std::clamp<long long>(target, info.min, last)));
}

void ScrollingControl::wndProc(Message& message) {
    QtControl::wndProc(message);
    switch (message.msg) {
    case WM_HSCROLL:
    case WM_VSCROLL:
        // Before setArea there is no bar to command, and bar() would throw.
        if (!d_->area) break;
        scrollCommand(message.msg == WM_HSCROLL ? ScrollBarKind::Horizontal : ScrollBarKind::Vertical,
                      static_cast<unsigned>(loWord(message.wParam)), scrollPositionOf(message.wParam));
        message.result = 0;
        break;
    case WM_SIZE:
        reportChangesLater();
        break;
    }
}

void ScrollingControl::reportChanges(ScrollBarKind kind) {
    if (!d_->area) return;
    const ScrollInfo now = unitScrollInfo(kind);
    ScrollInfo& last = reported_[indexOf(kind)];
    unsigned changed = 0;
    if (now.min != last.min || now.max != last.max) changed |= SIF_RANGE;
    if (now.page != last.page) changed |= SIF_PAGE;
    if (now.position != last.position) changed |= SIF_POS;
    if (!changed) return;
    // Stored before anyone is told, so a handler that scrolls again is compared with this state
    // and does not report it a second time.
    last = now;
    // A handler of the message may destroy the control; the token shows that before the callback
    // member is touched.
    auto token = lifeToken();
    perform(CM_SCROLLCHANGED, kind == ScrollBarKind::Horizontal ? SB_HORZ : SB_VERT, changed);
    if (!token.expired() && onScrollStateChange) onScrollStateChange(*this, kind);
}

void ScrollingControl::reportChangesLater() {
    if (!d_->area || reportQueued_) return;
    reportQueued_ = true;
    // The zero timer fires from the event loop, after the current call has returned. The flag
    // folds requests made until then into one, and is cleared before the reports so that their
    // handlers can queue another. With the callbacks object as context, the call is dropped if the
    // control is destroyed first.
    QTimer::singleShot(0, QtControlPrivate::callbacks(*this), [this] {
        reportQueued_ = false;
        reportChanges(ScrollBarKind::Horizontal);
        reportChanges(ScrollBarKind::Vertical);
    });
}

void ScrollingControl::applyScrollBarPolicy() {
    if (!d_->area) return;
    const bool horizontal = scrollBars_ == ScrollStyle::Horizontal || scrollBars_ == ScrollStyle::Both;
    const bool vertical = scrollBars_ == ScrollStyle::Vertical || scrollBars_ == ScrollStyle::Both;
    const auto policy = [this](bool shown) {
        return shown && nativeBarsVisible_ ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    };
    d_->area->setHorizontalScrollBarPolicy(policy(horizontal));
    d_->area->setVerticalScrollBarPolicy(policy(vertical));
}

void ScrollingControl::setScrollBars(ScrollStyle style) {
    scrollBars_ = style;
    applyScrollBarPolicy();
}

void ScrollingControl::setNativeBarsVisible(bool visible) {
    nativeBarsVisible_ = visible;
    applyScrollBarPolicy();
}

void ScrollingControlPrivate::setArea(ScrollingControl& control, QAbstractScrollArea* area) {
    // Stored first, because applyScrollBarPolicy and bar() below work on this field.
    control.d_->area = area;
    area->setFrameShape(QFrame::NoFrame);
    QtControlPrivate::setWidget(control, area);
    // Mouse input over the content arrives at the viewport, a child widget of the area, so it is
    // translated too.
    translateEventsOf(control, area->viewport());
    control.applyScrollBarPolicy();
    for (ScrollBarKind kind : {ScrollBarKind::Horizontal, ScrollBarKind::Vertical}) {
        QScrollBar* scroll = bar(control, kind);
        // Bars of a widget the control does not show report nothing.
        connectGuarded(scroll, &QScrollBar::valueChanged, QtControlPrivate::callbacks(control),
                       [&control, area, kind] {
                           if (control.d_->area == area) control.reportChanges(kind);
                       });
        connectGuarded(scroll, &QScrollBar::rangeChanged, QtControlPrivate::callbacks(control),
                       [&control, area, kind] {
                           if (control.d_->area != area) return;
                           control.reportChanges(kind);
                           // The page follows the range.
                           control.reportChangesLater();
                       });
    }
}

void ScrollingControlPrivate::showArea(ScrollingControl& control, QAbstractScrollArea* area) {
    QAbstractScrollArea*& shown = control.d_->area;
    if (shown && shown != area) shown->hide();
    // This writes the control's own field through the reference. From here on bar() uses the new
    // widget, and the signal handlers of the previous one find another area and stay silent.
    shown = area;
    QtControlPrivate::setWidget(control, area);
    control.applyScrollBarPolicy();
    // Switching widgets makes no bar emit a signal, so the differences between the old and the new
    // one are reported here.
    for (ScrollBarKind kind : {ScrollBarKind::Horizontal, ScrollBarKind::Vertical})
        control.reportChanges(kind);
    // The widget shown now may lay itself out later.
    control.reportChangesLater();
}

} // namespace platform::controls
