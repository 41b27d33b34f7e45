/*
 * Keeps a value between two bounds and paints it as a bar with text over it. LoadSkinParams copies
 * the description, placeProgressArea fits the bar's area to a size, and PaintSkinImage lays the
 * bar in it. At the skin's own size, or without a skin, paint leaves the work to the base class. A
 * freely sized gauge is first painted at a size the skin allows and stretched, and its text is
 * written afterwards. Bar and percentage both go through paintedValue, so they show the same
 * number.
 */
#include "TskSkinGauge.h"

#include "GaugeBar.h"
#include "SkinFont.h"

#include "skin/draw/Pen.h"
#include "skin/draw/PixelCopy.h"
#include "skin/draw/SkinText.h"

#include "platform/gfx/TextRender.h"
#include "platform/ui/Canvas.h"

#include <algorithm>

namespace skin {

namespace gfx = platform::gfx;
using gfx::Bitmap;

TskSkinGauge::TskSkinGauge(platform::ui::Component* owner) : TskSkinCustomControl(owner) {
    SetSkinDataName("gauge");
    setBounds(left(), top(), 100, 20);
}

void TskSkinGauge::SetMinValue(int value) {
    minValue_ = value;
    value_ = std::max(value_, value);
    invalidate();
}

void TskSkinGauge::SetMaxValue(int value) {
    maxValue_ = value;
    value_ = std::min(value_, value);
    invalidate();
}

void TskSkinGauge::SetValue(int value) {
    const int kept = value > maxValue_ ? maxValue_ : value < minValue_ ? minValue_ : value;
    // With a maximum of 100, setting 150 stores 100; setting 150 again changes nothing and skips
    // the repaint.
    if (kept == value_) return;
    value_ = kept;
    invalidate();
}

void TskSkinGauge::SetVertical(bool value) {
    vertical_ = value;
    invalidate();
}

void TskSkinGauge::SetProgressText(const std::string& value) {
    progressText_ = value;
    invalidate();
}

void TskSkinGauge::SetShowPercent(bool value) {
    showPercent_ = value;
    invalidate();
}

void TskSkinGauge::SetShowProgressText(bool value) {
    showProgressText_ = value;
    invalidate();
}

void TskSkinGauge::LoadSkinParams() {
    TskSkinCustomControl::LoadSkinParams();
    const auto* d = SkinIndex == -1 ? nullptr : Description<TskDataSkinGaugeControl>();
    if (!d) return;
    // A freely sized gauge has no window region.
    if (!UseSkinSize && d->maskpictureindex != -1) SkinMaskPicture = nullptr;
    // The description decides the direction, so with a skin SetVertical holds only until the next
    // load.
    vertical_ = d->vertical;
    SkinProgressRect = d->progressrect;
    SkinProgressArea = d->progressarea;
    SkinBeginOffset = d->beginoffset;
    SkinEndOffset = d->endoffset;
    SkinFontName = d->fontname;
    SkinFontStyle = d->fontstyle;
    SkinFontHeight = d->fontheight;
    SkinFontColor = d->fontcolor;
    SkinProgressTransparent = d->progresstransparent;
    SkinProgressTransparentColor = d->progresstransparentcolor;
    SkinProgressStretch = d->progressstretch;
}

void TskSkinGauge::placeProgressArea(int width, int height) {
    CurProgressArea = SkinProgressArea;
    // A fixed-size skin keeps its area. Otherwise only the length grows: with a skin 100 wide, a
    // gauge of 160 moves a right edge of 95 to 155.
    if (SkinResizeMode < 1) return;
    if (vertical_)
        CurProgressArea.bottom += height - SkinHeight();
    else
        CurProgressArea.right += width - SkinWidth();
}

void TskSkinGauge::CalcSize(int& width, int& height) {
    // The base call yields the size the skin allows, which the bar's area needs. A freely sized
    // gauge then gets its requested size back, while CurProgressArea still belongs to the skin's
    // size.
    const int requestedWidth = width, requestedHeight = height;
    TskSkinCustomControl::CalcSize(width, height);
    placeProgressArea(width, height);
    if (UseSkinSize) return;
    width = requestedWidth;
    height = requestedHeight;
}

int TskSkinGauge::paintedValue() const {
    // While the control is painted as a copy, the virtual GetValue supplies the number, so a
    // derived class can show another value than the stored one.
    return (controlState() & platform::ui::csPaintCopy) ? GetValue() : value_;
}

std::string TskSkinGauge::DisplayText() const {
    std::string text = showProgressText_ ? progressText_ : std::string();
    // No space is put between the two: "Load" and 50 percent give "Load50%".
    if (showPercent_) text += std::to_string(GaugePercent(minValue_, maxValue_, paintedValue())) + "%";
    return text;
}

void TskSkinGauge::paint(platform::ui::Canvas& canvas) {
    if (width() < 1 || height() < 1) return;
    LoadSkinParams();
    if (UseSkinSize || SkinIndex == -1) {
        TskSkinCustomControl::paint(canvas);
        return;
    }
    // The look at the size the skin allows, stretched; the text on top unstretched.
    int w = width(), h = height();
    // The base version is called because the gauge's own CalcSize would hand back the requested
    // size.
    TskSkinCustomControl::CalcSize(w, h);
    placeProgressArea(w, h);
    Bitmap look(w, h);
    PaintSkinImage(look);
    Bitmap image(width(), height());
    StretchCopy(look, look.rect(), image, image.rect());
    paintText(image);
    canvas.draw(0, 0, image);
}

void TskSkinGauge::PaintDefaultImage(Bitmap& image) {
    image.fill(gfx::clWindow);
    DrawRectangle(image, image.rect(), gfx::clBtnShadow);
    const Rect bar = GaugeBarRect({1, 1, image.width() - 1, image.height() - 1},
                                  GaugeFraction(minValue_, maxValue_, paintedValue()), vertical_);
    if (!bar.isEmpty()) FillRect(image, bar, gfx::rgb(0xB6, 0xBD, 0xD2));
    paintText(image);
}

void TskSkinGauge::PaintSkinImage(Bitmap& image) {
    TskSkinCustomControl::PaintSkinImage(image);
    const Rect bar =
        GaugeBarRect(CurProgressArea, GaugeFraction(minValue_, maxValue_, paintedValue()), vertical_);
    if (SkinPicture && !bar.isEmpty()) paintBar(image, bar);
    // Otherwise paint adds the text after stretching, so that its letters keep their shape.
    if (UseSkinSize) paintText(image);
}

namespace {

// Copies of the source from the bottom of the target upward, the last one
// cut at the top keeping the source's lower part.
void tileUpward(const Bitmap& picture, const Rect& source, Bitmap& to, const Rect& target) {
    // A source without height would never move bottom and the loop would not end. With 10 rows
    // into a target of 0 to 25, the copies end at 25, 15 and 5, the last one 5 rows high.
    if (source.height() <= 0) return;
    for (int bottom = target.bottom; bottom > target.top; bottom -= source.height()) {
        const int rows = std::min(source.height(), bottom - target.top);
        StretchCopy(picture, {source.left, source.bottom - rows, source.right, source.bottom}, to,
                    {target.left, bottom - rows, target.right, bottom});
    }
}

} // namespace

// The bar image of the bar's size: fixed begin and end pieces and the
// middle stretched or repeated; an empty middle is left out.
void TskSkinGauge::paintBar(Bitmap& image, const Rect& bar) {
    const Rect& p = SkinProgressRect;
    const int b = SkinBeginOffset, e = SkinEndOffset;
    // The bar is put together apart from the image, so that the transparent colour can be applied
    // to the finished piece.
    Bitmap piece(bar.width(), bar.height());
    if (!vertical_) {
        const Rect middle{b, 0, bar.width() - e, bar.height()};
        const Rect source{p.left + b, p.top, p.right - e, p.bottom};
        // With b and e both 5, a bar 100 long has its middle at 5 to 95. A bar 6 long has none:
        // the pieces cover 0 to 5 and 1 to 6, and the end piece, drawn last, wins the overlap.
        if (middle.width() > 0 && !source.isEmpty()) {
            if (SkinProgressStretch)
                StretchCopy(*SkinPicture, source, piece, middle);
            else
                TileHorz(*SkinPicture, source, piece, middle);
        }
        StretchCopy(*SkinPicture, {p.left, p.top, p.left + b, p.bottom}, piece, {0, 0, b, bar.height()});
        StretchCopy(*SkinPicture, {p.right - e, p.top, p.right, p.bottom}, piece,
                    {bar.width() - e, 0, bar.width(), bar.height()});
    } else {
        const Rect middle{0, b, bar.width(), bar.height() - e};
        const Rect source{p.left, p.top + b, p.right, p.bottom - e};
        if (middle.height() > 0 && !source.isEmpty()) {
            if (SkinProgressStretch)
                StretchCopy(*SkinPicture, source, piece, middle);
            else
                tileUpward(*SkinPicture, source, piece, middle);
        }
        StretchCopy(*SkinPicture, {p.left, p.top, p.right, p.top + b}, piece, {0, 0, bar.width(), b});
        StretchCopy(*SkinPicture, {p.left, p.bottom - e, p.right, p.bottom}, piece,
                    {0, bar.height() - e, bar.width(), bar.height()});
    }
    if (SkinProgressTransparent)
        CopyTransparent(piece, piece.rect(), image, bar.topLeft(), SkinProgressTransparentColor);
    else
        StretchCopy(piece, piece.rect(), image, bar);
}

void TskSkinGauge::paintText(Bitmap& image) {
    const std::string text = DisplayText();
    if (text.empty()) return;
    gfx::Font font = DefaultFont();
    if (SkinIndex != -1) {
        font = CaptionFont(UseSkinFont, SkinFontName, SkinFontHeight, SkinFontStyle, SkinFontColor,
                           DefaultFont(), SkinData());
    } else {
        font.charset = SkinCharset(SkinData(), DefaultFont());
    }
    const int w = image.width(), h = image.height();
    const int textWidth = TextWidth(font, text), textHeight = TextHeight(font);
    if (!vertical_) {
        gfx::drawTextLine(image, font, gfx::gbkToWide(text), {w / 2 - textWidth / 2, h / 2 - textHeight / 2},
                          image.rect());
        return;
    }
    platform::ui::Canvas canvas(image);
    // The y given is the lower end of the turned line: at height 100, a text 30 long starts at 65
    // and runs up to 35.
    canvas.textOutTurned({w / 2 - textHeight / 2, textWidth / 2 + h / 2}, text, font);
}

} // namespace skin
