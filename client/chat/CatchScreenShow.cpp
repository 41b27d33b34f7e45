/*
 * Shows a copy of the screen as a borderless window and cuts out the rectangle between two
 * presses. StartAfterDelay arms a timer, whose tick grabs the screen and shows it with a
 * cross-hair. The first press fixes a corner and switches to a frame that follows the pointer; the
 * second cuts the picture, hides the window and hands the result to OnSelected. crossHair_ and
 * selecting_ hold the stage and are never both true. The marks are only painted over the image, so
 * they never get into the cut picture.
 */
#include "CatchScreenShow.h"

#include "CaptureTexts.h"

#include "platform/controls/Timer.h"
#include "platform/screen/ScreenGrabber.h"
#include "platform/ui/Application.h"
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cstdlib>

namespace client {

namespace {

// Gives the hidden windows time to disappear from the screen before it is grabbed.
constexpr int kGrabDelayMs = 500;

// The outline of the rectangle, each pixel once: with the inverting pen it
// shows over any picture, dark or light, and a pixel crossed twice would
// come back unchanged.
void Outline(platform::ui::Canvas& canvas, const platform::ui::Rect& r) {
    const platform::ui::Point topLeft{r.left, r.top}, topRight{r.right - 1, r.top},
        bottomRight{r.right - 1, r.bottom - 1}, bottomLeft{r.left, r.bottom - 1};
    const platform::gfx::Color pen = platform::gfx::clBlack;
    // A rectangle one pixel wide or high needs a single line. Four sides would run over the same
    // pixels twice and invert them back.
    if (r.width() == 1) {
        canvas.line(topLeft, {r.left, r.bottom}, pen);
    } else if (r.height() == 1) {
        canvas.line(topLeft, {r.right, r.top}, pen);
    } else {
        // Each side leaves its end point to the next one. In a 3 by 3 rectangle every side draws 2
        // pixels, which makes the 8 pixels of the outline, each inverted once.
        canvas.line(topLeft, topRight, pen);
        canvas.line(topRight, bottomRight, pen);
        canvas.line(bottomRight, bottomLeft, pen);
        canvas.line(bottomLeft, topLeft, pen);
    }
}

platform::gfx::Bitmap Cut(const platform::gfx::Bitmap& from, const platform::ui::Rect& part) {
    platform::gfx::Bitmap picture(part.width(), part.height());
    platform::ui::Canvas canvas(picture);
    canvas.draw(0, 0, from, part);
    return picture;
}

} // namespace

void ScreenCopyImage::ShowCrossHair(platform::ui::Point at) {
    mark_ = Mark::CrossHair;
    from_ = at;
    invalidate();
}

void ScreenCopyImage::ShowFrame(platform::ui::Point from, platform::ui::Point to) {
    mark_ = Mark::Frame;
    from_ = from;
    to_ = to;
    invalidate();
}

void ScreenCopyImage::ClearMarks() {
    mark_ = Mark::None;
    invalidate();
}

void ScreenCopyImage::paint(platform::ui::Canvas& canvas) {
    // The picture must be painted first, as the inverting pen works on what is already there.
    Image::paint(canvas);
    canvas.setPenMode(platform::ui::PenMode::Invert);
    if (mark_ == Mark::CrossHair) {
        canvas.line({from_.x, 0}, {from_.x, height()}, platform::gfx::clBlack);
        canvas.line({0, from_.y}, {width(), from_.y}, platform::gfx::clBlack);
    } else if (mark_ == Mark::Frame) {
        platform::ui::Rect frame = TCatchScreenShowForm::Between(from_, to_);
        frame.right += 1; // the outline reaches the pointer's own pixel
        frame.bottom += 1;
        Outline(canvas, frame);
    }
    // Restores the normal pen, so that later drawing on this canvas does not invert.
    canvas.setPenMode(platform::ui::PenMode::Copy);
}

TCatchScreenShowForm::TCatchScreenShowForm(platform::ui::Component* owner,
                                           platform::screen::ScreenGrabber& grabber)
    : Form(owner), grabber_(grabber) {
    using namespace platform;
    setName("CatchScreenShowForm");
    setCaption(texts::capture::kSelectorCaption);
    setBorderStyle(ui::BorderStyle::None);
    setCursor(ui::Cursor::Cross);
    ChildImage = new ScreenCopyImage(this);
    ChildImage->setParent(this);
    // The image fills the borderless form, which gets the size of the screen copy, so mouse
    // positions serve directly as picture coordinates.
    ChildImage->setAlign(ui::Align::Client);
    ChildImage->setCursor(ui::Cursor::Cross);
    ChildImage->onMouseMove = [this](ui::Control&, ui::ShiftState, int x, int y) {
        ChildImageMouseMove(x, y);
    };
    ChildImage->onMouseDown = [this](ui::Control&, ui::MouseButton, ui::ShiftState, int x, int y) {
        ChildImageMouseDown(x, y);
    };
    ChildTimer = new controls::Timer(this);
    ChildTimer->setEnabled(false);
    ChildTimer->setInterval(kGrabDelayMs);
    ChildTimer->onTimer = [this](ui::Component&) { ChildTimerTimer(); };
}

platform::ui::Rect TCatchScreenShowForm::Between(platform::ui::Point a, platform::ui::Point b) {
    const int left = std::min(a.x, b.x), top = std::min(a.y, b.y);
    // Corners (30, 10) and (10, 25) give left 10, top 10, right 30, bottom 25, a part of 20 by 15.
    // Two points sharing a row or column give an empty rectangle.
    return {left, top, left + std::abs(b.x - a.x), top + std::abs(b.y - a.y)};
}

void TCatchScreenShowForm::StartAfterDelay() {
    // A selector still open from an earlier start must not be in the new screen copy.
    hide();
    ChildTimer->setEnabled(true);
}

void TCatchScreenShowForm::ChildTimerTimer() {
    // Stops the timer at its first tick, so each start takes one screen copy.
    ChildTimer->setEnabled(false);
    platform::gfx::Bitmap screen = grabber_.grab();
    if (screen.isEmpty()) {
        if (OnScreenUnreadable) OnScreenUnreadable();
        return;
    }
    ChildImage->setPicture(screen);
    ChildImage->ClearMarks();
    setBounds(0, 0, screen.width(), screen.height());
    show();
    platform::ui::Application::instance().desktop().beep();
    crossHair_ = true;
    // Drops a selection left half finished, so the next press sets a first corner again.
    selecting_ = false;
}

void TCatchScreenShowForm::ChildImageMouseMove(int x, int y) {
    // Before the first press the cross-hair follows the pointer, after it the frame. Once the
    // picture is cut both flags are false and moves draw nothing.
    if (crossHair_)
        ChildImage->ShowCrossHair({x, y});
    else if (selecting_)
        ChildImage->ShowFrame(start_, {x, y});
}

void TCatchScreenShowForm::ChildImageMouseDown(int x, int y) {
    if (crossHair_) {
        crossHair_ = false;
        selecting_ = true;
        start_ = {x, y};
        ChildImage->ClearMarks();
        return;
    }
    if (!selecting_) return;
    const platform::ui::Rect part = Between(start_, {x, y});
    // A press on the start point's row or column cuts nothing: the selection goes on.
    if (part.isEmpty()) return;
    selecting_ = false;
    ChildImage->ClearMarks();
    // Cut before the callback runs, as a separate bitmap that does not depend on ChildImage.
    const platform::gfx::Bitmap picture = Cut(ChildImage->picture(), part);
    // The full-screen copy hides before OnSelected, whose receiver shows its own window.
    hide();
    if (OnSelected) OnSelected(picture);
}

} // namespace client
