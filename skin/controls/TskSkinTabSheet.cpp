/*
 * Paints a page's background from its page control's skin by tiling one piece of it into a bitmap
 * the size of the page. The window procedure answers background erasing that way and repaints
 * after each size change.
 */
#include "TskSkinTabSheet.h"

#include "TskSkinPageControl.h"

#include "skin/draw/PixelCopy.h"

#include "platform/ui/Canvas.h"

using namespace platform::ui;
using platform::gfx::Bitmap;

namespace skin {

TskSkinCustomTabSheet::TskSkinCustomTabSheet(Component* owner) : TabSheet(owner) {}

void TskSkinCustomTabSheet::PaintBackground(Canvas& canvas) {
    auto* owner = dynamic_cast<TskSkinPageControl*>(parent());
    if (width() < 1 || height() < 1 || !owner) return;
    // Loads the owner's skin fields first, since the branches below read them.
    owner->LoadSkinParams();
    Bitmap image(width(), height());
    if (owner->SkinIndex == -1) {
        image.fill(platform::gfx::clBtnFace);
    } else if (owner->BGPictureIndex != -1) {
        const Bitmap* picture = owner->SkinData()->ActivePicture(owner->BGPictureIndex);
        // A missing or empty picture tiles nothing.
        if (!picture || picture->isEmpty()) return;
        TileBoth(*picture, picture->rect(), image, image.rect());
    } else {
        // ClRect counts from the corner of SkinRect, so a ClRect left of 4 with a SkinRect left of
        // 100 reads from x 104.
        const Rect piece = owner->ClRect.translated(owner->SkinRect.left, owner->SkinRect.top);
        if (!owner->Picture || piece.isEmpty()) return;
        TileBoth(*owner->Picture, piece, image, image.rect());
    }
    canvas.draw(0, 0, image);
}

void TskSkinCustomTabSheet::wndProc(Message& m) {
    if (m.msg == WM_ERASEBKGND) {
        if (auto* canvas = fromParam<Canvas>(m.wParam)) PaintBackground(*canvas);
        // A nonzero result reports the background as erased.
        m.result = 1;
        return;
    }
    TabSheet::wndProc(m);
    if (m.msg == WM_SIZE) invalidate();
}

} // namespace skin
