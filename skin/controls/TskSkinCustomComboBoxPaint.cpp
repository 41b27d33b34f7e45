// The combo box's looks: the frame and the drop-down button, and in the
// text area the item selected (the one taken before the list opened while
// it is open).

#include "HotLook.h"
#include "ResizeButtonFace.h"
#include "TskCustomEdit.h"
#include "TskSkinCustomComboBox.h"

#include "skin/draw/Glyphs.h"
#include "skin/draw/ImageBuilders.h"
#include "skin/draw/SkinText.h"

#include "platform/controls/ImageList.h"
#include "platform/ui/Canvas.h"

using namespace platform::ui;
using platform::controls::odFocused;
using platform::gfx::Bitmap;

namespace skin {

// The index is checked against the current item count, so -1 or an index past the end, such as 5
// in a list of 5 items, comes back as -1. paintTextArea then leaves the text area without an item.
int TskSkinCustomComboBox::shownIndex() const {
    const int index = listBox_->visible() ? OldItemIndex : listBox_->ItemIndex();
    return index >= 0 && index < listBox_->ListBox().count() ? index : -1;
}

// The skin's name, style and height apply only with both a skin and UseSkinFont; the charset of
// the skin's string resources is set in either case. The colour is left to paintTextArea, which
// picks it by state.
platform::gfx::Font TskSkinCustomComboBox::textFont() const {
    platform::gfx::Font f = SkinIndex != -1 && UseSkinFont ? font() : DefaultFont();
    if (SkinIndex != -1 && UseSkinFont) {
        f.name = SkinFontName;
        f.style = SkinFontStyle;
        f.height = SkinFontHeight;
    }
    if (SkinData() && SkinData()->ResourceStrData()) f.charset = SkinData()->ResourceStrData()->CharSet;
    return f;
}

void TskSkinCustomComboBox::PaintDefaultImage(Bitmap& image) {
    CalcRects();
    {
        // The inner block ends the canvas before the arrow and the text area are drawn into the
        // same bitmap.
        Canvas canvas(image);
        const Rect client = image.rect();
        canvas.fillRect(client, platform::gfx::clBtnFace);
        canvas.frameRect(client, platform::gfx::clBtnShadow);
        canvas.fillRect(client.inflated(-2, -2), DefaultColor);
        PaintHotPart(canvas, ButtonRect, ButtonActive, ButtonDown && ButtonActive);
    }
    DrawArrowMark(image, ButtonRect, akDown, enabled() ? platform::gfx::clBlack : platform::gfx::clBtnShadow);
    paintTextArea(image);
}

void TskSkinCustomComboBox::PaintSkinImage(Bitmap& image) {
    CalcRects();
    // With an inner edit the keyboard focus may lie there and not on the combo box, so both are
    // asked. An empty ActiveSkinRect means there is no hot look, whatever the mouse or focus does.
    const bool hot = !ActiveSkinRect.isEmpty() && (MouseIn || focused() || (edit_ && edit_->focused()));
    // Only the plain look at the skin's own size, or a skin without a picture, takes the other
    // branch.
    if (SkinPicture && (hot || !UseSkinSize)) {
        // At the look's own height; stretched onto the control without UseSkinSize.
        const Rect look = hot ? ActiveSkinRect : SkinPictureRect;
        Bitmap strip;
        // The right end's width is counted from CornerRightTop to the look's edge: a look 100 wide
        // with CornerRightTop.x at 80 keeps 20 pixels.
        BuildHorzSkinStrip(CornerLeftTop.x, look.width() - CornerRightTop.x, strip, *SkinPicture, look,
                           width(), false);
        StretchCopy(strip, strip.rect(), image, UseSkinSize ? strip.rect() : image.rect());
    } else {
        PaintSkinPictureOrFace(image);
    }
    // Without UseSkinSize the button's height need not match the skin's piece, so a face is built
    // for ButtonRect. Otherwise the piece is copied from the picture at the button's corner.
    if (!UseSkinSize)
        paintResizeButton(image);
    else if (SkinPicture)
        PaintButtonPiece(*SkinPicture, {SkinUnEnabledButtonRect, SkinDownButtonRect, SkinActiveButtonRect},
                         enabled(), ButtonDown, ButtonActive, image, ButtonRect.topLeft());
    paintTextArea(image);
}

void TskSkinCustomComboBox::paintResizeButton(Bitmap& image) {
    if (ButtonRect.width() <= 0 || ButtonRect.height() <= 0) return;
    Bitmap face(ButtonRect.width(), ButtonRect.height());
    const bool pressed = ButtonDown && ButtonActive;
    platform::gfx::Color color = 0;
    // On false nothing is drawn and the frame stays visible in the button's place. On true, color
    // holds the colour for the arrow.
    if (!BuildResizeButtonFace(SkinData(), pressed, ButtonActive, face, color)) return;
    // Pressing lowers only the top of the arrow's rectangle: on a face 20 high it runs from 2 to
    // 20, so its middle moves from 10 to 11. A disabled control shows the face without an arrow.
    if (enabled()) DrawArrowMark(face, {0, pressed ? 2 : 0, face.width(), face.height()}, akDown, color);
    StretchCopy(face, face.rect(), image, ButtonRect);
}

// An empty result is a valid answer: it tells paintTextArea to take the background from the frame
// already painted.
Bitmap TskSkinCustomComboBox::textAreaBackground(bool skinned) {
    Bitmap area(TextRect.width(), TextRect.height());
    if (!skinned) {
        area.fill(focused() ? platform::gfx::clHighlight : DefaultColor);
        return area;
    }
    Rect look = SkinItemRect;
    bool stretch = ItemStretch;
    // Focus wins over hover. An empty SkinFocusItemRect doesn't fall back to SkinItemRect but
    // gives the empty result below.
    if (focused()) {
        look = SkinFocusItemRect;
        stretch = FocusItemStretch;
    } else if (MouseIn && !SkinActiveItemRect.isEmpty() && !ActiveSkinRect.isEmpty()) {
        look = SkinActiveItemRect;
    }
    if (look.isEmpty() || !SkinPicture) return {};
    Bitmap strip;
    BuildHorzSkinStrip(ItemLeftOffset, ItemRightOffset, strip, *SkinPicture, look, TextRect.width(), stretch);
    if (UseSkinSize) return strip;
    Bitmap stretched(TextRect.width(), TextRect.height());
    StretchCopy(strip, strip.rect(), stretched, stretched.rect());
    return stretched;
}

// Runs last in both image painters, because it may copy the finished frame back as its background.
// All drawing goes into a separate bitmap whose origin is TextRect's corner, so the coordinates
// here are relative to that.
void TskSkinCustomComboBox::paintTextArea(Bitmap& image) {
    // The inner edit draws the text of the edit style.
    if (TextRect.width() <= 0 || edit_) return;
    const bool skinned = SkinIndex != -1;
    Bitmap area = textAreaBackground(skinned);
    if (area.isEmpty()) {
        // The frame's own picture stays under the text.
        area.setSize(TextRect.width(), TextRect.height());
        StretchCopy(image, TextRect, area, area.rect());
    }
    platform::gfx::Font f = textFont();
    Rect text = area.rect().inflated(-2, 0);
    if (skinned) {
        text = SkinItemTextRect;
        // The text rectangle is given for the skin's own piece, so its right edge moves by the
        // difference in width. With a piece 100 wide, a right edge at 95 and TextRect 160 wide it
        // becomes 155, keeping the margin of 5.
        text.right +=
            TextRect.width() - (SkinItemRect.isEmpty() ? SkinClientRect.width() : SkinItemRect.width());
        if (!UseSkinSize) text.bottom += height() - SkinPictureRect.height();
        // Greyed when disabled at any height, as the edit style greys its text.
        f.color = !enabled()                             ? DisabledTextColor()
                  : focused()                            ? SkinFocusFontColor
                  : MouseIn && !ActiveSkinRect.isEmpty() ? SkinActiveFontColor
                                                         : SkinFontColor;
    } else {
        f.color = focused() ? platform::gfx::clHighlightText : DefaultFont().color;
    }
    const int index = shownIndex();
    const unsigned state = focused() ? odFocused : 0;
    if (index >= 0) {
        Canvas canvas(area);
        // A handler replaces the image, the text and the skinned focus rectangle. It gets the text
        // rectangle and the focus state, but not the font chosen above.
        if (OnComboBoxDrawItem) {
            OnComboBoxDrawItem(canvas, index, area.width(), area.height(), text, state);
        } else {
            if (skinned && focused() && ShowFocus) canvas.drawFocusRect(area.rect());
            if (const auto* images = listBox_->Images()) {
                const int image = listBox_->ImageIndex() >= 0 ? listBox_->ImageIndex() : index;
                // A negative ImageIndex makes the item's own index pick the image. When the image
                // list is too short nothing is drawn, yet the text still moves right, so all items
                // stay aligned.
                if (image < images->count())
                    images->draw(canvas, text.left, text.top + text.height() / 2 - images->height() / 2,
                                 image);
                text.left += images->width() + 2;
            }
            DrawTextLeftVCenter(area, f, listBox_->ListBox().itemText(index), text);
        }
    }
    // The default look marks focus even when no item is shown; the skinned one needs an item and
    // ShowFocus.
    if (!skinned && focused()) {
        Canvas canvas(area);
        canvas.drawFocusRect(area.rect());
    }
    StretchCopy(area, area.rect(), image,
                Rect::fromSize(TextRect.left, TextRect.top, area.width(), area.height()));
}

} // namespace skin
