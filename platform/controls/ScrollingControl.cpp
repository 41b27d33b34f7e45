#include "ScrollingControl_p.h"

#include "ScrollStateBar_p.h"
#include "platform/ui/WinControl_p.h"

#include <QAbstractScrollArea>
#include <QFrame>

#include <stdexcept>

using namespace platform::ui;

namespace platform::controls {

namespace {

int indexOf(ScrollBarKind kind) {
    return kind == ScrollBarKind::Horizontal ? 0 : 1;
}

struct ReportingScope {
    explicit ReportingScope(bool& flag) : flag(flag) { flag = true; }
    ~ReportingScope() { flag = false; }
    bool& flag;
};

} // namespace

ScrollingControl::ScrollingControl(Component* owner) : WinControl(owner) {}

ScrollingControl::~ScrollingControl() {
    area_ = nullptr; // the widget outlives this part of the control
}

QScrollBar* ScrollingControl::bar(ScrollBarKind kind) const {
    if (!area_) throw std::logic_error("scrolling control without its widget");
    return kind == ScrollBarKind::Horizontal ? area_->horizontalScrollBar() : area_->verticalScrollBar();
}

ScrollInfo ScrollingControl::scrollInfo(ScrollBarKind kind) const {
    const QScrollBar* scroll = bar(kind);
    return {scroll->minimum(), scroll->maximum() + scroll->pageStep() - 1, scroll->pageStep(),
            scroll->value()};
}

void ScrollingControl::setScrollPosition(ScrollBarKind kind, int position) {
    bar(kind)->setValue(position);
}

void ScrollingControl::setScrollBars(ScrollStyle style) {
    scrollBars_ = style;
    if (!area_) return;
    const bool horizontal = style == ScrollStyle::Horizontal || style == ScrollStyle::Both;
    const bool vertical = style == ScrollStyle::Vertical || style == ScrollStyle::Both;
    area_->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    area_->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void ScrollingControl::scrollCommand(ScrollBarKind kind, int code, int thumbPosition) {
    QScrollBar* scroll = bar(kind);
    switch (code) {
    case SB_LINEUP:
        scroll->triggerAction(QAbstractSlider::SliderSingleStepSub);
        break;
    case SB_LINEDOWN:
        scroll->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        break;
    case SB_PAGEUP:
        scroll->triggerAction(QAbstractSlider::SliderPageStepSub);
        break;
    case SB_PAGEDOWN:
        scroll->triggerAction(QAbstractSlider::SliderPageStepAdd);
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        scroll->setValue(thumbPosition);
        break;
    case SB_TOP:
        scroll->triggerAction(QAbstractSlider::SliderToMinimum);
        break;
    case SB_BOTTOM:
        scroll->triggerAction(QAbstractSlider::SliderToMaximum);
        break;
    default:
        break; // SB_ENDSCROLL and unknown codes change nothing
    }
}

void ScrollingControl::stateMaybeChanged(ScrollBarKind kind) {
    const ScrollInfo now = scrollInfo(kind);
    ScrollInfo& last = lastState_[indexOf(kind)];
    if (now == last) return;
    last = now;
    if (onScrollStateChange) onScrollStateChange(*this, kind);
}

void ScrollingControl::wndProc(Message& message) {
    if ((message.msg == WM_VSCROLL || message.msg == WM_HSCROLL) && !reporting_ && area_) {
        const auto kind = message.msg == WM_VSCROLL ? ScrollBarKind::Vertical : ScrollBarKind::Horizontal;
        scrollCommand(kind, loWord(message.wParam), hiWord(message.wParam));
        message.result = 0;
        return;
    }
    WinControl::wndProc(message);
}

void setScrollArea(ScrollingControl& control, QAbstractScrollArea* area) {
    control.area_ = area;
    area->setFrameShape(QFrame::NoFrame);
    // Bars of a widget the control no longer shows (or of a control being
    // destroyed) report nothing.
    const auto watch = [&control, area](ScrollBarKind kind) {
        return [&control, area, kind] {
            if (control.area_ == area) control.stateMaybeChanged(kind);
        };
    };
    area->setHorizontalScrollBar(new ScrollStateBar(Qt::Horizontal, watch(ScrollBarKind::Horizontal)));
    area->setVerticalScrollBar(new ScrollStateBar(Qt::Vertical, watch(ScrollBarKind::Vertical)));
    setInnerWidget(control, area);
    translateEventsOf(control, area->viewport());
    control.setScrollBars(control.scrollBars_);
    const auto report = [&control, area](unsigned msg) {
        return [&control, area, msg](int position) {
            if (control.area_ != area) return;
            const ReportingScope scope(control.reporting_);
            control.perform(msg, makeWParam(SB_THUMBPOSITION, position));
        };
    };
    QObject::connect(area->horizontalScrollBar(), &QScrollBar::valueChanged, area, report(WM_HSCROLL));
    QObject::connect(area->verticalScrollBar(), &QScrollBar::valueChanged, area, report(WM_VSCROLL));
}

void showScrollArea(ScrollingControl& control, QAbstractScrollArea* area) {
    if (control.area_ && control.area_ != area) control.area_->hide();
    control.area_ = area;
    setInnerWidget(control, area);
    control.setScrollBars(control.scrollBars_);
    for (const auto kind : {ScrollBarKind::Horizontal, ScrollBarKind::Vertical})
        control.stateMaybeChanged(kind);
}

} // namespace platform::controls
