#include "ScreenGrabber.h"

#include "platform/gfx/QtBitmap_p.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

namespace platform::screen {

gfx::Bitmap QtScreenGrabber::grab() {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {};
    return gfx::bitmapFromQtImage(screen->grabWindow(0).toImage());
}

} // namespace platform::screen
