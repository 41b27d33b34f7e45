#pragma once

// A windowed control over a scrolling Qt widget. The widget draws no frame
// of its own, and its scroll bars are reported and driven with the
// platform's conventions, so a skinned wrapper can put its own frame and
// scroll bars in their place.

#include "platform/ui/WinControl.h"

#include <functional>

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
    ~ScrollingControl() override;

    ScrollInfo scrollInfo(ScrollBarKind bar) const;
    void setScrollPosition(ScrollBarKind bar, int position);
    // Which scroll bars the widget shows when its content needs them.
    ScrollStyle scrollBars() const { return scrollBars_; }
    void setScrollBars(ScrollStyle style);

    // The position, range or page of a bar changed, by a command or by the
    // content (rows added, the window resized).
    std::function<void(ScrollingControl& sender, ScrollBarKind bar)> onScrollStateChange;

protected:
    // WM_VSCROLL and WM_HSCROLL commands (SB_LINE*, SB_PAGE*, SB_THUMBPOSITION,
    // SB_THUMBTRACK, SB_TOP, SB_BOTTOM) scroll the control in its own unit.
    void wndProc(ui::Message& message) override;

private:
    friend void setScrollArea(ScrollingControl& control, QAbstractScrollArea* area);
    friend void showScrollArea(ScrollingControl& control, QAbstractScrollArea* area);
    QScrollBar* bar(ScrollBarKind kind) const;
    void scrollCommand(ScrollBarKind kind, int code, int thumbPosition);
    void stateMaybeChanged(ScrollBarKind kind);

    QAbstractScrollArea* area_ = nullptr;
    ScrollStyle scrollBars_ = ScrollStyle::Both;
    ScrollInfo lastState_[2];
    // Set while the control reports its own scrolling, which it must not take as a command.
    bool reporting_ = false;
};

} // namespace platform::controls
