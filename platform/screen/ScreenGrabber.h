#pragma once

// A copy of the whole screen, for the screen capture.

#include <QImage>

namespace platform::screen {

class ScreenGrabber {
public:
    virtual ~ScreenGrabber() = default;
    // The primary screen at its full size, 32 bits per pixel (QImage::Format_RGB32);
    // a null image when the screen cannot be read.
    virtual QImage grab() = 0;
};

// Needs the QGuiApplication.
class QtScreenGrabber : public ScreenGrabber {
public:
    QImage grab() override;
};

// Hands out the picture a test put in.
class FixedScreenGrabber : public ScreenGrabber {
public:
    explicit FixedScreenGrabber(QImage picture) : picture_(std::move(picture)) {}
    QImage grab() override { return picture_; }

private:
    QImage picture_;
};

} // namespace platform::screen
