/*
 * Copies the primary screen through Qt and turns a refused copy into an empty bitmap.
 */
#include "ScreenGrabber.h"

#include "platform/gfx/QtBitmap_p.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

namespace platform::screen {

// An empty picture has no pixel to look at and so counts as refused.
bool isRefusedGrab(const gfx::Bitmap& picture) {
    for (int y = 0; y < picture.height(); ++y) {
        const gfx::Pixel* row = picture.row(y);
        // The top byte is ignored: 0xFF000000 is as black as 0.
        for (int x = 0; x < picture.width(); ++x)
            if ((row[x] & 0x00FFFFFFu) != 0) return false;
    }
    return true;
}

gfx::Bitmap QtScreenGrabber::grab() {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {};
    gfx::Bitmap picture = gfx::bitmapFromQtImage(screen->grabWindow(0).toImage());
    if (isRefusedGrab(picture)) return {};
    return picture;
}

} // namespace platform::screen
