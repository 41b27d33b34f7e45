// The looks of a menu-bar item: the flat default look, and the skinned
// normal, hot, pressed, animated and morphing looks with the caption.

#include "DefaultFace.h"
#include "MainMenuBarObjects.h"
#include "TskSkinMainMenuBar.h"

#include "skin/draw/ImageBuilders.h"
#include "skin/draw/PixelCopy.h"
#include "skin/draw/SkinRects.h"
#include "skin/draw/SkinText.h"

#include "platform/gfx/TextRender.h"
#include "platform/menus/MenuItem.h"
#include "platform/ui/Canvas.h"

namespace skin {

namespace gfx = platform::gfx;

// The skin's name, height and style apply when the bar allows skin fonts, but the charset comes
// from the default item font in either case.
gfx::Font TskSkinMainMenuBarItem::ItemFont(gfx::Color color) const {
    gfx::Font font = Parent.DefItemFont();
    if (HasDescription && Parent.UseSkinFont) {
        font.name = FontName;
        font.height = FontHeight;
        font.style = FontStyle;
    }
    font.charset = Parent.TextCharset(Parent.DefItemFont());
    font.color = color;
    return font;
}

platform::ui::Size TskSkinMainMenuBarItem::MeasureSize(int itemsAreaHeight) const {
    // The width does not depend on the colour, so 0 will do.
    const int textWidth = MeasureWideTextWidth(ItemFont(0), gfx::gbkToWide(MenuItem->caption()));
    // The parts of the look beside the text keep their width and the text part is replaced by the
    // measured caption plus 2. A look 60 wide with a text rectangle of 40 and a caption of 50
    // gives 60 - 40 + 50 + 2 = 72.
    if (HasDescription) return {SkinRect.width() - TextRect.width() + textWidth + 2, SkinRect.height()};
    return {textWidth + 12, itemsAreaHeight};
}

// The enabled state is saved on hiding only: hiding an item that is hidden
// already must not save its "disabled".
void TskSkinMainMenuBarItem::Draw(Bitmap& bar) {
    if (HasDescription)
        DrawSkinned(bar);
    else
        DrawDefault(bar);
}

void TskSkinMainMenuBarItem::DrawDefault(Bitmap& bar) const {
    const int w = ObjectRect.width(), h = ObjectRect.height();
    if (w <= 0 || h <= 0) return;
    Bitmap image(w, h);
    FillDefaultFace(image, Down     ? TskDefaultFace::Pressed
                           : Active ? TskDefaultFace::Hot
                                    : TskDefaultFace::Plain);
    gfx::Font font = Parent.DefItemFont();
    font.charset = Parent.TextCharset(font);
    if (!MenuItem->enabled()) font.color = gfx::clBtnShadow;
    // The pressed caption moves one pixel right and down with the face.
    Rect r = Down ? image.rect().translated(1, 1) : image.rect();
    DrawSkinText(image, font, gfx::gbkToWide(MenuItem->caption()), r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    platform::ui::Canvas(bar).draw(ObjectRect.left, ObjectRect.top, image);
}

// Fits a look to the item's current width. Picture is dereferenced, so DrawSkinned tests it before
// the first call.
Bitmap TskSkinMainMenuBarItem::Strip(const Rect& look, bool stretch) const {
    Bitmap strip;
    BuildHorzSkinStrip(ItemLeftOffset, ItemRightOffset, strip, *Picture, look, ObjectRect.width(), stretch);
    return strip;
}

void TskSkinMainMenuBarItem::DrawSkinned(Bitmap& bar) {
    const Rect normal = LookInPicture(Picture, SkinRect);
    if (!Picture || IsEmptyRect(normal) || IsEmptyRect(TextRect)) return;
    const Rect hot = IsEmptyRect(ActiveSkinRect) ? normal : ActiveSkinRect;
    const gfx::Color restColor = MenuItem->enabled() ? FontColor : UnEnabledFontColor;
    Bitmap image;
    gfx::Color color = ActiveFontColor;
    // The order matters: pressed beats a running animation, which beats a morph, and the plain hot
    // and normal looks come last.
    if (Down) {
        image = Strip(DownRect, false);
        color = DownFontColor;
    } else if (CanAnimate() && FrameIndex >= 1 && FrameIndex <= FrameCount) {
        const Rect& a = AnimateSkinRect;
        Rect frame;
        // An animation rectangle taller than the item holds its frames one below the other,
        // otherwise side by side. For an item 20 high and a rectangle 80 high with 4 frames, each
        // frame is 20 high and frame 3 starts 40 down.
        if (a.height() > SkinRect.height()) {
            const int h = a.height() / FrameCount;
            frame = Rect::fromSize(a.left, a.top + (FrameIndex - 1) * h, a.width(), h);
        } else {
            const int w = a.width() / FrameCount;
            frame = Rect::fromSize(a.left + (FrameIndex - 1) * w, a.top, w, a.height());
        }
        image = Strip(frame, StretchEffect);
    } else if (CanMorph() && MorphUnderWay()) {
        image = Morphed(Strip(normal, false), Strip(ActiveSkinRect, StretchEffect));
        // The caption colour is not blended: it switches with Active while the background is still
        // morphing.
        color = Active ? ActiveFontColor : restColor;
    } else if (Active) {
        image = Strip(hot, StretchEffect);
    } else {
        image = Strip(normal, false);
        color = restColor;
    }
    DrawCaption(image, color);
    platform::ui::Canvas(bar).draw(ObjectRect.left, ObjectRect.top, image);
}

void TskSkinMainMenuBarItem::DrawCaption(Bitmap& image, gfx::Color color) const {
    const gfx::Font font = ItemFont(color);
    const std::u16string text = gfx::gbkToWide(MenuItem->caption());
    // Measured from the top-left of the text rectangle, widened by 2.
    Rect r{TextRect.left, TextRect.top, TextRect.left + MeasureWideTextWidth(font, text) + 2,
           TextRect.bottom};
    // The rectangle is relative to the item's own image. With the text at 10 and a caption 50 wide
    // it ends at 62; in the 72 wide item from MeasureSize that leaves the same 10 on the right as
    // a 60 wide look with its text from 10 to 50.
    DrawSkinText(image, font, text, r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

} // namespace skin
