/*
 * Paints theme icons, or fixed pictures, onto a key-coloured square and appends them to the small
 * and large lists in pairs. The constructor fills the first three places. Later lookups go from a
 * path to a theme icon name and from there to byName_, which remembers the index, so that a name
 * is painted once; a name the theme lacks is remembered with its fallback.
 */
#include "ShellIcons.h"

#include "QtPath_p.h"
#include "platform/gfx/QtBitmap_p.h"

#include <QFileIconProvider>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QPainter>

namespace platform::fs {

namespace {

// Pixels of this colour are left out when an icon is drawn.
constexpr gfx::Color kIconKey = 0xFF00FF;
// kIconKey in Qt's form; the two must stay the same colour, or the background would show.
const QColor kQtKey(0xFF, 0x00, 0xFF);

gfx::Bitmap pictureOf(const QIcon& icon, int size) {
    QImage image(size, size, QImage::Format_RGB32);
    // RGB32 carries no transparency, so the pixels the icon leaves unpainted keep the key colour
    // and are skipped when drawn.
    image.fill(kQtKey);
    QPainter painter(&image);
    icon.paint(&painter, image.rect());
    painter.end();
    return gfx::bitmapFromQtImage(image);
}

// The fixed pictures: a page with a folded corner, a folder, an open folder.
gfx::Bitmap fallbackPicture(int index, int size) {
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(kQtKey);
    QPainter painter(&image);
    // An eighth of the picture: 2 pixels at size 16, 4 at size 32, so one set of proportions
    // serves both lists.
    const int unit = size / 8;
    painter.setPen(QColor(0x60, 0x60, 0x60));
    if (index == ShellIcons::kFileIcon) {
        painter.setBrush(Qt::white);
        // The outline reaches one pixel past the given width and height, hence the - 1: at size 16
        // the page covers columns 2 to 13 and rows 0 to 15.
        painter.drawRect(unit, 0, size - 2 * unit - 1, size - 1);
        painter.drawLine(size - 3 * unit, 0, size - unit - 1, 2 * unit);
        return gfx::bitmapFromQtImage(image);
    }
    painter.setBrush(QColor(0xE8, 0xC0, 0x40));
    painter.drawRect(0, unit, size / 2, unit);
    painter.drawRect(0, 2 * unit, size - 1, size - 3 * unit - 1);
    if (index == ShellIcons::kOpenFolderIcon) {
        painter.setBrush(QColor(0xF8, 0xE0, 0x80));
        const QPointF flap[] = {{double(unit), 4.0 * unit},
                                {double(size - 1), 4.0 * unit},
                                {double(size - 1 - unit), double(size - unit - 1)},
                                {0.0, double(size - unit - 1)}};
        painter.drawPolygon(flap, 4);
    }
    painter.end();
    return gfx::bitmapFromQtImage(image);
}

} // namespace

ShellIcons::ShellIcons(Component* owner)
    : Component(owner), small_(nullptr, kSmallSize, kSmallSize), large_(nullptr, kLargeSize, kLargeSize) {
    const char* fixedNames[] = {"text-x-generic", "folder", "folder-open"};
    // The order must follow the constants 0, 1, 2: the lists start empty, and byName_ stores the
    // constant rather than what add returns.
    for (int index : {kFileIcon, kFolderIcon, kOpenFolderIcon}) {
        const QIcon themed = QIcon::fromTheme(QString::fromLatin1(fixedNames[index]));
        small_.add(themed.isNull() ? fallbackPicture(index, kSmallSize) : pictureOf(themed, kSmallSize),
                   kIconKey);
        large_.add(themed.isNull() ? fallbackPicture(index, kLargeSize) : pictureOf(themed, kLargeSize),
                   kIconKey);
        byName_.emplace(fixedNames[index], index);
    }
}

int ShellIcons::iconIndex(const std::filesystem::path& item, bool open) {
    const QFileInfo info(qtPath(item));
    const bool folder = info.isDir();
    if (folder && open) return kOpenFolderIcon;
    const int fallback = folder ? kFolderIcon : kFileIcon;
    const QIcon icon = QFileIconProvider().icon(info);
    // An icon without a theme name has no key to be shared under, so the item gets the plain file
    // or folder picture.
    if (icon.isNull() || icon.name().isEmpty()) return fallback;
    return indexOfThemeIcon(icon.name().toStdString(), fallback);
}

int ShellIcons::indexOfThemeIcon(const std::string& name, int fallback) {
    if (const auto known = byName_.find(name); known != byName_.end()) return known->second;
    const QIcon themed = QIcon::fromTheme(QString::fromStdString(name));
    if (themed.isNull()) return byName_[name] = fallback;
    // Both lists must grow together, since the one index returned below is used for either.
    small_.add(pictureOf(themed, kSmallSize), kIconKey);
    return byName_[name] = large_.add(pictureOf(themed, kLargeSize), kIconKey);
}

} // namespace platform::fs
