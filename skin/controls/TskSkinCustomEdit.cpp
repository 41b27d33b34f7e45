/*
 * Runs the skinned edit's state: it copies the skin description, works out size and rectangles,
 * and answers the window messages. LoadSkinParams runs again before most uses, so the copies
 * follow the skin data. From them frameMargins sets the client area and CalcRects places the text
 * and button in window coordinates; the two must agree. The button lies in the non-client area and
 * works through hit-test codes. Changes of hover, focus or enabled state repaint the frame and the
 * client area separately.
 */
#include "TskSkinCustomEdit.h"

#include "DefaultLookFont.h"

#include "SkinPaintText.h"
#include "skin/data/TskSkinData.h"

#include "platform/gfx/TextRender.h"
#include "platform/ui/Canvas.h"

#include <algorithm>

using namespace platform::ui;
using platform::gfx::Font;
using platform::gfx::Rect;

namespace skin {

TskSkinCustomEdit::TskSkinCustomEdit(Component* owner)
    : TskCustomEdit(owner), TskSkinDataUser(static_cast<Control&>(*this)),
      defaultColor_(platform::gfx::clWindow), defaultFont_(DefaultLookFont(platform::gfx::clBlack)) {
    SetSkinDataName("edit");
    setControlStyle(controlStyle() | csOpaque);
    setFont(defaultFont_);
    SetEditTransparent(true);
    setHeight(20);
}

void TskSkinCustomEdit::notification(Component* component, Operation operation) {
    TskCustomEdit::notification(component, operation);
    if (operation != Operation::Remove) return;
    SkinComponentRemoved(component);
    // Once the skin data is gone the index and the borrowed picture pointer must go too, or
    // painting would read a picture that no longer exists.
    if (!SkinData()) ResetSkinIndex();
}

void TskSkinCustomEdit::ResetSkinIndex() {
    TskSkinDataUser::ResetSkinIndex();
    SkinPicture = nullptr;
}

void TskSkinCustomEdit::LoadSkinParams() {
    TskSkinDataUser::LoadSkinParams();
    const auto* d = Description<TskDataSkinEditControl>();
    // Resetting the index makes skinned() false, so callers fall back to the default look.
    if (!d) {
        ResetSkinIndex();
        return;
    }
    SkinPicture = SkinData()->ActivePicture(d->pictureindex);
    SkinClientRect = d->clientrect;
    SkinPictureRect = d->skinrect;
    // An empty active rectangle means the skin has no separate active look, so the normal one
    // serves for both; the pressed button below falls back to the active one likewise.
    ActiveSkinRect = d->activeskinrect.isEmpty() ? d->skinrect : d->activeskinrect;
    SkinFontName = d->fontname;
    SkinFontStyle = d->fontstyle;
    SkinFontHeight = d->fontheight;
    SkinFontColor = d->fontcolor;
    SkinDisabledFontColor = d->disabledfontcolor;
    SkinActiveFontColor = d->activefontcolor;
    SkinButtonRect = d->buttonrect;
    SkinActiveButtonRect = d->activebuttonrect;
    SkinDownButtonRect = d->downbuttonrect.isEmpty() ? d->activebuttonrect : d->downbuttonrect;
    SkinUnEnabledButtonRect = d->unenabledbuttonrect;
    StretchParts = d->stretcheffect;
    LeftEndWidth = d->lefttoppoint.x;
    // Stored as a width, not a position: a look 100 wide with righttoppoint.x at 90 gives 10.
    RightEndWidth = d->skinrect.width() - d->righttoppoint.x;
}

int TskSkinCustomEdit::resourceCharset() const {
    if (SkinData() && SkinData()->ResourceStrData()) return SkinData()->ResourceStrData()->CharSet;
    return defaultFont_.charset;
}

// Builds the whole font first and sets it once. The skin's font attributes apply only with
// useSkinFont_, but its colour is used whenever a skin description is found.
void TskSkinCustomEdit::ApplySkinData() {
    LoadSkinParams();
    Font f = font();
    if (!skinned()) {
        f = defaultFont_;
        if (defaultWidth_ > 0) setWidth(defaultWidth_);
        if (defaultHeight_ > 0) setHeight(defaultHeight_);
    } else if (useSkinFont_) {
        f.name = SkinFontName;
        f.style = SkinFontStyle;
        setHeight(SkinPictureRect.height());
        f.height = SkinFontHeight;
    } else {
        f = defaultFont_;
    }
    f.charset = resourceCharset();
    f.color = !skinned() ? defaultFont_.color : focused() ? SkinActiveFontColor : SkinFontColor;
    setFont(f);
    frameChanged();
    invalidate();
    // Without useSkinFont_ the height follows the text, so it is measured only after the new font
    // is set.
    if (!useSkinFont_) AdjustHeight();
    RepaintFrame();
}

void TskSkinCustomEdit::SetDefaultColor(platform::gfx::Color color) {
    defaultColor_ = color;
    if (!skinned()) invalidate();
}

void TskSkinCustomEdit::SetDefaultFont(const Font& f) {
    defaultFont_ = f;
    if (!skinned()) setFont(f);
}

void TskSkinCustomEdit::SetDefaultWidth(int width) {
    defaultWidth_ = width;
    if (!skinned() && width > 0) setWidth(width);
}

void TskSkinCustomEdit::SetDefaultHeight(int height) {
    defaultHeight_ = height;
    // The given height counts only without a skin and with useSkinFont_. Otherwise, or when it is
    // zero or less, the height is worked out from the font, and setBounds may still replace that
    // with the skin's height.
    if (!skinned() && height > 0 && useSkinFont_)
        setHeight(height);
    else
        AdjustHeight();
}

void TskSkinCustomEdit::SetButtonMode(bool buttonMode) {
    buttonMode_ = buttonMode;
    frameChanged();
    invalidate();
}

// The line height plus what the frame takes above and below. A line of 13 gives 17 without a skin;
// with a picture 24 high and a client piece 18 high it gives 19.
int TskSkinCustomEdit::CalcEditHeight() {
    LoadSkinParams();
    const int textHeight = platform::gfx::lineHeight(font());
    if (!skinned()) return textHeight + 4;
    return textHeight + SkinPictureRect.height() - SkinClientRect.height();
}

void TskSkinCustomEdit::CalcRects() {
    const int W = width(), H = height();
    if (!skinned()) {
        // The default button is a square at the right end: at 120 by 20 it spans 100 to 120, and
        // the text ends at 98.
        ButtonRect = buttonMode_ ? Rect{W - H, 0, W, H} : Rect{};
        const int right = buttonMode_ ? ButtonRect.left : W;
        TextRect = {2, 2, right - 2, H - 2};
        return;
    }
    const int dW = W - SkinPictureRect.width();
    TextRect = SkinClientRect;
    TextRect.right += dW;
    ButtonRect = SkinButtonRect;
    // A button within the right end moves with it; one further left stays. With a picture 100
    // wide, RightEndWidth 20 and a control 150 wide, a button at 85 moves to 135.
    if (ButtonRect.left >= SkinPictureRect.width() - RightEndWidth) ButtonRect = ButtonRect.translated(dW, 0);
    if (!useSkinFont_) {
        const int dH = H - SkinPictureRect.height();
        TextRect.bottom += dH;
        ButtonRect.bottom += dH;
    }
}

// The result is four margins packed into a Rect, not a rectangle. They must leave exactly the
// TextRect of CalcRects, since PaintFrameInto excludes that area: at height 20 the default button
// gives a right margin of 22, and TextRect.right is W - 22.
Rect TskSkinCustomEdit::frameMargins() const {
    if (!skinned()) return {2, 2, buttonMode_ ? height() + 2 : 2, 2};
    return {SkinClientRect.left, SkinClientRect.top, SkinPictureRect.width() - SkinClientRect.right,
            SkinPictureRect.height() - SkinClientRect.bottom};
}

void TskSkinCustomEdit::RepaintFrame() {
    if (parent()) perform(WM_NCPAINT);
}

void TskSkinCustomEdit::setBounds(int left, int top, int w, int h) {
    LoadSkinParams();
    // Only a change of size corrects the height; a plain move keeps it. A skin with useSkinFont_
    // forces the picture's height, no useSkinFont_ the height by font, and without a skin but with
    // useSkinFont_ the requested height stands.
    if ((w != width() || h != height()) && (skinned() || !useSkinFont_))
        h = useSkinFont_ ? SkinPictureRect.height() : CalcEditHeight();
    TskCustomEdit::setBounds(left, top, w, h);
    invalidate();
    RepaintFrame();
}

void TskSkinCustomEdit::setActiveColor(bool active) {
    if (!skinned()) return;
    Font f = font();
    f.color = active ? SkinActiveFontColor : SkinFontColor;
    setFont(f);
}

void TskSkinCustomEdit::mouseEnterOrLeave(bool enter) {
    LoadSkinParams();
    MouseIn = enter;
    if (!enter) {
        ButtonDown = false;
        ButtonActive = false;
    }
    // Here and in focusChanged the colour is left alone while the other condition holds, so the
    // active colour lasts as long as the edit is hovered or focused.
    if (!focused()) setActiveColor(enter);
    RepaintFrame();
    invalidate();
}

void TskSkinCustomEdit::focusChanged(bool focus) {
    LoadSkinParams();
    if (!MouseIn) setActiveColor(focus);
    RepaintFrame();
    invalidate();
}

void TskSkinCustomEdit::nonClientMessage(Message& m) {
    // In non-client mouse messages wParam carries the hit-test code, and wndProc answers HTHSCROLL
    // for the button. Messages on the button return early, or the base would handle them as for a
    // scroll bar.
    const bool onButton = static_cast<int>(m.wParam) == HTHSCROLL;
    switch (m.msg) {
    case WM_NCMOUSEMOVE:
        if (onButton) {
            if (!ButtonActive) {
                ButtonActive = true;
                RepaintFrame();
                invalidate();
            }
            return;
        }
        if (ButtonActive) {
            ButtonActive = false;
            RepaintFrame();
            invalidate();
        }
        break;
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
        if (onButton) {
            ButtonDown = true;
            RepaintFrame();
            return;
        }
        break;
    case WM_NCLBUTTONUP:
        if (onButton) {
            ButtonDown = false;
            RepaintFrame();
            if (!focused() && canFocus()) setFocus();
            // The handler runs last, after the pressed look is cleared and focus is taken; neither
            // this method nor wndProc uses a member afterwards.
            if (OnButtonClick) OnButtonClick(*this);
            return;
        }
        break;
    default:
        break;
    }
    TskCustomEdit::wndProc(m);
}

void TskSkinCustomEdit::wndProc(Message& m) {
    switch (m.msg) {
    case WM_NCCALCSIZE:
        if (auto* params = fromParam<NcCalcSizeParams>(m.lParam)) {
            LoadSkinParams();
            const Rect margins = frameMargins();
            // The first rectangle arrives as the window's and leaves as the client area's. The
            // base isn't called, so it can't add borders of its own.
            Rect& r = params->rgrc[0];
            r = {r.left + margins.left, r.top + margins.top, r.right - margins.right,
                 r.bottom - margins.bottom};
        }
        return;
    case WM_NCPAINT: {
        if (nonClientImage().isEmpty()) return;
        WindowDC dc(*this);
        PaintFrameInto(dc.canvas());
        return;
    }
    case SKIN_MSG_PAINTTEXT:
        // The key in lParam marks a genuine request, and the same key in the result tells the
        // sender it was answered. Any other value goes on to the base.
        if (m.lParam != kPaintTextKey) break;
        if (auto* canvas = fromParam<Canvas>(m.wParam)) PaintFrameInto(*canvas);
        m.result = kPaintTextKey;
        return;
    case WM_ERASEBKGND:
        if (auto* canvas = fromParam<Canvas>(m.wParam)) canvas->draw(0, 0, PaintTextArea());
        // A non-zero result tells the system the background is done, so it isn't erased again over
        // the picture.
        m.result = 1;
        return;
    case WM_NCHITTEST:
        if (buttonMode_) {
            LoadSkinParams();
            CalcRects();
            // The message carries screen coordinates while the rectangles count from the window's
            // corner: with the window at 200, 100 a pointer at 310, 110 becomes 110, 10. Points on
            // the frame outside the button get HTVSCROLL, which nonClientMessage tells apart from
            // the button.
            const Point p = Point{xOfLParam(m.lParam), yOfLParam(m.lParam)} - windowRect().topLeft();
            if (ButtonRect.contains(p)) {
                m.result = HTHSCROLL;
                return;
            }
            if (!TextRect.contains(p)) {
                m.result = HTVSCROLL;
                return;
            }
        }
        break;
    case WM_NCMOUSEMOVE:
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
    case WM_NCLBUTTONUP:
        if (buttonMode_) {
            nonClientMessage(m);
            return;
        }
        break;
    case WM_MOUSEMOVE:
        // A move in the client area means the pointer has left the button, and no non-client move
        // will report that.
        if (ButtonActive) {
            ButtonActive = false;
            RepaintFrame();
        }
        break;
    case CM_MOUSEENTER:
    case CM_MOUSELEAVE:
        mouseEnterOrLeave(m.msg == CM_MOUSEENTER);
        break;
    default:
        break;
    }
    auto token = lifeToken();
    TskCustomEdit::wndProc(m);
    // The base may run handlers that destroy this edit, so no member may be touched once the token
    // has expired.
    if (token.expired()) return;
    switch (m.msg) {
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        focusChanged(m.msg == WM_SETFOCUS);
        break;
    case CM_ENABLEDCHANGED:
        // While disabled the edit's own text is hidden, because PaintTextArea draws it in the
        // disabled colour; otherwise it would show twice.
        setTextShown(enabled());
        RepaintFrame();
        invalidate();
        break;
    case WM_SIZE:
        RepaintFrame();
        break;
    case CM_FONTCHANGED:
        // Only without useSkinFont_ does the height depend on the font.
        if (!useSkinFont_ && !isLoading()) {
            AdjustHeight();
            if (!skinned()) frameChanged();
        }
        break;
    default:
        break;
    }
}

} // namespace skin
