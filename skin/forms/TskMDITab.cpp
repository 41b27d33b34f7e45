/*
 * Draws one tab of the MDI tabs bar into a bitmap of the tab's size, then copies that to the
 * canvas. Draw chooses between the skin's button look, a plain fill and a strip cut from the bar's
 * picture, and all three end in DrawCaption. The tab's state comes from Active and Hot, with
 * Active winning, while the skin's rectangles, offsets and fonts are read from the bar.
 */
#include "TskSkinMDITabsBar.h"

#include "skin/data/ControlDescriptions.h"
#include "skin/draw/EffectBmp.h"
#include "skin/draw/FrameImages.h"
#include "skin/draw/ImageBuilders.h"
#include "skin/draw/SkinText.h"

#include "platform/gfx/TextRender.h"
#include "platform/ui/Canvas.h"

namespace skin {

namespace gfx = platform::gfx;

namespace {

// The plain look's fills of the hot and the active tab.
constexpr gfx::Color kHotTabColor = gfx::rgb(182, 189, 210);
constexpr gfx::Color kActiveTabColor = gfx::rgb(133, 147, 181);

// Flips through a second image, so no row is overwritten before it has been read.
void flipBitmapVert(gfx::Bitmap& bitmap) {
    const TskEffectBmp source(bitmap);
    TskEffectBmp flipped(bitmap.width(), bitmap.height());
    source.FlipVertTo(flipped);
    flipped.Draw(bitmap, 0, 0);
}

} // namespace

void TskMDITab::Draw(platform::ui::Canvas& canvas) const {
    const int w = TabRect.width();
    const int h = TabRect.height();
    if (w <= 0 || h <= 0) return;
    gfx::Bitmap image(w, h);
    if (Bar.TabKind() == TskSkinMDITabKind::sktkButton && Bar.SkinIndex != -1) {
        // Without its button description the bar's background shows instead.
        if (!DrawButton(image)) return;
    } else if (!Bar.HasTabsLook())
        DrawDefault(image);
    else
        DrawSkinned(image, !Bar.UseSkinSize);
    canvas.draw(TabRect.left, TabRect.top, image);
}

const Rect& TskMDITab::StateRect() const {
    if (Active) return Bar.ActiveTabRect;
    if (Hot) return Bar.MouseInTabRect;
    return Bar.TabRect;
}

gfx::Color TskMDITab::StateFontColor() const {
    if (Active) return Bar.ActiveFontColor;
    if (Hot) return Bar.MouseInFontColor;
    return Bar.FontColor;
}

// The caption is converted from GBK to wide text first, so shortening works on wide characters and
// cannot cut a two-byte character in half.
void TskMDITab::DrawCaption(gfx::Bitmap& image, const gfx::Font& font, Rect textRect) const {
    std::u16string caption = gfx::gbkToWide(Child->caption());
    ShortenWideTextToWidth(font, caption, textRect.width());
    DrawSkinText(image, font, caption, textRect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void TskMDITab::DrawDefault(gfx::Bitmap& image) const {
    image.fill(Active ? kActiveTabColor : Hot ? kHotTabColor : gfx::clBtnFace);
    gfx::Font font = Bar.DefaultFont();
    if (Bar.SkinData() && Bar.SkinData()->ResourceStrData())
        font.charset = Bar.SkinData()->ResourceStrData()->CharSet;
    DrawCaption(image, font, Rect{2, 0, image.width() - 2, image.height()});
}

// The end pieces set by the two offsets frame the strip, which is built to the given width. For a
// bar at the bottom it is turned upside down here, before the caption is drawn, so the text stays
// upright.
gfx::Bitmap TskMDITab::SkinStrip(int width) const {
    gfx::Bitmap strip;
    BuildHorzSkinStrip(Bar.TabLeftOffset, Bar.TabRightOffset, strip, *Bar.Picture, StateRect(), width, false);
    if (Bar.align() == platform::ui::Align::Bottom) flipBitmapVert(strip);
    return strip;
}

void TskMDITab::DrawSkinned(gfx::Bitmap& image, bool stretched) const {
    const gfx::Bitmap strip = SkinStrip(image.width());
    const Rect whole{0, 0, strip.width(), strip.height()};
    // Unstretched, the strip keeps its own height and lies at the top of the image, whatever the
    // tab's height is.
    StretchCopy(strip, whole, image, stretched ? Rect{0, 0, image.width(), image.height()} : whole);
    gfx::Font font = Bar.SkinFont();
    font.color = StateFontColor();
    DrawCaption(image, font, Rect{Bar.TabLeftOffset, 0, image.width() - Bar.TabRightOffset, image.height()});
}

// False means that nothing was drawn: no skin, no such description, one of another class, or no
// picture for it. Draw then leaves the canvas as it is.
bool TskMDITab::DrawButton(gfx::Bitmap& image) const {
    TskSkinData* data = Bar.SkinData();
    const int index = data ? data->GetControlIndex("resizebutton") : -1;
    if (index < 0) return false;
    const auto* button =
        dynamic_cast<const TskDataSkinButtonControl*>(data->CtrlList[static_cast<std::size_t>(index)].get());
    const gfx::Bitmap* picture = button ? data->ActivePicture(button->pictureindex) : nullptr;
    if (!picture) return false;
    const int w = image.width();
    const int h = image.height();
    const Rect& skinRect = button->skinrect;
    // Missing looks fall back step by step: hot to normal, down to hot. A skin with only the
    // normal rectangle still draws all three states.
    const Rect activeRect = button->activeskinrect.isEmpty() ? skinRect : button->activeskinrect;
    const Rect downRect = button->downskinrect.isEmpty() ? activeRect : button->downskinrect;
    const Rect& source = Active ? downRect : Hot ? activeRect : skinRect;
    const TskFrameLook look{button->lefttoppoint, button->righttoppoint, button->leftbottompoint,
                            button->rightbottompoint, button->clientrect};
    const TskFrameFit fit = FitFrameLook(look, skinRect.width(), skinRect.height(), w, h);
    BuildControlFrameImage(look, source, *picture, image, fit, true);

    gfx::Font font = Bar.SkinFont();
    font.color = static_cast<gfx::Color>(Active ? button->downfontcolor
                                         : Hot  ? button->activefontcolor
                                                : button->fontcolor);
    Rect textRect = fit.TCR;
    const int textHeight = MeasureWideTextHeight(font, gfx::gbkToWide(Child->caption()));
    // A text area too low for the caption is replaced by one centred in the tab. With a tab 22
    // high, text 16 high and an area of 10, top becomes 11 - 8 = 3 and bottom 19.
    if (textRect.height() < textHeight) {
        textRect.top = h / 2 - textHeight / 2;
        textRect.bottom = textRect.top + textHeight;
    }
    DrawCaption(image, font, textRect);
    return true;
}

} // namespace skin
