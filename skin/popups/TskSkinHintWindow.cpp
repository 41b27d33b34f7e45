/*
 * Sizes, shapes and paints a hint for the skin of one TskSkinHint. Each show records that
 * component and its usable skin, measures the text, and fits the frame's corners and client
 * rectangle to the result. Region and painting then read these fitted values, so the order of the
 * steps in ShowHintTextAs matters. Whenever no usable skin is left, the same methods fall back to
 * the default look.
 */
#include "TskSkinHintWindow.h"

#include "FrameMask.h"
#include "TskSkinHint.h"

#include "platform/gfx/TextRender.h"
#include "platform/ui/Application.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/WindowAlpha.h"
#include "skin/data/TskSkinData.h"
#include "skin/draw/FrameImages.h"
#include "skin/draw/MaskRegion.h"
#include "skin/draw/Pen.h"
#include "skin/draw/SkinText.h"

#include <algorithm>

namespace skin {

using platform::ui::Application;
using platform::ui::Rect;
using platform::ui::Size;
using namespace platform::gfx;

namespace {

// Measuring and drawing share these flags so that the measured box fits the drawn text; "&" is
// drawn as it is.
constexpr unsigned kTextFlags = DT_NOPREFIX;

Size measure(const Font& font, const std::string& text) {
    // With DT_CALCRECT the call only writes the text's extent into the rectangle, so an empty
    // bitmap is enough.
    Bitmap none;
    Rect rect;
    DrawSkinText(none, font, gbkToWide(text), rect, DT_CALCRECT | kTextFlags);
    return {rect.width(), rect.height()};
}

TskFrameLook lookOf(const TskDataSkinHintWindow& d) {
    return {d.lefttoppoint, d.righttoppoint, d.leftbottompoint, d.rightbottompoint, d.clientrect};
}

} // namespace

TskSkinHintWindow::TskSkinHintWindow(platform::ui::Component* owner) : WinControl(owner) {
    setPopup(true);
    setVisible(false);
}

TskSkinHintWindow::~TskSkinHintWindow() {
    destroying();
    // Withdraws the notifications first, so that neither the hint component nor the skin keeps a
    // reference to a destroyed window.
    watch(nullptr, nullptr);
    destroyWindow();
    destroyComponents();
}

// Sets both pointers together and keeps the free notifications in step with them. A skin is passed
// only along with its hint component, so a set lookSkinData_ implies a set activeSkinHint_;
// hintFont() relies on that.
void TskSkinHintWindow::watch(TskSkinHint* hint, TskSkinData* skinData) {
    if (activeSkinHint_ && activeSkinHint_ != hint) activeSkinHint_->removeFreeNotification(this);
    if (lookSkinData_ && lookSkinData_ != skinData) lookSkinData_->removeFreeNotification(this);
    if (hint) hint->freeNotification(this);
    if (skinData) skinData->freeNotification(this);
    activeSkinHint_ = hint;
    lookSkinData_ = skinData;
}

void TskSkinHintWindow::notification(platform::ui::Component* component, platform::ui::Operation operation) {
    WinControl::notification(component, operation);
    if (operation != platform::ui::Operation::Remove) return;
    if (component == lookSkinData_) lookSkinData_ = nullptr;
    // The look was the component's: the window keeps neither.
    if (component == activeSkinHint_) {
        // Cleared before watch() runs, so that watch() does not call back into the component being
        // destroyed and only lets go of the skin.
        activeSkinHint_ = nullptr;
        watch(nullptr, nullptr);
    }
}

// Callers must test for null at each use, as the answer can change between showing and painting.
TskSkinData* TskSkinHintWindow::LookSkinData() const {
    // A skin emptied since the hint showed draws the default look.
    return lookSkinData_ && !lookSkinData_->Empty ? lookSkinData_ : nullptr;
}

Font TskSkinHintWindow::hintFont() const {
    Font font = activeSkinHint_ ? activeSkinHint_->DefaultFont : Font{};
    TskSkinData* look = LookSkinData();
    // Only the name, height and style come from the skin here; PaintTo sets the colour, which has
    // no effect on the size.
    if (look && activeSkinHint_->UseSkinFont) {
        const auto& d = look->HintWindow;
        font.name = d.fontname;
        font.height = d.fontheight;
        font.style = d.fontstyle;
    }
    TskSkinData* skinData = activeSkinHint_ ? activeSkinHint_->SkinData() : nullptr;
    // The character set follows the component's skin even when that skin has no hint picture and
    // the default look is drawn.
    if (skinData && skinData->ResourceStrData()) font.charset = skinData->ResourceStrData()->CharSet;
    return font;
}

void TskSkinHintWindow::ShowHintText(const Rect& rect, const std::string& text) {
    if (TskSkinHint* hint = FindActiveSkinHint()) ShowHintTextAs(*hint, rect, text);
}

void TskSkinHintWindow::ShowHintTextAs(TskSkinHint& hint, const Rect& rect, const std::string& text) {
    TskSkinData* skinData = hint.SkinData();
    // A hint picture the skin does not have gives the default look.
    bool skinned = skinData && !skinData->Empty && skinData->HintWindow.windowpictureindex != -1 &&
                   skinData->ActivePicture(skinData->HintWindow.windowpictureindex);
    // Must come before the measuring, since the font and the look are read from the recorded
    // pointers.
    watch(&hint, skinned ? skinData : nullptr);
    setCaption(text);
    Size size = calcHintSize(text);
    Rect r{rect.left, rect.top, rect.left + size.width, rect.top + size.height};
    auto& screen = Application::instance().screen();
    // A hint past the right edge flips to the left of the given point with a gap of 2. On a screen
    // 1000 wide, a hint of 100 at 950 would end at 1050 and goes to 848 to 948. The bottom edge
    // works the same way.
    if (screen.width() < r.right) r = {r.left - size.width - 2, r.top, r.right - size.width - 2, r.bottom};
    if (screen.height() < r.bottom)
        r = {r.left, r.top - size.height - 2, r.right, r.bottom - size.height - 2};
    // The bounds are set before the region is built, because updateRegion() reads the window's
    // width and height.
    setBounds(r.left, r.top, r.width(), r.height());
    updateAlpha();
    updateRegion();
    invalidate();
    setVisible(true);
}

void TskSkinHintWindow::HideHint() {
    // The recorded look stays, and with it the notifications, until the next show or the
    // destruction of either object.
    setVisible(false);
}

Size TskSkinHintWindow::calcHintSize(const std::string& text) {
    Size t = measure(hintFont(), text);
    TskSkinData* look = LookSkinData();
    // Two pixels on each side, matching the text box PaintTo uses for the default look. The fitted
    // corners keep their old values, which that look does not read.
    if (!look) return {t.width + 4, t.height + 4};
    const auto& d = look->HintWindow;
    const Bitmap& picture = *look->ActivePicture(d.windowpictureindex);
    int pw = picture.width(), ph = picture.height();
    const Rect& cr = d.clientrect;
    // The picture's borders are added around the text, and the picture's own size is the minimum,
    // so dw and dh are never negative. For a picture 40 wide with a client area from 5 to 35, a
    // text of 60 gives 70, and the client area grows to end at 65.
    int w = std::max(t.width + cr.left + (pw - cr.right), pw);
    int h = std::max(t.height + cr.top + (ph - cr.bottom), ph);
    int dw = w - pw, dh = h - ph;
    curClientRect_ = {cr.left, cr.top, cr.right + dw, cr.bottom + dh};
    curCornerLeftTop_ = d.lefttoppoint;
    curCornerRightTop_ = {d.righttoppoint.x + dw, d.righttoppoint.y};
    curCornerLeftBottom_ = {d.leftbottompoint.x, d.leftbottompoint.y + dh};
    curCornerRightBottom_ = {d.rightbottompoint.x + dw, d.rightbottompoint.y + dh};
    return {w, h};
}

void TskSkinHintWindow::updateAlpha() {
    if (!platform::ui::supportsLayeredAlpha() || !activeSkinHint_) return;
    // The style and the alpha are touched only when they change.
    bool alphaBlend = activeSkinHint_->AlphaBlend;
    if (!alphaBlend && lastAlphaBlend_) platform::ui::setWindowAlpha(*this, 255);
    lastAlphaBlend_ = alphaBlend;
    if (alphaBlend && activeSkinHint_->AlphaBlendValue != lastAlphaBlendValue_) {
        platform::ui::setWindowAlpha(*this, activeSkinHint_->AlphaBlendValue);
        lastAlphaBlendValue_ = activeSkinHint_->AlphaBlendValue;
    }
}

void TskSkinHintWindow::updateRegion() {
    TskSkinData* look = LookSkinData();
    const Bitmap* mask = look && look->HintWindow.maskpictureindex != -1
                             ? look->ActivePicture(look->HintWindow.maskpictureindex)
                             : nullptr;
    // The window is reused from hint to hint, so a shape left by an earlier skin has to be
    // removed.
    if (!mask) {
        clearWindowRegion();
        return;
    }
    TskFrameFit fit{width(),
                    height(),
                    curCornerLeftTop_,
                    curCornerRightTop_,
                    curCornerLeftBottom_,
                    curCornerRightBottom_,
                    curClientRect_};
    const Bitmap& frame = *look->ActivePicture(look->HintWindow.windowpictureindex);
    // The look's points are in the picture's coordinates, so the mask is brought to the picture's
    // size before the region is built. When no region comes back, the window stays rectangular.
    if (auto region = BuildFrameRegion(lookOf(look->HintWindow), fit, MaskOfFrameSize(*mask, frame)))
        setWindowRegion(*region);
    else
        clearWindowRegion();
}

void TskSkinHintWindow::wndProc(platform::ui::Message& message) {
    // The result 1 tells Windows that the background is done. paintWindow covers the whole window,
    // so erasing first would only flicker.
    if (message.msg == platform::ui::WM_ERASEBKGND) {
        message.result = 1;
        return;
    }
    // Swallowed so that the system draws no border of its own around the hint.
    if (message.msg == platform::ui::WM_NCPAINT) return;
    WinControl::wndProc(message);
}

void TskSkinHintWindow::paintWindow(platform::ui::Canvas& canvas) {
    // The hint is composed off screen and copied in one step, so no half-drawn frame shows.
    Bitmap image(width(), height());
    PaintTo(image);
    canvas.draw(0, 0, image);
}

void TskSkinHintWindow::PaintTo(Bitmap& image) {
    int w = width(), h = height();
    Font font = hintFont();
    std::u16string text = gbkToWide(caption());
    TskSkinData* look = LookSkinData();
    if (!look) {
        FillRect(image, {0, 0, w, h}, clInfoBk);
        DrawRectangle(image, {0, 0, w, h}, clBtnShadow);
        font.color = clInfoText;
        Rect box{2, 2, w - 2, h - 2};
        DrawSkinText(image, font, text, box, kTextFlags);
        return;
    }
    const auto& d = look->HintWindow;
    const Bitmap& picture = *look->ActivePicture(d.windowpictureindex);
    TskFrameFit fit{w,
                    h,
                    curCornerLeftTop_,
                    curCornerRightTop_,
                    curCornerLeftBottom_,
                    curCornerRightBottom_,
                    curClientRect_};
    // Uses the corners calcHintSize left, so the size painted here must be the one computed for
    // this text.
    BuildSkinFrameImage(lookOf(d), picture.rect(), picture, image, fit, true,
                        {d.leftstretch, d.rightstretch, d.topstretch, d.bottomstretch});
    font.color = d.fontcolor;
    // Measured again because the client area can be larger than the text when the picture sets the
    // minimum size. A text of 10 in a client area from 5 to 35 then starts at 5 + 15 - 5 = 15.
    Size t = measure(font, caption());
    const Rect& cr = curClientRect_;
    int left = cr.left + cr.width() / 2 - t.width / 2;
    int top = cr.top + cr.height() / 2 - t.height / 2;
    Rect box{left, top, left + t.width, top + t.height};
    DrawSkinText(image, font, text, box, kTextFlags);
}

} // namespace skin
