// The skinner's window procedure: every message of the form passes here
// first; default processing is the form's own procedure (`next`).

#include "FormMessages.h"
#include "TskMDITabsLink.h"
#include "TskSkinForm.h"

#include "skin/popups/PopupMessages.h"

#include "platform/ui/Application.h"
#include "platform/ui/Desktop.h"

namespace skin {

using namespace platform::ui;

namespace {

// Relies on the window system numbering the eight border and corner hit codes without a gap, from
// HTLEFT (10) to HTBOTTOMRIGHT (17).
bool isSizingCode(int hit) {
    return hit >= HTLEFT && hit <= HTBOTTOMRIGHT;
}

// The client-area button releases belong here too: while the mouse is captured, a release arrives
// as a client message even when the press was a non-client one.
bool dispatchesToObjects(unsigned msg) {
    return (msg >= WM_NCMOUSEMOVE && msg <= WM_NCRBUTTONDBLCLK) || msg == WM_LBUTTONUP || msg == WM_RBUTTONUP;
}

} // namespace

// Menus are closed first, then the message is handled, then the frame objects see it. Handlers and
// events can destroy the form, so the life token is tested after each of these steps before a
// member is touched again.
void TskSkinForm::FormWindowProc(Message& m, const WindowProc& next) {
    auto token = lifeToken();
    // The modal size or move loop runs inside the default processing of the button press, and
    // WM_ENTERSIZEMOVE raises this counter. If it was 4 before and is 5 afterwards, the press has
    // been used up by the loop.
    const unsigned loopsBefore = sizeMoveLoops_;
    menuMode_.CloseMenusOnMessage(m);
    if (token.expired()) return;
    HandleMessage(m, next);
    if (token.expired() || !dispatchesToObjects(m.msg)) return;
    // A button-down whose default processing ran a size or move loop reaches no object.
    if (m.msg == WM_NCLBUTTONDOWN && sizeMoveLoops_ != loopsBefore) return;
    DispatchToObjects(m);
}

// A case that breaks goes on to default processing at the end; a case that returns has either
// called next itself or replaces the default behaviour.
void TskSkinForm::HandleMessage(Message& m, const WindowProc& next) {
    switch (m.msg) {
    case WM_DESTROY:
        StopTimers();
        if (form_.formStyle() == FormStyle::MDIChild) {
            // The state is reset before the MDI form is told, so this child no longer counts as
            // maximized while that message and the menu refresh are handled.
            windowState_ = TskWindowState::Normal;
            auto token = lifeToken();
            TellMdiForm(SKIN_MSG_MDICHILDRESTORED);
            if (token.expired()) return;
            mdi_.RefreshMergedMenu();
            if (TskMDITabsLink* tabs = mdi_.MainTabsBar()) tabs->UpdateActiveTab();
        }
        break;
    case WM_SIZE:
        HandleSize(m, next);
        return;
    case WM_ACTIVATE: {
        auto token = lifeToken();
        // An exception from default processing ends here, so the caption state, merged menu and
        // tabs below are still brought up to date.
        try {
            next(m);
        } catch (...) {
        }
        if (token.expired()) return;
        PaintFrame();
        if (IsMaximizedMdiChild()) {
            // A maximized MDI child takes its new caption state without animation or repainting.
            UpdateCaptionActive(false);
        } else {
            ResetObjectStates();
            UpdateCaptionActive(true);
        }
        if (IsMdiForm()) mdi_.RefreshMergedMenu();
        if (token.expired()) return;
        if (mdiTabsBar_ && &form_ == Application::instance().mainForm()) mdiTabsBar_->UpdateActiveTab();
        return;
    }
    case WM_SETTEXT: {
        auto token = lifeToken();
        // Default processing stores the new text first; the frame and the tab are refreshed
        // afterwards so that they can show it.
        next(m);
        if (token.expired()) return;
        if (HasFrame()) PaintFrame();
        if (TskMDITabsLink* tabs = mdi_.MainTabsBar()) tabs->ChildCaptionChanged(form_);
        return;
    }
    case WM_ERASEBKGND:
        // An MDI form leaves erasing to default processing. Other forms answer 1, which tells the
        // window system that the background is done.
        if (IsMdiForm()) break;
        if (auto* canvas = fromParam<Canvas>(m.wParam)) PaintClientBackground(*canvas);
        m.result = 1;
        return;
    case WM_SHOWWINDOW:
        // A skinned form never shows a menu bar of the window system.
        if (m.wParam && form_.menu()) form_.setMenu(nullptr);
        FormShowing(m.wParam != 0);
        if (TskMDITabsLink* tabs = mdi_.MainTabsBar()) {
            if (m.wParam)
                tabs->AddTab(form_);
            else
                tabs->DeleteTab(form_);
        }
        // A hidden child is no maximized child of its MDI form.
        if (IsMaximizedMdiChild()) {
            auto token = lifeToken();
            TellMdiForm(m.wParam ? SKIN_MSG_MDICHILDMAXIMIZED : SKIN_MSG_MDICHILDRESTORED);
            if (token.expired()) return;
        }
        break;
    case WM_SETCURSOR:
        // Default processing picks the cursor by the hit code in the low word. A caption hit (2)
        // is rewritten to HTCLIENT (1), while border hits keep their sizing cursors; the high
        // word, the mouse message, is preserved.
        if (UseFormCursorInNCArea) {
            const int hit = loWord(static_cast<std::uintptr_t>(m.lParam));
            if (hit != HTCLIENT && !isSizingCode(hit))
                m.lParam = makeLParam(HTCLIENT, hiWord(static_cast<std::uintptr_t>(m.lParam)));
        }
        break;
    case WM_GETMINMAXINFO:
        if (auto* info = fromParam<MinMaxInfo>(m.lParam)) {
            info->minTrackSize = {GetMinimumWidth(), GetMinimumHeight()};
            info->maxTrackSize = {GetMaximumWidth(), GetMaximumHeight()};
        }
        break;
    case WM_NCCALCSIZE:
        CalcClientRect(m);
        return;
    case WM_NCHITTEST: {
        const Point p = ScreenToFrame({xOfLParam(m.lParam), yOfLParam(m.lParam)});
        m.result = skinned_ ? HitTestSkin(p.x, p.y) : HitTestDefault(p.x, p.y);
        // Tracking starts from the hit test when the pointer reaches an object; while the hover
        // timer runs, further hit tests do not start it again.
        if (m.result == HTOBJECT && !hoverTimer_->enabled()) {
            TrackObjects(p.x, p.y, true);
            hoverTimer_->setEnabled(true);
        }
        return;
    }
    case WM_NCPAINT:
        PaintFrame();
        return;
    case WM_NCACTIVATE:
        HandleNcActivate(m, next);
        return;
    case WM_SYNCPAINT:
        // A rolled-up form paints its own frame and keeps this message from default processing.
        if (states_.RollUpState()) {
            PaintFrame();
            m.result = 0;
            return;
        }
        break;
    case WM_SYSCOMMAND:
        // The window system uses the low four bits of the command internally, so they are masked
        // off: 0xF103 becomes 0xF100, SC_KEYMENU.
        if ((m.wParam & 0xFFF0) == SC_KEYMENU) {
            menuMode_.KeyMenu();
            return;
        }
        if ((m.wParam & 0xFFF0) == SC_RESTORE && OnRestore) OnRestore();
        break;
    case WM_SIZING:
        if (inSizeMove_ && fullDrag_) {
            HandleSizing(m, next);
            return;
        }
        break;
    case WM_MOVING:
        HandleMoving(m);
        break;
    case WM_ENTERSIZEMOVE: {
        states_.SizeMoveStarted(Application::instance().desktop().cursorPos());
        // Hover and capture states are dropped before the loop begins, since the pointer now drags
        // the window and not an object.
        ResetObjectStates();
        hoverTimer_->setEnabled(false);
        capturedIndex_ = -1;
        inSizeMove_ = true;
        ++sizeMoveLoops_;
        // Read once per loop, so WM_SIZING and WM_SIZE follow the same drag mode until the loop
        // ends.
        fullDrag_ = Application::instance().desktop().dragFullWindows();
        break;
    }
    case WM_EXITSIZEMOVE:
        hoverTimer_->setEnabled(false);
        hoverIndex_ = oldHoverIndex_ = capturedIndex_ = -1;
        inSizeMove_ = false;
        if (skinned_) PaintFrame();
        break;
    case SKIN_MSG_CHANGING:
        HandleSkinChanging(fromParam<TskSkinData>(m.wParam));
        break;
    case SKIN_MSG_CHANGE:
        HandleSkinChange(fromParam<TskSkinData>(m.wParam));
        break;
    case SKIN_MSG_CHANGED:
        if (fromParam<TskSkinData>(m.wParam) == skinData_ && IsMdiForm()) SendMDIChildFit();
        break;
    case SKIN_MSG_MDICHILDFIT:
    case SKIN_MSG_MDICHILDMAXIMIZED:
    case SKIN_MSG_MDICHILDRESTORED:
        mdi_.HandleMdiMessage(m);
        break;
    case WM_MOUSEACTIVATE:
        // Covers a click on the child that the MDI form already regards as active while this
        // skinner's own flag still says inactive.
        if (form_.formStyle() == FormStyle::MDIChild && !formActive_) {
            Form* mdiForm = mdi_.MdiForm();
            if (mdiForm && mdiForm->activeMDIChild() == &form_) {
                formActive_ = true;
                UpdateCaptionActive(windowState_ != TskWindowState::Maximized);
            }
        }
        break;
    case CM_MDICHILDCHOSEN: {
        // Minimized here is the skinner's own state, which the window system does not know.
        auto token = lifeToken();
        if (windowState_ == TskWindowState::Minimized) SetWindowState(TskWindowState::Normal);
        if (token.expired()) return;
        break;
    }
    case SKIN_MSG_RESSTRINGS:
        UpdateObjectHints();
        break;
    case SKIN_MSG_MENUCLOSED:
        SkinMenuClosed();
        break;
    case SKIN_MSG_PAINTTEXT:
        // Without the key in lParam the message is left to default processing. With it, the key is
        // returned as the answer even when there was no canvas or frame to paint.
        if (m.lParam != kPaintTextKey) break;
        if (auto* canvas = fromParam<Canvas>(m.wParam); canvas && HasFrame()) PaintFrame(canvas);
        m.result = kPaintTextKey;
        return;
    default:
        break;
    }
    next(m);
}

void TskSkinForm::HandleSize(Message& m, const WindowProc& next) {
    auto token = lifeToken();
    // During a full-window drag HandleSizing has already stored the size and laid out the frame,
    // so that work is not repeated here.
    if (inSizeMove_ && fullDrag_) {
        if (!logo_.isEmpty()) form_.invalidate();
        next(m);
        return;
    }
    next(m);
    if (token.expired()) return;
    states_.ClearSnaps();
    // Read after default processing, when the form has its new size.
    frameWidth_ = form_.width();
    frameHeight_ = form_.height();
    if (!skinned_)
        PaintFrame();
    else if (frameWidth_ >= GetMinimumWidth() && frameHeight_ >= GetMinimumHeight())
        UpdateFrame(true);
    if (AlphaBlend() && AlphaBlendValue() != 255 &&
        Application::instance().desktop().supportsWindowOpacity()) {
        PaintFrame();
        form_.invalidate();
    }
    if (!logo_.isEmpty() && !IsMdiForm()) form_.invalidate();
}

// Lays out the frame for the proposed rectangle before the window takes that size. The rectangle
// is read after default processing, which may have adjusted it.
void TskSkinForm::HandleSizing(Message& m, const WindowProc& next) {
    states_.ClearSnaps();
    auto token = lifeToken();
    next(m);
    if (token.expired()) return;
    const Rect* proposed = fromParam<Rect>(m.lParam);
    if (!proposed) return;
    const int oldWidth = form_.width(), oldHeight = form_.height();
    frameWidth_ = proposed->width();
    frameHeight_ = proposed->height();
    if (skinned_ && oldWidth >= GetMinimumWidth() && oldHeight >= GetMinimumHeight() &&
        (oldWidth != frameWidth_ || oldHeight != frameHeight_))
        UpdateFrame(true);
}

// Adjusts the proposed rectangle in place: a maximized form that is no MDI child is held where it
// is, and a magnetic one may be shifted by ApplyMagnetic. The rectangle is rebuilt with the
// current width and height, so moving cannot resize the form.
void TskSkinForm::HandleMoving(Message& m) {
    Rect* r = fromParam<Rect>(m.lParam);
    if (!r) return;
    int left = r->left, top = r->top;
    if (windowState_ == TskWindowState::Maximized && form_.formStyle() != FormStyle::MDIChild) {
        left = form_.left();
        top = form_.top();
    } else if (Magnetic) {
        ApplyMagnetic(left, top, form_.width(), form_.height());
    } else {
        return;
    }
    *r = Rect::fromSize(left, top, form_.width(), form_.height());
}

// MDI forms and children need the default processing, which passes activation between them. Other
// forms skip it and answer 1 to accept the change, which keeps the standard caption from being
// drawn over the skin.
void TskSkinForm::HandleNcActivate(Message& m, const WindowProc& next) {
    if (skinMenu_->IsOpen()) skinMenu_->CloseAll();
    formActive_ = m.wParam != 0;
    if (form_.formStyle() == FormStyle::MDIForm || form_.formStyle() == FormStyle::MDIChild) {
        auto token = lifeToken();
        next(m);
        if (token.expired()) return;
    } else {
        m.result = 1;
    }
    if (HasFrame()) {
        PaintFrame();
        UpdateCaptionActive(true);
    } else {
        UpdateCaptionActive(false);
    }
    if (IsMaximizedMdiChild())
        if (Form* mdiForm = mdi_.MdiForm()) mdiForm->perform(WM_NCPAINT, 1);
    if (form_.formStyle() == FormStyle::MDIChild) {
        auto token = lifeToken();
        mdi_.RefreshMergedMenu();
        if (token.expired()) return;
    }
    if (TskMDITabsLink* tabs = mdi_.MainTabsBar()) tabs->UpdateActiveTab();
}

// On entry the first rectangle is the proposed window; on return it is the client area. Without a
// frame it is left unchanged.
void TskSkinForm::CalcClientRect(Message& m) {
    auto* params = fromParam<NcCalcSizeParams>(m.lParam);
    if (!params || !HasFrame()) return;
    Rect& r = params->rgrc[0];
    if (!skinData_ || skinData_->Empty) {
        // With a caption height of 20, a window from (0, 0) to (300, 200) gets the client area (3,
        // 23) to (297, 197).
        r = {r.left + 3, r.top + GetDefaultCaptionHeight() + 3, r.right - 3, r.bottom - 3};
    } else {
        CalcFrameGeometry();
        const Rect& c = skinData_->clientrect;
        // The right and bottom margins are distances from the skin picture's edges: with a picture
        // 200 wide and clientrect.right at 195, a window 500 wide gets its client edge at 495.
        r = {r.left + c.left, r.top + c.top, r.right + (c.right - skinData_->Picture.width()),
             r.bottom + (c.bottom - skinData_->Picture.height())};
    }
    // A window smaller than its margins gets an empty client area instead of an inverted
    // rectangle.
    r.right = std::max(r.right, r.left);
    r.bottom = std::max(r.bottom, r.top);
}

// Changes the first caption object whose state differs, then stops. The activation event follows
// on every call, even when no caption needed changing.
void TskSkinForm::UpdateCaptionActive(bool animate) {
    const bool active = IsFormActive();
    for (auto& object : frameObjects_) {
        auto* caption = dynamic_cast<TskSkinCaptionObject*>(object.get());
        if (!caption || caption->Active == active) continue;
        caption->Active = active;
        if (animate) {
            if (caption->CanAnimate()) {
                caption->FrameTime = 25;
                // Activation plays forward from frame 1. Deactivation starts at the last frame if
                // the skin has an inactive animation, and otherwise goes straight to frame 0.
                caption->FrameIndex = active ? 1
                                      : caption->Description.inactiveanimation
                                          ? caption->Description.framecount
                                          : 0;
                animationTimer_->setEnabled(true);
            }
            PaintFrame();
            if (caption->CanMorph()) morphTimer_->setEnabled(true);
        } else if (caption->CanMorph()) {
            // Without animation the morph jumps to its end value, so no timer is needed.
            caption->MorphFactor = active ? 1 : 0;
        }
        break;
    }
    const TskNotifyEvent& event = active ? OnActivate : OnDeActivate;
    if (event) event();
}

} // namespace skin
