/*
 * Measures and draws single lines of text with Qt, and converts text between GBK and UTF-16.
 * Measuring and drawing both take their QFont from resolve, so the widths and heights reported
 * belong to the font that is drawn. resolve builds a font once through makeFont and keeps it for
 * later calls.
 */
#include "TextRender.h"

#include "QtBitmap_p.h"
#include "QtFont_p.h"
#include "platform/qt/QtText_p.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <map>
#include <mutex>
#include <tuple>

namespace platform::gfx {

namespace {

constexpr const char* kCjkFamily = "WenQuanYi Zen Hei";
constexpr int kDefaultPixelSize = 12;

QString toQ(std::u16string_view text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

QString familyOf(const std::string& name) {
    QString family = qt::toQString(name);
    if (family.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Sans");
    // A Chinese font name (宋体 and the like) is served by the CJK font.
    for (QChar c : family)
        if (c.unicode() > 0x7F) return QString::fromLatin1(kCjkFamily);
    return family;
}

QFont makeFont(const Font& font) {
    QFont q;
    // The second family serves characters that the first one lacks.
    q.setFamilies({familyOf(font.name), QString::fromLatin1(kCjkFamily)});
    q.setBold(font.style & fsBold);
    q.setItalic(font.style & fsItalic);
    q.setUnderline(font.style & fsUnderline);
    q.setStrikeOut(font.style & fsStrikeOut);
    if (font.height < 0) {
        q.setPixelSize(-font.height);
    } else if (font.height == 0) {
        q.setPixelSize(kDefaultPixelSize);
    } else {
        // A line is usually taller than its pixel size, so the search starts at the cell height
        // and goes down. If size 14 measures 17 and size 13 measures 16, a height of 16 settles on
        // 13.
        int size = font.height;
        for (; size > 1; --size) {
            q.setPixelSize(size);
            if (QFontMetrics(q).height() <= font.height) break;
        }
        // Needed when the loop runs down to 1, or is skipped for height 1, as that size has not
        // been set yet.
        q.setPixelSize(size);
    }
    return q;
}

// Resolving a cell height measures several sizes, so fonts are kept.
const QFont& resolve(const Font& font) {
    static std::mutex mutex;
    static std::map<std::tuple<std::string, int, unsigned>, QFont> fonts;
    // Guards the map only. The returned reference outlives the lock because std::map does not move
    // its nodes and nothing is erased.
    std::lock_guard lock(mutex);
    // Colour and charset are left out because makeFont does not read them; a new field used there
    // must join the key.
    auto key = std::make_tuple(font.name, font.height, font.style);
    auto found = fonts.find(key);
    if (found == fonts.end()) found = fonts.emplace(key, makeFont(font)).first;
    return found->second;
}

} // namespace

std::u16string gbkToWide(std::string_view gbk) {
    QString q = qt::toQString(gbk);
    return std::u16string(reinterpret_cast<const char16_t*>(q.utf16()), static_cast<std::size_t>(q.size()));
}

std::string wideToGbk(std::u16string_view wide) {
    return qt::fromQString(toQ(wide));
}

QFont qtFontOf(const Font& font) {
    return resolve(font);
}

int lineHeight(const Font& font) {
    return QFontMetrics(resolve(font)).height();
}

int textWidth(const Font& font, std::u16string_view text) {
    return QFontMetrics(resolve(font)).horizontalAdvance(toQ(text));
}

void drawTextLine(Bitmap& target, const Font& font, std::u16string_view text, Point topLeft, const Rect& clip,
                  int underlined) {
    // Limits drawing to the bitmap as well as to the caller's clip.
    Rect area = clip.intersected(target.rect());
    if (area.isEmpty() || text.empty()) return;
    const QFont& q = resolve(font);
    QFontMetrics metrics(q);
    Color rgbColor = colorToRGB(font.color);
    QColor color(redOf(rgbColor), greenOf(rgbColor), blueOf(rgbColor));
    QString line = toQ(text);

    QImage view = qtImageView(target);
    // Declared after the view, so the painter is destroyed, and painting ends, before the image
    // goes.
    QPainter painter(&view);
    painter.setClipRect(QRect(area.left, area.top, area.width(), area.height()));
    painter.setFont(q);
    painter.setPen(color);
    // Qt places text by its baseline, so the ascent is added to the line's top.
    int baseline = topLeft.y + metrics.ascent();
    painter.drawText(QPoint(topLeft.x, baseline), line);
    // The default -1, or an index past the end, draws no underline.
    if (underlined >= 0 && underlined < line.size()) {
        // For "Open" with index 1 the line starts after the advance of "O" and is as wide as "p".
        int x = topLeft.x + metrics.horizontalAdvance(line.left(underlined));
        int width = metrics.horizontalAdvance(line.mid(underlined, 1));
        painter.fillRect(QRect(x, baseline + 1, width, 1), color);
    }
}

} // namespace platform::gfx
