#include "ImageList.h"

#include "platform/ui/Canvas.h"

#include <stdexcept>
#include <string>

namespace platform::ui {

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
        return;
    }
    // Runs of pixels that are not the transparent colour, row by row.
    const gfx::Color key = gfx::colorToRGB(entry.transparent);
    for (int row = 0; row < entry.image.height(); ++row) {
        for (int start = 0; start < entry.image.width();) {
            while (start < entry.image.width() && entry.image.pixel(start, row) == key)
                ++start;
            int end = start;
            while (end < entry.image.width() && entry.image.pixel(end, row) != key)
                ++end;
            if (end > start) canvas.draw(x + start, y + row, entry.image, {start, row, end, row + 1});
            start = end;
        }
    }
}

} // namespace platform::ui
