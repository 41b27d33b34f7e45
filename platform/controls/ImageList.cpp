/*
 * Holds bitmaps with their transparent colours and draws them by index, plain, masked or greyed.
 * Each change of the list takes a new stamp, by which users of the list can tell that something
 * they made from it is out of date. The greyed look is built anew at each draw from one-colour
 * shapes.
 */
#include "ImageList.h"

#include "Bevels.h"

#include "platform/ui/Canvas.h"

#include <atomic>
#include <stdexcept>
#include <string>

using namespace platform::ui;

namespace platform::controls {

namespace {

// One counter serves all lists, and being atomic it gives no number twice, even across threads.
std::uint64_t newStamp() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

} // namespace

ImageList::ImageList(Component* owner, int width, int height)
    : Component(owner), width_(width), height_(height), stamp_(newStamp()) {}

int ImageList::add(const gfx::Bitmap& image, gfx::Color transparent) {
    images_.push_back({image, transparent});
    stamp_ = newStamp();
    return count() - 1;
}

void ImageList::clear() {
    images_.clear();
    stamp_ = newStamp();
}

const gfx::Bitmap& ImageList::image(int index) const {
    if (index < 0 || index >= count()) throw std::out_of_range("image index " + std::to_string(index));
    return images_[index].image;
}

gfx::Color ImageList::transparentColor(int index) const {
    // Called only for its range check, which throws before the entry is read.
    image(index);
    return images_[index].transparent;
}

void ImageList::draw(Canvas& canvas, int x, int y, int index, bool enabled) const {
    if (index < 0 || index >= count()) return;
    const Entry& entry = images_[index];
    if (!enabled) {
        // The highlight goes first so that the shadow, one pixel up and left, covers it where they
        // overlap.
        const Shape highlight = shapeOf(index, gfx::colorToRGB(gfx::clBtnHighlight));
        drawMasked(canvas, x + 1, y + 1, highlight.image, highlight.key);
        const Shape shadow = shapeOf(index, gfx::colorToRGB(gfx::clBtnShadow));
        drawMasked(canvas, x, y, shadow.image, shadow.key);
    } else if (entry.transparent == gfx::clNone) {
        canvas.draw(x, y, entry.image);
    } else {
        drawMasked(canvas, x, y, entry.image, entry.transparent);
    }
}

ImageList::Shape ImageList::shapeOf(int index, gfx::Color color) const {
    const Entry& entry = images_[index];
    const gfx::Color seeThrough = gfx::colorToRGB(entry.transparent);
    // Flipping all colour bits gives a key that cannot equal the colour: 0x808080 gets 0x7F7F7F.
    Shape shape{gfx::Bitmap(entry.image.width(), entry.image.height()), color ^ 0x00FFFFFF};
    for (int y = 0; y < entry.image.height(); ++y)
        for (int x = 0; x < entry.image.width(); ++x) {
            // Without a transparent colour every pixel belongs to the shape, which is then a full
            // rectangle.
            const bool outside = entry.transparent != gfx::clNone && entry.image.pixel(x, y) == seeThrough;
            shape.image.setPixel(x, y, outside ? shape.key : color);
        }
    return shape;
}

} // namespace platform::controls
