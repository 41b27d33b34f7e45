/*
 * Draws the client's 16 by 16 pictures with canvas calls. A picture starts from blank() or from
 * another picture, passes through painted() with a drawing function, and ends in an image list or
 * in the returned array. Each Fill function clears its list first, so a second call replaces the
 * pictures instead of appending to them. A picture is known only by its position, so the order of
 * the add calls has to agree with the order given in the header.
 */
#include "MainImages.h"

#include "platform/controls/ImageList.h"
#include "platform/ui/Canvas.h"

namespace client {

namespace {

namespace gfx = platform::gfx;
using platform::ui::Canvas;
using platform::ui::Rect;

// Side of each picture in pixels. The coordinates in the drawing code are written out for 16 and
// do not follow a change here.
constexpr int kSize = 16;
// Pixels of this colour are left out when a picture is drawn.
const gfx::Color kTransparent = gfx::rgb(255, 0, 255);

// The fill covers the whole bitmap, so whatever a drawing function leaves untouched stays
// see-through.
gfx::Bitmap blank() {
    gfx::Bitmap image(kSize, kSize);
    image.fill(kTransparent);
    return image;
}

// `image` with what `paint` draws on it; the canvas is gone before the picture is used.
template <class Paint> gfx::Bitmap painted(gfx::Bitmap image, Paint&& paint) {
    {
        Canvas canvas(image);
        paint(canvas);
    }
    return image;
}

// A speech bubble in the product's blue.
void drawMark(Canvas& canvas) {
    canvas.roundRect({1, 1, 15, 12}, 6, 6, gfx::rgb(40, 110, 200), gfx::rgb(20, 60, 130));
    // The tail's upper corners lie at y 11, inside the bubble that reaches down to 12, so the two
    // shapes join without a gap.
    canvas.polygon({{4, 11}, {8, 11}, {3, 15}}, gfx::rgb(40, 110, 200), gfx::rgb(20, 60, 130));
    canvas.fillRect({4, 5, 12, 7}, gfx::rgb(255, 255, 255));
}

// An envelope whose top edge lies at `top`.
void drawEnvelope(Canvas& canvas, int top) {
    // Ten wide and seven high, against the right edge. With top 9 it ends at 16, the lower edge of
    // the picture; with top 3 it ends at 10.
    const Rect body{6, top, 16, top + 7};
    canvas.fillRect(body, gfx::rgb(255, 230, 120));
    canvas.frameRect(body, gfx::rgb(150, 100, 0));
    // The flap is two strokes that meet at (11, top + 4), which is (11, 13) for top 9.
    canvas.line({6, top}, {11, top + 4}, gfx::rgb(150, 100, 0));
    canvas.line({11, top + 4}, {16, top - 1}, gfx::rgb(150, 100, 0));
}

// A red cross over the lower right quarter.
void drawCross(Canvas& canvas) {
    const gfx::Color red = gfx::rgb(210, 30, 30);
    // The second pass repeats both strokes one pixel to the right, which makes them two pixels
    // wide.
    for (int shift : {0, 1}) {
        canvas.line({8 + shift, 8}, {15 + shift, 15}, red);
        canvas.line({15 + shift, 8}, {8 + shift, 15}, red);
    }
}

// A plus or minus sign in a box, as on a tree's fold button.
gfx::Bitmap foldSign(bool plus) {
    return painted(blank(), [plus](Canvas& canvas) {
        canvas.fillRect({2, 2, 14, 14}, gfx::rgb(255, 255, 255));
        canvas.frameRect({2, 2, 14, 14}, gfx::rgb(90, 110, 140));
        // This bar spans 5 to 11 by 7 to 9, centred on (8, 8) like the box. The plus adds the same
        // bar upright, so both signs share the horizontal stroke.
        canvas.fillRect({5, 7, 11, 9}, gfx::rgb(20, 60, 130));
        if (plus) canvas.fillRect({7, 5, 9, 11}, gfx::rgb(20, 60, 130));
    });
}

// A head and shoulders in `color`.
gfx::Bitmap person(gfx::Color color) {
    return painted(blank(), [&](Canvas& canvas) {
        // Corners as large as the 6 by 6 box make the head round; on the wider box below they only
        // round off the shoulders.
        canvas.roundRect({5, 1, 11, 7}, 6, 6, color, gfx::rgb(60, 60, 60));
        canvas.roundRect({2, 8, 14, 16}, 6, 6, color, gfx::rgb(60, 60, 60));
    });
}

} // namespace

std::array<gfx::Bitmap, 5> VisitorToolGlyphs() {
    // No glyph may paint (0, 15), the bottom left pixel that has to stay transparent. The person
    // begins at x 2, the bubble's tail reaches x 3, and the map sheet starts at x 1.
    const gfx::Bitmap gone = painted(person(gfx::rgb(170, 170, 170)), drawCross);
    const gfx::Bitmap closeChat = painted(blank(), [](Canvas& canvas) {
        drawMark(canvas);
        drawCross(canvas);
    });
    const gfx::Bitmap pin = painted(blank(), [](Canvas& canvas) {
        canvas.fillRect({1, 10, 15, 15}, gfx::rgb(200, 230, 180));
        canvas.frameRect({1, 10, 15, 15}, gfx::rgb(90, 130, 80));
        // The point goes on before the head, so that the head covers its flat top edge at y 6.
        canvas.polygon({{4, 6}, {12, 6}, {8, 14}}, gfx::rgb(220, 40, 40), gfx::rgb(130, 0, 0));
        canvas.roundRect({3, 1, 13, 11}, 10, 10, gfx::rgb(220, 40, 40), gfx::rgb(130, 0, 0));
        canvas.roundRect({6, 4, 10, 8}, 4, 4, gfx::rgb(255, 255, 255), gfx::rgb(255, 255, 255));
    });
    return {gone, closeChat, foldSign(true), foldSign(false), pin};
}

void FillTrayImages(platform::controls::ImageList& list) {
    list.clear();
    const gfx::Bitmap mark = painted(blank(), drawMark);
    list.add(mark, kTransparent);
    // The envelope rises two pixels with each picture. Positions 1 to 4 hold these steps, and the
    // bare mark stands at 0 and 5.
    for (int top : {9, 7, 5, 3})
        list.add(painted(mark, [top](Canvas& canvas) { drawEnvelope(canvas, top); }), kTransparent);
    list.add(mark, kTransparent);
}

void FillTrayLeaveImages(platform::controls::ImageList& list) {
    list.clear();
    list.add(painted(blank(),
                     [](Canvas& canvas) {
                         drawMark(canvas);
                         // Drawn after the mark, so that the round badge covers the bubble's lower
                         // right part and the bar then lies on the badge.
                         canvas.roundRect({7, 7, 16, 16}, 9, 9, gfx::rgb(220, 30, 30), gfx::rgb(140, 0, 0));
                         canvas.fillRect({9, 11, 14, 13}, gfx::rgb(255, 255, 255));
                     }),
             kTransparent);
}

void FillVisitorStatusImages(platform::controls::ImageList& list) {
    list.clear();
    const gfx::Color pen = gfx::rgb(60, 60, 60), blue = gfx::rgb(60, 120, 200);
    // Serves the ten pictures that start from a blank ground; the two persons below are finished
    // bitmaps and go into the list directly. A picture inserted between two others would shift the
    // position of those after it.
    const auto add = [&](auto&& paint) { list.add(painted(blank(), paint), kTransparent); };
    list.add(person(gfx::rgb(60, 170, 60)), kTransparent);
    list.add(person(gfx::rgb(170, 170, 170)), kTransparent);
    // Two persons.
    add([&](Canvas& canvas) {
        canvas.roundRect({1, 2, 8, 9}, 6, 6, blue, pen);
        canvas.roundRect({8, 2, 15, 9}, 6, 6, blue, pen);
        canvas.roundRect({0, 9, 16, 16}, 6, 6, blue, pen);
    });
    // A number badge.
    add([&](Canvas& canvas) {
        canvas.roundRect({1, 3, 15, 13}, 4, 4, gfx::rgb(250, 200, 60), pen);
        // Each upright leans by one pixel, the first running from (6, 5) to (5, 12). With the
        // crossbars at y 7 and 10 they form a number sign.
        for (int x : {6, 10})
            canvas.line({x, 5}, {x - 1, 12}, pen);
        for (int y : {7, 10})
            canvas.line({4, y}, {12, y}, pen);
    });
    // A card.
    add([&](Canvas& canvas) {
        canvas.roundRect({0, 3, 16, 14}, 3, 3, gfx::rgb(250, 250, 240), pen);
        canvas.fillRect({2, 5, 6, 10}, blue);
        for (int y : {6, 8, 10})
            canvas.line({8, y}, {14, y}, pen);
    });
    // "IP" on a plate.
    add([&](Canvas& canvas) {
        canvas.roundRect({0, 2, 16, 14}, 3, 3, blue, pen);
        const gfx::Color white = gfx::rgb(255, 255, 255);
        // This stroke alone is the I; the next four are the stem, top, right side and middle of
        // the P.
        canvas.line({4, 5}, {4, 11}, white);
        canvas.line({7, 5}, {7, 11}, white);
        canvas.line({7, 5}, {11, 5}, white);
        canvas.line({11, 5}, {11, 8}, white);
        canvas.line({7, 8}, {11, 8}, white);
    });
    // A house.
    add([&](Canvas& canvas) {
        canvas.polygon({{1, 8}, {8, 1}, {15, 8}}, gfx::rgb(200, 60, 40), pen);
        canvas.fillRect({3, 8, 13, 15}, gfx::rgb(240, 220, 180));
        canvas.frameRect({3, 8, 13, 15}, pen);
        // The door comes last, since the wall's fill would otherwise cover it.
        canvas.fillRect({7, 10, 10, 15}, gfx::rgb(120, 80, 40));
    });
    // A clock.
    add([&](Canvas& canvas) {
        canvas.roundRect({1, 1, 15, 15}, 14, 14, gfx::rgb(255, 255, 255), pen);
        // Both hands start at the centre (8, 8). One goes up by 5 and the other right by 4, so the
        // clock reads three.
        canvas.line({8, 8}, {8, 3}, pen);
        canvas.line({8, 8}, {12, 8}, pen);
    });
    // A list.
    add([&](Canvas& canvas) {
        canvas.fillRect({2, 1, 14, 15}, gfx::rgb(255, 255, 255));
        canvas.frameRect({2, 1, 14, 15}, pen);
        for (int y : {4, 7, 10})
            canvas.line({4, y}, {12, y}, blue);
    });
    // A group of three.
    add([&](Canvas& canvas) {
        const gfx::Color green = gfx::rgb(60, 170, 60);
        canvas.roundRect({0, 4, 6, 10}, 6, 6, green, pen);
        canvas.roundRect({10, 4, 16, 10}, 6, 6, green, pen);
        // The middle person is drawn after the green heads, so that it lies in front where they
        // overlap, as between x 5 and 6 on the left.
        canvas.roundRect({5, 1, 11, 7}, 6, 6, blue, pen);
        canvas.roundRect({2, 8, 14, 16}, 6, 6, blue, pen);
    });
    // An "i" sign.
    add([&](Canvas& canvas) {
        canvas.roundRect({1, 1, 15, 15}, 14, 14, blue, pen);
        canvas.fillRect({7, 4, 9, 6}, gfx::rgb(255, 255, 255));
        canvas.fillRect({7, 7, 9, 12}, gfx::rgb(255, 255, 255));
    });
    // An envelope.
    add([](Canvas& canvas) {
        canvas.fillRect({1, 4, 15, 13}, gfx::rgb(255, 230, 120));
        canvas.frameRect({1, 4, 15, 13}, gfx::rgb(150, 100, 0));
        canvas.line({1, 4}, {8, 9}, gfx::rgb(150, 100, 0));
        canvas.line({8, 9}, {15, 4}, gfx::rgb(150, 100, 0));
    });
}

} // namespace client
