// The password edit's looks: the frame (default or skin strip), the
// selection, and one glyph of the chosen kind per byte of the text.

#include "TskSkinPasswordEdit.h"

#include "skin/draw/ImageBuilders.h"

#include "platform/ui/Canvas.h"

using platform::gfx::Bitmap;
using platform::gfx::Color;
using platform::ui::Canvas;

namespace skin {

bool TskSkinPasswordEdit::active() const {
    return mouseIn_ || focused();
}

void TskSkinPasswordEdit::PaintDefaultImage(Bitmap& image) {
    {
        // The inner scope ends this canvas before paintText opens its own on the same bitmap.
        Canvas canvas(image);
        canvas.fillRect(image.rect(), defaultColor_);
        canvas.frameRect(image.rect(), platform::gfx::clBtnShadow);
        canvas.frameRect(image.rect().inflated(-1, -1), platform::gfx::clBtnFace);
    }
    paintText(image);
}

void TskSkinPasswordEdit::PaintSkinImage(Bitmap& image) {
    if (SkinPicture) {
        Bitmap strip;
        BuildHorzSkinStrip(leftWidth_, rightWidth_, strip, *SkinPicture,
                           active() ? activeSkinRect_ : skinRect_, width(), StretchParts);
        // With the skin's font the strip keeps its own height; otherwise it is stretched over the
        // height that CalcSize let the caller choose.
        if (UseSkinFont)
            StretchCopy(strip, strip.rect(), image, strip.rect());
        else
            StretchCopy(strip, strip.rect(), image, image.rect());
    }
    paintText(image);
}

Color TskSkinPasswordEdit::glyphColor(bool selected) const {
    const bool skinned = SkinIndex != -1;
    // Being disabled outranks being selected, so a selection in a disabled edit keeps the greyed
    // glyphs.
    if (!enabled()) return skinned ? disabledFontColor_ : platform::gfx::clGrayText;
    if (selected) return platform::gfx::clHighlightText;
    if (!skinned) return DefaultFont().color;
    return active() ? activeFontColor_ : fontColor_;
}

void TskSkinPasswordEdit::paintGlyph(Canvas& canvas, const Rect& cell, Color color) const {
    const int cw = cell.width();
    // Takes the extra height off top and bottom so that the glyph comes out about square and
    // centred. A cell 11 by 17 gives an inset of 2 + 3 = 5 and so a box 7 by 7.
    const int inset = 2 - (cw - cell.height()) / 2;
    const Rect box{cell.left + 2, cell.top + inset, cell.right - 2, cell.bottom - inset};
    switch (passwordKind_) {
    case TskPasswordKind::pkRoundRect:
        canvas.roundRect(box, box.width() / 2, box.width() / 2, color, color);
        break;
    case TskPasswordKind::pkRect:
        canvas.fillRect(box, color);
        break;
    case TskPasswordKind::pkTriangle: {
        // An even width is raised by one, 8 to 9, to give the base a middle column; an odd width
        // stays.
        const int s = box.width() + (box.width() % 2 == 0 ? 1 : 0);
        const Rect t = Rect::fromSize(cell.left + (cw - s) / 2, cell.top + (cell.height() - box.width()) / 2,
                                      s, box.width());
        canvas.polygon({{t.left + t.width() / 2 + 1, t.top}, {t.right, t.bottom}, {t.left, t.bottom}}, color,
                       color);
        break;
    }
    }
}

void TskSkinPasswordEdit::paintText(Bitmap& image) {
    const Rect edit = GetEditRect();
    const PasswordLayout l = layout();
    const int cw = l.cellWidth;
    const bool showSelection = focused() || !HideSelection;
    Canvas canvas(image);
    const Rect sel = GetSelRect();
    // The highlight goes down before the glyphs, which are painted over it.
    if (showSelection && SelLength() > 0) canvas.fillRect(sel, platform::gfx::clHighlight);
    const int x0 = text_.CharX(0, l);
    const Color normal = glyphColor(false);
    for (int i = 0; i <= text_.length() - text_.firstVisible(); ++i) {
        const Rect cell{x0 + i * cw, edit.top, x0 + (i + 1) * cw, edit.bottom};
        // A glyph that would not fit whole is left out, not cut at the edge.
        if (cell.right > edit.right) break;
        paintGlyph(canvas, cell, normal);
    }
    if (!showSelection || SelLength() <= 0) return;
    // The selected glyphs that show, again in the selected colour.
    const int hidden = std::max(0, text_.firstVisible() - SelStart() - 1);
    // With firstVisible() at 3, a selection of 5 bytes from 0 has 3 - 0 - 1 = 2 hidden and 3 left
    // to paint. Cells are counted from sel.left, which GetSelRect has already clipped, and they
    // cover the glyphs drawn in the normal colour.
    const int shown = SelLength() - hidden;
    const Color selected = glyphColor(true);
    for (int i = 0; i < shown; ++i) {
        const Rect cell{sel.left + i * cw, edit.top, sel.left + (i + 1) * cw, edit.bottom};
        if (cell.right > sel.right) break;
        paintGlyph(canvas, cell, selected);
    }
}

} // namespace skin
