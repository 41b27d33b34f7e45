/*
 * Scrolls by moving the children themselves: their bounds are content coordinates less position_,
 * so position_ is added back wherever their reach is measured. After a layout, alignControls asks
 * for the frame again; WM_NCCALCSIZE then leads to fitBars, which shows or hides the bars and
 * narrows the client area, and updateRanges fits the ranges and the position to the result. Bar
 * movements and direct calls meet in scrollTo.
 */
#include "ScrollBox.h"

#include "WinControl_p.h"

#include <QApplication>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>

#include <algorithm>

namespace platform::ui {

namespace {

constexpr int kLineStep = 16;

int barExtent() {
    return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

} // namespace

// In the window around the client area; they go with the window.
struct ScrollBox::Bars {
    QScrollBar* horizontal;
    QScrollBar* vertical;
};

ScrollBox::ScrollBox(Component* owner) : WinControl(owner) {
    QWidget* window = widgetOf(*this);
    bars_ = std::make_unique<Bars>(
        Bars{new QScrollBar(Qt::Horizontal, window), new QScrollBar(Qt::Vertical, window)});
    for (QScrollBar* bar : {bars_->horizontal, bars_->vertical}) {
        bar->hide();
        bar->setSingleStep(kLineStep);
        QObject::connect(bar, &QScrollBar::valueChanged, bar, [this](int) {
            scrollTo({bars_->horizontal->value(), bars_->vertical->value()});
        });
    }
}

ScrollBox::~ScrollBox() = default;

void ScrollBox::scrollTo(Point position) {
    const Size content = contentSize();
    const Rect client = clientRect();
    // With content 500 wide and a client width of 300, x stays within 0 to 200. Content smaller
    // than the client area gives an upper bound of 0, as std::clamp needs one not below the lower.
    position.x = std::clamp(position.x, 0, std::max(0, content.width - client.width()));
    position.y = std::clamp(position.y, 0, std::max(0, content.height - client.height()));
    if (position == position_) return;
    // Children move against the scroll: going from 0 to 40 shifts them by -40.
    scrollBy(position_.x - position.x, position_.y - position.y);
    position_ = position;
    // Unblocked, setting the horizontal bar would call back with the vertical bar's old value and
    // scroll the children back.
    const QSignalBlocker blockHorizontal(bars_->horizontal), blockVertical(bars_->vertical);
    bars_->horizontal->setValue(position.x);
    bars_->vertical->setValue(position.y);
}

Size ScrollBox::contentSize() const {
    Size content;
    for (const Control* c : controls()) {
        // Aligned children take their size from the client area, so counting them would let the
        // bars depend on themselves.
        if (!c->visible() || c->align() != Align::None) continue;
        content.width = std::max(content.width, c->boundsRect().right + position_.x);
        content.height = std::max(content.height, c->boundsRect().bottom + position_.y);
    }
    return content;
}

void ScrollBox::alignControls() {
    WinControl::alignControls();
    // frameChanged can send WM_SIZE, which calls back here; that inner run only lays the children
    // out in the new client area.
    if (updating_) return;
    // The children's reach decides the bars, and the bars the client area.
    updating_ = true;
    frameChanged();
    updateRanges();
    updating_ = false;
}

void ScrollBox::fitBars(const Rect& window, Rect& client) {
    const Size content = contentSize();
    const int extent = barExtent();
    // A bar taking room may make the other one needed.
    horizontal_ = vertical_ = false;
    // With extent 16, client 300x200 and content 290x250, the first pass finds only the vertical
    // bar needed; the second sees 290 > 284 and adds the horizontal one.
    for (int pass = 0; pass < 2; ++pass) {
        horizontal_ = content.width > client.width() - (vertical_ ? extent : 0);
        vertical_ = content.height > client.height() - (horizontal_ ? extent : 0);
    }
    if (vertical_) client.right -= extent;
    if (horizontal_) client.bottom -= extent;
    client.right = std::max(client.right, client.left);
    client.bottom = std::max(client.bottom, client.top);
    const Point origin = client.topLeft() - window.topLeft();
    bars_->vertical->setGeometry(origin.x + client.width(), origin.y, extent, client.height());
    bars_->horizontal->setGeometry(origin.x, origin.y + client.height(), client.width(), extent);
    bars_->vertical->setVisible(vertical_);
    bars_->horizontal->setVisible(horizontal_);
}

void ScrollBox::updateRanges() {
    const Size content = contentSize();
    const Rect client = clientRect();
    const Point reach{std::max(0, content.width - client.width()),
                      std::max(0, content.height - client.height())};
    {
        const QSignalBlocker blockHorizontal(bars_->horizontal), blockVertical(bars_->vertical);
        bars_->horizontal->setRange(0, reach.x);
        bars_->horizontal->setPageStep(std::max(1, client.width()));
        bars_->vertical->setRange(0, reach.y);
        bars_->vertical->setPageStep(std::max(1, client.height()));
    }
    // A client area grown from 300 to 400 over content of 500 leaves a position of 200 out of
    // reach; this pulls it to 100.
    scrollTo(position_);
}

void ScrollBox::wndProc(Message& m) {
    if (m.msg != WM_NCCALCSIZE) return WinControl::wndProc(m);
    // Copied first, because the base handling replaces this rectangle with the client area.
    const Rect window = fromParam<NcCalcSizeParams>(m.lParam)->rgrc[0];
    WinControl::wndProc(m);
    fitBars(window, fromParam<NcCalcSizeParams>(m.lParam)->rgrc[0]);
}

} // namespace platform::ui
