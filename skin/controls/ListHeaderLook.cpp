/*
 * Paints a list's header section by section and fills the room after the last one.
 * LookUpListHeader copies the rects, colours and picture out of the skin data; PaintListHeader
 * then builds each section in a bitmap, background first and caption or onDraw over it, and draws
 * it at its place. A null Picture in the look selects the plain boxes.
 */
#include "ListHeaderLook.h"

#include "skin/data/TskSkinData.h"
#include "skin/draw/FrameImages.h"
#include "skin/draw/ImageBuilders.h"
#include "skin/draw/Pen.h"
#include "skin/draw/SkinText.h"

#include "platform/controls/ImageList.h"

#include <algorithm>

namespace gfx = platform::gfx;
using platform::controls::ColumnAlignment;
using platform::controls::ListColumn;
using platform::controls::ListView;

namespace skin {

namespace {

constexpr gfx::Color kPressedFrame = 0x800000;
constexpr gfx::Color kPressedFill = 0xB59385;
// Between the image and the caption, and the caption's distance from a right edge.
constexpr int kGap = 10;
// Kept free at both ends: a section 120 wide leaves 5 to 115 for image and caption.
constexpr int kInset = 5;

bool skinned(const ListHeaderLook& look) {
    return look.Picture != nullptr;
}

TskFrameLook frameLook(const ListHeaderLook& look) {
    return {look.CornerLeftTop, look.CornerRightTop, look.CornerLeftBottom, look.CornerRightBottom,
            look.ClientRect};
}

// A piece of the skin fitted to W by H: nine regions when the look has
// bottom corners, else a strip of the source's height stretched to H.
// `openRight` leaves the right end unfixed (the header after the last section).
gfx::Bitmap fittedPiece(const ListHeaderLook& look, const Rect& source, int W, int H, bool openRight) {
    gfx::Bitmap image(W, H);
    if (look.CornerLeftBottom != Point{}) {
        const TskFrameLook frame = frameLook(look);
        const TskFrameFit fit = FitFrameLook(frame, source.width(), source.height(), W, H);
        if (openRight)
            BuildControlFrameImage2(frame, source, *look.Picture, image, fit, true);
        else
            BuildControlFrameImage(frame, source, *look.Picture, image, fit, true);
        return image;
    }
    gfx::Bitmap strip;
    // right is the width of the fixed right end, not a position: a source 100 wide with its corner
    // at 90 gives 10.
    const int left = look.CornerLeftTop.x, right = source.width() - look.CornerRightTop.x;
    if (openRight)
        BuildHorzSkinStripLeft(left, right, strip, *look.Picture, source, W, look.Stretch);
    else
        BuildHorzSkinStrip(left, right, strip, *look.Picture, source, W, look.Stretch);
    // An empty strip leaves the image as it was created.
    if (!strip.isEmpty()) StretchCopy(strip, strip.rect(), image, image.rect());
    return image;
}

// The frame goes on after the fill, which covers the edge pixels too.
void plainBox(gfx::Bitmap& image, bool pressed) {
    FillRect(image, image.rect(), pressed ? kPressedFill : gfx::clBtnFace);
    DrawRectangle(image, image.rect(), pressed ? kPressedFrame : gfx::clBtnShadow);
}

gfx::Bitmap sectionImage(const ListView& view, const ListHeaderLook& look, const ListColumn& column, int W,
                         int H, bool pressed, const TskDrawHeaderSectionEvent& onDraw) {
    gfx::Bitmap image(W, H);
    gfx::Font font = view.font();
    if (skinned(look)) {
        image = fittedPiece(look, pressed ? look.DownSkinRect : look.SkinRect, W, H, false);
        font.color = pressed ? look.DownFontColor : look.FontColor;
    } else {
        plainBox(image, pressed);
        font.color = gfx::clBtnText;
    }
    // onDraw replaces only the caption; the background is already painted when it is called.
    if (onDraw) {
        platform::ui::Canvas canvas(image);
        onDraw(canvas, column, pressed, {0, 0, W, H});
    } else {
        DrawHeaderCaption(image, view, column, font);
    }
    return image;
}

} // namespace

ListHeaderLook LookUpListHeader(const TskSkinData* data, const std::string& name) {
    ListHeaderLook look;
    if (!data || data->Empty) return look;
    const int index = data->GetControlIndex(name);
    if (index < 0) return look;
    // A control of this name but another kind fails the cast and gives the default look.
    const auto* d =
        dynamic_cast<const TskDataSkinButtonControl*>(data->CtrlList[static_cast<std::size_t>(index)].get());
    if (!d) return look;
    look.CornerLeftTop = d->lefttoppoint;
    look.CornerRightTop = d->righttoppoint;
    look.CornerLeftBottom = d->leftbottompoint;
    look.CornerRightBottom = d->rightbottompoint;
    look.SkinRect = d->skinrect;
    look.ClientRect = d->clientrect;
    // Missing pieces fall back in a chain, down to active to normal, so ActiveSkinRect must be set
    // before DownSkinRect reads it.
    look.ActiveSkinRect = d->activeskinrect.isEmpty() ? d->skinrect : d->activeskinrect;
    look.DownSkinRect = d->downskinrect.isEmpty() ? look.ActiveSkinRect : d->downskinrect;
    look.FontColor = static_cast<gfx::Color>(d->fontcolor);
    look.ActiveFontColor = static_cast<gfx::Color>(d->activefontcolor);
    look.DownFontColor = static_cast<gfx::Color>(d->downfontcolor);
    look.Stretch = d->stretcheffect;
    look.Picture = data->ActivePicture(d->pictureindex);
    // Without a normal piece there is nothing to fit, so the header is drawn as plain boxes.
    if (look.SkinRect.isEmpty()) look.Picture = nullptr;
    return look;
}

void DrawHeaderCaption(gfx::Bitmap& section, const ListView& view, const ListColumn& column,
                       const gfx::Font& font) {
    const int W = section.width(), H = section.height();
    const Rect R{kInset, 0, W - kInset, H};
    const platform::controls::ImageList* images = view.smallImages();
    const bool withImage = images && column.imageIndex >= 0 && column.imageIndex < images->count();
    const int imageWidth = withImage ? images->width() : 0;
    const int reserved = withImage ? imageWidth + kGap : 0;
    std::string text = column.caption;
    // Shortened to the room beside the image: 110 less 16 and the gap of 10 leaves 84. A shortened
    // text differs from the caption, and that is how whole is found.
    ShortenTextToWidth(font, text, R.width() - reserved);
    const bool whole = text == column.caption;
    const int textWidth = TextWidth(font, text);
    int x = R.left;
    // With an image, only a whole caption is aligned; a shortened one starts at the left. For a
    // section 120 wide, image 16 and text 40, right alignment gives x 49 with the text ending at
    // 115, and centring gives x 27.
    if (withImage && whole) {
        if (column.alignment == ColumnAlignment::Right)
            x = R.right - textWidth - imageWidth - kGap;
        else if (column.alignment == ColumnAlignment::Center)
            x = R.left + R.width() / 2 - (textWidth + imageWidth + kGap) / 2;
    } else if (!withImage) {
        if (column.alignment == ColumnAlignment::Right)
            x = R.right - textWidth - kGap;
        else if (column.alignment == ColumnAlignment::Center)
            x = R.left + R.width() / 2 - textWidth / 2; // centred in R, its left edge included
    }
    if (withImage) {
        platform::ui::Canvas canvas(section);
        images->draw(canvas, x, H / 2 - images->height() / 2, column.imageIndex);
    }
    const int textLeft = x + reserved;
    // Without an image, right alignment can push x past the left edge: a text of 108 in a section
    // 120 wide gives 115 - 108 - 10 = -3, which becomes 5.
    DrawTextLineVCenter(section, font, text, {std::max(textLeft, R.left), 0, R.right, H});
}

void PaintListHeader(platform::ui::Canvas& canvas, const Rect& bounds, const ListView& view,
                     const ListHeaderLook& look, int pressedSection,
                     const TskDrawHeaderSectionEvent& onDraw) {
    int right = bounds.left;
    for (int column = 0; column < view.columnCount(); ++column) {
        const Rect r = view.sectionRect(column);
        if (r.isEmpty()) continue;
        canvas.draw(r.left, r.top,
                    sectionImage(view, look, view.column(column), r.width(), r.height(),
                                 column == pressedSection, onDraw));
        // The maximum puts the rest after the furthest section, even if the sections do not lie in
        // column order.
        right = std::max(right, r.right);
    }
    // Reaches one pixel past the bounds, so a plain box's right frame line falls outside them:
    // with bounds ending at 300 it lands in column 300.
    const Rect rest{right, bounds.top, bounds.right + 1, bounds.bottom};
    if (rest.isEmpty()) return;
    gfx::Bitmap image(rest.width(), rest.height());
    if (skinned(look))
        image = fittedPiece(look, look.SkinRect, rest.width(), rest.height(), true);
    else
        plainBox(image, false);
    canvas.draw(rest.left, rest.top, image);
}

} // namespace skin
