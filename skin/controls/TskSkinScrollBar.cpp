/*
 * Runs a scroll bar whose thumb, two buttons and track are drawn either plainly or from a skin
 * picture. layoutParts turns the range and size into part rectangles, which both painting and hit
 * testing read, so it has to run again after the position or size changes. A press sets downPart_
 * or a paging repeat mode; a timer then repeats steps, or mouse moves drag the thumb, until
 * mouseUp or cancelPress clears that state. User actions reach the position through SetPosition,
 * which clamps it and reports real changes, unless a button handler takes over the step.
 */
#include "TskSkinScrollBar.h"

#include "skin/draw/Glyphs.h"
#include "skin/draw/ImageBuilders.h"
#include "skin/draw/Pen.h"
#include "skin/draw/PixelCopy.h"

#include <utility>

namespace skin {

namespace gfx = platform::gfx;
using namespace platform::ui;

namespace {

constexpr unsigned kRepeatTimer = 1;
// The first tick after a press only switches to the short interval and makes no step, so the
// second step comes about 500 + 50 ms after the first.
constexpr int kFirstDelayMs = 500;
constexpr int kRepeatMs = 50;

constexpr Color kHotFrame = 0x800000;
constexpr Color kDownFill = 0xB59385;
constexpr Color kHotFill = 0xD2BDB6;

const Rect& orElse(const Rect& r, const Rect& fallback) {
    return r.isEmpty() ? fallback : r;
}

// Moves a copy of the picture's piece onto the image, stretched to the target.
void copyPiece(const gfx::Bitmap& picture, const Rect& piece, gfx::Bitmap& image, const Rect& target) {
    // An empty piece means the skin has none, and the image keeps what is already there.
    if (!piece.isEmpty()) StretchCopy(picture, piece, image, target);
}

} // namespace

TskSkinScrollBar::TskSkinScrollBar(Component* owner) : TskSkinCustomControl(owner) {
    setTabStop(false);
    setBounds(left(), top(), 200, 19);
    SetDefaultHeight(19);
    SetSkinDataName("hscrollbar");
}

void TskSkinScrollBar::SetPosition(int V) {
    const int position = range_.Clamp(V);
    // At either end of the range a repeated step clamps to the same value and stops here, without
    // a repaint or OnChange.
    if (position == range_.Position) return;
    range_.Position = position;
    invalidate();
    if (OnChange) OnChange(*this);
}

void TskSkinScrollBar::SetRange(int min, int max, int position, int pageSize) {
    range_.Min = min;
    range_.Max = max;
    range_.PageSize = pageSize;
    // Clamped only after the new limits are in place. OnChange does not run, so a view that copies
    // its scroll state here, as TskSkinRichEdit does, is not told of its own position as if the
    // user had moved it.
    range_.Position = range_.Clamp(position);
    invalidate();
}

void TskSkinScrollBar::SetMin(int V) {
    range_.SetMin(V);
    invalidate();
}

void TskSkinScrollBar::SetMax(int V) {
    range_.SetMax(V);
    invalidate();
}

void TskSkinScrollBar::SetPageSize(int V) {
    // A page size the range does not accept is ignored and the old one stays.
    if (range_.AcceptsPageSize(V)) range_.PageSize = V;
    invalidate();
}

void TskSkinScrollBar::SetSmallChange(int V) {
    smallChange_ = V;
    invalidate();
}

void TskSkinScrollBar::SetLargeChange(int V) {
    largeChange_ = V;
    invalidate();
}

void TskSkinScrollBar::SetKind(TScrollBarKind kind) {
    if (kind == kind_) return;
    kind_ = kind;
    // Width and height trade places: a bar of 200 by 19 becomes 19 by 200.
    setBounds(left(), top(), height(), width());
    // Both defaults are read before either is set, or the second would be taken from the value
    // just written.
    const int defaultWidth = DefaultWidth(), defaultHeight = DefaultHeight();
    SetDefaultWidth(defaultHeight);
    SetDefaultHeight(defaultWidth);
    // Only the two standard names follow the direction; a name chosen by the user of the bar is
    // kept.
    if (SkinDataName() == "hscrollbar" && kind == sbVertical) SetSkinDataName("vscrollbar");
    if (SkinDataName() == "vscrollbar" && kind == sbHorizontal) SetSkinDataName("hscrollbar");
    invalidate();
}

void TskSkinScrollBar::SetBoth(bool both) {
    if (both == both_) return;
    both_ = both;
    if (both) {
        // The name in use is kept so that leaving this mode can bring it back.
        savedSkinDataName_ = SkinDataName();
        SetSkinDataName(BothSkinDataName);
    } else {
        SetSkinDataName(savedSkinDataName_);
    }
    // The parameters are reloaded under the new name before SkinIndex is tested, because the
    // choice below must go by the new description.
    LoadSkinParams();
    if (SkinIndex == -1)
        invalidate();
    else
        ApplySkinData();
}

void TskSkinScrollBar::SetBothMarkerWidth(int width) {
    if (width < 0) return;
    bothMarkerWidth_ = width;
    // layoutParts uses the marker only without a skin, so a skinned bar has nothing to repaint.
    if (SkinIndex == -1) invalidate();
}

void TskSkinScrollBar::SetCanFocused(bool canFocused) {
    canFocused_ = canFocused;
    setTabStop(canFocused);
}

void TskSkinScrollBar::LoadSkinParams() {
    TskSkinCustomControl::LoadSkinParams();
    const auto* d = Description<TskDataSkinScrollBarControl>();
    if (!d) return;
    SkinTrackArea = d->trackarea;
    SkinUpButtonRect = d->upbuttonrect;
    SkinActiveUpButtonRect = d->activeupbuttonrect;
    // The active rectangle has no fallback of its own. If both are empty, copyPiece draws nothing
    // and the button stays as the base class painted it.
    SkinDownUpButtonRect = orElse(d->downupbuttonrect, SkinActiveUpButtonRect);
    SkinDownButtonRect = d->downbuttonrect;
    SkinActiveDownButtonRect = d->activedownbuttonrect;
    SkinDownDownButtonRect = orElse(d->downdownbuttonrect, SkinActiveDownButtonRect);
    SkinThumbRect = d->thumbrect;
    SkinActiveThumbRect = orElse(d->activethumbrect, SkinThumbRect);
    // The order of these lines matters: the pressed thumb falls back on the active one, which has
    // itself just fallen back on the plain one. The glyphs below do the same.
    SkinDownThumbRect = orElse(d->downthumbrect, SkinActiveThumbRect);
    SkinThumbOffset1 = d->thumboffset1;
    SkinThumbOffset2 = d->thumboffset2;
    SkinThumbTransparent = d->thumbtransparent;
    SkinThumbTransparentColor = d->thumbtransparentcolor;
    SkinGlyphRect = d->glyphrect;
    SkinActiveGlyphRect = orElse(d->activeglyphrect, SkinGlyphRect);
    SkinDownGlyphRect = orElse(d->downglyphrect, SkinActiveGlyphRect);
}

// Works out the part rectangles for the current size and range. Only the rectangles are replaced;
// pressed and mouseIn outlive a new layout, so this can run in the middle of a drag.
void TskSkinScrollBar::layoutParts() {
    ScrollBarSkinRects skin;
    // A skin index alone is not enough: the description must be of the scroll bar kind and there
    // must be a picture. Otherwise the plain layout is used, to match PaintDefaultImage.
    skin.skinned = SkinIndex != -1 && Description<TskDataSkinScrollBarControl>() && SkinPicture;
    if (skin.skinned) {
        skin.SkinPictureRect = SkinPictureRect;
        skin.SkinTrackArea = SkinTrackArea;
        skin.SkinUpButtonRect = SkinUpButtonRect;
        skin.SkinDownButtonRect = SkinDownButtonRect;
        skin.SkinThumbRect = SkinThumbRect;
        skin.CornerRightTop = CornerRightTop;
        skin.CornerLeftBottom = CornerLeftBottom;
    }
    const int marker = both_ && kind_ == sbHorizontal && !skin.skinned ? bothMarkerWidth_ : 0;
    layout_ = LayoutScrollBar({kind_, width(), height(), marker}, range_, skin);
    for (std::size_t i = 0; i < parts_.size(); ++i)
        parts_[i].rect = layout_.Parts[i];
}

int TskSkinScrollBar::partAt(int x, int y) const {
    // The thumb is asked first, so it wins wherever rectangles overlap. A result of -1 covers the
    // free track as well as points outside it.
    for (int part : {kThumbPart, kIncreasePart, kDecreasePart})
        if (PartRect(part).contains({x, y})) return part;
    return -1;
}

bool TskSkinScrollBar::beforeThumb(int x, int y) const {
    const Rect& thumb = PartRect(kThumbPart);
    return kind_ == sbHorizontal ? x < thumb.left : y < thumb.top;
}

bool TskSkinScrollBar::afterThumb(int x, int y) const {
    const Rect& thumb = PartRect(kThumbPart);
    // A point on the thumb's edge is neither before nor after it: for a thumb from 50 to 70, both
    // x = 50 and x = 70 end a paging repeat.
    return kind_ == sbHorizontal ? x > thumb.right : y > thumb.bottom;
}

// "Up" means a higher position here: this is the right or lower button. A handler replaces the
// bar's own step, so it must move the position itself if it wants that.
void TskSkinScrollBar::stepUp() {
    if (OnUpButtonClick)
        OnUpButtonClick(*this);
    else
        SetPosition(range_.Position + smallChange_);
}

void TskSkinScrollBar::stepDown() {
    if (OnDownButtonClick)
        OnDownButtonClick(*this);
    else
        SetPosition(range_.Position - smallChange_);
}

// Here "up" means towards the start, the opposite of stepUp. The handlers run in addition to the
// step, even if the position was already at its end.
void TskSkinScrollBar::pageStep(bool up) {
    SetPosition(up ? range_.Position - largeChange_ : range_.Position + largeChange_);
    const NotifyEvent& after = up ? OnPageUp : OnPageDown;
    if (after) after(*this);
}

void TskSkinScrollBar::mouseDown(MouseButton button, ShiftState shift, int x, int y) {
    TskSkinCustomControl::mouseDown(button, shift, x, y);
    if (button != MouseButton::Left) return;
    if (canFocused_ && !focused()) {
        // While the focus moves, wndProc drops CN_COMMAND, so the change of focus does not count
        // as a click.
        clicksDisabled_ = true;
        if (canFocus()) setFocus();
        clicksDisabled_ = false;
        // A bar that could not take the focus ignores the press altogether.
        if (!focused()) return;
    }
    mouseHeld_ = true;
    layoutParts();
    repeatMode_ = rmNone;
    firstTick_ = true;
    lastMouseX_ = x;
    lastMouseY_ = y;
    // A press without a move before it still knows what it is over.
    trackActivePart(x, y);
    const int part = partAt(x, y);
    if (part != -1) {
        // Set before the first step, because trackActivePart and mouseUp tell from it which part
        // is held.
        downPart_ = part;
        pressPart(part, x, y);
        return;
    }
    if (!layout_.TrackRect.contains({x, y})) return;
    const bool up = beforeThumb(x, y);
    // A press on the free track holds no part: downPart_ stays -1 and the repeat mode alone marks
    // the paging.
    repeatMode_ = up ? rmPageUp : rmPageDown;
    setTimer(kRepeatTimer, kFirstDelayMs);
    pageStep(up);
}

void TskSkinScrollBar::pressPart(int part, int x, int y) {
    parts_[static_cast<std::size_t>(part)].pressed = true;
    invalidate();
    switch (part) {
    case kIncreasePart:
        // Mode and timer are set before the first step because the step runs handlers. One that
        // disables or hides the bar leads to cancelPress, which ends the repeat; a timer started
        // after that would go on ticking.
        repeatMode_ = rmIncrease;
        setTimer(kRepeatTimer, kFirstDelayMs);
        stepUp();
        break;
    case kDecreasePart:
        repeatMode_ = rmDecrease;
        setTimer(kRepeatTimer, kFirstDelayMs);
        stepDown();
        break;
    default:
        // The drag is measured from the point of the press and the thumb's offset at that time,
        // not from move to move, so rounding errors do not add up.
        dragStart_ = kind_ == sbHorizontal ? x : y;
        dragStartOffset_ = layout_.ThumbOffset;
        dragging_ = true;
        break;
    }
}

void TskSkinScrollBar::mouseMove(ShiftState shift, int x, int y) {
    lastMouseX_ = x;
    lastMouseY_ = y;
    trackActivePart(x, y);
    if (dragging_) {
        // The thumb's length follows the page; the span with it.
        layoutParts();
        // With the press at 40 and the pointer now at 55 this is 15, to be applied to the offset
        // the thumb had at the press.
        const int moved = (kind_ == sbHorizontal ? x : y) - dragStart_;
        SetPosition(DraggedPosition(layout_, range_, moved, dragStartOffset_));
    }
    TskSkinCustomControl::mouseMove(shift, x, y);
}

void TskSkinScrollBar::mouseUp(MouseButton button, ShiftState shift, int x, int y) {
    TskSkinCustomControl::mouseUp(button, shift, x, y);
    mouseHeld_ = false;
    // Paging holds no part, so the branch for downPart_ below would not stop it.
    if (repeatMode_ == rmPageUp || repeatMode_ == rmPageDown) stopRepeat();
    const int released = downPart_;
    if (released != -1) {
        Part& part = parts_[static_cast<std::size_t>(released)];
        part.pressed = false;
        if (released != activePart_) part.mouseIn = false;
        invalidate();
        if (released == kThumbPart)
            dragging_ = false;
        else
            stopRepeat();
    }
    downPart_ = -1;
    // Runs once when the thumb is let go, after the press state has been cleared; OnChange has
    // already reported the positions passed on the way.
    if (button == MouseButton::Left && released == kThumbPart && OnLastChange) OnLastChange(*this);
}

void TskSkinScrollBar::trackActivePart(int x, int y) {
    oldActivePart_ = activePart_;
    activePart_ = partAt(x, y);
    // During a press no part but the held one can become active, so sliding from a button onto the
    // thumb does not light the thumb.
    if (downPart_ != -1 && activePart_ != downPart_) activePart_ = -1;
    if (activePart_ == oldActivePart_) return;
    const bool buttonHeld = repeatMode_ == rmIncrease || repeatMode_ == rmDecrease;
    if (oldActivePart_ != -1) {
        parts_[static_cast<std::size_t>(oldActivePart_)].mouseIn = false;
        // Leaving a held button pauses its repeat and coming back resumes it. repeatMode_ is left
        // alone on purpose, since it is what shows on return that there is a repeat to resume.
        if (oldActivePart_ == downPart_ && oldActivePart_ != kThumbPart && buttonHeld)
            killTimer(kRepeatTimer);
    }
    if (activePart_ != -1) {
        parts_[static_cast<std::size_t>(activePart_)].mouseIn = true;
        if (activePart_ == downPart_ && activePart_ != kThumbPart && buttonHeld)
            setTimer(kRepeatTimer, kRepeatMs);
    }
    invalidate();
}

void TskSkinScrollBar::repeatTick() {
    if (firstTick_) {
        firstTick_ = false;
        setTimer(kRepeatTimer, kRepeatMs);
        return;
    }
    switch (repeatMode_) {
    case rmDecrease:
        stepDown();
        break;
    case rmIncrease:
        stepUp();
        break;
    case rmPageUp:
        // The last page has moved the thumb, so the rectangles are renewed before the comparison.
        // With the pointer at 120, a thumb that went from 60..100 to 90..130 has reached it and
        // the paging stops. Page-down works alike.
        layoutParts();
        trackActivePart(lastMouseX_, lastMouseY_);
        if (beforeThumb(lastMouseX_, lastMouseY_))
            pageStep(true);
        else
            stopRepeat();
        break;
    case rmPageDown:
        layoutParts();
        trackActivePart(lastMouseX_, lastMouseY_);
        if (afterThumb(lastMouseX_, lastMouseY_))
            pageStep(false);
        else
            stopRepeat();
        break;
    case rmNone:
        killTimer(kRepeatTimer);
        break;
    }
}

void TskSkinScrollBar::stopRepeat() {
    killTimer(kRepeatTimer);
    // With the mode cleared as well, trackActivePart cannot start the timer again when the pointer
    // returns to the button.
    repeatMode_ = rmNone;
}

// Ends a press that will get no proper release: capture lost, or the bar disabled or hidden.
// Unlike mouseUp it does not run OnLastChange, and the position reached so far stays. With nothing
// held it returns early and saves a repaint.
void TskSkinScrollBar::cancelPress() {
    if (!mouseHeld_ && downPart_ == -1 && repeatMode_ == rmNone && !dragging_) return;
    stopRepeat();
    mouseHeld_ = false;
    dragging_ = false;
    for (Part& part : parts_)
        part.pressed = false;
    downPart_ = -1;
    invalidate();
}

void TskSkinScrollBar::wndProc(Message& message) {
    switch (message.msg) {
    case WM_LBUTTONUP:
        // Losing the capture as part of a normal release must not run cancelPress. That would
        // clear downPart_ before mouseUp reads it, and OnLastChange would be missed after a drag.
        releasing_ = true;
        TskSkinCustomControl::wndProc(message);
        releasing_ = false;
        return;
    case CM_WANTSPECIALKEY:
        // Claims the arrow keys, which dialog navigation would otherwise use to move the focus.
        if (canFocused_ && (message.wParam == VK_LEFT || message.wParam == VK_RIGHT ||
                            message.wParam == VK_UP || message.wParam == VK_DOWN)) {
            message.result = 1;
            return;
        }
        break;
    case WM_MOUSEWHEEL:
        if (canFocused_ && focused()) {
            // The wheel delta is a signed 16-bit value: -120 arrives as 65416, and without the
            // cast it would count as scrolling up. Each message moves one small change, whatever
            // its size.
            const int delta = static_cast<std::int16_t>(hiWord(message.wParam));
            SetPosition(delta > 0 ? range_.Position - smallChange_ : range_.Position + smallChange_);
            message.result = 0;
            return;
        }
        break;
    case CN_COMMAND:
        if (clicksDisabled_) return;
        break;
    }
    TskSkinCustomControl::wndProc(message);
    switch (message.msg) {
    case WM_TIMER:
        if (message.wParam == kRepeatTimer) repeatTick();
        break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        invalidate();
        break;
    case WM_CAPTURECHANGED:
        if (!releasing_) cancelPress();
        break;
    case CM_ENABLEDCHANGED:
        if (!enabled()) cancelPress();
        invalidate();
        break;
    case CM_VISIBLECHANGED:
        if (!visible()) cancelPress();
        break;
    case CM_MOUSELEAVE:
        // During a press the highlight is left to trackActivePart and mouseUp.
        if (activePart_ != -1 && downPart_ == -1 && !dragging_) {
            parts_[static_cast<std::size_t>(activePart_)].mouseIn = false;
            activePart_ = -1;
            invalidate();
        }
        // A page-down repeat stops on leaving; a page-up repeat ends by its own test.
        if (mouseHeld_ && repeatMode_ == rmPageDown) stopRepeat();
        break;
    }
}

void TskSkinScrollBar::defaultHandler(Message& message) {
    if (message.msg == WM_KEYDOWN && canFocused_) {
        switch (message.wParam) {
        case VK_LEFT:
        case VK_UP:
            // Left and up both lower the position whatever the direction of the bar, and a key
            // used here is not passed on.
            SetPosition(range_.Position - smallChange_);
            return;
        case VK_RIGHT:
        case VK_DOWN:
            SetPosition(range_.Position + smallChange_);
            return;
        }
    }
    TskSkinCustomControl::defaultHandler(message);
}

bool TskSkinScrollBar::thumbDown() const {
    // A focused bar shows its thumb as pressed, which is its only sign of focus in the skinned
    // look.
    return parts_[kThumbPart].pressed || (canFocused_ && focused());
}

void TskSkinScrollBar::paintDefaultPart(gfx::Bitmap& image, int part) const {
    const Part& p = parts_[static_cast<std::size_t>(part)];
    Color frame = gfx::clBtnShadow, fill = gfx::clBtnFace;
    // A button looks pressed only while the pointer is on it; the thumb stays down wherever the
    // pointer goes during a drag.
    if ((p.pressed && p.mouseIn) || (part == kThumbPart && (p.pressed || focused()))) {
        frame = kHotFrame;
        fill = kDownFill;
    } else if (p.mouseIn) {
        frame = kHotFrame;
        fill = kHotFill;
    }
    FillRect(image, p.rect, fill);
    DrawRectangle(image, p.rect, frame);
}

void TskSkinScrollBar::PaintDefaultImage(gfx::Bitmap& image) {
    // Renewed at each paint, so that later hit tests go by the rectangles the user sees.
    layoutParts();
    FillRect(image, image.rect(), gfx::clBtnFace);
    if (enabled()) paintDefaultPart(image, kThumbPart);
    paintDefaultPart(image, kIncreasePart);
    paintDefaultPart(image, kDecreasePart);
    const bool horizontal = kind_ == sbHorizontal;
    DrawArrowMark(image, PartRect(kIncreasePart), horizontal ? akRight : akDown, gfx::clBlack);
    DrawArrowMark(image, PartRect(kDecreasePart), horizontal ? akLeft : akUp, gfx::clBlack);
}

void TskSkinScrollBar::paintSkinButton(gfx::Bitmap& image, int part) const {
    const Part& p = parts_[static_cast<std::size_t>(part)];
    const bool up = part == kIncreasePart;
    // In the plain state nothing is drawn, and the button shows as the base class painted it from
    // the skin picture.
    if (p.pressed && p.mouseIn)
        copyPiece(*SkinPicture, up ? SkinDownUpButtonRect : SkinDownDownButtonRect, image, p.rect);
    else if (p.mouseIn)
        copyPiece(*SkinPicture, up ? SkinActiveUpButtonRect : SkinActiveDownButtonRect, image, p.rect);
}

void TskSkinScrollBar::paintSkinThumb(gfx::Bitmap& image) const {
    const Part& thumb = parts_[kThumbPart];
    if (thumb.rect.isEmpty()) return;
    const bool down = thumbDown();
    const Rect& source = down ? SkinDownThumbRect : thumb.mouseIn ? SkinActiveThumbRect : SkinThumbRect;
    const Rect& grip = down ? SkinDownGlyphRect : thumb.mouseIn ? SkinActiveGlyphRect : SkinGlyphRect;
    gfx::Bitmap face(thumb.rect.width(), thumb.rect.height());
    // A bar with a page size has a thumb of varying length, built as a strip from the two offsets
    // along its direction. With a page size of 0 the piece is copied as a whole.
    if (range_.PageSize != 0 && kind_ == sbHorizontal)
        BuildHorzSkinStrip(SkinThumbOffset1, SkinThumbOffset2, face, *SkinPicture, source, face.width(),
                           false);
    else if (range_.PageSize != 0)
        BuildVertSkinStrip(SkinThumbOffset1, SkinThumbOffset2, face, *SkinPicture, source, face.height(),
                           false);
    else
        copyPiece(*SkinPicture, source, face, face.rect());
    // The grip keeps its own size and is centred: 8 pixels wide on a face of 40, it starts at 20 -
    // 4 = 16.
    if (!grip.isEmpty())
        copyPiece(*SkinPicture, grip, face,
                  Rect::fromSize(face.width() / 2 - grip.width() / 2, face.height() / 2 - grip.height() / 2,
                                 grip.width(), grip.height()));
    if (SkinThumbTransparent)
        CopyTransparent(face, face.rect(), image, thumb.rect.topLeft(), SkinThumbTransparentColor);
    else
        copyPiece(face, face.rect(), image,
                  Rect::fromSize(thumb.rect.left, thumb.rect.top, face.width(), face.height()));
}

void TskSkinScrollBar::PaintSkinImage(gfx::Bitmap& image) {
    // A description of another kind has no parts to draw from.
    if (!SkinPicture || !Description<TskDataSkinScrollBarControl>()) return PaintDefaultImage(image);
    // The base class paints first, since the buttons and the thumb are laid over its picture. A
    // disabled bar shows no thumb.
    TskSkinCustomControl::PaintSkinImage(image);
    layoutParts();
    paintSkinButton(image, kIncreasePart);
    paintSkinButton(image, kDecreasePart);
    if (enabled()) paintSkinThumb(image);
}

} // namespace skin
