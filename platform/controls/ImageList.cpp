#include "ImageList.h"

#include "Bevels.h"

#include "platform/ui/Canvas.h"

#include <stdexcept>
#include <string>

using namespace platform::ui;

namespace platform::controls {

ImageList::ImageList(Component* owner, int width, int height)
    : Component(owner), width_(width), height_(height) {}

int ImageList::add(const gfx::Bitmap& image, gfx::Color transparent) {
    images_.push_back({image, transparent});
    return count() - 1;
}

void ImageList::clear() {
    images_.clear();
}

const gfx::Bitmap& ImageList::image(int index) const {
    if (index < 0 || index >= count()) throw std::out_of_range("image index " + std::to_string(index));
    return images_[index].image;
}

gfx::Color ImageList::transparentColor(int index) const {
    image(index);
    return images_[index].transparent;
}

void ImageList::draw(Canvas& canvas, int x, int y, int index) const {
    if (index < 0 || index >= count()) return;
    const Entry& entry = images_[index];
    if (entry.transparent == gfx::clNone) {
        canvas.draw(x, y, entry.image);
    } else {
        drawMasked(canvas, x, y, entry.image, entry.transparent);
    }
}

} // namespace platform::controls
