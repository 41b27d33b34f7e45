#pragma once

// A copy of the whole screen, for the screen capture.

#include "platform/gfx/Bitmap.h"

namespace platform::screen {

// What a desktop that refuses screen copies hands out: nothing, or a
// picture that is black all over.
bool isRefusedGrab(const gfx::Bitmap& picture);

class ScreenGrabber {
public:
    virtual ~ScreenGrabber() = default;
    // The primary screen at its full size; an empty image when the screen cannot be read.
    virtual gfx::Bitmap grab() = 0;
};

// Needs the QGuiApplication. A refused copy gives an empty image.
class QtScreenGrabber : public ScreenGrabber {
public:
    gfx::Bitmap grab() override;
};

// Hands out the picture a test put in.
class FixedScreenGrabber : public ScreenGrabber {
public:
    explicit FixedScreenGrabber(gfx::Bitmap picture) : picture_(std::move(picture)) {}
    gfx::Bitmap grab() override { return picture_; }

private:
    gfx::Bitmap picture_;
};

} // namespace platform::screen
