#pragma once

// The Qt widget of a scrolling control, and how the platform's scrolling
// controls hand it to the base.

#include "ScrollingControl.h"

class QAbstractScrollArea;
class QScrollBar;

namespace platform::controls {

struct ScrollingControlPrivate {
    // Puts the widget in the client area, dressed as every Qt-backed control,
    // and reports its scrolling with CM_SCROLLCHANGED.
    static void setArea(ScrollingControl& control, QAbstractScrollArea* area);
    // Shows another widget given to setArea before in the client area; its
    // bars are the ones reported and commanded from then on.
    static void showArea(ScrollingControl& control, QAbstractScrollArea* area);
    // A bar of the widget shown; throws when there is none.
    static QScrollBar* bar(const ScrollingControl& control, ScrollBarKind kind);

    QAbstractScrollArea* area = nullptr;
};

} // namespace platform::controls
