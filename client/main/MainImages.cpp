#include "MainImages.h"

#include "platform/controls/ImageList.h"
#include "platform/ui/Canvas.h"

namespace client {

namespace {

namespace gfx = platform::gfx;
using platform::ui::Canvas;
using platform::ui::Rect;

constexpr int kSize = 16;
// Pixels of this colour are left out when a picture is drawn.
const gfx::Color kTransparent = gfx::rgb(255, 0, 255);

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
    canvas.polygon({{4, 11}, {8, 11}, {3, 15}}, gfx::rgb(40, 110, 200), gfx::rgb(20, 60, 130));
    canvas.fillRect({4, 5, 12, 7}, gfx::rgb(255, 255, 255));
}

// An envelope whose top edge lies at `top`.
void drawEnvelope(Canvas& canvas, int top) {
    const Rect body{6, top, 16, top + 7};
    canvas.fillRect(body, gfx::rgb(255, 230, 120));
    canvas.frameRect(body, gfx::rgb(150, 100, 0));
    canvas.line({6, top}, {11, top + 4}, gfx::rgb(150, 100, 0));
    canvas.line({11, top + 4}, {16, top - 1}, gfx::rgb(150, 100, 0));
}

// A head and shoulders in `color`.
gfx::Bitmap person(gfx::Color color) {
    return painted(blank(), [&](Canvas& canvas) {
        canvas.roundRect({5, 1, 11, 7}, 6, 6, color, gfx::rgb(60, 60, 60));
        canvas.roundRect({2, 8, 14, 16}, 6, 6, color, gfx::rgb(60, 60, 60));
    });
}

} // namespace

void FillTrayImages(platform::controls::ImageList& list) {
    list.clear();
    const gfx::Bitmap mark = painted(blank(), drawMark);
    list.add(mark, kTransparent);
    for (int top : {9, 7, 5, 3})
        list.add(painted(mark, [top](Canvas& canvas) { drawEnvelope(canvas, top); }), kTransparent);
    list.add(mark, kTransparent);
}

void FillTrayLeaveImages(platform::controls::ImageList& list) {
    list.clear();
    list.add(painted(blank(),
                     [](Canvas& canvas) {
                         drawMark(canvas);
                         canvas.roundRect({7, 7, 16, 16}, 9, 9, gfx::rgb(220, 30, 30), gfx::rgb(140, 0, 0));
                         canvas.fillRect({9, 11, 14, 13}, gfx::rgb(255, 255, 255));
                     }),
             kTransparent);
}

void FillColleagueImages(platform::controls::ImageList& list) {
    list.clear();
    list.add(person(gfx::rgb(60, 170, 60)), kTransparent);
    list.add(person(gfx::rgb(170, 170, 170)), kTransparent);
    list.add(painted(blank(),
                     [](Canvas& canvas) {
                         const gfx::Color fill = gfx::rgb(60, 120, 200), pen = gfx::rgb(60, 60, 60);
                         canvas.roundRect({1, 2, 8, 9}, 6, 6, fill, pen);
                         canvas.roundRect({8, 2, 15, 9}, 6, 6, fill, pen);
                         canvas.roundRect({0, 9, 16, 16}, 6, 6, fill, pen);
                     }),
             kTransparent);
}

} // namespace client
