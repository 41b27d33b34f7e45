#include "QtConvert.h"

#include "platform/text/QtText.h"

#include <cstdlib>

namespace platform::ui {

QColor toQColor(gfx::Color color) {
    gfx::Color c = gfx::colorToRGB(color);
    return QColor(gfx::redOf(c), gfx::greenOf(c), gfx::blueOf(c));
}

gfx::Color fromQColor(const QColor& color) {
    return gfx::rgb(color.red(), color.green(), color.blue());
}

QFont toQFont(const gfx::Font& font) {
    QFont f(text::toQString(font.name));
    // A negative height is the em height; a positive one the cell height,
    // of which the em takes about 7/8 in the fonts we ship.
    f.setPixelSize(std::max(1, font.height < 0 ? -font.height : font.height * 7 / 8));
    f.setBold(font.style & gfx::fsBold);
    f.setItalic(font.style & gfx::fsItalic);
    f.setUnderline(font.style & gfx::fsUnderline);
    f.setStrikeOut(font.style & gfx::fsStrikeOut);
    return f;
}

} // namespace platform::ui
