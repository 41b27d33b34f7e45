/*
 * Maps the layer's colours and cursor names to Qt's values, without keeping any state.
 */
#include "QtConvert_p.h"

namespace platform::ui {

QColor toQColor(gfx::Color color) {
    // The colour is resolved by colorToRGB before its channels are read; the three-argument QColor
    // is fully opaque.
    gfx::Color c = gfx::colorToRGB(color);
    return QColor(gfx::redOf(c), gfx::greenOf(c), gfx::blueOf(c));
}

Qt::CursorShape cursorShapeOf(Cursor cursor) {
    switch (cursor) {
    case Cursor::IBeam:
        return Qt::IBeamCursor;
    case Cursor::Wait:
        return Qt::WaitCursor;
    case Cursor::Cross:
        return Qt::CrossCursor;
    case Cursor::SizeWE:
        return Qt::SizeHorCursor;
    case Cursor::SizeNS:
        return Qt::SizeVerCursor;
    case Cursor::SizeNWSE:
        // Qt's forward diagonal runs from top left to bottom right, its backward one from top
        // right to bottom left.
        return Qt::SizeFDiagCursor;
    case Cursor::SizeNESW:
        return Qt::SizeBDiagCursor;
    case Cursor::SizeAll:
        return Qt::SizeAllCursor;
    case Cursor::HandPoint:
        return Qt::PointingHandCursor;
    case Cursor::No:
        return Qt::ForbiddenCursor;
    // Cursors without a case above get the arrow.
    default:
        return Qt::ArrowCursor;
    }
}

} // namespace platform::ui
