/*
 * Runs one notice window from first display to deletion. PopUp lays out the parts at their final
 * size, then either starts the slide in or shows the window in place. From there the timers hand
 * over to each other: scrollIn, timedOut, scrollOut and at last closeNotice. A click cuts that
 * chain short at any stage. The component hears of the end of a notice once, which closed_
 * ensures, and the deletion is posted so that the handler that asked for it can still return into
 * a live object.
 */
#include "TfrmMSNPopUp.h"

#include "NoticeText.h"
#include "TMSNPopUp.h"

#include "platform/controls/Image.h"
#include "platform/controls/Label.h"
#include "platform/controls/Panel.h"
#include "platform/controls/Timer.h"
#include "platform/gfx/Bitmap.h"
#include "platform/ui/Application.h"

#include <algorithm>

namespace client {

namespace ui = platform::ui;
namespace controls = platform::controls;

namespace {

// The panel's two bevels.
constexpr int kBorder = 2;
constexpr int kScrollMs = 25;
// Between the title and the text.
constexpr int kTitleGap = 4;

} // namespace

TfrmMSNPopUp::TfrmMSNPopUp(TMSNPopUp& component, std::string visitorID, const NoticeLayout& layout,
                           int offset)
    : WinControl(&component), component_(component), visitorID_(std::move(visitorID)), layout_(layout),
      offset_(offset), full_(layout.place(offset)) {
    setPopup(true);
    setVisible(false);
    pnlBorder_ = new controls::Panel(this);
    pnlBorder_->setParent(this);
    pnlBorder_->setAlign(ui::Align::Client);
    pnlBorder_->setBevelInner(controls::BevelCut::Lowered);
    imgGradient_ = new controls::Image(pnlBorder_);
    imgGradient_->setParent(pnlBorder_);
    lblTitle_ = new controls::Label(pnlBorder_);
    lblTitle_->setParent(pnlBorder_);
    lblTitle_->setTransparent(true);
    lblText_ = new controls::Label(pnlBorder_);
    lblText_->setParent(pnlBorder_);
    lblText_->setTransparent(true);
    lblText_->setWordWrap(true);
    lblText_->setLayout(controls::TextLayout::Center);

    // Any mouse button on the picture or the title ends the notice, while the text answers to the
    // left one alone.
    const auto anyButton = [this](ui::Control&, ui::MouseButton, ui::ShiftState, int, int) { click(); };
    imgGradient_->onMouseUp = anyButton;
    lblTitle_->onMouseUp = anyButton;
    lblText_->onMouseUp = [this](ui::Control&, ui::MouseButton button, ui::ShiftState, int, int) {
        if (button == ui::MouseButton::Left) click();
    };
    lblText_->onMouseEnter = [this](ui::Component&) { lblText_->setFont(component_.HoverFont); };
    lblText_->onMouseLeave = [this](ui::Component&) { lblText_->setFont(component_.Font); };

    // Each timer starts disabled; PopUp or the stage before it switches it on, so no tick comes
    // before the notice is laid out.
    const auto timer = [this](int interval, void (TfrmMSNPopUp::*tick)()) {
        auto* t = new controls::Timer(this);
        t->setEnabled(false);
        t->setInterval(interval);
        t->onTimer = [this, tick](ui::Component&) { (this->*tick)(); };
        return t;
    };
    // The interval here does not last: PopUp sets the component's TimeOut before this timer is
    // ever enabled.
    tmrExit_ = timer(10000, &TfrmMSNPopUp::timedOut);
    tmrScroll_ = timer(kScrollMs, &TfrmMSNPopUp::scrollIn);
    tmrScrollDown_ = timer(kScrollMs, &TfrmMSNPopUp::scrollOut);
}

// A notice deleted without closeNotice still reports its end, unless the component is itself being
// destroyed. After closeNotice, closed_ is set and nothing is reported twice.
TfrmMSNPopUp::~TfrmMSNPopUp() {
    if (!closed_ && !component_.isDestroying()) component_.noticeClosed();
    destroying();
    destroyWindow();
    destroyComponents();
}

// Sized from full_, not from the current bounds, so one picture made before the slide serves all
// of it. A 200 by 120 notice gets a picture of 196 by 116; with no room inside the border none is
// made.
void TfrmMSNPopUp::paintBackground() {
    const int w = full_.width() - 2 * kBorder, h = full_.height() - 2 * kBorder;
    imgGradient_->setBounds(kBorder, kBorder, w, h);
    if (w <= 0 || h <= 0) return;
    imgGradient_->setPicture(component_.BackgroundImage.isEmpty()
                                 ? NoticeGradient(component_.GradientColor1, component_.GradientColor2,
                                                  component_.Orientation, w, h)
                                 : NoticePicture(component_.BackgroundImage, component_.BackgroundDrawMethod,
                                                 w, h, pnlBorder_->color()));
}

// Below the title and inside the border, each line cut to the label's
// width: centred on the whole notice, long fields would cover the title.
void TfrmMSNPopUp::placeText() {
    // The 15 pixels left over are split between the two sides. The top depends on the title's
    // height, so the title's font and caption must be set first.
    const int width = full_.width() - 15;
    const int top = lblTitle_->top() + lblTitle_->height() + kTitleGap;
    const int bottom = full_.height() - kBorder - 1;
    lblText_->setFont(component_.Font);
    lblText_->setAlignment(component_.TextAlignment);
    lblText_->setAutoSize(true);
    lblText_->setBounds(platform::gfx::mulDiv(full_.width() - width, 1, 2), top, width, lblText_->height());
    // A little room, so that the label never wraps what was cut to fit.
    lblText_->setCaption(NoticeLines(component_.Text, component_.Font, component_.HoverFont, width - 2));
    // Text taller than the space is held to that space and fills it; shorter text is centred in
    // it. With top 30, bottom 110 and a height of 40, the label moves to 30 + 20 = 50.
    if (lblText_->height() > bottom - top) {
        lblText_->setAutoSize(false);
        lblText_->setHeight(bottom - top);
    }
    lblText_->setTop(top + std::max(0, platform::gfx::mulDiv(bottom - top - lblText_->height(), 1, 2)));
}

void TfrmMSNPopUp::PopUp() {
    setBounds(full_.left, full_.top, full_.width(), full_.height());
    lblText_->setCursor(component_.TextCursor);
    lblTitle_->setFont(component_.TitleFont);
    lblTitle_->setCaption(component_.Title);
    lblTitle_->setBounds(8, 8, lblTitle_->width(), lblTitle_->height());
    paintBackground();
    // TimeOut is in seconds, the timer in milliseconds: 8 becomes 8000.
    tmrExit_->setInterval(component_.TimeOut * 1000);
    placeText();

    if (component_.AllowScroll) {
        // The exit timer stays off during the slide, so the time on display counts from the moment
        // the notice is fully in.
        const Rect start = NoticeLayout::slideStart(layout_.edge, full_);
        setBounds(start.left, start.top, start.width(), start.height());
        tmrScroll_->setEnabled(true);
    } else {
        tmrExit_->setEnabled(true);
    }
    show();
}

void TfrmMSNPopUp::scrollIn() {
    const Rect next =
        NoticeLayout::slideStep(layout_.edge, full_, boundsRect(), component_.scrollStep(), true);
    setBounds(next.left, next.top, next.width(), next.height());
    // Only an exact match with full_ ends the slide, so the last step has to land on that
    // rectangle; otherwise the exit timer would never start.
    if (next == full_) {
        tmrScroll_->setEnabled(false);
        tmrExit_->setEnabled(true);
    }
}

// Switches itself off to fire once. The notice slides out even when AllowScroll is off and it
// appeared without a slide.
void TfrmMSNPopUp::timedOut() {
    tmrExit_->setEnabled(false);
    tmrScrollDown_->setEnabled(true);
}

void TfrmMSNPopUp::scrollOut() {
    const Rect next =
        NoticeLayout::slideStep(layout_.edge, full_, boundsRect(), component_.scrollStep(), false);
    // An empty rectangle means that nothing is left to show.
    if (next.isEmpty()) {
        closeNotice();
        return;
    }
    setBounds(next.left, next.top, next.width(), next.height());
}

void TfrmMSNPopUp::click() {
    // The handler may run code that closes this notice, or let a scrollOut tick in. While
    // hideOnly_ is set, closeNotice just hides the window, so the object and visitorID_ outlive
    // the call; the real close follows.
    hideOnly_ = true;
    component_.clicked(visitorID_);
    hideOnly_ = false;
    closeNotice();
}

void TfrmMSNPopUp::closeNotice() {
    hide();
    if (hideOnly_ || closed_) return;
    // Set before the component is told, so that a further close or the destructor does not report
    // again.
    closed_ = true;
    tmrExit_->setEnabled(false);
    tmrScroll_->setEnabled(false);
    tmrScrollDown_->setEnabled(false);
    component_.noticeClosed();
    // The notice may be deleted by other means before this runs; the token then no longer locks
    // and nothing is deleted twice.
    ui::Application::instance().post([token = lifeToken()] {
        if (auto alive = token.lock()) delete *alive;
    });
}

} // namespace client
