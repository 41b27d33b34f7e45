// The up-down's looks: unskinned buttons with black arrows, the skin
// picture with hot and pressed button pieces, and freely sized buttons
// built from the skin's "resizebutton".

#include "HotLook.h"
#include "ResizeButtonFace.h"
#include "TskSkinUpDown.h"

#include "skin/draw/FrameImages.h"
#include "skin/draw/Glyphs.h"

using platform::gfx::Bitmap;

namespace skin {

namespace {

// Button 0 raises the position, so it points up or right, matching its place in CalcButtonRects().
int arrowKind(int button, TUDOrientation orientation) {
    const bool vertical = orientation == TUDOrientation::udVertical;
    if (button == 0) return vertical ? akUp : akRight;
    return vertical ? akDown : akLeft;
}

} // namespace

void TskSkinUpDown::PaintDefaultImage(Bitmap& image) {
    CalcButtonRects();
    {
        // The inner block ends the canvas before the arrows are drawn straight onto the bitmap.
        platform::ui::Canvas canvas(image);
        for (const Button& b : Buttons)
            PaintHotPart(canvas, b.rect, b.MouseIn, b.Down && b.MouseIn);
    }
    for (int i = 0; i < 2; ++i)
        DrawArrowMark(image, Buttons[i].rect, arrowKind(i, orientation_), platform::gfx::clBlack);
}

void TskSkinUpDown::PaintSkinImage(Bitmap& image) {
    if (!UseSkinSize) {
        CalcButtonRects();
        for (int i = 0; i < 2; ++i)
            paintResizeButton(image, i);
        return;
    }
    PaintSkinPictureOrFace(image);
    // Without a picture there are no button pieces to lay over the face just painted.
    if (!SkinPicture) return;
    const Rect active[2] = {SkinActiveUpButtonRect, SkinActiveDownButtonRect};
    const Rect down[2] = {SkinDownUpButtonRect, SkinDownDownButtonRect};
    for (int i = 0; i < 2; ++i) {
        const Button& b = Buttons[i];
        // Down counts only with the pointer on the button. A normal button gets an empty piece and
        // keeps what the whole picture shows there.
        const Rect piece = b.Down && b.MouseIn ? down[i] : b.MouseIn ? active[i] : Rect{};
        if (!piece.isEmpty())
            StretchCopy(*SkinPicture, piece, image,
                        Rect::fromSize(b.rect.left, b.rect.top, piece.width(), piece.height()));
    }
}

void TskSkinUpDown::paintResizeButton(Bitmap& image, int button) {
    const Button& b = Buttons[button];
    const int W = b.rect.width(), H = b.rect.height();
    // A very small control can leave a button with no area, and no bitmap is made for it.
    if (W <= 0 || H <= 0) return;
    Bitmap face(W, H);
    const bool pressed = b.Down && b.MouseIn;
    platform::gfx::Color color = 0;
    if (BuildResizeButtonFace(SkinData(), pressed, b.MouseIn, face, color)) {
        Rect arrowRect = face.rect();
        // Moving only the left and top edges pushes the arrow's box inwards, so a 25 by 25 face
        // leaves 23 by 23 for the arrow.
        if (pressed) {
            arrowRect.left += 2;
            arrowRect.top += 2;
        }
        DrawArrowMark(face, arrowRect, arrowKind(button, orientation_), color);
    }
    StretchCopy(face, face.rect(), image, b.rect);
}

} // namespace skin
