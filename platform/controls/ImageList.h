#pragma once

// Pictures of one size that tree views, tab sheets, buttons, menus and the
// tray take by index.

#include "platform/gfx/Bitmap.h"
#include "platform/ui/Component.h"

#include <cstdint>
#include <vector>

namespace platform::ui {
class Canvas;
} // namespace platform::ui

namespace platform::controls {

class ImageList : public ui::Component {
public:
    ImageList(ui::Component* owner, int width = 16, int height = 16);

    int width() const { return width_; }
    int height() const { return height_; }
    int count() const { return static_cast<int>(images_.size()); }
    // Index of the new picture. With a transparent colour, pixels of that
    // colour are left out when the picture is drawn.
    int add(const gfx::Bitmap& image, gfx::Color transparent = gfx::clNone);
    void clear();
    // std::out_of_range for an index that is not in the list.
    const gfx::Bitmap& image(int index) const;
    gfx::Color transparentColor(int index) const;
    // Draws a picture with its top-left corner at (x, y); an index out of range draws nothing.
    // Disabled, the picture's shape shows greyed: in the shadow colour over
    // the highlight colour one pixel lower right.
    void draw(ui::Canvas& canvas, int x, int y, int index, bool enabled = true) const;
    // Changes whenever the pictures do, and no two lists ever share one: what
    // a picture made from the list is kept under.
    std::uint64_t stamp() const { return stamp_; }

private:
    // The picture's shape in one colour, its other pixels of a colour it does not use.
    struct Shape {
        gfx::Bitmap image;
        gfx::Color key;
    };
    Shape shapeOf(int index, gfx::Color color) const;

    struct Entry {
        gfx::Bitmap image;
        gfx::Color transparent;
    };
    int width_;
    int height_;
    std::vector<Entry> images_;
    std::uint64_t stamp_;
};

} // namespace platform::controls
