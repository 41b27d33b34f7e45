#pragma once

// The Qt painter a canvas draws with.

#include "Canvas.h"

#include <QImage>
#include <QPainter>

#include <memory>

namespace platform::ui {

struct CanvasPrivate {
    // A painter owned elsewhere (a paint event).
    explicit CanvasPrivate(QPainter& painter) : painter(&painter) {}
    // A painter of its own on the bitmap.
    explicit CanvasPrivate(gfx::Bitmap& bitmap);

    // The view of the bitmap drawn on; it outlives the painter on it.
    std::unique_ptr<QImage> bitmapView;
    std::unique_ptr<QPainter> ownPainter;
    QPainter* painter;
};

} // namespace platform::ui
