// Hit tests, hover tracking and the non-client mouse dispatch to the frame
// objects.

#include "TskSkinForm.h"

#include "skin/draw/SkinRects.h"

#include "platform/ui/Application.h"
#include "platform/ui/Desktop.h"

namespace skin {

using namespace platform::ui;

Rect TskSkinForm::ClientRectInFrame() const {
    if (skinned_) return geometry_.NewClientRect;
    // The unskinned frame is a border of 3 pixels plus the caption: at 200 by 100 with a caption
    // of 20 the client area is 3, 23, 197, 97.
    return {3, GetDefaultCaptionHeight() + 3, FrameWidth() - 3, FrameHeight() - 3};
}

int TskSkinForm::IndexOfCaptionAt(int x, int y) const {
    for (std::size_t i = 0; i < frameObjects_.size(); ++i) {
        const auto& object = *frameObjects_[i];
        if (object.Visible && dynamic_cast<const TskSkinCaptionObject*>(&object) &&
            object.ObjectRect.contains({x, y}))
            return static_cast<int>(i);
    }
    return -1;
}

// The order of the tests decides. A rolled-up or minimized form has only caption and objects; then
// come the hot object, the sizing borders, the client area and last the caption.
int TskSkinForm::HitTestSkin(int x, int y) const {
    const Point p{x, y};
    const int W = form_.width(), H = form_.height();
    const Rect& client = geometry_.NewClientRect;
    const bool onCaption = OnCaptionObject(x, y);
    if (RollUpState() || windowState_ == TskWindowState::Minimized) return onCaption ? HTCAPTION : HTOBJECT;
    // A hot object keeps its point, so a button close to the edge is not taken for a sizing
    // border.
    if (hoverIndex_ != -1 && !onCaption && !client.contains(p) && !inSizeMove_) return HTOBJECT;

    if (windowState_ != TskWindowState::Maximized && IsSizeable()) {
        const int a = skinData_->borderwidth;
        // A point is near the edge when a step of the border width to some side leaves the window.
        // With a border of 4 and a width of 200, x = 198 steps to 202 and is near; x = 100 steps
        // to 96 and 104 and is not.
        const Point around[] = {{x - a, y}, {x, y - a}, {x + a, y}, {x, y + a}};
        bool near = false;
        if (skinData_->MaskPicture.isEmpty()) {
            for (Point q : around)
                near = near || !Rect{0, 0, W, H}.contains(q);
        } else if (!geometry_.NewMaskRectArea.contains(p)) {
            for (Point q : around)
                near = near || !IsInsideMask(q);
        }
        if (near) {
            const Point LT = geometry_.HitLeftTop, RT = geometry_.HitRightTop, LB = geometry_.HitLeftBottom,
                        RB = geometry_.HitRightBottom;
            // Corners are tested before edges. A near point that fits none of these zones goes on
            // to the client and caption tests below.
            if (x <= LT.x && y <= LT.y) return HTTOPLEFT;
            if (x >= RT.x && y <= RT.y) return HTTOPRIGHT;
            if (x <= LB.x && y >= LB.y) return HTBOTTOMLEFT;
            if (x >= RB.x && y >= RB.y) return HTBOTTOMRIGHT;
            if (Rect{LT.x, 0, RT.x, client.top}.contains(p)) return HTTOP;
            if (Rect{LB.x, client.bottom, RB.x, H}.contains(p)) return HTBOTTOM;
            if (Rect{0, LT.y, client.left, LB.y}.contains(p)) return HTLEFT;
            if (Rect{client.right, RT.y, W, RB.y}.contains(p)) return HTRIGHT;
        }
    }
    if (client.contains(p)) return HTCLIENT;
    return onCaption ? HTCAPTION : HTOBJECT;
}

int TskSkinForm::HitTestDefault(int x, int y) const {
    const int W = form_.width(), H = form_.height();
    if (windowState_ == TskWindowState::Normal && !RollUpState() && IsSizeable()) {
        // As in the skinned test, a hot object wins over the sizing edge.
        if (hoverIndex_ != -1) return HTOBJECT;
        // Corners have to come first: the point 1, 1 also meets the left and the top test and
        // would otherwise size one side only.
        if (x <= 2 && y <= 2) return HTTOPLEFT;
        if (x >= W - 2 && y <= 2) return HTTOPRIGHT;
        if (x <= 2 && y >= H - 2) return HTBOTTOMLEFT;
        if (x >= W - 2 && y >= H - 2) return HTBOTTOMRIGHT;
        if (x <= 2) return HTLEFT;
        if (y <= 2) return HTTOP;
        if (x >= W - 2) return HTRIGHT;
        if (y >= H - 2) return HTBOTTOM;
    }
    if (defaultCaptionRect_.contains({x, y})) return HTCAPTION;
    if (Rect{3, GetDefaultCaptionHeight() + 3, W - 3, H - 3}.contains({x, y})) return HTCLIENT;
    return HTOBJECT;
}

// The mask is kept as four pieces around a solid inner rectangle, and the point is shifted into
// the piece it falls in. With the area 10, 20, 90, 80, the point 95, 50 is read from the right
// piece at 5, 30. Points beyond a piece count as outside, so the negative neighbours HitTestSkin
// may pass in need no check there.
bool TskSkinForm::IsInsideMask(Point p) const {
    const Rect& area = geometry_.NewMaskRectArea;
    auto black = [this](const Bitmap& piece, int x, int y) {
        return x >= 0 && y >= 0 && x < piece.width() && y < piece.height() && piece.pixel(x, y) == maskColor_;
    };
    if (area.contains(p)) return true;
    if (p.y < area.top) return black(mask_.top, p.x, p.y);
    if (p.y < area.bottom) {
        if (p.x >= area.left) return black(mask_.right, p.x - area.right, p.y - area.top);
        return black(mask_.left, p.x, p.y - area.top);
    }
    return black(mask_.bottom, p.x, p.y - area.bottom);
}

// Gives null for -1 and for an index past the end, so callers can pass hoverIndex_ or
// capturedIndex_ unchecked and test the result.
TskActiveSkinObject* TskSkinForm::ObjectAt(int index) const {
    if (index < 0 || index >= static_cast<int>(frameObjects_.size())) return nullptr;
    return frameObjects_[static_cast<std::size_t>(index)].get();
}

// Makes the object under the point hot, sending a leave to the old one and an enter to the new one
// only when the index changes. Where objects overlap, the first in the list wins.
void TskSkinForm::TrackObjects(int x, int y, bool inside) {
    if (frameObjects_.empty() || !IsFormActive()) return;
    DispatchGuard guard(*this);
    oldHoverIndex_ = hoverIndex_;
    int found = -1;
    for (std::size_t i = 0; i < frameObjects_.size(); ++i) {
        const auto& object = *frameObjects_[i];
        if (object.Enabled && object.Visible && object.ObjectRect.contains({x, y})) {
            found = static_cast<int>(i);
            break;
        }
    }
    hoverIndex_ = inside ? found : -1;
    // While an object holds the capture no other object can become hot.
    if (capturedIndex_ != -1 && hoverIndex_ != -1 && capturedIndex_ != hoverIndex_) hoverIndex_ = -1;
    if (oldHoverIndex_ == hoverIndex_) return;

    // The handlers below may replace the frame objects. A changed generation means the pointers
    // and indexes held here no longer fit the list, so the method stops. The entered index is
    // copied because a nested call may move hoverIndex_.
    const unsigned generation = objectsGeneration_;
    const int entered = hoverIndex_;
    const bool hints = ShowObjectHint && skinHint_;
    if (auto* old = ObjectAt(oldHoverIndex_); old && old->Enabled && old->Visible) {
        old->MouseLeave();
        if (generation != objectsGeneration_) return;
        if (hints && !old->Hint.empty()) skinHint_->HideHint();
    }
    if (auto* now = ObjectAt(entered); now && now->Enabled && now->Visible) {
        now->MouseEnter();
        if (generation != objectsGeneration_) return;
        if (hints && !now->Hint.empty()) skinHint_->ShowHintDelayed(now->Hint);
    }
}

void TskSkinForm::TrackHover() {
    if (inSizeMove_) {
        hoverTimer_->setEnabled(false);
        return;
    }
    if (IsFormActive()) {
        // Polled because a pointer moving into the client area sends the frame no further
        // non-client moves. The point -1, -1 then lets the hot object go.
        const Point p = ScreenToFrame(Application::instance().desktop().cursorPos());
        if (!ClientRectInFrame().contains(p))
            TrackObjects(p.x, p.y, true);
        else if (hoverIndex_ != -1)
            TrackObjects(-1, -1, true);
    }
    // With nothing hot there is nothing to watch: the next hit test on an
    // object starts the poll again.
    if (hoverIndex_ == -1) hoverTimer_->setEnabled(false);
}

void TskSkinForm::ResetObjectStates() {
    for (auto& object : frameObjects_)
        object->ResetState();
    // None is hot any more, the one last under the pointer neither: a press
    // on it with no move first (the window back under a pointer that left
    // it while inactive) must enter it again, or it would not run.
    hoverIndex_ = oldHoverIndex_ = -1;
}

// Works on the hot object, so TrackObjects has to run first for the same point. Caption objects
// take no capture, which leaves the mouse to the window move the system starts from a caption
// press.
void TskSkinForm::ObjectMouseDown(MouseButton button, int x, int y) {
    auto* object = ObjectAt(hoverIndex_);
    if (!object) return;
    if (!dynamic_cast<TskSkinCaptionObject*>(object)) form_.setMouseCapture(true);
    capturedIndex_ = hoverIndex_;
    object->MouseDown(x, y, button);
}

void TskSkinForm::ObjectMouseUp(MouseButton button, int x, int y) {
    // The release goes to the object that was pressed, wherever the pointer is now.
    auto* object = ObjectAt(capturedIndex_);
    if (!object) return;
    if (!dynamic_cast<TskSkinCaptionObject*>(object)) form_.setMouseCapture(false);
    const unsigned generation = objectsGeneration_;
    object->MouseUp(x, y, button);
    // After a rebuild the index is left alone, as it may already belong to the new list.
    if (generation == objectsGeneration_) capturedIndex_ = -1;
}

void TskSkinForm::DispatchToObjects(const Message& m) {
    DispatchGuard guard(*this);
    if (m.msg == WM_LBUTTONUP || m.msg == WM_RBUTTONUP) {
        // Under capture the release arrives as a client message in client coordinates, so -1, -1
        // is passed on instead of a frame position.
        ObjectMouseUp(m.msg == WM_LBUTTONUP ? MouseButton::Left : MouseButton::Right, -1, -1);
        return;
    }
    // Non-client messages carry the position in screen coordinates and the hit test code in
    // wParam.
    const Point p = ScreenToFrame({xOfLParam(m.lParam), yOfLParam(m.lParam)});
    const bool onCaption = static_cast<int>(m.wParam) == HTCAPTION;
    switch (m.msg) {
    case WM_NCMOUSEMOVE:
        // A pressed object goes on getting the moves even when it is no longer hot.
        if (auto* object = ObjectAt(capturedIndex_ != -1 ? capturedIndex_ : hoverIndex_))
            object->MouseMove(p.x, p.y);
        break;
    case WM_NCLBUTTONDOWN:
        TrackObjects(p.x, p.y, true);
        ObjectMouseDown(MouseButton::Left, p.x, p.y);
        // The system's move loop can swallow the release after a caption press. An index left set
        // would keep TrackObjects from making any other object hot.
        if (onCaption) capturedIndex_ = -1;
        break;
    case WM_NCLBUTTONUP:
        ObjectMouseUp(MouseButton::Left, p.x, p.y);
        break;
    case WM_NCLBUTTONDBLCLK: {
        TrackObjects(p.x, p.y, true);
        const unsigned generation = objectsGeneration_;
        // Windows sends the double click in place of the second press, so the object gets its
        // press here before DblClick.
        ObjectMouseDown(MouseButton::Left, p.x, p.y);
        if (generation != objectsGeneration_) return;
        if (auto* object = ObjectAt(hoverIndex_)) object->DblClick();
        if (generation != objectsGeneration_) return;
        if (onCaption) {
            CaptionDoubleClick();
            capturedIndex_ = -1;
        }
        break;
    }
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONDBLCLK: {
        TrackObjects(p.x, p.y, true);
        const unsigned generation = objectsGeneration_;
        ObjectMouseDown(MouseButton::Right, p.x, p.y);
        // The system menu belongs to a right press on the caption alone, and the second press of a
        // double click does not open it again.
        if (generation != objectsGeneration_ || !onCaption) break;
        capturedIndex_ = -1;
        if (m.msg == WM_NCRBUTTONDOWN) {
            const Point cursor = Application::instance().desktop().cursorPos();
            // The empty rectangle anchors the menu at the pointer itself.
            PopupSystemMenuIn({cursor.x, cursor.y, cursor.x, cursor.y});
        }
        break;
    }
    case WM_NCRBUTTONUP:
        ObjectMouseUp(MouseButton::Right, p.x, p.y);
        break;
    default:
        break;
    }
}

// A sizeable form goes from minimized to normal and switches between normal and maximized. The
// remaining cases toggle the roll-up: a form that cannot be sized, one without the maximize icon,
// and one already rolled up, which unrolls first even when it is also maximized.
void TskSkinForm::CaptionDoubleClick() {
    const bool sizeable = IsSizeable();
    if (sizeable && windowState_ == TskWindowState::Minimized)
        SetWindowState(TskWindowState::Normal);
    else if (sizeable && windowState_ != TskWindowState::Maximized && !RollUpState() &&
             (borderIcons_ & biMaximize))
        SetWindowState(TskWindowState::Maximized);
    else if (sizeable && windowState_ == TskWindowState::Maximized && !RolledUpMaximized())
        SetWindowState(TskWindowState::Normal);
    else
        SetRollUpState(!RollUpState());
}

} // namespace skin
