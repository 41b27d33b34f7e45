#pragma once

// A windowed control over a scrolling Qt widget. The widget draws no frame
// of its own, and its scroll bars are reported and driven with the
// platform's conventions, so a skinned wrapper can put its own frame and
// scroll bars in their place.

#include "platform/ui/WinControl.h"

class QAbstractScrollArea;
class QScrollBar;

namespace platform::controls {

enum class ScrollBarKind { Horizontal, Vertical };
enum class ScrollStyle { None, Horizontal, Vertical, Both };

// `max` includes the page: the last position is max - page + 1.
struct ScrollInfo {
    int min = 0;
    int max = 0;
    int page = 0;
    int position = 0;
    bool operator==(const ScrollInfo&) const = default;
};

class ScrollingControl : public ui::WinControl {
public:
    explicit ScrollingControl(ui::Component* owner);

    ScrollInfo scrollInfo(ScrollBarKind bar) const;
    void setScrollPosition(ScrollBarKind bar, int position);
    // Which scroll bars the widget shows when its content needs them.
    ScrollStyle scrollBars() const { return scrollBars_; }
    void setScrollBars(ScrollStyle style);

private:
    friend void setScrollArea(ScrollingControl& control, QAbstractScrollArea* area);
    QScrollBar* bar(ScrollBarKind kind) const;

    QAbstractScrollArea* area_ = nullptr;
    ScrollStyle scrollBars_ = ScrollStyle::Both;
};

} // namespace platform::controls
