/*
 * Translates between the font record and QFont: toDialogFont() prepares the font a chooser starts
 * from, and fromDialogFont() lays the choice over a base record.
 */
#include "FontConversion_p.h"

#include "platform/qt/QtText_p.h"

#include <cstdlib>

namespace platform::dialogs {

QFont toDialogFont(const gfx::Font& font) {
    QFont qt(qt::toQString(font.name));
    // A positive height is the cell height; points count from the em height either way.
    qt.setPointSize(std::max(1, std::abs(font.pointSize())));
    qt.setBold(font.style & gfx::fsBold);
    qt.setItalic(font.style & gfx::fsItalic);
    qt.setUnderline(font.style & gfx::fsUnderline);
    qt.setStrikeOut(font.style & gfx::fsStrikeOut);
    return qt;
}

gfx::Font fromDialogFont(const QFont& font, const gfx::Font& base) {
    gfx::Font chosen = base;
    chosen.name = qt::fromQString(font.family());
    chosen.setPointSize(font.pointSize());
    // The style is built from nothing rather than merged into the base's, so an attribute the user
    // switched off really goes away.
    chosen.style = (font.bold() ? gfx::fsBold : 0) | (font.italic() ? gfx::fsItalic : 0) |
                   (font.underline() ? gfx::fsUnderline : 0) | (font.strikeOut() ? gfx::fsStrikeOut : 0);
    return chosen;
}

} // namespace platform::dialogs
