/*
 * Draws each icon by painting shapes one over another on a white square, so the order of the paint
 * calls decides what is seen. The visitor and the operator share one figure and differ in colour,
 * head height and the headset laid on top.
 */
#include "Icons.h"

#include "Canvas.h"

namespace programfiles {

using platform::gfx::Bitmap;
using platform::gfx::Color;
using platform::gfx::rgb;

namespace {

constexpr Color kGround = rgb(255, 255, 255);

Bitmap blank() {
    Bitmap picture(kIconSize, kIconSize);
    picture.fill(kGround);
    return picture;
}

void paintPerson(Bitmap& picture, double headY, Color color) {
    // Only the head follows headY. The body is the top of an ellipse centred below the picture,
    // from 10.8 down to 17, which leaves the last pixel row white.
    paint(picture, disc(9, headY, 3.5), color);
    paint(picture, above(ellipse(9, 18.2, 7.2, 7.4), 17), color);
}

} // namespace

Bitmap VisitorIcon() {
    Bitmap picture = blank();
    paintPerson(picture, 5.6, rgb(47, 111, 192));
    return picture;
}

Bitmap OperatorIcon() {
    Bitmap picture = blank();
    paintPerson(picture, 6.3, rgb(226, 120, 32));
    const Color headset = rgb(70, 70, 70);
    // The ring shares the head's centre but starts 0.9 outside its edge, and only its upper half
    // is kept as the band.
    paint(picture, above(ring(9, 6.3, 4.4, 5.6), 6.3), headset);
    paint(picture, roundedBox(2.5, 5.2, 5.0, 9.0, 1.0), headset);
    paint(picture, roundedBox(13.0, 5.2, 15.5, 9.0, 1.0), headset);
    return picture;
}

Bitmap InfoIcon() {
    Bitmap picture = blank();
    paint(picture, disc(9, 9, 8.6), rgb(40, 120, 200));
    paint(picture, disc(9, 5, 1.3), kGround);
    paint(picture, roundedBox(8, 7.6, 10, 14, 0.4), kGround);
    return picture;
}

} // namespace programfiles
