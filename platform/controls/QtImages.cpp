#include "QtImages_p.h"

#include "ImageList.h"
#include "platform/gfx/QtBitmap_p.h"
#include "platform/ui/QtConvert_p.h"

#include <QPainter>
#include <QPixmap>

#include <algorithm>

using namespace platform::ui;

namespace platform::controls {

QIcon iconOf(const ImageList* list, int index) {
    if (!list || index < 0 || index >= list->count()) return {};
    return QIcon(QPixmap::fromImage(gfx::maskedImage(list->image(index), list->transparentColor(index))));
}

QIcon iconPairOf(const ImageList* first, int firstIndex, const ImageList* second, int secondIndex) {
    const bool hasFirst = first && firstIndex >= 0 && firstIndex < first->count();
    if (!hasFirst) return iconOf(second, secondIndex);
    const QSize secondSize = second ? QSize(second->width(), second->height()) : QSize(0, 0);
    QImage pair(first->width() + secondSize.width(), std::max(first->height(), secondSize.height()),
                QImage::Format_ARGB32);
    pair.fill(Qt::transparent);
    QPainter painter(&pair);
    painter.drawImage(0, 0, gfx::maskedImage(first->image(firstIndex), first->transparentColor(firstIndex)));
    if (second && secondIndex >= 0 && secondIndex < second->count())
        painter.drawImage(
            first->width(), 0,
            gfx::maskedImage(second->image(secondIndex), second->transparentColor(secondIndex)));
    painter.end();
    return QIcon(QPixmap::fromImage(pair));
}

} // namespace platform::controls
