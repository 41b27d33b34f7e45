#include "QtImages_p.h"

#include "ImageList.h"
#include "platform/gfx/QtBitmap_p.h"
#include "platform/ui/QtConvert_p.h"

#include <QPixmap>

using namespace platform::ui;

namespace platform::controls {

namespace {

// The picture with its transparent colour (gfx::clNone: none) left out.
QImage maskedImage(const gfx::Bitmap& image, gfx::Color transparent) {
    QImage argb = gfx::qtImageView(image).convertToFormat(QImage::Format_ARGB32);
    if (transparent == gfx::clNone) return argb;
    const QRgb key = toQColor(transparent).rgb() & 0xFFFFFF;
    for (int y = 0; y < argb.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(argb.scanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if ((row[x] & 0xFFFFFF) == key) row[x] = 0;
    }
    return argb;
}

} // namespace

QIcon iconOf(const ImageList* list, int index) {
    if (!list || index < 0 || index >= list->count()) return {};
    return QIcon(QPixmap::fromImage(maskedImage(list->image(index), list->transparentColor(index))));
}

} // namespace platform::controls
