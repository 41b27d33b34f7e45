#include "ScrollingControl_p.h"
#include "platform/ui/WinControl_p.h"

#include <QAbstractScrollArea>
#include <QFrame>
#include <QScrollBar>

#include <stdexcept>

using namespace platform::ui;

namespace platform::controls {

ScrollingControl::ScrollingControl(Component* owner) : WinControl(owner) {}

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

void setScrollArea(ScrollingControl& control, QAbstractScrollArea* area) {
    control.area_ = area;
    area->setFrameShape(QFrame::NoFrame);
    setInnerWidget(control, area);
    translateEventsOf(control, area->viewport());
    control.setScrollBars(control.scrollBars_);
    const auto report = [&control](unsigned msg) {
        return
            [&control, msg](int position) { control.perform(msg, makeWParam(SB_THUMBPOSITION, position)); };
    };
    QObject::connect(area->horizontalScrollBar(), &QScrollBar::valueChanged, area, report(WM_HSCROLL));
    QObject::connect(area->verticalScrollBar(), &QScrollBar::valueChanged, area, report(WM_VSCROLL));
}

} // namespace platform::controls
