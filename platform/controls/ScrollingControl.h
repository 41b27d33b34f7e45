#pragma once

// A control over a scrolling Qt widget. The widget draws no frame of its own,
// its native bars can be hidden while it keeps scrolling, and its scrolling
// follows the platform's conventions: WM_HSCROLL and WM_VSCROLL commands
// scroll it, CM_SCROLLCHANGED reports each change of position, range or
// page, and the scroll information is in the control's own unit (each
// control documents it), so a skinned wrapper can put its own frame and
// scroll bars in their place.

#include "QtControl.h"

#include <array>
#include <functional>

namespace platform::controls {

struct ScrollingControlPrivate;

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

class ScrollingControl : public QtControl {
public:
    explicit ScrollingControl(ui::Component* owner);
    ~ScrollingControl() override;

    ScrollInfo scrollInfo(ScrollBarKind bar) const { return unitScrollInfo(bar); }
    // Clamped to min .. max - page + 1.
    void setScrollPosition(ScrollBarKind bar, int position);
    // Which directions the control scrolls in when its content needs it.
    ScrollStyle scrollBars() const { return scrollBars_; }
    void setScrollBars(ScrollStyle style);
    // Hidden native bars take no room; the control still scrolls and reports.
    bool nativeBarsVisible() const { return nativeBarsVisible_; }
    void setNativeBarsVisible(bool visible);

    // Beside CM_SCROLLCHANGED, for owners that do not hook the window procedure.
    std::function<void(ScrollingControl& sender, ScrollBarKind bar)> onScrollStateChange;

protected:
    // SB_LINE*, SB_PAGE*, SB_THUMBPOSITION, SB_THUMBTRACK (whole 32-bit
    // positions, see scrollWParam), SB_TOP and SB_BOTTOM.
    void wndProc(ui::Message& message) override;

    // The control's scroll unit; the default is the Qt bar's own.
    virtual ScrollInfo unitScrollInfo(ScrollBarKind bar) const;
    virtual void scrollToUnit(ScrollBarKind bar, int position);
    // Units of one SB_LINEUP or SB_LINEDOWN.
    virtual int lineStep(ScrollBarKind bar) const;
    // Reports what changed in the control's units once the widget laid out
    // its new content; for units the Qt bars do not count.
    void scrollContentChanged() { reportChangesLater(); }

private:
    friend struct ScrollingControlPrivate;
    void scrollCommand(ScrollBarKind kind, unsigned code, int thumb);
    // Sends CM_SCROLLCHANGED for what changed since the last report.
    void reportChanges(ScrollBarKind kind);
    // Once the widget has laid itself out again (pages follow sizes).
    void reportChangesLater();
    void applyScrollBarPolicy();

    ScrollingControlPrivate* d_; // kept by the window
    ScrollStyle scrollBars_ = ScrollStyle::Both;
    bool nativeBarsVisible_ = true;
    bool reportQueued_ = false;
    std::array<ScrollInfo, 2> reported_{};
};

} // namespace platform::controls
