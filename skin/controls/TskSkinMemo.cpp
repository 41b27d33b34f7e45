/*
 * Paints a memo's background and frame from a skin and keeps the text clear of the frame. The
 * window procedure drops refused messages first, answers the erase message by composing background
 * and frame in one bitmap, and hands the rest to the base before reacting to it. Every change of
 * size, border, background mode or skin leads to SetTextRect, which works from the same skin
 * rectangles as the frame.
 */
#include "TskSkinMemo.h"

#include "skin/draw/FrameImages.h"
#include "skin/draw/ImageBuilders.h"
#include "skin/draw/Pen.h"

#include "platform/ui/Canvas.h"

#include <algorithm>

namespace gfx = platform::gfx;
using namespace platform::ui;

namespace skin {

namespace {

// WM_CHAR delivers Ctrl+C as control character 3, C being the third letter.
constexpr unsigned kCtrlC = 3;

} // namespace

TskSkinMemo::TskSkinMemo(Component* owner) : SkinnedMemo(owner) {
    setTransparent(true);
    SetTextRect();
}

void TskSkinMemo::SetBitMapBG(bool value) {
    bitMapBG_ = value;
    // The text has to be transparent while the memo paints the background itself, or the
    // platform's own fill would cover it.
    setTransparent(value);
    SetTextRect();
    invalidate();
}

void TskSkinMemo::SetBorderStyle(TBorderStyle style) {
    borderStyle_ = style;
    SetTextRect();
    invalidate();
}

void TskSkinMemo::CopyDescription(const TskDataSkinMemoControl& d) {
    SkinnedMemo::CopyDescription(d);
    SkinPicture = SkinData()->ActivePicture(d.pictureindex);
    SkinPictureRect = d.skinrect;
    // A skin without an active piece shows the normal one when the memo is hot or focused.
    ActiveSkinRect = d.activeskinrect.isEmpty() ? d.skinrect : d.activeskinrect;
    CornerLeftTop = d.lefttoppoint;
    CornerRightTop = d.righttoppoint;
    CornerLeftBottom = d.leftbottompoint;
    CornerRightBottom = d.rightbottompoint;
    SkinClientRect = d.clientrect;
}

void TskSkinMemo::SkinApplied() {
    showEnabledColor();
    SetTextRect();
}

// Runs after a skin is applied as well as on enabling, since the skin's font colour would
// otherwise replace the grey of a disabled memo.
void TskSkinMemo::showEnabledColor() {
    setFontColor(enabled() ? NormalFontColor() : gfx::clGrayText);
}

// The right and bottom margins are taken from the skin's picture, plus one pixel. With a picture
// 100 wide whose client part ends at 95, a memo 200 wide gets its text edge at 200 + 95 - 100 - 1
// = 194. Without a description the inset is two pixels, the room the plain frame takes.
void TskSkinMemo::SetTextRect() {
    if (borderStyle_ != bsSingle || !bitMapBG_) {
        // Without the frame the platform's own rectangle holds again.
        if (textRectSet_) setFormattingRect({});
        textRectSet_ = false;
        return;
    }
    textRectSet_ = true;
    const Rect client = clientRect();
    Rect text = client.inflated(-2, -2);
    if (MemoDescription()) {
        const int SW = SkinPictureRect.width(), SH = SkinPictureRect.height();
        text = {client.left + SkinClientRect.left + 1, client.top + SkinClientRect.top + 1,
                client.right + SkinClientRect.right - SW - 1, client.bottom + SkinClientRect.bottom - SH - 1};
    }
    // In a memo smaller than its frame the edges would cross; they are held together, which makes
    // the rectangle empty, and it is then not set.
    text.right = std::max(text.right, text.left);
    text.bottom = std::max(text.bottom, text.top);
    // Each new rectangle lays the text out again and repaints it; an empty
    // one would stand for the whole client area and never compare equal.
    if (!text.isEmpty() && text != formattingRect()) setFormattingRect(text);
}

// Without a skin the frame is two nested rectangles. With one, the four pieces are built for the
// current size and copied around the edge, leaving the background in the middle.
void TskSkinMemo::paintFrame(gfx::Bitmap& image, const Rect& source) const {
    const int W = image.width(), H = image.height();
    if (!MemoDescription() || !SkinPicture) {
        DrawRectangle(image, {0, 0, W, H}, gfx::clBtnShadow);
        DrawRectangle(image, {1, 1, W - 1, H - 1}, gfx::clBtnFace);
        return;
    }
    const TskFrameLook look{CornerLeftTop, CornerRightTop, CornerLeftBottom, CornerRightBottom,
                            SkinClientRect};
    TskFramePieces pieces;
    BuildSkinFrameImageEx(look, {}, source, *SkinPicture,
                          FitFrameLook(look, SkinPictureRect.width(), SkinPictureRect.height(), W, H),
                          pieces);
    const auto put = [&image](const gfx::Bitmap& piece, int x, int y) {
        if (!piece.isEmpty())
            StretchCopy(piece, piece.rect(), image, Rect::fromSize(x, y, piece.width(), piece.height()));
    };
    // The side pieces start right below the top piece, and the right and bottom ones are placed
    // back from the far edges.
    const int topHeight = pieces.top.height();
    put(pieces.top, 0, 0);
    put(pieces.left, 0, topHeight);
    put(pieces.right, W - pieces.right.width(), topHeight);
    put(pieces.bottom, 0, H - pieces.bottom.height());
}

void TskSkinMemo::paintBackground(Canvas& canvas) {
    const int W = clientWidth(), H = clientHeight();
    // There is nothing to paint in an empty client area, and no bitmap is made for it.
    if (W < 1 || H < 1) return;
    LoadSkinParams();
    gfx::Bitmap image(W, H);
    const bool active = MouseIn() || focused();
    const Rect source = active ? ActiveSkinRect : SkinPictureRect;
    if (MemoDescription() && SkinPicture && !SkinClientRect.isEmpty())
        BuildTiledFill(SkinClientRect, {0, 0, W, H}, image, H, W, source, *SkinPicture);
    else
        image.fill(gfx::clWindow);
    if (borderStyle_ == bsSingle) paintFrame(image, source);
    canvas.draw(0, 0, image);
    // Setting a new rectangle repaints the memo, but an unchanged one is skipped, so painting does
    // not keep starting itself again.
    SetTextRect();
}

bool TskSkinMemo::refused(const Message& message) const {
    if (!readOnly()) return false;
    switch (message.msg) {
    case WM_CUT:
    case WM_PASTE:
    case WM_CLEAR:
    case WM_UNDO:
        return true;
    case WM_KEYDOWN:
        // Only the deleting keys are dropped here, so arrows and paging still move the caret and
        // selection. Typed text arrives as WM_CHAR, where everything but Ctrl+C is refused.
        return message.wParam == VK_DELETE || message.wParam == VK_BACK;
    case WM_CHAR:
        return message.wParam != kCtrlC;
    default:
        return false;
    }
}

void TskSkinMemo::wndProc(Message& message) {
    if (refused(message)) return;
    if (message.msg == WM_ERASEBKGND && bitMapBG_) {
        if (auto* canvas = fromParam<Canvas>(message.wParam)) paintBackground(*canvas);
        // Tells the platform that the background is done, so it does not erase over it.
        message.result = 1;
        return;
    }
    // The base goes first, so the steps below see the new size, state and text.
    SkinnedMemo::wndProc(message);
    switch (message.msg) {
    case CM_ENABLEDCHANGED:
        showEnabledColor();
        break;
    case WM_SIZE:
        SetTextRect();
        break;
    case WM_KEYDOWN:
    case WM_SETTEXT:
    case WM_CUT:
    case WM_PASTE:
    case WM_CLEAR:
    case WM_UNDO:
    case WM_LBUTTONUP:
        // The background under the changed text.
        if (bitMapBG_) invalidate();
        break;
    }
}

} // namespace skin
