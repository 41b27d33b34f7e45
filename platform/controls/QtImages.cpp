#include "QtImages_p.h"

#include "ImageList.h"
#include "platform/gfx/QtBitmap_p.h"
#include "platform/ui/QtConvert_p.h"

#include <QPainter>
#include <QPixmap>

#include <algorithm>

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

QIcon iconPairOf(const ImageList* first, int firstIndex, const ImageList* second, int secondIndex) {
    const bool hasFirst = first && firstIndex >= 0 && firstIndex < first->count();
    if (!hasFirst) return iconOf(second, secondIndex);
    const QSize secondSize = second ? QSize(second->width(), second->height()) : QSize(0, 0);
    QImage pair(first->width() + secondSize.width(), std::max(first->height(), secondSize.height()),
                QImage::Format_ARGB32);
    pair.fill(Qt::transparent);
    QPainter painter(&pair);
    painter.drawImage(0, 0, maskedImage(first->image(firstIndex), first->transparentColor(firstIndex)));
    if (second && secondIndex >= 0 && secondIndex < second->count())
        painter.drawImage(first->width(), 0,
                          maskedImage(second->image(secondIndex), second->transparentColor(secondIndex)));
    painter.end();
    return QIcon(QPixmap::fromImage(pair));
}

} // namespace platform::controls
