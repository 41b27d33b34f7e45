#pragma once

// A picture painted by its parent: at the control's top-left corner,
// centred in it, or stretched to its size. Transparent, the pixels of the
// picture's bottom-left colour are left out, so what lies below shows there.

#include "platform/gfx/Bitmap.h"
#include "platform/ui/Control.h"

namespace platform::controls {

class Image : public ui::Control {
public:
    explicit Image(ui::Component* owner);

    const gfx::Bitmap& picture() const { return picture_; }
    void setPicture(const gfx::Bitmap& picture);
    bool stretch() const { return stretch_; }
    void setStretch(bool stretch);
    bool center() const { return center_; }
    void setCenter(bool center);
    bool transparent() const { return transparent_; }
    void setTransparent(bool transparent);

protected:
    void paint(ui::Canvas& canvas) override;

private:
    gfx::Bitmap picture_;
    bool stretch_ = false;
    bool center_ = false;
    bool transparent_ = false;
};

} // namespace platform::controls
