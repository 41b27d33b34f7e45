/*
 * Scrolls a row of child controls sideways and draws two scroll buttons in margins cut from the
 * window's non-client area. ToolBarScroll keeps the scroll state; recalculate() feeds it the
 * content's right edge and client width, then carries out the move and the showing or hiding it
 * returns. Mouse messages over the margins set the hover and pressed flags, start or stop one
 * timer and lead to step(), which scrolls and recalculates. Skin, flat mode and captions are
 * passed on to the children present at the time of the call.
 */
#include "TskSkinToolBar.h"

#include "TskButtonCore.h"
#include "TskSkinBevel.h"
#include "TskSkinSpeedButton.h"

#include "skin/draw/FrameImages.h"
#include "skin/draw/Glyphs.h"
#include "skin/draw/ImageBuilders.h"

#include "platform/ui/Canvas.h"

#include <algorithm>

namespace skin {

namespace gfx = platform::gfx;
namespace ui = platform::ui;

namespace {

constexpr unsigned kScrollTimer = 1;
constexpr int kButtonWidth = 12;

bool isScrollHit(ui::WPARAM hit) {
    return hit == static_cast<ui::WPARAM>(HTSCROLLLEFT) || hit == static_cast<ui::WPARAM>(HTSCROLLRIGHT);
}

} // namespace

TskSkinToolBar::TskSkinToolBar(ui::Component* owner) : TskSkinPanel(owner) {
    SetSkinDataName("toolpanel");
    setHeight(25);
    SetBorderStyle(bvNone);
    // Gives the first WM_SIZE a real width to compare with.
    lastWidth_ = width();
}

// Walks a copy of the child list, so a callback that changes the list doesn't upset the loop.
template <class F> void TskSkinToolBar::forEachChild(F&& f) {
    for (ui::Control* child : std::vector<ui::Control*>(controls()))
        f(child);
}

void TskSkinToolBar::SetCanScroll(bool value) {
    canScroll_ = value;
    // The frame is renewed first because its margins change the client width that recalculate()
    // measures.
    frameChanged();
    recalculate();
}

void TskSkinToolBar::SetScrollOffset(int value) {
    // 0 is accepted and makes step() use the client width; a negative value leaves the old offset.
    if (value >= 0) scrollOffset_ = value;
}

void TskSkinToolBar::SetScrollTimerInterval(int value) {
    if (value > 0) scrollTimerInterval_ = value;
}

// Moves the free notification from the old list to the new one, so that notification() can clear
// the field when the list is destroyed. The bar doesn't own the list, and null just empties the
// field.
void TskSkinToolBar::watchList(platform::controls::ImageList*& field, platform::controls::ImageList* value) {
    if (field) field->removeFreeNotification(this);
    field = value;
    if (field) field->freeNotification(this);
}

void TskSkinToolBar::SetImages(platform::controls::ImageList* value) {
    watchList(images_, value);
    forEachChild([](ui::Control* c) {
        if (dynamic_cast<TskSkinSpeedButton*>(c)) c->invalidate();
    });
}

void TskSkinToolBar::SetHotImages(platform::controls::ImageList* value) {
    watchList(hotImages_, value);
}

void TskSkinToolBar::SetDisabledImages(platform::controls::ImageList* value) {
    watchList(disabledImages_, value);
}

void TskSkinToolBar::SetFlat(bool value) {
    // There is no test for an unchanged value, so setting the same mode again also reaches buttons
    // added since.
    flat_ = value;
    forEachChild([value](ui::Control* c) {
        if (auto* button = dynamic_cast<TskSkinSpeedButton*>(c)) button->SetFlat(value);
    });
}

void TskSkinToolBar::SetShowCaptions(bool value) {
    if (value == showCaptions_) return;
    showCaptions_ = value;
    if (AutoShowHideCaptions)
        forEachChild([value](ui::Control* c) {
            if (auto* button = dynamic_cast<TskSkinSpeedButton*>(c)) button->SetShowCaption(value);
        });
    // The width follows only when both widths are given: with 300 and 120, showing captions sets
    // 300 and hiding them sets 120.
    if (WidthWithCaptions != 0 && WidthWithoutCaptions != 0)
        setWidth(value ? WidthWithCaptions : WidthWithoutCaptions);
}

void TskSkinToolBar::SetSkinData(TskSkinData* data) {
    TskSkinPanel::SetSkinData(data);
    forEachChild([data](ui::Control* c) {
        if (auto* button = dynamic_cast<TskSkinSpeedButton*>(c))
            button->SetSkinData(data);
        else if (auto* bevel = dynamic_cast<TskSkinBevel*>(c))
            bevel->SetSkinData(data);
    });
}

void TskSkinToolBar::notification(ui::Component* component, ui::Operation operation) {
    TskSkinPanel::notification(component, operation);
    if (operation != ui::Operation::Remove) return;
    // The loop doesn't stop at a match, since one list may sit in several fields.
    for (platform::controls::ImageList** list : {&images_, &hotImages_, &disabledImages_})
        if (*list == component) *list = nullptr;
}

void TskSkinToolBar::LoadSkinParams() {
    TskSkinPanel::LoadSkinParams();
    // The pointer leads into the skin data's own list, so it is dropped before each lookup and
    // stays null without a skin or a "resizebutton".
    ButtonDescription = nullptr;
    if (!SkinLoaded()) return;
    const int index = SkinData()->GetControlIndex("resizebutton");
    if (index >= 0) ButtonDescription = SkinData()->CtrlList[static_cast<std::size_t>(index)].get();
}

void TskSkinToolBar::adjustClientRect(Rect& rect) {
    if (!scroll_.ButtonsVisible) {
        TskSkinPanel::adjustClientRect(rect);
        return;
    }
    const int clientH = rect.height();
    // The area children are aligned in is as wide as the content and shifted left by the scroll
    // position. With ScrollPos 40, content end 500 and client width 276 it runs from -40 to 460.
    rect = Rect::fromSize(-scroll_.ScrollPos, 0, std::max(scroll_.ScrollContentEnd, rect.width()), clientH);
    LoadSkinParams();
    if (SkinIndex == -1) {
        rect.top = 1;
        rect.bottom = clientH - 1;
    } else if (BorderStyle() != bvNone || SkinResizeMode != 1) {
        // CalcSize gets copies, so the bar's own size stays as it is; only the top and bottom of
        // CurClientRect are used, as the sides belong to scrolling.
        int w = width(), h = height();
        CalcSize(w, h);
        rect.top = CurClientRect.top;
        rect.bottom = CurClientRect.bottom;
    }
}

// Hidden children don't count towards the content's end, and an empty bar gives 0. The children's
// bounds already include the current scrolling.
void TskSkinToolBar::recalculate() {
    int contentRight = 0;
    for (ui::Control* c : controls())
        if (c->visible()) contentRight = std::max(contentRight, c->boundsRect().right);
    const ToolBarScrollMove move = scroll_.Recalculate(contentRight, clientWidth());
    if (move.scrollBy != 0) scrollBy(move.scrollBy, 0);
    if (move.buttons == ScrollButtons::Keep) return;
    // Empty rectangles keep paintButtons() from drawing, and the reset also drops hover and press.
    // The rectangles are filled again in the WM_SIZE case.
    if (move.buttons == ScrollButtons::Hide) left_ = right_ = {};
    // The margins of the buttons come and go with the frame.
    if (canScroll_) frameChanged();
}

// Scrolls one step and is reached from a button's release and from the timer. An amount of 0 means
// there is nothing left to scroll that way, which ends the repeat.
void TskSkinToolBar::step(bool toRight) {
    const int by = scroll_.Step(toRight, scrollOffset_ != 0 ? scrollOffset_ : clientWidth());
    if (by == 0) {
        stopTimer();
        return;
    }
    scrollBy(by, 0);
    // Growth noted by an earlier resize must not enter the recalculation that follows a step.
    scroll_.WidthGrowth = 0;
    recalculate();
}

void TskSkinToolBar::startTimer(int mode) {
    ScrollTimerMode = mode;
    setTimer(kScrollTimer, scrollTimerInterval_);
}

void TskSkinToolBar::stopTimer() {
    ScrollTimerMode = 0;
    killTimer(kScrollTimer);
}

// Returns 0 where no scroll button is hit. The margins lie outside the client area, so the left
// button has negative client x values; on a bar 300 wide the client is 276 wide and the right
// button starts at x 276.
int TskSkinToolBar::hitTest(ui::Point screen) {
    if (!buttonsShown()) return 0;
    const ui::Point p = screenToClient(screen);
    if (p.x < 0) return HTSCROLLLEFT;
    // The right button starts where the client area ends.
    if (p.x >= clientWidth()) return HTSCROLLRIGHT;
    return 0;
}

void TskSkinToolBar::hover(int hit) {
    ScrollButton& on = hit == HTSCROLLLEFT ? left_ : right_;
    ScrollButton& off = hit == HTSCROLLLEFT ? right_ : left_;
    // Moves within the same button end here, so they neither repaint nor restart the timer.
    if (on.mouseIn) return;
    on.mouseIn = true;
    off.mouseIn = false;
    paintButtons();
    if (HotScroll) startTimer(hit == HTSCROLLLEFT ? 1 : 2);
}

// The pointer left the buttons: nothing stays hovered or pressed.
void TskSkinToolBar::leave() {
    if (!left_.mouseIn && !right_.mouseIn && !left_.pressed && !right_.pressed) return;
    left_.mouseIn = right_.mouseIn = left_.pressed = right_.pressed = false;
    stopTimer();
    paintButtons();
}

// Cases that end in return have either called the panel's handler themselves or keep the message
// from it; the others fall through to it at the end.
void TskSkinToolBar::wndProc(ui::Message& m) {
    switch (m.msg) {
    case ui::WM_NCHITTEST:
        if (canScroll_) {
            // Returning the bar's own codes makes Windows send the non-client mouse messages
            // handled below with that code in wParam.
            if (const int hit = hitTest({ui::xOfLParam(m.lParam), ui::yOfLParam(m.lParam)})) {
                m.result = hit;
                return;
            }
        }
        break;
    case ui::WM_SETCURSOR:
        // The panel's handler sees a client hit instead of the bar's own code and picks the cursor
        // for the client area. The high word, the mouse message, is kept.
        if (isScrollHit(static_cast<ui::WPARAM>(ui::loWord(static_cast<std::uintptr_t>(m.lParam)))))
            m.lParam = ui::makeLParam(ui::HTCLIENT, ui::hiWord(static_cast<std::uintptr_t>(m.lParam)));
        break;
    case ui::WM_NCCALCSIZE:
        // Takes 12 pixels off each side, so a window 300 wide keeps a client area of 276. Without
        // buttons the client area fills the whole window, as the panel doesn't see this message.
        if (buttonsShown()) {
            LoadSkinParams();
            Rect& r = ui::fromParam<ui::NcCalcSizeParams>(m.lParam)->rgrc[0];
            r.left += kButtonWidth;
            r.right -= kButtonWidth;
        }
        return;
    case ui::WM_SIZE:
        TskSkinPanel::wndProc(m);
        // Only an aligned bar reports its width change to the scroll state. lastWidth_ must be
        // updated after this, or the old width would be lost.
        if (align() != ui::Align::None) scroll_.NoteResize(lastWidth_, width());
        lastWidth_ = width();
        if (buttonsShown()) {
            // These rectangles count from the window's corner, not the client area's, to suit the
            // window DC in paintButtons().
            left_.rect = {0, 0, kButtonWidth, height()};
            right_.rect = {width() - kButtonWidth, 0, width(), height()};
        }
        recalculate();
        paintButtons();
        return;
    case ui::WM_NCPAINT:
        TskSkinPanel::wndProc(m);
        paintButtons();
        return;
    case ui::WM_NCLBUTTONDOWN:
    case ui::WM_NCLBUTTONDBLCLK:
        if (!canScroll_ || !isScrollHit(m.wParam)) break;
        (m.wParam == HTSCROLLLEFT ? left_ : right_).pressed = true;
        paintButtons();
        startTimer(m.wParam == HTSCROLLLEFT ? 1 : 2);
        return;
    case ui::WM_NCLBUTTONUP:
        if (!canScroll_ || !isScrollHit(m.wParam)) break;
        (m.wParam == HTSCROLLLEFT ? left_ : right_).pressed = false;
        paintButtons();
        // Stopped before the step, so no repeat follows the release. With HotScroll the timer
        // starts again only once the pointer has left the button and come back.
        stopTimer();
        step(m.wParam == HTSCROLLRIGHT);
        return;
    case ui::WM_NCMOUSEMOVE:
        if (canScroll_ && isScrollHit(m.wParam)) hover(static_cast<int>(m.wParam));
        break;
    case ui::WM_TIMER:
        if (m.wParam != kScrollTimer) break;
        TskSkinPanel::wndProc(m);
        if (canScroll_ && ScrollTimerMode != 0) step(ScrollTimerMode == 2);
        return;
    case ui::WM_MOUSEMOVE:
    // A move in the client area also means the pointer is off the scroll buttons.
    case ui::CM_MOUSELEAVE:
        leave();
        break;
    default:
        break;
    }
    TskSkinPanel::wndProc(m);
}

void TskSkinToolBar::paintButtons() {
    if (!buttonsShown() || left_.rect.isEmpty()) return;
    // A DC for the whole window is needed because the margins are outside the client area.
    ui::WindowDC dc(*this);
    for (const ScrollButton* button : {&left_, &right_}) {
        gfx::Bitmap image(button->rect.width(), button->rect.height());
        paintButton(image, *button, button == &left_);
        dc.canvas().draw(button->rect.left, button->rect.top, image);
    }
}

// From the skin's "resizebutton" at the button's size, or the default box.
void TskSkinToolBar::paintButton(gfx::Bitmap& image, const ScrollButton& button, bool leftArrow) {
    // A held button looks released while the pointer is off it. With HotScroll a hovered button
    // looks pressed, since hovering alone scrolls.
    const bool down = (button.pressed && button.mouseIn) || (button.mouseIn && HotScroll);
    const auto* d = dynamic_cast<const TskDataSkinButtonControl*>(ButtonDescription);
    const gfx::Bitmap* picture = d ? SkinData()->ActivePicture(d->pictureindex) : nullptr;
    gfx::Color arrow = gfx::clBtnText;
    if (picture) {
        Rect source = d->skinrect;
        arrow = d->fontcolor;
        // An empty pressed piece falls back to the hovered one, and that to the normal piece; the
        // arrow colour changes along with the piece.
        if (down && !d->downskinrect.isEmpty()) {
            source = d->downskinrect;
            arrow = d->downfontcolor;
        } else if (button.mouseIn && !d->activeskinrect.isEmpty()) {
            source = d->activeskinrect;
            arrow = d->activefontcolor;
        }
        const TskFrameLook look{d->lefttoppoint, d->righttoppoint, d->leftbottompoint, d->rightbottompoint,
                                d->clientrect};
        // The fit is worked out from the normal piece's size, whichever piece is drawn.
        BuildControlFrameImage(
            look, source, *picture, image,
            FitFrameLook(look, d->skinrect.width(), d->skinrect.height(), image.width(), image.height()),
            true);
    } else {
        PaintDefaultBox(image, image.rect(),
                        down             ? TskDefaultBox::Down
                        : button.mouseIn ? TskDefaultBox::Active
                                         : TskDefaultBox::Normal);
    }
    DrawArrowMark(image, image.rect(), leftArrow ? akLeft : akRight, arrow);
}

void TskSkinToolBar::PaintSkinImage(gfx::Bitmap& image) {
    if (!scroll_.ButtonsVisible || SkinResizeMode != 2 || !SkinPicture) {
        TskSkinPanel::PaintSkinImage(image);
        return;
    }
    // Only the middle of the strip is tiled. With a skin 100 wide and the right corner point at x
    // 90, the right end is 10 pixels wide.
    BuildHorzTiledStrip(CornerLeftTop.x, SkinWidth() - CornerRightTop.x, image, *SkinPicture, SkinPictureRect,
                        image.width(), StretchParts);
}

} // namespace skin
